#pragma once
#include <QString>
#include <QVariant>

namespace kt {

// Periodic end dates by paygrade and, for warrant and commissioned officers, duty
// status. When more than one status flag is set, active wins over inactive and
// inactive over TAR.
// The rate is read trimmed, as PaygradeOf reads it.

// The outcome of the periodic end-date test: whether the date is valid and, when an
// enlisted date or an officer's date with a duty status is not the table's, the reason
// (empty otherwise), which completes the end-date check's message.
struct ToDateCheck {
    bool valid = false;
    QString reason;
    explicit operator bool() const { return valid; }
};

// Whether the month and day of endDate (a report date text) are the periodic end date
// of the rate's paygrade and status, with the reason when they are not.
ToDateCheck IsValidToDate(const QVariant& rate, const QString& endDate, bool active, bool inactive, bool tar);

// The periodic end date as a report date text, in the year of endDate's first two
// characters (the current year when endDate is Null or blank); the empty text when the
// table has no date for the paygrade and status. Active O2 ends on FEB29 in leap years,
// FEB28 in the others; a year that is not two digits is read as IsValidReportDate reads it.
QString ExpectedToDate(const QVariant& rate, const QVariant& endDate, bool active, bool inactive, bool tar);

} // namespace kt
