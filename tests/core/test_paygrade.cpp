/*
 * Checks the rate helpers. PaygradeOf turns a rate or grade into a two-character code, or two
 * blanks when none applies, and IsEnlisted, IsEvalPaygrade, IsFitRepPaygrade and IsOfficerGrade
 * classify it. BilletSubcatList and IsValidBilletSubcat cover the billet subcategories, separated
 * by '*'. Table cases pair each input with its expected result, and the input is printed with each
 * mismatch.
 */
#include "core/Paygrade.h"
#include "core/TextHelpers.h"

#include <gtest/gtest.h>

using namespace kt;

TEST(Paygrade, PaygradeOfTrimsAndDerivesTheCode)
{
    struct Case { QVariant rate; const char* code; };
    // Grade words are matched only in upper case after trimming, so "ltjg" gets no code; yet "yn3"
    // still gives E4 while "ync" gets none. Null and blank inputs give two blanks.
    const Case cases[] = {
        {QStringLiteral("  LTJG "), "O2"},
        {QStringLiteral("ltjg"), "  "},
        {QStringLiteral("ENS"), "O1"}, {QStringLiteral("LT"), "O3"}, {QStringLiteral("LCDR"), "O4"},
        {QStringLiteral("CDR"), "O5"}, {QStringLiteral("CAPT"), "O6"}, {QStringLiteral("RADM"), "O7"},
        {QStringLiteral("VADM"), "O9"}, {QStringLiteral("WO"), "W1"}, {QStringLiteral("CWO2"), "W2"},
        {QStringLiteral("CWO3"), "W3"}, {QStringLiteral("CWO4"), "W4"},
        {QStringLiteral("RDML"), "  "},
        {QStringLiteral("YNSR"), "E1"}, {QStringLiteral("R"), "E1"}, {QStringLiteral("SA"), "E2"},
        {QStringLiteral("SN"), "E3"}, {QStringLiteral("YN3"), "E4"}, {QStringLiteral("AB2"), "E5"},
        {QStringLiteral("BM1"), "E6"}, {QStringLiteral("YNC"), "E7"}, {QStringLiteral("YNCS"), "E8"},
        {QStringLiteral("M"), "E9"}, {QStringLiteral("YNCM"), "E9"},
        {QStringLiteral("B1"), "  "}, {QStringLiteral("E5"), "  "}, {QStringLiteral("3"), "  "},
        {QStringLiteral("yn3"), "E4"}, {QStringLiteral("ync"), "  "},
        {QStringLiteral("XYZ"), "  "},
        {QStringLiteral("   "), "  "}, {QString(), "  "}, {QVariant(), "  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PaygradeOf(c.rate), QString::fromLatin1(c.code)) << c.rate.toString().toStdString();
    }
}

TEST(Paygrade, ReportKindAndOfficerTests)
{
    struct Case { const char* rate; bool enlisted; bool eval; bool officer; };
    // Across these cases IsFitRepPaygrade is the negation of IsEvalPaygrade. BM1 (E6) takes an
    // evaluation and YNC (E7) does not, and each non-blank rate that is not enlisted counts as
    // officer, XYZ included.
    const Case cases[] = {
        {"BM1", true, true, false},     // E6
        {"YNC", true, false, false},    // E7
        {"WO", false, false, true},
        {"ltjg", false, false, true},   // no code as typed, O2 once upper-cased
        {"yn1", true, true, false},
        {"ync", false, false, true},    // no code as typed, E7 once upper-cased
        {"XYZ", false, false, true},
        {"   ", false, false, false},
        {"", false, false, false},
    };
    for (const Case& c : cases) {
        const QString rate = QString::fromLatin1(c.rate);
        EXPECT_EQ(IsEnlisted(rate), c.enlisted) << c.rate;
        EXPECT_EQ(IsEvalPaygrade(rate), c.eval) << c.rate;
        EXPECT_EQ(IsFitRepPaygrade(rate), !c.eval) << c.rate;
        EXPECT_EQ(IsOfficerGrade(rate), c.officer) << c.rate;
    }
    // A null QVariant is neither an evaluation grade nor an officer grade, but it counts as a
    // fitness report grade.
    EXPECT_FALSE(IsEvalPaygrade(QVariant()));
    EXPECT_TRUE(IsFitRepPaygrade(QVariant()));
    EXPECT_FALSE(IsOfficerGrade(QVariant()));
}

TEST(Paygrade, TheRateIsReadTrimmedAndLeftAsTyped)
{
    // The helpers trim and read a copy: the rate passed in keeps its blanks and lower case.
    const QString rate = QStringLiteral(" yn1 ");
    EXPECT_FALSE(IsFitRepPaygrade(rate));
    EXPECT_TRUE(IsEnlisted(rate));
    EXPECT_TRUE(IsEvalPaygrade(rate));
    EXPECT_EQ(rate, QStringLiteral(" yn1 "));

    EXPECT_FALSE(IsOfficerGrade(QStringLiteral("   ")));
    const QVariant officer = QStringLiteral(" CDR ");
    EXPECT_TRUE(IsOfficerGrade(officer));
    EXPECT_EQ(PaygradeOf(officer), QStringLiteral("O5"));
    EXPECT_EQ(officer.toString(), QStringLiteral(" CDR "));
}

TEST(Paygrade, BilletSubcategories)
{
    const QString list = BilletSubcatList();
    // 35 separators give 36 entries, with APPROVED listed twice.
    EXPECT_TRUE(list.startsWith(QStringLiteral("NA*BASIC*APPROVED*CO AFLOAT*CO ASHORE*OIC*SEA COMP*CRF*")));
    EXPECT_TRUE(list.contains(QStringLiteral("*STUDENT*RESAC1*RESAC6*APPROVED*SPECIAL01*SPECIAL02*")));
    EXPECT_TRUE(list.endsWith(QStringLiteral("SPECIAL19*SPECIAL20")));
    EXPECT_EQ(list.count(QLatin1Char('*')), 35);

    struct Case { QVariant value; bool valid; };
    // An empty string passes while a null QVariant fails, and lower case fails.
    const Case cases[] = {
        {QStringLiteral("NA"), true}, {QStringLiteral("CO AFLOAT"), true}, {QStringLiteral("SPECIAL20"), true},
        {QStringLiteral("CO"), true}, {QStringLiteral("SPECIAL2"), true}, {QString(), true},
        {QStringLiteral("SPECIAL21"), false}, {QStringLiteral("na"), false}, {QVariant(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidBilletSubcat(c.value), c.valid) << c.value.toString().toStdString();
}
