#pragma once
#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace kt {

// Report date text: two-digit year, English month abbreviation, two-digit day
// ("99JUL15" is 15 July 1999). Years 90-99 are 1990-1999, 00-89 are 2000-2089.

// The date value 0 (30 December 1899): what ParseReportDate gives for a text that is no date.
inline QDate ZeroDate()
{
    return QDate(1899, 12, 30);
}

// The upper-case report date text of a date; the empty text for Null or an invalid date.
QString FormatReportDate(const QVariant& date);

// True when the value is a report date text of an existing day. The month may be in
// any letter case; year and day are read as numeric values, not checked for digits.
bool IsValidReportDate(const QVariant& value);

// Days of the month (1-12) in the year. For February and for a month outside 1-12
// (both counted as February) a year below 100 is read as four digits by the century
// rule (below 90: 20YY, else 19YY).
int DaysInMonth(int month, int year);

// The date a report date text names, or ZeroDate() when it names none (an impossible
// day, or year or day characters that are not digits). Never reports an error.
QDate ParseReportDate(const QString& text);

// The date a date box stores: the date of a whole report date text; none for a blank
// box or a text that names no date, which leaves the stored date as it is.
std::optional<QDate> SavedReportDate(const QString& boxText);

} // namespace kt
