/*
 * Checks the report date text of two-digit year, three-letter English month and day, as in
 * 99JUL15, through formatting, the validity test, parsing and the day count per month. Two-digit
 * years 90 to 99 read as the 1990s and 00 to 89 as 2000 to 2089, so the round trip covers that
 * hundred-year window.
 */
#include "core/ReportDate.h"
#include "core/TextHelpers.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace kt;

TEST(ReportDate, FormatReportDate)
{
    // A QDateTime gives only its date, so 13:05 does not show; a null variant and an invalid QDate
    // both format to the empty text.
    struct Case { QVariant date; const char* text; };
    const Case cases[] = {
        {QDate(1999, 7, 15), "99JUL15"},
        {QDate(2005, 3, 1), "05MAR01"},
        {QDate(2089, 12, 31), "89DEC31"},
        {QDateTime(QDate(2000, 2, 29), QTime(13, 5)), "00FEB29"},
        {QVariant(), ""},
        {QDate(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatReportDate(c.date), QString::fromLatin1(c.text));
}

TEST(ReportDate, MonthNamesIgnoreTheLocale)
{
    // The default locale is switched to German and restored at the end; the checks use EXPECT
    // rather than ASSERT, so the restore runs even when one fails and later tests keep the saved
    // locale.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatReportDate(QDate(2004, 10, 3)), QStringLiteral("04OCT03"));
    EXPECT_EQ(ParseReportDate(QStringLiteral("04dec24")), QDate(2004, 12, 24));
    QLocale::setDefault(saved);
}

TEST(ReportDate, IsValidReportDate)
{
    struct Case { const char* text; bool valid; };
    const Case cases[] = {
        {"99JUL15", true}, {"99jul15", true}, {"99Jul15", true},
        {"99JUL32", false}, {"99JUL00", false}, {"99JLY15", false}, {"99JUL1", false},
        {"99JUL155", false}, {"", false},
        {"00FEB29", true}, {"92FEB29", true}, {"88FEB29", true},
        {"01FEB29", false}, {"90FEB29", false},
        {"99APR31", false}, {"99APR30", true},
        {"XYJUN30", true},   // letters read as the year 0, that is 2000
        {"XYFEB29", true},
        {"99JUL 5", true},   // year and day are read as numbers, not tested for digits
        {"99JULAB", false},
        {"99*JA15", false},  // only whole month abbreviations count
    };
    // Each text goes in through a QVariant held in a variable, and the second check shows the
    // validity test leaves that variant's text as it was.
    for (const Case& c : cases) {
        QVariant value = QString::fromLatin1(c.text);
        EXPECT_EQ(IsValidReportDate(value), c.valid) << c.text;
        EXPECT_EQ(value.toString(), QString::fromLatin1(c.text));
    }
}

TEST(ReportDate, IsValidReportDateOfNullIsFalse)
{
    const QVariant value;
    EXPECT_FALSE(IsValidReportDate(value));
    EXPECT_TRUE(IsNullValue(value)) << "the argument is not changed";
    EXPECT_TRUE(IsValidReportDate(QStringLiteral("04feb29")));
}

// Years under 100 go through the same two-digit window as the date texts, so 89 means 2089 and 95
// means 1995; four-digit years are taken as they are, 1900 and 2100 not leap and 2000 leap.
TEST(ReportDate, DaysInMonthReadsTwoDigitYearsByTheCenturyRule)
{
    struct Case { int month; int year; int days; };
    const Case cases[] = {
        {2, 0, 29},     // 2000
        {2, 95, 28},    // 1995
        {2, 89, 28},    // 2089
        {2, 88, 29},    // 2088
        {13, 4, 29},    // counted as February of 2004
        {0, 90, 28},    // counted as February of 1990
        {7, 95, 31},
        {4, 3, 30},
        {2, 1900, 28},
        {2, 2000, 29},
        {2, 2100, 28},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DaysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
}

TEST(ReportDate, ParseReportDate)
{
    // ParseReportDate is stricter than IsValidReportDate: a letter year or a blank in the day
    // passes the validity test above but parses to ZeroDate, the result of every failed parse
    // here.
    struct Case { const char* text; QDate date; };
    const Case cases[] = {
        {"99JUL15", QDate(1999, 7, 15)},
        {"89DEC31", QDate(2089, 12, 31)},
        {"90JAN01", QDate(1990, 1, 1)},
        {"00FEB29", QDate(2000, 2, 29)},
        {"05mar01", QDate(2005, 3, 1)},
        {"99FEB30", ZeroDate()},
        {"XYJUN30", ZeroDate()},
        {"99JUL 5", ZeroDate()},
        {"99XXX15", ZeroDate()},
        {"", ZeroDate()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseReportDate(QString::fromLatin1(c.text)), c.date) << c.text;
    EXPECT_EQ(ZeroDate(), QDate(1899, 12, 30));
}

TEST(ReportDate, FormatAndParseRoundTripOverTheWindow)
{
    // Steps of 13 days from 1990-01-01 reach many days of the month in every year through 2089;
    // 1990-01-01, for one, formats to 90JAN01 and parses back to itself. ASSERT stops at the first
    // mismatch rather than reporting every later date.
    for (QDate d(1990, 1, 1); d.year() <= 2089; d = d.addDays(13)) {
        const QString text = FormatReportDate(d);
        ASSERT_TRUE(IsValidReportDate(text)) << text.toStdString();
        ASSERT_EQ(ParseReportDate(text), d) << text.toStdString();
    }
}
