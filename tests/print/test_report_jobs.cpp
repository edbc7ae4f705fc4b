// How reports and blank forms are grouped into print jobs on one- and two-sided printers.
#include "core/Schema.h"
#include "core/Settings.h"
#include "print/PrintError.h"
#include "print/RecordingBackend.h"
#include "print/ReportJobs.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>

using namespace kt::print;

namespace {

// Records the pauses where they happen in the recording, and the busy pointer.
class RecordingHooks : public PrintJobHooks {
public:
    // Keeps a reference to the fixture's rec pointer, not its value: the hooks are built while rec
    // is still null, and setPrinter replaces the backend later, so pause must always see the
    // current one.
    explicit RecordingHooks(RecordingBackend*& rec) : rec_(rec) {}
    // Each setBusy(true) adds one and each setBusy(false) takes one away, so 0 after a print call
    // means every busy pointer shown was restored, even after a throw.
    void setBusy(bool busy) override { busyDepth += busy ? 1 : -1; }
    void pause(const QString& message) override
    {
        // Stores how many lines were recorded when the pause came, so flow() can place the pause
        // between the right recorded lines.
        pauses << QPair<int, QString>(int(rec_->lines().size()), message);
    }
    QList<QPair<int, QString>> pauses;
    int busyDepth = 0;

private:
    RecordingBackend*& rec_;
};

// Each test gets fresh settings, a new database in the temporary environment, and a one-sided
// printer.
class ReportJobsTest : public kt::test::TempEnvTest {
protected:
    void SetUp() override
    {
        kt::InitSettings();
        dbPath = env.path(QStringLiteral("KTDB.MDB"));
        kt::CreateDatabase(dbPath);
        setPrinter(1);
    }
    // Replaces both the device and rec, so faults must be set again after each call.
    void setPrinter(int duplex)
    {
        device = MakeRecordingDevice(&rec, duplex);
    }
    void setting(const char* name, const QVariant& value)
    {
        kt::WriteSetting(QStringLiteral("KT_Main"), QString::fromLatin1(name), value);
    }
    // Adds a report to the given folder, "a2" unless told otherwise, and returns the id that
    // AddRow gives it.
    int addReport(const QString& name, const QString& type, const QString& folder = QStringLiteral("a2"))
    {
        return kt::test::AddRow(dbPath, QStringLiteral("Reports"),
                                {{QStringLiteral("Parent"), folder},
                                 {QStringLiteral("ReportType"), type},
                                 {QStringLiteral("Name"), name}});
    }

    // The recording as pages and job ends: each page named by its form and the member's
    // name, "|" for a page end, "END" for a job end and the pauses where they came.
    QStringList flow() const
    {
        QStringList out;
        const QStringList lines = rec->lines();
        QString page;
        QString name;
        auto flush = [&] {
            // Emits only when a form title or a name was seen, so a "page" or "end" with nothing
            // before it adds just its marker.
            if (!page.isEmpty() || !name.isEmpty())
                out << page + name;
            page.clear();
            name.clear();
        };
        // The loop runs one step past the last line so that a pause recorded after every line is
        // still emitted.
        for (int i = 0; i <= lines.size(); ++i) {
            for (const auto& p : hooks->pauses) {
                if (p.first == i) {
                    flush();
                    out << QStringLiteral("pause: ") + p.second;
                }
            }
            if (i == lines.size())
                break;
            const QString& l = lines.at(i);
            if (l == QLatin1String("page")) {
                flush();
                out << QStringLiteral("|");
            } else if (l == QLatin1String("end")) {
                flush();
                out << QStringLiteral("END");
            } else if (l.contains(QLatin1String("\"FITNESS REPORT & COUNSELING RECORD (E7-O6)\""))) {
                page += QStringLiteral("FitRepFront");
            } else if (l.contains(QLatin1String("\"FITNESS REPORT AND COUNSELING RECORD (E7-O6) (cont  'd)\""))) {
                page += QStringLiteral("FitRepBack");
            } else if (l.contains(QLatin1String("\"EVALUATION REPORT & COUNSELING RECORD (E1-E6)\""))) {
                page += QStringLiteral("EvalFront");
            } else if (l.contains(QLatin1String("\"EVALUATION REPORT & COUNSELING RECORD (E1-E6) (cont  'd)\""))) {
                page += QStringLiteral("EvalBack");
            } else if (l.startsWith(QLatin1String("text 486 650 "))) {
                name = QLatin1Char(' ') + l.section(QLatin1Char('"'), 3, 3);
            }
        }
        flush();
        return out;
    }

