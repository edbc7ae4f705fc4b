/*
 * Tests how PrintReport_Alt runs a job against recording device sources. Covered are the
 * three-letter print code, conversion of offset settings, the message for each dialog or document
 * failure, and the pages each request prints. Further tests cover offsets shifting drawn
 * coordinates, overflow aborting a document, copies, font release, refusal of a nested job,
 * resolution scaling, and how the recording quotes text. PrintJobTest gives each test scripted
 * dialogs, freshly initialised settings and one shared recorder whose jobs are read back by index.
 */
#include "AltPrintFixture.h"

#include "altprint/PrintCode.h"
#include "core/Settings.h"
#include "core/ui/Dialogs.h"

using namespace kt::altprint;
using namespace kt::test;
using kt::ui::Dialogs;

namespace {

class PrintJobTest : public TempEnvTest {
protected:
    // Shared by every print() in one test, so the jobs are numbered in the order they ran.
    RecordingDeviceSource devices;

    void SetUp() override
    {
        Dialogs::setScripted(true);
        Dialogs::reset();
        kt::InitSettings();
    }
    void TearDown() override { Dialogs::reset(); }

    bool print(const QString& kind, const QString& request, const ReportValues& row = {})
    {
        return PrintReport_Alt(kind, request, row, devices);
    }
    // Reads the lines of the job-th surface the shared recorder opened.
    QStringList recording(int job = 0) const { return devices.surfaces().at(job)->lines(); }
    // Keeps only entries of kind "message" and drops any other dialog kind, such as the printer
    // dialog.
    QStringList messages() const
    {
        QStringList out;
        for (const auto& d : Dialogs::shown())
            if (d.kind == QLatin1String("message"))
                out << d.text;
        return out;
    }
};

} // namespace

