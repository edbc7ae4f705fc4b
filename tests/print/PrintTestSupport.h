/*
 * Shared fixtures for the print tests. FullRow builds a ReportRow with every printed field filled,
 * GoldenPath finds a recording under the fixtures directory, and ExpectGolden compares a recording
 * line by line with its golden file, or rewrites that file when KT_UPDATE_GOLDEN is set.
 */
#pragma once
// Rows and golden recordings shared by the print tests.
#include "print/ReportRow.h"

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace kt::test {

// A row with every field the pages print filled, chosen to reach the rules: centring,
// wrapping past the line limits, breaks in the duties, marks in different columns,
// both check boxes of each pair set.
inline print::ReportRow FullRow(const QString& reportType)
{
    // Starts empty; each pair below is set on it by name.
    print::ReportRow r;
    // Strings, booleans, dates and integers are mixed as the fields need. Comments adds 300
    // repetitions of "word " to run far past the line limits, and several texts carry more lines
    // than are printed.
    const QList<QPair<const char*, QVariant>> values = {
        {"ReportType", reportType},
        {"Name", QStringLiteral("SAMPLE, JORDAN Q")},
        {"Rate", QStringLiteral("LCDR")},
        {"Desig", QStringLiteral("1110")},
        {"SSN", QStringLiteral("123456789")},
        {"UIC", QStringLiteral("12345")},
        {"ShipStation", QStringLiteral("USS EXAMPLE DDG 99")},
        {"PromotionStatus", QStringLiteral("REGULAR")},
        {"PhysicalReadiness", QStringLiteral("PASS")},
        {"BilletSubcat", QStringLiteral("NA")},
        {"ReportingSenior", QStringLiteral("TESTER, A B")},
        {"RSGrade", QStringLiteral("CAPT")},
        {"RSDesig", QStringLiteral("1110")},
        {"RSTitle", QStringLiteral("CO")},
        {"RSUIC", QStringLiteral("54321")},
        {"RSSSN", QStringLiteral("987654321")},
        {"PrimaryDuty", QStringLiteral("DIVO")},
        {"DateCounseled", QStringLiteral("99jan15")},
        {"Counseler", QStringLiteral("LONGNAME, PATRICIA Q")},
        {"RecommendA", QStringLiteral("DEPARTMENTHEADSCHOOL")},
        {"RecommendB", QStringLiteral("XO AFLOAT")},
        {"Rater", QStringLiteral("RATER, R R  YN1")},
        {"SeniorRater", QStringLiteral("SENIOR, S S  YNC")},
        {"CommentsPitch", QStringLiteral("12 point")},
        {"SummarySP", QStringLiteral("1")},
        {"SummaryProg", QStringLiteral("2")},
        {"SummaryProm", QStringLiteral("12")},
        {"SummaryMP", QStringLiteral("0")},
        {"SummaryEP", QStringLiteral("100")},
        {"Active", true},
        {"TAR", false},
        {"Inactive", false},
        {"ATADSW", true},
        {"Periodic", true},
        {"DetInd", true},
        {"Frocking", true},
        {"Special", true},
        {"NOB", false},
        {"Regular", true},
        {"Concurrent", true},
        {"OpsCdr", true},
        {"RetentionYes", true},
        {"RetentionNo", true},
        {"StatementYes", true},
        {"StatementNo", true},
        {"DateReported", QDate(1998, 3, 2)},
        {"FromDate", QDate(1998, 7, 16)},
        {"ToDate", QDate(1999, 7, 15)},
        {"Achievements", QStringLiteral("Led the ship's department through a complete overhaul, finishing two weeks "
                                        "early and under budget by ten percent.\r\nSecond paragraph line.\r\n"
                                        "Third line.\r\nFourth line is never printed.")},
        {"Duties", QStringLiteral("  Division officer for forty sailors; collateral duties as training officer "
                                  "and safety officer.\r\nWatchstanding: OOD underway, CDO in port.  ")},
        {"Comments", QStringLiteral("Outstanding performance \"in every area\" \\ backslash. ") +
                         QString(18, u'x').repeated(1) + QStringLiteral(" ") +
                         QStringLiteral("word ").repeated(300)},
        {"Qualifications", QStringLiteral("Qualified surface warfare officer.\nCompleted master's degree.\n"
                                          "Third line dropped.")},
        {"RSAddress", QStringLiteral("COMMANDING OFFICER\r\nUSS EXAMPLE DDG 99\r\nFPO AP 96600-1234")},
        {"RSInfo", QStringLiteral("REGULAR, R S CDR USS OTHER\r\n11111")},
        {"PROF", 0},
        {"QUAL", 4},
        {"EO", 1},
        {"MIL", 2},
        {"PA", 5},
        {"TEAM", 3},
        {"LEAD", 3},
        {"MIS", 4},
        {"TAC", 5},
        {"PromotionRecom", 4},
    };
    // Sets the fields in list order; the names are Latin-1 literals.
    for (const auto& [field, value] : values)
        r.set(QString::fromLatin1(field), value);
    return r;
}

// The directory of the golden recordings.
inline QString GoldenPath(const QString& name)
{
    // KT_FIXTURES_DIR is a string macro given at build time; golden files live in its print
    // subfolder.
    return QStringLiteral(KT_FIXTURES_DIR) + QStringLiteral("/print/") + name;
}

// Compares a recording with its golden file. With KT_UPDATE_GOLDEN set in the
// environment the file is written instead (then checked by hand before it is committed).
inline void ExpectGolden(const QString& name, const QString& recording)
{
    QFile file(GoldenPath(name));
    // In update mode the file is rewritten and the function returns without comparing, so the test
    // passes whatever was recorded.
    if (qEnvironmentVariableIsSet("KT_UPDATE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(recording.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "missing golden recording " << name.toStdString();
    // Splitting on '\n' keeps any '\r' in a line and gives a final empty entry after a trailing
    // newline, so "a\nb\n" is three lines and must match in that too.
    const QStringList expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const QStringList actual = recording.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const QString e = i < expected.size() ? expected.at(i) : QStringLiteral("<none>");
        const QString a = i < actual.size() ? actual.at(i) : QStringLiteral("<none>");
        ASSERT_EQ(a, e) << name.toStdString() << " line " << (i + 1);
    }
}

} // namespace kt::test
