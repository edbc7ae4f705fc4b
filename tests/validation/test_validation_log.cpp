/*
 * Tests ValidationLog, which stores written text as a list of runs (text, a number that is 255
 * only for the Error tag, and a bold flag) and can also return plain text, a line count, a length
 * and an error flag. The tests check that ReportProblem writes only for the status exactly
 * "Failed". They also check how it joins the block, name, SSN and message parts, and how lines
 * written with the same weight merge into one run. Each test builds its own log, so no state
 * carries between tests.
 */
#include "validation/ValidationLog.h"

#include "TestEnv.h"

using kt::LogRun;
using kt::ValidationLog;

namespace {

const QString kFailed = QStringLiteral("Failed");

} // namespace

TEST(ValidationLog, ProblemLineHasTwoBlanksBeforeTheRedErrorTag)
{
    ValidationLog log;
    log.ReportProblem(QStringLiteral("30"), kFailed, QString(), QString(), QStringLiteral("Cannot be blank"));
    // The prefix run ends with a blank and the tag run starts with one, which is why the plain
    // text shows two blanks after "Block 30:".
    const std::vector<LogRun> expected{
        {QStringLiteral("\r\nBlock 30: "), 0, false},
        {QStringLiteral(" Error"), 255, false},
        {QStringLiteral(" Cannot be blank"), 0, false},
    };
    EXPECT_EQ(log.Runs(), expected);
    EXPECT_EQ(log.PlainText(), QStringLiteral("\r\nBlock 30:  Error Cannot be blank"));
    EXPECT_TRUE(log.Errors());
}

TEST(ValidationLog, NameAndSsnPartsAreLeftOutWhenBlank)
{
    struct Case {
        QVariant ssn, name;
        const char* expected;
    };
    // Null or all-blank values are dropped, such as "   " or " ". The name " DOE " is not all
    // blank, so it keeps its blanks, giving two blanks before DOE and two after it.
    const Case cases[] = {
        {QStringLiteral("123-45-6789"), QStringLiteral("DOE, J"), "\r\nBlock 1:  Error DOE, J (123-45-6789) M"},
        {QVariant(), QStringLiteral("DOE, J"), "\r\nBlock 1:  Error DOE, J M"},
        {QStringLiteral("123-45-6789"), QStringLiteral("   "), "\r\nBlock 1:  Error (123-45-6789) M"},
        {QStringLiteral(" "), QVariant(), "\r\nBlock 1:  Error M"},
        // A name with surrounding blanks that is not all blank is written as it is.
        {QString(), QStringLiteral(" DOE "), "\r\nBlock 1:  Error  DOE  M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ValidationLog log;
        log.ReportProblem(QStringLiteral("1"), kFailed, c.ssn, c.name, QStringLiteral("M"));
        EXPECT_EQ(log.PlainText(), QString::fromLatin1(c.expected));
    }
}

TEST(ValidationLog, OnlyTheExactStatusFailedWritesAndRaisesTheFlag)
{
    ValidationLog log;
    // Lowercase "failed" and "Failed " with a trailing blank both differ from kFailed, so nothing
    // is written and Errors stays false.
    log.ReportProblem(QStringLiteral("1"), QStringLiteral("failed"), QString(), QString(), QStringLiteral("M"));
    log.ReportProblem(QStringLiteral("1"), QStringLiteral("Failed "), QString(), QString(), QStringLiteral("M"));
    EXPECT_EQ(log.PlainText(), QString());
    EXPECT_FALSE(log.Errors());
}

TEST(ValidationLog, LinesTakeTheWeightInForceAndWriteProblemLineKeepsBold)
{
    ValidationLog log;
    log.SetBold(true);
    log.WriteProblemLine(QStringLiteral("Folder - Root"));
    log.WriteProblemLine(QStringLiteral("Starting Validation"));   // bold not reset
    log.ReportProblem(QStringLiteral("5"), kFailed, QString(), QString(), QStringLiteral("X"));
    log.SetBold(false);
    log.WriteProblemLine(QStringLiteral("No errors found"));
    // Writes at the same weight merge into one run, so the three bold writes form the first three
    // runs' text and the switch to non-bold starts a fourth run. LineCount is 4 because four lines
    // were written, each opened by CR LF.
    const std::vector<LogRun> expected{
        {QStringLiteral("\r\nFolder - Root\r\nStarting Validation\r\nBlock 5: "), 0, true},
        {QStringLiteral(" Error"), 255, true},
        {QStringLiteral(" X"), 0, true},
        {QStringLiteral("\r\nNo errors found"), 0, false},
    };
    EXPECT_EQ(log.Runs(), expected);
    EXPECT_EQ(log.LineCount(), 4);
}

TEST(ValidationLog, ClearEmptiesTheLogAndTwoFindingsKeepTheirOrder)
{
    ValidationLog log;
    log.SetBold(true);
    log.WriteProblemLine(QStringLiteral("x"));
    // Clear resets the bold flag as well as the text, which the Bold check right after confirms.
    log.Clear();
    EXPECT_EQ(log.Length(), 0);
    EXPECT_FALSE(log.Bold());
    log.ReportProblem(QStringLiteral("20"), kFailed, QString(), QString(), QStringLiteral("A"));
    log.ReportProblem(QStringLiteral("20"), kFailed, QString(), QString(), QStringLiteral("B"));
    // Findings are appended in call order, each opened by its own CR LF, even when they share a
    // block number.
    EXPECT_EQ(log.PlainText(), QStringLiteral("\r\nBlock 20:  Error A\r\nBlock 20:  Error B"));
    // Markup characters are text like any other.
    log.WriteProblemLine(QStringLiteral("<b>&amp;"));
    EXPECT_TRUE(log.PlainText().endsWith(QStringLiteral("\r\n<b>&amp;")));
}