TEST(AltPrintCode, EveryKindAndRequest)
{
    // The code has three positions. First comes the kind letter E or F, then the page letter X, F
    // or B, then D when row data prints. Matching ignores case, and an unknown kind or request
    // leaves its positions blank. E.g. "FitRep"/"PRFP" gives "FFD", "Eval"/"PF" gives "E  ", and
    // "Evaluation" does not count as Eval.
    const struct {
        const char* kind;
        const char* request;
        const char* code;
    } cases[] = {
        {"EVAL", "PR", "EXD"},   {"Eval", "prfp", "EFD"},   {"eval", "PRBP", "EBD"}, {"EVAL", "PBE", "EX "},
        {"EVAL", "PBF", "EX "},  {"FITREP", "PR", "FXD"},   {"FitRep", "PRFP", "FFD"}, {"FITREP", "PRBP", "FBD"},
        {"FITREP", "PBE", "FX "}, {"FITREP", "PBF", "FX "}, {"???", "PR", " XD"},    {"", "PBE", " X "},
        {"Eval", "PF", "E  "},   {"Eval", "", "E  "},       {"Evaluation", "PR", " XD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + "/" + c.request);
        EXPECT_EQ(BuildPrintCode(QString::fromLatin1(c.kind), QString::fromLatin1(c.request)), QString::fromLatin1(c.code));
    }
}

TEST(AltPrintCode, OffsetSettings)
{
    // Numbers round half to even: 12.5 gives 12 and 13.5 gives 14. Surrounding spaces are ignored,
    // and Null or empty gives 0 with no flag. Non-numeric text gives 0 with notANumber. Values
    // outside the 16-bit signed range give 0 with overflow, while -32768 itself is kept.
    const struct {
        QVariant setting;
        int value;
        bool notANumber, overflow;
    } cases[] = {
        {QVariant(), 0, false, false},       {QVariant(qint32(25)), 25, false, false},
        {QStringLiteral("12.5"), 12, false, false}, {QStringLiteral("13.5"), 14, false, false},
        {QStringLiteral(" -10 "), -10, false, false}, {QStringLiteral(""), 0, false, false},
        {QStringLiteral("abc"), 0, true, false},   {QStringLiteral("40000"), 0, false, true},
        {QVariant(qint32(-32768)), -32768, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting.toString().toStdString());
        const OffsetValue v = ConvertOffset(c.setting);
        EXPECT_EQ(v.value, c.value);
        EXPECT_EQ(v.notANumber, c.notANumber);
        EXPECT_EQ(v.overflow, c.overflow);
    }
}

TEST_F(PrintJobTest, DialogOutcomesAndDocumentFailuresAreReported)
{
    // Each script's first two numbers are the dialog's return and its extended error code. A
    // return of 0 with code 0 is a cancel. Return 0 with another code, or a return other than 0 or
    // 1, is an extended error. The two flags make the document or its first page fail to start.
    const struct {
        RecordingDeviceSource::Script script;
        const char* message;
        QStringList recorded;
    } cases[] = {
        {{0, 0}, "User Cancelled Print Request", {}},
        {{0, 4105}, "PrintDlg Extended Error: ApiReturn=0 Code=4105", {}},
        {{2, 7}, "PrintDlg Extended Error: ApiReturn<>(0,1) Code=7", {}},
        {{1, 0, true}, "<PRINT_RTN><STARTDOC ERROR>", {}},
        {{1, 0, false, true}, "<PRINT_RTN><STARTPAGE ERROR>", {"startdoc \"MyDoc\" 300", "abortdoc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Cleared each round so the one-message check sees only this case's box.
        Dialogs::reset();
        RecordingDeviceSource source;
        source.queue(c.script);
        EXPECT_FALSE(PrintReport_Alt(QStringLiteral("EVAL"), QStringLiteral("PBE"), {}, source));
        // The printer dialog is offered exactly once in every case, including those that fail
        // after it.
        EXPECT_EQ(source.dialogsShown(), 1);
        ASSERT_EQ(Dialogs::shown().size(), 1);
        EXPECT_EQ(Dialogs::shown().at(0).text, QString::fromLatin1(c.message));
        EXPECT_EQ(Dialogs::shown().at(0).style, kt::ui::OKOnly);
        EXPECT_EQ(Dialogs::shown().at(0).title, QStringLiteral("Kestrane"));
        // Only a case that opened a surface has its recording checked. A page failure leaves
        // startdoc followed by abortdoc.
        if (!source.surfaces().isEmpty())
            EXPECT_EQ(source.surfaces().first()->lines(), c.recorded);
    }
}

TEST_F(PrintJobTest, UndeterminedKindPrintsNothingAndSaysSo)
{
    EXPECT_FALSE(print(QStringLiteral("???"), QStringLiteral("PR"), RowValues({{"Name", "X"}})));
    // An unknown kind is rejected before the printer dialog is offered.
    EXPECT_EQ(devices.dialogsShown(), 0);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Report kind undetermined: ???")});
}

TEST_F(PrintJobTest, PagesOfEachRequest)
{
    // Page counts come from the startpage and endpage lines. PRBP prints only the back page, whose
    // title carries the continued mark. The unknown request "XX" still makes a finished one-page
    // document with no text.
    const struct {
        const char* kind;
        const char* request;
        int pages;
        bool data;
        const char* title;   // of the first page
    } cases[] = {
        {"Eval", "PR", 2, true, "EVALUATION REPORT & COUNSELING RECORD (E1-E6)"},
        {"Eval", "PRFP", 1, true, "EVALUATION REPORT & COUNSELING RECORD (E1-E6)"},
        {"Eval", "PRBP", 1, true, "EVALUATION REPORT & COUNSELING RECORD (E1-E6) (cont  'd)"},
        {"Eval", "PBE", 2, false, "EVALUATION REPORT & COUNSELING RECORD (E1-E6)"},
        {"FitRep", "PR", 2, true, "FITNESS REPORT & COUNSELING RECORD (E7-O6)"},
        {"FitRep", "PRFP", 1, true, "FITNESS REPORT & COUNSELING RECORD (E7-O6)"},
        {"FitRep", "PRBP", 1, true, "FITNESS REPORT & COUNSELING RECORD (E7-O6) (cont 'd)"},
        {"FITREP", "PBE", 2, false, "FITNESS REPORT & COUNSELING RECORD (E7-O6)"},
        {"Eval", "XX", 1, false, nullptr},
    };
    // One row is reused by every case; requests that print no data ignore it.
    const ReportValues row = RowValues({{"Name", "Doe"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + "/" + c.request);
        RecordingDeviceSource source;
        EXPECT_TRUE(PrintReport_Alt(QString::fromLatin1(c.kind), QString::fromLatin1(c.request), row, source));
        const QStringList lines = source.surfaces().first()->lines();
        const QStringList texts = Ops(lines, QStringLiteral("textout"));
        // Section 3 of a textout line, split at quotes, is its text after the font name. E.g.
        // textout 43 -75 "Times New Roman" -58 0 "TITLE" gives TITLE.
        EXPECT_EQ(texts.isEmpty() ? QString() : texts.first().section(QLatin1Char('"'), 3, 3),
                  QString::fromLatin1(c.title));
        EXPECT_EQ(Ops(lines, QStringLiteral("startpage")).size(), c.pages);
        EXPECT_EQ(Ops(lines, QStringLiteral("endpage")).size(), c.pages);
        EXPECT_EQ(lines.last(), QStringLiteral("enddoc"));
        // The name "Doe" is recorded upper-cased as a textline at 35,45 exactly for the requests
        // that print data.
        EXPECT_EQ(lines.contains(QStringLiteral("textline 35 45 \"DOE\"")), c.data);
    }
}

TEST_F(PrintJobTest, OffsetsMoveThePageAndABadOffsetWarnsOnce)
{
    // XOffset 25 and YOffset -10 shift every coordinate. The frame's top line, 0 to 2280, becomes
    // 25 to 2305 at y -10, and the name box at 35,45 to 1124,100 moves to 60,35 to 1149,90.
    kt::WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("XOffset"), QStringLiteral("25"));
    kt::WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("YOffset"), QStringLiteral("-10"));
    ASSERT_TRUE(print(QStringLiteral("EVAL"), QStringLiteral("PRFP"), RowValues({{"Name", "Doe"}})));
    QStringList lines = recording();
    EXPECT_TRUE(lines.contains(QStringLiteral("line 25 -10 2305 -10 1")));
    EXPECT_TRUE(lines.contains(QStringLiteral("drawtext 60 35 1149 90 0 \"Courier New\" -50 400 \"DOE\"")));
    EXPECT_TRUE(lines.contains(QStringLiteral("textout 43 -75 \"Times New Roman\" -58 0 \"EVALUATION REPORT & "
                                              "COUNSELING RECORD (E1-E6)\"")));
    EXPECT_TRUE(messages().isEmpty());

    // Second job: 12.5 rounds to 12, and the unreadable YOffset falls back to 0 with exactly one
    // message.
    kt::WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("XOffset"), QStringLiteral("12.5"));
    kt::WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("YOffset"), QStringLiteral("abc"));
    ASSERT_TRUE(print(QStringLiteral("EVAL"), QStringLiteral("PRFP")));
    lines = recording(1);
    EXPECT_TRUE(lines.contains(QStringLiteral("line 12 0 2292 0 1")));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The printer offset YOffset is not a number; 0 is used.")});
}

