#include "validation/ValidationRuns.h"

#include "CheckCase.h"

#include "core/Schema.h"
#include "core/TextHelpers.h"
#include "core/db/DbError.h"

#include <QDate>

using namespace kt;
using namespace kt::test;

namespace {

class ReportRunTest : public TempEnvTest {
protected:
    QString path;
    void SetUp() override
    {
        path = env.path(QStringLiteral("KTDB.MDB"));
        CreateDatabase(path);
    }
    int add(const QString& parent, FieldValues values)
    {
        values.prepend({QStringLiteral("Parent"), parent});
        return AddRow(path, QStringLiteral("Reports"), values);
    }
};

QString ReportLog(const QString& reportLine, const QString& problems)
{
    return QStringLiteral("\r\nFolder - Root\\Ships\r\n") + reportLine
           + QStringLiteral("\r\nStarting Validation\r\n-------------------\r\nCheck field values")
           + (problems.isEmpty() ? QStringLiteral("\r\nNo errors found") : problems)
           + QStringLiteral("\r\n--------------------------\r\nFinished Validation");
}

} // namespace

TEST_F(ReportRunTest, FolderRowsAreReadInReportIdOrderWithNullKept)
{
    const int second = add(QStringLiteral("a2"), {{QStringLiteral("Name"), QStringLiteral("B")}});
    add(QStringLiteral("a3"), {{QStringLiteral("Name"), QStringLiteral("other folder")}});
    const int third = add(QStringLiteral("a2"), {{QStringLiteral("Name"), QStringLiteral("C")},
                                                 {QStringLiteral("ToDate"), QDate(2024, 3, 15)},
                                                 {QStringLiteral("NOB"), true},
                                                 {QStringLiteral("PROF"), 0},
                                                 {QStringLiteral("SummaryEP"), QStringLiteral("1E3")},
                                                 {QStringLiteral("Desig"), QString()}});
    const ReportGroup g = ReadFolderGroup(path, QStringLiteral("a2"));
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].ReportID, second);
    EXPECT_EQ(g[1].ReportID, third);
    EXPECT_TRUE(IsNullValue(g[0].ToDate));
    EXPECT_TRUE(IsNullValue(g[0].Desig));
    EXPECT_EQ(g[0].PROF, std::nullopt);
    EXPECT_EQ(g[1].ToDate.toString(), QStringLiteral("24MAR15"));
    EXPECT_EQ(g[1].NOB, -1);
    EXPECT_EQ(g[1].PROF, 0);
    EXPECT_EQ(g[1].SummaryEP, 1);
    EXPECT_FALSE(IsNullValue(g[1].Desig));
}

TEST_F(ReportRunTest, SelectedReportRunWritesHeaderChecksInBlockOrderAndTrailer)
{
    const int id = add(QStringLiteral("a2"), {{QStringLiteral("Rate"), QStringLiteral("LCDR")}});
    ValidationLog log;
    ValidateSelectedReport(log, path, QStringLiteral("Root\\Ships"),
                           {QString::number(id), QStringLiteral("LCDR"), QStringLiteral("???"), QStringLiteral("???")});
    QString problems = P("1", "Not marked") + P("3", "Not marked") + P("4", "Not marked")
                       + P("5", "Must select one of Active, Inactive, TAR, or ATADSW/265") + P("6", "Not marked")
                       + P("7", "Not marked") + P("8", "Not marked") + P("9", "Not marked") + P("10-13", "Not marked")
                       + P("14", "Not marked") + P("15", "Not marked") + P("17-19", "Not marked") + P("20", "Not marked")
                       + P("21", "Not marked") + P("22", "Not marked") + P("23", "Not marked") + P("25", "Not marked")
                       + P("27", "Not marked") + P("30", "Cannot be blank");
    for (const char* block : {"33", "34", "35", "36", "37", "38", "39"})
        problems += P(block, "Trait grade not marked");
    // The stored summary counts start at "0": the Null recommendation conflicts with none.
    problems += P("42", "Not Marked") + P("44", "Not marked");
    EXPECT_EQ(log.PlainText(), ReportLog(QStringLiteral("Report - LCDR ??? (???)"), problems));
    EXPECT_FALSE(log.Errors());
}

TEST_F(ReportRunTest, EvaluationRateTakesTheEvaluationOnlyChecks)
{
    const int id = add(QStringLiteral("a2"), {{QStringLiteral("Rate"), QStringLiteral("BM2")},
                                              {QStringLiteral("NOB"), true},
                                              {QStringLiteral("Rater"), QStringLiteral("DOE, J")},
                                              {QStringLiteral("SeniorRater"), QStringLiteral("DOE, J")}});
    ValidationLog log;
    ValidateSelectedReport(log, path, QStringLiteral("Root\\Ships"),
                           {QString::number(id), QStringLiteral("BM2"), QStringLiteral("X"), QStringLiteral("???")});
    const QString text = log.PlainText();
    EXPECT_TRUE(text.contains(P("42", "Rater and Senior Rater cannot be the same person")));
    EXPECT_TRUE(text.contains(P("49", "Rater and Senior Rater cannot be the same person")));
    EXPECT_TRUE(text.contains(P("45", "Promotion recommendation must be marked NOB for NOB report")));
    EXPECT_FALSE(text.contains(QStringLiteral("Block 47:")));   // NOB: retention passes
}

TEST_F(ReportRunTest, ReportThatIsGoneWritesNothingAndAMissingDatabaseThrows)
{
    ValidationLog log;
    ValidateSelectedReport(log, path, QStringLiteral("Root"), {QStringLiteral("99"), {}, {}, {}});
    ValidateSelectedReport(log, path, QStringLiteral("Root"), {QStringLiteral("???"), {}, {}, {}});
    EXPECT_EQ(log.Length(), 0);
    EXPECT_NE(DbErrorNumberOf([&] { ValidateFolderReports(log, env.path(QStringLiteral("none.MDB")), "a2", "Root"); }), 0);
    EXPECT_EQ(log.Length(), 0);
}

TEST(ReportRun, EditorRunNamesTheMemberFirstNameFirst)
{
    EXPECT_EQ(EditorReportLine(QStringLiteral("LCDR"), QStringLiteral("DOE, JOHN Q"), QStringLiteral("123456789")),
              QStringLiteral("Report - LCDR ") + NameFirstLast(QStringLiteral("DOE, JOHN Q")) + QStringLiteral(" (123-45-6789)"));
}
