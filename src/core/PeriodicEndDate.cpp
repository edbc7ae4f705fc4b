/*
 * Checks and computes periodic end dates from three text tables keyed by paygrade code and, for
 * officers, a duty-status letter. lookupFor turns the rate into an upper-cased code through
 * PaygradeOf and picks the table by the code's first letter. IsValidToDate builds a key of code
 * plus the date's MMMDD and substring-searches the table for it, calling ExpectedToDate only to
 * word the reason. ExpectedToDate finds the first entry for the code and takes the five characters
 * after it, prefixed with the year digits.
 */
#include "core/PeriodicEndDate.h"

#include "core/Paygrade.h"
#include "core/ReportDate.h"
#include "core/TextHelpers.h"

#include <QDate>
#include <cmath>

namespace kt {

namespace {

// Enlisted entries: code and MMMDD. Officer entries: status letter, code and MMMDD.
// Lookups are substring searches in these texts.
const QString kEnlistedDates = QStringLiteral(
    "E1JUL15,E2JUL15,E3JUL15,E4JUN15,E5MAR15,E6NOV15,E7SEP15,E8SEP15,"
    "E9APR15");
const QString kWarrantDates = QStringLiteral(
    "AW1SEP30,AW2SEP30,AW3MAR31,AW4MAR31,"
    "TW1MAR31,TW2MAR31,TW3MAR31,TW4MAR31,"
    "IW1MAR31,IW2MAR31,IW3MAR31,IW4MAR31");
const QString kCommissionedDates = QStringLiteral(
    "AO1MAY31,AO2FEB28,AO2FEB29,AO3JAN31,AO4OCT31,AO5AUG31,AO6JUL31,AO7JUL31,AO8JUL31,"
    "TO1SEP30,TO2SEP30,TO3OCT31,TO4SEP30,TO5AUG31,TO6JUL31,TO7JUL31,TO8JUL31,"
    "IO1SEP30,IO2SEP30,IO3OCT31,IO4SEP30,IO5SEP30,IO6JUL31,IO7JUL31,IO8JUL31");

enum class Table { None, Enlisted, Officer };

struct Lookup {
    QString code;  // upper-cased paygrade code
    Table table = Table::None;
    const QString* dates = nullptr;
};

// A rate without a code (two blanks) starts with none of E, W or O and stays Table::None, so both
// public functions give their empty results.
Lookup lookupFor(const QVariant& rate)
{
    Lookup lookup;
    lookup.code = PaygradeOf(rate).toUpper();
    if (lookup.code.startsWith(QLatin1Char('E'))) {
        lookup.table = Table::Enlisted;
        lookup.dates = &kEnlistedDates;
    } else if (lookup.code.startsWith(QLatin1Char('W'))) {
        lookup.table = Table::Officer;
        lookup.dates = &kWarrantDates;
    } else if (lookup.code.startsWith(QLatin1Char('O'))) {
        lookup.table = Table::Officer;
        lookup.dates = &kCommissionedDates;
    }
    return lookup;
}

// Precedence is active, then inactive, otherwise TAR; the tar flag itself is read only in the
// callers' all-flags-off test.
QString statusLetter(bool active, bool inactive)
{
    if (active)
        return QStringLiteral("A");
    return inactive ? QStringLiteral("I") : QStringLiteral("T");
}

QString statusWord(bool active, bool inactive)
{
    if (active)
        return QStringLiteral("Active");
    return inactive ? QStringLiteral("Inactive") : QStringLiteral("TAR");
}

// Whether the year that two year digits name is a leap year. Digits that are no year
// are read the way IsValidReportDate reads them (letters give 0, that is 2000).
bool isLeapYear(const QString& yearDigits)
{
    int year = static_cast<int>(std::nearbyint(NumericValue(yearDigits)));
    return DaysInMonth(2, year) == 29;
}

} // namespace

ToDateCheck IsValidToDate(const QVariant& rate, const QString& endDate, bool active, bool inactive, bool tar)
{
    const Lookup lookup = lookupFor(rate);
    // "99JUL15" gives "JUL15"; with code E1 the key is "E1JUL15", which occurs in the enlisted
    // table.
    const QString key = lookup.code + endDate.mid(2, 5).toUpper();
    // The reason names the rate as typed (trimmed, not upper-cased) and the expected MMMDD.
    const QString typedRate = IsNullValue(rate) ? QString() : TrimBlanks(rate.toString());
    auto expectedDay = [&] { return ExpectedToDate(rate, endDate, active, inactive, tar).mid(2); };

    switch (lookup.table) {
    case Table::None:
        // A default ToDateCheck: invalid, with an empty reason.
        return {};
    case Table::Enlisted:
        if (lookup.dates->contains(key))
            return {true, QString()};
        return {false, QStringLiteral("for Rate (") + typedRate
                           + QStringLiteral("), valid ToDate is (") + expectedDay() + QStringLiteral(")")};
    case Table::Officer:
        // An officer with no status flag set is invalid with no reason.
        if (!active && !inactive && !tar)
            return {};
        // Active O3 with "JAN31" searches for "AO3JAN31".
        if (lookup.dates->contains(statusLetter(active, inactive) + key))
            return {true, QString()};
        return {false, QStringLiteral("for Grade (") + typedRate
                           + QStringLiteral("), with Duty Status (") + statusWord(active, inactive)
                           + QStringLiteral("), valid ToDate is (") + expectedDay() + QStringLiteral(")")};
    }
    return {};
}

QString ExpectedToDate(const QVariant& rate, const QVariant& endDate, bool active, bool inactive, bool tar)
{
    // The current year is reduced to two digits, so a year ending in 7 gives "07".
    const QString yearDigits = IsBlank(endDate)
        ? QString::number(QDate::currentDate().year() % 100).rightJustified(2, QLatin1Char('0'))
        : endDate.toString().left(2);
    const Lookup lookup = lookupFor(rate);

    switch (lookup.table) {
    case Table::None:
        return QString();
    case Table::Enlisted: {
        // For E1 the first hit is at 0, and the five characters after "E1" are "JUL15".
        const qsizetype at = lookup.dates->indexOf(lookup.code);
        if (at < 0)
            return QString();
        return yearDigits + lookup.dates->mid(at + lookup.code.size(), 5);
    }
    case Table::Officer: {
        if (!active && !inactive && !tar)
            return QString();
        const QString entry = statusLetter(active, inactive) + lookup.code;
        // Only the first match is found, which for AO2 would always be FEB28; hence the leap-year
        // branch below.
        const qsizetype at = lookup.dates->indexOf(entry);
        if (at < 0)
            return QString();
        // Active O2 has two entries; the expected one follows the leap year.
        if (entry == QLatin1String("AO2"))
            return yearDigits + (isLeapYear(yearDigits) ? QStringLiteral("FEB29") : QStringLiteral("FEB28"));
        return yearDigits + lookup.dates->mid(at + entry.size(), 5);
    }
    }
    return QString();
}

} // namespace kt