TEST_F(PrintJobTest, AnErrorInAPageAbortsTheDocument)
{
    // 30500 + 2280 leaves the 16-bit range at the frame: the header is drawn, then the page stops.
    kt::WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("XOffset"), QStringLiteral("30500"));
    EXPECT_FALSE(print(QStringLiteral("EVAL"), QStringLiteral("PBE")));
    const QStringList lines = recording();
    // The three header texts come out before the frame line overflows. No line operation is
    // recorded, and the document ends with abortdoc instead of enddoc.
    EXPECT_EQ(Ops(lines, QStringLiteral("textout")).size(), 3);
    EXPECT_TRUE(Ops(lines, QStringLiteral("line")).isEmpty());
    EXPECT_EQ(lines.last(), QStringLiteral("abortdoc"));
    EXPECT_FALSE(lines.contains(QStringLiteral("enddoc")));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Attention CD Error: #6:Overflow")});

    // A fresh job after the failed one reads the offsets again.
    Dialogs::reset();
    kt::WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("XOffset"), QStringLiteral("0"));
    EXPECT_TRUE(print(QStringLiteral("EVAL"), QStringLiteral("PBE")));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PrintJobTest, AnOverflowAtTheFormNumberKeepsTheTextsBeforeIt)
{
    // 29800 + 3015 + 10 leaves the 16-bit range: the title and the control line are drawn.
    kt::WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("YOffset"), QStringLiteral("29800"));
    EXPECT_FALSE(print(QStringLiteral("FITREP"), QStringLiteral("PBF")));
    const QStringList lines = recording();
    EXPECT_EQ(Ops(lines, QStringLiteral("textout")).size(), 2);
    EXPECT_EQ(lines.last(), QStringLiteral("abortdoc"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Attention CD Error: #6:Overflow")});
}

TEST_F(PrintJobTest, OffsetOutOfRangeStopsBeforeTheDialog)
{
    kt::WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("YOffset"), QStringLiteral("40000"));
    EXPECT_FALSE(print(QStringLiteral("EVAL"), QStringLiteral("PBE")));
    // The overflow is found while the settings are read, so the dialog count stays 0. The message
    // is the same as for an overflow met while drawing.
    EXPECT_EQ(devices.dialogsShown(), 0);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Attention CD Error: #6:Overflow")});
}

