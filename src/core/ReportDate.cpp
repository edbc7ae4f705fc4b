#include "core/ReportDate.h"

#include "core/TextHelpers.h"

#include <QStringList>
#include <cmath>
#include <cstdlib>

namespace kt {

namespace {

// English regardless of the locale: the forms are printed in English.
const QStringList& monthAbbreviations()
{
    static const QStringList months = {
        QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MAR"), QStringLiteral("APR"),
        QStringLiteral("MAY"), QStringLiteral("JUN"), QStringLiteral("JUL"), QStringLiteral("AUG"),
        QStringLiteral("SEP"), QStringLiteral("OCT"), QStringLiteral("NOV"), QStringLiteral("DEC"),
    };
    return months;
}

// 1 to 12 for a month abbreviation in any letter case, 0 for anything else.
int monthNumber(const QString& abbreviation)
{
    return static_cast<int>(monthAbbreviations().indexOf(abbreviation.toUpper())) + 1;
}

bool isDigits(const QString& text, qsizetype length)
{
    if (text.size() != length)
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, QLatin1Char('0'));
}

} // namespace

QString FormatReportDate(const QVariant& date)
{
    if (IsNullValue(date))
        return QString();
    const QDate d = date.toDate();
    if (!d.isValid())
        return QString();
    return twoDigits(std::abs(d.year()) % 100) + monthAbbreviations().at(d.month() - 1)
        + twoDigits(d.day());
}

bool IsValidReportDate(const QVariant& value)
{
    const QString text = IsNullValue(value) ? QString() : value.toString();
    if (text.size() != 7)
        return false;

    const int month = monthNumber(text.mid(2, 3));
    if (month == 0)
        return false;

    // Year and day are read as numbers, not checked for digits.
    int year = static_cast<int>(std::nearbyint(NumericValue(text.left(2))));
    const double day = NumericValue(text.mid(5, 2));
    return day > 0 && day <= DaysInMonth(month, year);
}

int DaysInMonth(int month, int year)
{
    switch (month) {
    case 4: case 6: case 9: case 11:
        return 30;
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    default:
        break;
    }
    if (year < 100)
        year += year < 90 ? 2000 : 1900;
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return leap ? 29 : 28;
}

QDate ParseReportDate(const QString& text)
{
    const QString yy = text.left(2);
    const QString year = (yy < QLatin1String("90") ? QStringLiteral("20") : QStringLiteral("19")) + yy;
    const QString day = text.mid(5, 2);
    const int month = monthNumber(text.mid(2, 3));
    if (!isDigits(year, 4) || !isDigits(day, 2) || month == 0)
        return ZeroDate();

    const QDate date(year.toInt(), month, day.toInt());
    return date.isValid() ? date : ZeroDate();
}

std::optional<QDate> SavedReportDate(const QString& boxText)
{
    // Only a whole report date text counts: a longer text is not read by its first
    // seven characters, so what the date check calls invalid is never stored.
    if (!IsValidReportDate(QVariant(boxText)))
        return std::nullopt;
    const QDate date = ParseReportDate(boxText);
    if (!date.isValid() || date == ZeroDate())
        return std::nullopt;
    return date;
}

} // namespace kt
