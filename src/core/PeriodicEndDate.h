#pragma once
#include <QString>
#include <QVariant>

namespace kt {

// Periodic end dates by paygrade and, for warrant and commissioned officers, duty
// status. When more than one status flag is set, active wins over inactive and
// inactive over TAR.
//
// The rate is trimmed in the caller's variable (see PaygradeOf) by the overloads
// taking a non-const reference; the const overloads work on a copy.

// Whether the month and day of endDate (a report date text) are the periodic end date
// of the rate's paygrade and status. Sets ToDateMessage (AppState.h): empty first,
// then the reason when an enlisted date, or an officer's date with a duty status,
// is not the table's.
bool IsValidToDate(QVariant& rate, const QString& endDate, bool active, bool inactive, bool tar);
bool IsValidToDate(QString& rate, const QString& endDate, bool active, bool inactive, bool tar);
bool IsValidToDate(const QVariant& rate, const QString& endDate, bool active, bool inactive, bool tar);

// The periodic end date as a report date text, in the year of endDate's first two
// characters (the current year when endDate is Null or blank); the empty text when the
// table has no date for the paygrade and status. Active O2 ends on FEB29 in leap years,
// FEB28 in the others; a year that is not two digits is read as IsValidReportDate reads it.
QString ExpectedToDate(QVariant& rate, const QVariant& endDate, bool active, bool inactive, bool tar);
QString ExpectedToDate(QString& rate, const QVariant& endDate, bool active, bool inactive, bool tar);
QString ExpectedToDate(const QVariant& rate, const QVariant& endDate, bool active, bool inactive, bool tar);

} // namespace kt
