// The summary letter: its page plan, the one-paygrade rule, the group figures and the
// pages as recorded.
#include "RecordingCompare.h"

#include "core/FolderKey.h"
#include "core/Schema.h"
#include "core/db/Database.h"
#include "core/Settings.h"
#include "print/RecordingBackend.h"
#include "print/SummaryLetter.h"

#include <QDate>
#include <QLocale>

using namespace kt;
using namespace kt::print;
using kt::test::FieldValues;

namespace {

// The first page holds 46 members and each continuation sheet holds 98, so 47 to 144 members need
// two pages and 145 to 242 need three. Zero members need no page at all.
TEST(SummaryPageCount, FollowsThePagePlan)
{
    const struct {
        int members, pages;
    } cases[] = {{0, 0}, {1, 1}, {46, 1}, {47, 2}, {144, 2}, {145, 3}, {242, 3}, {243, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(SummaryPageCount(c.members), c.pages) << c.members;
}

// Each test starts from a newly created database in the temporary environment, with all members
// filed under FolderKey(2).
class SummaryLetterTest : public kt::test::TempEnvTest {
protected:
    QString path = env.path(QStringLiteral("KTDB.MDB"));
    const QString folder = FolderKey(2);
    RecordingBackend* recording = nullptr;
    // recording is declared before device for the same reason as in the request form fixture: the
    // factory writes into it.
    std::unique_ptr<PrintDevice> device = MakeRecordingDevice(&recording);
    // These are the two on-time flags, a CRLF-separated address block, and the timestamp text,
    // which the tests change field by field.
    SummaryLetterChoices choices{true, false, QStringLiteral("COMMANDER\r\nGROUP TWO\r\nFPO AE 09999-0001"),
                                 QStringLiteral("12/17/26 3:04 AM")};

    void SetUp() override { CreateDatabase(path); }

    // The four base fields come first and the extra fields in more are appended after them. Every
    // member is an Eval report in the fixture's folder.
    void addMember(const QString& name, const QString& rate, FieldValues more = {})
    {
        FieldValues values{{"Parent", folder}, {"Name", name}, {"Rate", rate}, {"ReportType", "Eval"}};
        values += more;
        kt::test::AddRow(path, QStringLiteral("Reports"), values);
    }

    QStringList dataLines() const
    {
        QStringList out;
        for (const QString& line : recording->lines())
            if (line.contains(QLatin1String("\"Courier New\"")))
                out << line;
        return out;
    }

    // Prints the fixture's folder with the current choices, so a test can change choices before
    // calling it.
    SummaryLetterResult print() { return PrintSummaryLetter(*device, path, folder, choices); }
};

// Member 1 fills every field the letter prints; 47 members make page 1 full and put
// the last member on a continuation sheet.
TEST_F(SummaryLetterTest, FilledLetterOfFortySevenMembers)
{
    // Member 1 sets every printed field. Member 3 adds a name without a comma, a two-digit SSN and
    // an EO mark of -1, and members 4 to 47 get zero-padded names, nine-digit SSNs and PROF marks
    // cycling through 1 to 5.
    addMember(QStringLiteral("ABLE, ANN B"), QStringLiteral("BM2"),
              {{"SSN", "123456789"}, {"ReportingSenior", "SENIOR, SAM"}, {"RSGrade", "CDR"}, {"RSSSN", "987654321"},
               {"RSUIC", "54321"}, {"PromotionStatus", "REGULAR"}, {"Desig", "1110"}, {"Active", true},
               {"BilletSubcat", "NA"}, {"Regular", true}, {"UIC", "12345"}, {"ToDate", QDate(2015, 3, 15)},
               {"SummarySP", "1"}, {"SummaryProg", "2"}, {"SummaryProm", "12"}, {"SummaryMP", "3"},
               {"SummaryEP", "x"}, {"RSAddress", "COMMANDING OFFICER\r\nUSS EXAMPLE (DDG 99)\r\nFPO AP 96601-1234"},
               {"PROF", 3}, {"QUAL", 4}, {"EO", 3}, {"MIL", 3}, {"PA", 3}, {"TEAM", 3}, {"LEAD", 3}});
    addMember(QStringLiteral("BAKER, BOB"), QStringLiteral("YN2"), {{"SSN", "111223333"}, {"NOB", true}});
    addMember(QStringLiteral("NOCOMMA"), QStringLiteral("BM2"), {{"SSN", "12"}, {"PROF", 5}, {"EO", -1}});
    for (int i = 4; i <= 47; ++i)
        addMember(QStringLiteral("M%1, X").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("BM2"),
                  {{"SSN", QStringLiteral("0000000%1").arg(i, 2, 10, QLatin1Char('0'))}, {"PROF", 1 + i % 5}});
    ASSERT_EQ(print(), SummaryLetterResult::Printed);
    // 47 members need two pages under the plan, and each page is recorded as its own job.
    EXPECT_EQ(recording->jobsBegun(), 2);
    EXPECT_EQ(recording->jobsEnded(), 2);
    kt::test::ExpectRecording(QStringLiteral("letters/summary_letter.rec"), recording->text());
}

TEST_F(SummaryLetterTest, BlankLetterIsPageOneOfTwoAndASheet)
{
    // The blank letter still yields two jobs, page one and one continuation sheet, but no Courier
    // New data lines.
    PrintBlankSummaryLetter(*device);
    EXPECT_EQ(recording->jobsEnded(), 2);
    EXPECT_TRUE(dataLines().isEmpty());
    kt::test::ExpectRecording(QStringLiteral("letters/summary_letter_blank.rec"), recording->text());
}

TEST_F(SummaryLetterTest, BlankLetterTakesThePaperSizeSetting)
{
    InitSettings();
    // The value of PaperSize reaches the backend unchanged.
    WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("PaperSize"), 5);
    PrintBlankSummaryLetter(*device);
    EXPECT_EQ(recording->paperSizeApplied(), 5);
}

TEST_F(SummaryLetterTest, MembersOfDifferentPaygradesPrintNothing)
{
    addMember(QStringLiteral("A, A"), QStringLiteral("BM2"));
    addMember(QStringLiteral("B, B"), QStringLiteral("BM1"));
    // BM2 and BM1 are of different paygrades, so the letter is refused before any job begins.
    EXPECT_EQ(print(), SummaryLetterResult::MixedPaygrades);
    EXPECT_EQ(recording->jobsBegun(), 0);
}

TEST_F(SummaryLetterTest, RatesSpelledDifferentlyOfOnePaygradePrint)
{
    // BM2, YN2 and ET2 differ only in their rating letters, so they count as one paygrade and
    // print as one page.
    addMember(QStringLiteral("A, A"), QStringLiteral("BM2"));
    addMember(QStringLiteral("B, B"), QStringLiteral("YN2"));
    addMember(QStringLiteral("C, C"), QStringLiteral("ET2"));
    EXPECT_EQ(print(), SummaryLetterResult::Printed);
    EXPECT_EQ(recording->jobsEnded(), 1);
}

TEST_F(SummaryLetterTest, EmptyFolderPrintsNothing)
{
    // An empty folder counts as printed, but a page count of zero begins no job.
    EXPECT_EQ(print(), SummaryLetterResult::Printed);
    EXPECT_EQ(recording->jobsBegun(), 0);
}

TEST_F(SummaryLetterTest, GroupFiguresAddTheAveragesAsPrinted)
{
    // Averages 3.00 and 4.50, and an NOB member without marks: 7.50 over 3 members.
    addMember(QStringLiteral("A, A"), QStringLiteral("LT"), {{"PROF", 3}, {"MIS", 3}});
    // The NOB member adds nothing to the 7.50 total but does count as a member, giving 7.50 / 3 =
    // 2.50 as the group average.
    addMember(QStringLiteral("B, B"), QStringLiteral("LT"), {{"PROF", 4}, {"TAC", 5}, {"QUAL", 1}});
    addMember(QStringLiteral("C, C"), QStringLiteral("LT"), {{"NOB", true}});
    choices.onTimeNo = true;
    print();
    const QStringList data = dataLines();
    // Group figures are centred in a field twelve characters wide.
    EXPECT_TRUE(data.contains(R"(text 9860 9080 "Courier New" 12 0 "    7.50    ")"));
    EXPECT_TRUE(data.contains(R"(text 9860 9580 "Courier New" 12 0 "      3     ")"));
    EXPECT_TRUE(data.contains(R"(text 9860 10080 "Courier New" 12 0 "    2.50    ")"));
    EXPECT_TRUE(data.contains(R"(text 4840 4280 "Courier New" 10 0 "NOB")"));
    EXPECT_TRUE(data.contains(R"(text 3760 9080 "Courier New" 12 0 "X")"));
    EXPECT_TRUE(data.contains(R"(text 4740 9080 "Courier New" 12 0 "X")"));
    EXPECT_FALSE(data.contains(R"(text 11120 10600 "Courier New" 12 0 "X")"));
}

TEST_F(SummaryLetterTest, GroupFiguresHaveNoDigitGrouping)
{
    // 242 members of average 5.00: a total of 1210.00, whatever the locale groups digits by.
    {
        // A single transaction wraps all 242 inserts, and the block scope closes the database
        // before printing starts.
        db::Database db = db::Database::open(path);
        db::Transaction t(db);
        for (int i = 0; i < 242; ++i)
            db.execute(QStringLiteral("INSERT INTO Reports (Parent, Name, Rate, ReportType, PROF) VALUES (?, ?, 'LT', 'FitRep', 5)"),
                       {folder, QStringLiteral("M%1, X").arg(i)});
        t.commit();
    }
    // The default locale is saved here and restored after the loop. EXPECT failures do not leave
    // the test early, so the restore always runs.
    const QLocale saved;
    const struct {
        QLocale locale;
        const char* total;
        const char* average;
    } cases[] = {{QLocale(QLocale::English, QLocale::UnitedStates), "   1210.00  ", "    5.00    "},
                 {QLocale(QLocale::German, QLocale::Germany), "   1210,00  ", "    5,00    "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        // A fresh device and recording for each locale keep the previous pass's lines out of the
        // check.
        device = MakeRecordingDevice(&recording);
        print();
        const QStringList data = dataLines();
        EXPECT_TRUE(data.contains(QStringLiteral("text 9860 9080 \"Courier New\" 12 0 \"%1\"").arg(QLatin1String(c.total))))
            << data.filter(QStringLiteral("text 9860 9080")).join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(data.contains(QStringLiteral("text 9860 10080 \"Courier New\" 12 0 \"%1\"").arg(QLatin1String(c.average))));
    }
    QLocale::setDefault(saved);
}

TEST_F(SummaryLetterTest, NoAverageAtAllReadsNob)
{
    // When the only member is NOB, the average reads NOB, and with onTimeYes cleared no total line
    // and no X mark print.
    addMember(QStringLiteral("A, A"), QStringLiteral("LT"), {{"NOB", true}});
    choices.onTimeYes = false;
    print();
    const QStringList data = dataLines();
    EXPECT_TRUE(data.contains(R"(text 9860 10080 "Courier New" 12 0 "     NOB    ")"));
    EXPECT_FALSE(data.join(QLatin1Char('\n')).contains(QLatin1String("text 9860 9080")));
    EXPECT_FALSE(data.join(QLatin1Char('\n')).contains(QLatin1String(" \"X\"")));
}

TEST_F(SummaryLetterTest, OffsetsMoveDataAndFormAlike)
{
    InitSettings();
    // The offsets are stored as text. The expected coordinates show the form's lines and box
    // moving by the same amounts as the data line.
    WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("XOffset"), QStringLiteral("-100"));
    WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("YOffset"), QStringLiteral("200"));
    addMember(QStringLiteral("A, A"), QStringLiteral("LT"));
    print();
    const QStringList lines = recording->lines();
    EXPECT_TRUE(lines.contains(R"(text 4500 3770 "Times New Roman" 8 0 "Trait Average")"));
    EXPECT_TRUE(lines.contains(R"(text 300 4020 "Courier New" 10 0 "A")"));
    EXPECT_TRUE(lines.contains(QStringLiteral("box 240 610 11330 3490 3")));
}

} // namespace