    QString dbPath;
    std::unique_ptr<PrintDevice> device;
    RecordingBackend* rec = nullptr;
    std::unique_ptr<RecordingHooks> hooks = std::make_unique<RecordingHooks>(rec);
};

// On a one-sided printer, front and back are separate jobs, with a pause between them only when
// PrintPause is 1. A duplex of 2 or 3 prints both in one job with no pause and no page end after
// the back. An unreadable duplex acts as one-sided. Each case counts one report printed.
TEST_F(ReportJobsTest, WholeReportOnOneAndTwoSidedPrinters)
{
    const int id = addReport(QStringLiteral("ONE"), QStringLiteral("Eval"));
    const struct {
        const char* name;
        int duplex;
        int pause;
        bool unreadable;
        QStringList flow;
    } cases[] = {
        {"one-sided with pause", 1, 1, false,
         {"EvalFront ONE", "|", "END", "pause: Pausing to print back page", "EvalBack ONE", "|", "END"}},
        {"one-sided without pause", 1, 0, false, {"EvalFront ONE", "|", "END", "EvalBack ONE", "|", "END"}},
        {"duplex unreadable counts as one-sided", 2, 0, true,
         {"EvalFront ONE", "|", "END", "EvalBack ONE", "|", "END"}},
        {"two-sided: one job, no pause", 2, 1, false, {"EvalFront ONE", "|", "EvalBack ONE", "END"}},
        {"two-sided the other way", 3, 1, false, {"EvalFront ONE", "|", "EvalBack ONE", "END"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setPrinter(c.duplex);
        hooks->pauses.clear();
        if (c.unreadable)
            rec->setFaults({.duplexUnreadable = true});
        setting("PrintPause", c.pause);
        EXPECT_EQ(PrintReportsById(*device, *hooks, dbPath, {id}, PrintMode::Both), 1);
        EXPECT_EQ(flow(), c.flow);
        EXPECT_EQ(hooks->busyDepth, 0) << "the pointer is restored";
        EXPECT_FALSE(device->jobOpen());
    }
}

TEST_F(ReportJobsTest, PagesOfSelectedReportsFormOneJobEndedWithTheLastPrinted)
{
    const int a = addReport(QStringLiteral("A"), QStringLiteral("FitRep"));
    const int b = addReport(QStringLiteral("B"), QStringLiteral("Eval"));
    const int c = addReport(QStringLiteral("C"), QStringLiteral("???"));
    // A report deleted since it was listed is skipped; the job still ends with C.
    EXPECT_EQ(PrintReportsById(*device, *hooks, dbPath, {a, 9999, b, c}, PrintMode::Front), 3);
    EXPECT_EQ(flow(), (QStringList{"FitRepFront A", "|", "EvalFront B", "|", "FitRepFront C", "|", "END"}));
    rec->clear();
    EXPECT_EQ(PrintReportsById(*device, *hooks, dbPath, {c, a, 9999}, PrintMode::Back), 2);
    EXPECT_EQ(flow(), (QStringList{"FitRepBack C", "|", "FitRepBack A", "|", "END"}));
}

// A PaperSize setting is applied only when pages print singly: Front, Back, Both on a one-sided
// printer, and blank forms. Zero, text that is not a number, and a size the printer refuses leave
// the recorded size at 0. Text holding a number, such as "1", is applied. Every case keeps
// portrait orientation.
TEST_F(ReportJobsTest, PaperSizeAppliesToSinglePagesAndBlankFormsOnly)
{
    const int id = addReport(QStringLiteral("A"), QStringLiteral("FitRep"));
    const struct {
        const char* name;
        QVariant paperSize;
        int duplex;
        PrintMode mode;
        int applied;
    } cases[] = {
        {"legal on a single page", 5, 1, PrintMode::Front, 5},
        {"letter as text", QStringLiteral("1"), 1, PrintMode::Back, 1},
        {"default leaves it alone", 0, 1, PrintMode::Front, 0},
        {"not a number leaves it alone", QStringLiteral("big"), 1, PrintMode::Front, 0},
        {"a size the printer refuses leaves it alone", 9, 1, PrintMode::Front, 0},
        {"one-sided whole report prints single pages", 5, 1, PrintMode::Both, 5},
        {"two-sided whole report leaves it alone", 5, 2, PrintMode::Both, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setPrinter(c.duplex);
        setting("PaperSize", c.paperSize);
        PrintReportsById(*device, *hooks, dbPath, {id}, c.mode);
        EXPECT_EQ(rec->paperSizeApplied(), c.applied);
        EXPECT_EQ(rec->orientation(), Orientation::Portrait);
    }
    setPrinter(2);
    setting("PaperSize", 5);
    PrintBlankForm(*device, *hooks, false);
    EXPECT_EQ(rec->paperSizeApplied(), 5);
}

// With no Courier New text in the recording, nothing from a report was printed. On a one-sided
// printer each blank page is its own job, with the pause between them. On a two-sided printer both
// pages form one job.
TEST_F(ReportJobsTest, BlankFormsPrintNoData)
{
    setting("PrintPause", 1);
    PrintBlankForm(*device, *hooks, true);
    EXPECT_EQ(flow(), (QStringList{"EvalFront", "END", "pause: Pausing to print back page", "EvalBack", "END"}));
    EXPECT_FALSE(rec->text().contains(QLatin1String("Courier New")));

    setPrinter(2);
    hooks->pauses.clear();
    PrintBlankForm(*device, *hooks, false);
    EXPECT_EQ(flow(), (QStringList{"FitRepFront", "|", "FitRepBack", "END"}));
    EXPECT_EQ(hooks->busyDepth, 0);
}

TEST_F(ReportJobsTest, FolderOnOneSidedPrinterPrintsFrontsThenBacks)
{
    addReport(QStringLiteral("A"), QStringLiteral("FitRep"));
    addReport(QStringLiteral("B"), QStringLiteral("Eval"));
    addReport(QStringLiteral("X"), QStringLiteral("???"));
    addReport(QStringLiteral("OTHER"), QStringLiteral("Eval"), QStringLiteral("a3"));
    setting("PrintPause", 1);
    const FolderPrintResult r = PrintFolderReports(*device, *hooks, dbPath, QStringLiteral("a2"));
    EXPECT_EQ(r.reports, 3);
    EXPECT_EQ(r.printed, 2);
    EXPECT_EQ(r.skipped, 1);
    EXPECT_EQ(flow(), (QStringList{"FitRepFront A", "|", "EvalFront B", "|", "END", "pause: Pausing to flip reports",
                                   "FitRepBack A", "|", "EvalBack B", "|", "END"}));
    EXPECT_EQ(hooks->busyDepth, 0);

    setting("PrintPause", QVariant());
    rec->clear();
    hooks->pauses.clear();
    PrintFolderReports(*device, *hooks, dbPath, QStringLiteral("a2"));
    EXPECT_TRUE(hooks->pauses.isEmpty()) << "an absent PrintPause does not pause";
}

// On a two-sided printer, each report in the folder is its own job of front and back. An empty
// folder counts no reports and records nothing, so no job is opened.
TEST_F(ReportJobsTest, FolderOnTwoSidedPrinterPrintsEachReportWhole)
{
    addReport(QStringLiteral("A"), QStringLiteral("FitRep"));
    addReport(QStringLiteral("B"), QStringLiteral("Eval"));
    setPrinter(2);
    PrintFolderReports(*device, *hooks, dbPath, QStringLiteral("a2"));
    EXPECT_EQ(flow(), (QStringList{"FitRepFront A", "|", "FitRepBack A", "END", "EvalFront B", "|", "EvalBack B",
                                   "END"}));
    rec->clear();
    const FolderPrintResult empty = PrintFolderReports(*device, *hooks, dbPath, QStringLiteral("a9"));
    EXPECT_EQ(empty.reports, 0);
    EXPECT_TRUE(rec->lines().isEmpty());
}

// A failure at the start of a job, at a new page or at the end of a job reaches the caller as
// PrintError, and the busy pointer is restored each time.
TEST_F(ReportJobsTest, PrinterFailuresReachTheCaller)
{
    const int id = addReport(QStringLiteral("A"), QStringLiteral("FitRep"));
    for (const char* fault : {"begin", "newPage", "end"}) {
        SCOPED_TRACE(fault);
        setPrinter(1);
        RecordingBackend::Faults f;
        f.begin = QLatin1String(fault) == QLatin1String("begin");
        f.newPage = QLatin1String(fault) == QLatin1String("newPage");
        f.end = QLatin1String(fault) == QLatin1String("end");
        rec->setFaults(f);
        EXPECT_THROW(PrintReportsById(*device, *hooks, dbPath, {id}, PrintMode::Both), PrintError);
        EXPECT_EQ(hooks->busyDepth, 0) << "the pointer is restored";
    }
}

} // namespace
