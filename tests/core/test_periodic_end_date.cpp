/*
 * Checks the periodic end-date rules. IsValidToDate returns a ToDateCheck, which tests as a bool
 * and carries a reason naming the rate or grade and the expected month and day. ExpectedToDate
 * builds the expected date from a rate, a YYMMMDD date and three duty-status flags. Enlisted rates
 * ignore the flags, while the officer grades here need one, and the flag set picks the month and
 * day.
 */
#include "core/PeriodicEndDate.h"


#include <QDate>
#include <gtest/gtest.h>

using namespace kt;

namespace {

// The three duty-status flags passed to both functions, in the order active, inactive, TAR.
struct Status {
    bool active = false;
    bool inactive = false;
    bool tar = false;
};

const Status kNone;
const Status kActive{true, false, false};
const Status kInactive{false, true, false};
const Status kTar{false, false, true};

// The current year as two zero-padded digits, for example 2005 gives "05"; a blank or null date
// takes this year.
QString currentYearDigits()
{
    return QString::number(QDate::currentDate().year() % 100).rightJustified(2, QLatin1Char('0'));
}

} // namespace

TEST(PeriodicEndDate, IsValidToDateAndItsMessage)
{
    struct Case { const char* rate; const char* date; Status status; bool valid; const char* message; };
    // Lower-case months and an empty date pass. In 2004 both FEB28 and FEB29 pass for LTJG, though
    // the reason names FEB29. With two flags, Active wins over TAR and Inactive over TAR. VADM has
    // no date, so its reason ends in "()", while a blank or unknown rate fails with no reason.
    const Case cases[] = {
        {"AB2", "99MAR15", kNone, true, ""},
        {"AB2", "99mar15", kNone, true, ""},
        {"AB2", "99APR15", kNone, false, "for Rate (AB2), valid ToDate is (MAR15)"},
        {"AB2", "", kNone, true, ""},
        {"YNCM", "99APR15", kActive, true, ""},
        {"LT", "00JAN31", kActive, true, ""},
        {"LTJG", "03FEB28", kActive, true, ""},
        {"LTJG", "04FEB28", kActive, true, ""},
        {"LTJG", "04FEB29", kActive, true, ""},
        {"LTJG", "04MAR31", kActive, false, "for Grade (LTJG), with Duty Status (Active), valid ToDate is (FEB29)"},
        {"LT", "00JAN31", kTar, false, "for Grade (LT), with Duty Status (TAR), valid ToDate is (OCT31)"},
        {"LT", "00JAN31", {true, false, true}, true, ""},
        {"CDR", "99AUG31", {false, true, true}, false,
         "for Grade (CDR), with Duty Status (Inactive), valid ToDate is (SEP30)"},
        {"CWO2", "99SEP30", kNone, false, ""},
        {"CWO2", "99SEP30", kActive, true, ""},
        {"WO", "99MAR31", kInactive, true, ""},
        {"VADM", "99JUL31", kActive, false, "for Grade (VADM), with Duty Status (Active), valid ToDate is ()"},
        {"", "99JUL15", kActive, false, ""},
        {"XYZ", "99JUL15", kActive, false, ""},
    };
    for (const Case& c : cases) {
        const ToDateCheck check = IsValidToDate(QString::fromLatin1(c.rate), QString::fromLatin1(c.date),
                                                c.status.active, c.status.inactive, c.status.tar);
        EXPECT_EQ(check.valid, c.valid) << c.rate << " " << c.date;
        EXPECT_EQ(check.reason, QString::fromLatin1(c.message)) << c.rate << " " << c.date;
    }
}

TEST(PeriodicEndDate, MessageNamesTheRateAsTypedButTrimmed)
{
    // The grade is trimmed for the reason. For an enlisted rate the reason keeps the lower case as
    // typed, while the date's month is matched ignoring case.
    const ToDateCheck officer = IsValidToDate(QStringLiteral("  LT "), QStringLiteral("00JAN31"), false, false, true);
    EXPECT_FALSE(officer);
    EXPECT_EQ(officer.reason, QStringLiteral("for Grade (LT), with Duty Status (TAR), valid ToDate is (OCT31)"));

    const QVariant enlisted = QStringLiteral(" ab2 ");
    const ToDateCheck rate = IsValidToDate(enlisted, QStringLiteral("99apr15"), false, false, false);
    EXPECT_FALSE(rate);
    EXPECT_EQ(rate.reason, QStringLiteral("for Rate (ab2), valid ToDate is (MAR15)"));
    EXPECT_EQ(enlisted.toString(), QStringLiteral(" ab2 ")) << "the argument is not changed";

    // Lower-case grade words give no code, so no table and no reason.
    const ToDateCheck lowerCase = IsValidToDate(QStringLiteral("lt"), QStringLiteral("00JAN31"), true, false, false);
    EXPECT_FALSE(lowerCase);
    EXPECT_EQ(lowerCase.reason, QString());
}

TEST(PeriodicEndDate, ExpectedToDate)
{
    struct Case { const char* rate; QVariant date; Status status; QString expected; };
    // The given date's year is kept and the month and day come from the rules. FEB ends on 29 for
    // years 00, 04 and 96 and on 28 for 03, letters in the year stay in the result, and with all
    // three flags CAPT gets JUL31.
    const Case cases[] = {
        {"BM1", QStringLiteral("98JAN01"), kNone, QStringLiteral("98NOV15")},
        {"BM1", QStringLiteral("   "), kNone, currentYearDigits() + QStringLiteral("NOV15")},
        {"BM1", QVariant(), kNone, currentYearDigits() + QStringLiteral("NOV15")},
        {"YNCS", QStringLiteral("01JAN01"), kNone, QStringLiteral("01SEP15")},
        {"YNCM", QStringLiteral("01JAN01"), kNone, QStringLiteral("01APR15")},
        {"LTJG", QStringLiteral("04MAR31"), kActive, QStringLiteral("04FEB29")},
        {"LTJG", QStringLiteral("03MAR31"), kActive, QStringLiteral("03FEB28")},
        {"LTJG", QStringLiteral("00MAR31"), kActive, QStringLiteral("00FEB29")},
        {"LTJG", QStringLiteral("96MAR31"), kActive, QStringLiteral("96FEB29")},
        {"LTJG", QStringLiteral("03MAR31"), kTar, QStringLiteral("03SEP30")},
        {"LTJG", QStringLiteral("XYMAR31"), kActive, QStringLiteral("XYFEB29")},  // letters read as 2000
        {"WO", QStringLiteral("99JUL15"), kInactive, QStringLiteral("99MAR31")},
        {"CWO2", QStringLiteral("99JUL15"), kActive, QStringLiteral("99SEP30")},
        {"CAPT", QStringLiteral("99JUL15"), {true, true, true}, QStringLiteral("99JUL31")},
        {"CDR", QStringLiteral("99JUL15"), kNone, QString()},
        {"VADM", QStringLiteral("99JUL15"), kActive, QString()},
        {"", QStringLiteral("99JUL15"), kActive, QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExpectedToDate(QString::fromLatin1(c.rate), c.date, c.status.active, c.status.inactive, c.status.tar), c.expected)
            << c.rate << " " << c.date.toString().toStdString();
    }

    // A padded grade is trimmed: LT on active duty ends on JAN31 of the date's year.
    EXPECT_EQ(ExpectedToDate(QStringLiteral(" LT "), QStringLiteral("05JAN01"), true, false, false),
              QStringLiteral("05JAN31"));
}