TEST_F(PrintJobTest, CopiesChosenInTheDialogArePrinted)
{
    RecordingDeviceSource::Script twoCopies;
    twoCopies.copies = 2;
    devices.queue(twoCopies);
    ASSERT_TRUE(print(QStringLiteral("EVAL"), QStringLiteral("PBE")));
    // Two copies repeat both pages inside one document: four startpage lines under a single
    // startdoc.
    EXPECT_EQ(Ops(recording(), QStringLiteral("startpage")).size(), 4);
    EXPECT_EQ(Ops(recording(), QStringLiteral("startdoc")).size(), 1);
}

TEST_F(PrintJobTest, EveryFontMadeIsReleased)
{
    ASSERT_TRUE(print(QStringLiteral("Eval"), QStringLiteral("PR"), RowValues(FullEvalFields())));
    const QStringList lines = recording();
    EXPECT_GT(Ops(lines, QStringLiteral("font")).size(), 100);
    // Each font operation pairs with one delete. A full evaluation makes over a hundred fonts, so
    // a leak in any drawing path shows as unequal counts.
    EXPECT_EQ(Ops(lines, QStringLiteral("font")).size(), Ops(lines, QStringLiteral("delete")).size());
}

TEST_F(PrintJobTest, ASecondJobIsRefusedWhileOneRuns)
{
    // Runs a second job from inside the outer job's dialog step, then hands that step to the inner
    // recorder.
    class Reentrant : public PrintDeviceSource {
    public:
        RecordingDeviceSource inner;
        // Starts true, so a refused nested job shows as a change to false.
        bool nested = true;
        DialogOutcome choose() override
        {
            // The outer job is still running here, so this call must be refused before it offers
            // any dialog.
            nested = PrintReport_Alt(QStringLiteral("EVAL"), QStringLiteral("PBE"), {}, inner);
            return inner.choose();
        }
    } source;
    EXPECT_TRUE(PrintReport_Alt(QStringLiteral("EVAL"), QStringLiteral("PBE"), {}, source));
    EXPECT_FALSE(source.nested);
    // Only the outer job's dialog is counted; the nested job reached none.
    EXPECT_EQ(source.inner.dialogsShown(), 1);
}

TEST_F(PrintJobTest, A600DpiDevicePrintsTheFormAtItsTrueSize)
{
    RecordingDeviceSource::Script fine;
    fine.dotsPerInch = 600;
    devices.queue(fine);
    ASSERT_TRUE(print(QStringLiteral("EVAL"), QStringLiteral("PRFP"), RowValues({{"Name", "Doe"}})));
    const QStringList lines = recording();
    // The device's resolution is recorded with startdoc.
    EXPECT_EQ(lines.first(), QStringLiteral("startdoc \"MyDoc\" 600"));
    EXPECT_TRUE(lines.contains(QStringLiteral("line 0 0 4560 0 2")));
    EXPECT_TRUE(lines.contains(QStringLiteral("line 0 6030 4560 6030 2")));
    // 7-point form text: -29 at 300 per inch, -58 device units here, at twice the position.
    EXPECT_TRUE(lines.contains(QStringLiteral("textout 82 2350 \"Times New Roman\" -58 0 \"PERFORMANCE\"")));
    EXPECT_TRUE(lines.contains(QStringLiteral("drawtext 70 90 2248 200 0 \"Courier New\" -100 400 \"DOE\"")));
}

// The recording keeps each operation on one line: quotes, backslashes and line breaks
// inside a text are escaped, every other character stands as it is.
TEST(AltRecording, QuotedTextEscapesQuotesBackslashesAndLineBreaks)
{
    // The cases cover an empty text, which quotes to two quote marks, a lone CR or LF, escapes
    // that sit next to each other, and non-ASCII characters.
    const struct {
        QString text, quoted;
    } cases[] = {
        {QString(), QStringLiteral("\"\"")},
        {QStringLiteral("plain text, 12 & more"), QStringLiteral("\"plain text, 12 & more\"")},
        {QStringLiteral("say \"hi\""), QStringLiteral("\"say \\\"hi\\\"\"")},
        {QStringLiteral("a\\b\\"), QStringLiteral("\"a\\\\b\\\\\"")},
        {QStringLiteral("one\r\ntwo\nthree\r"), QStringLiteral("\"one\\r\\ntwo\\nthree\\r\"")},
        {QStringLiteral("\"\\\r\n"), QStringLiteral("\"\\\"\\\\\\r\\n\"")},
        {QStringLiteral("caf\u00e9 \u2013 \u00fc"), QStringLiteral("\"caf\u00e9 \u2013 \u00fc\"")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(QuotedText(c.text), c.quoted);
    }
}
