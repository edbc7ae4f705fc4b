// The main window's print commands: the printer dialog, the refusals and messages, and
// what reaches the printer.
#include "MainWindowFixture.h"
#include "PdfText.h"
#include "RecordingPrinter.h"

#include "core/FolderKey.h"
#include "core/Settings.h"
#include "core/ui/Dialogs.h"
#include "main/FolderTree.h"
#include "main/KT_Main.h"
#include "main/MainPrintCommands.h"
#include "print/RecordingBackend.h"

#include <QAction>
#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace kt;
using kt::ui::Dialogs;
using kt::ui::ShownDialog;

namespace {

using kt::test::ForwardingBackend;

// Each test writes its folders, reports and settings into the fixture's database at path, builds a
// KT_Main over it and, through useRecorder, swaps the real printer for a recording backend, so a
// test can compare the pages printed and the dialogs shown.
class PrintCommandsTest : public kt::test::MainWindowFixture {
protected:
    // Adds a folder under parent 1 and returns what AddRow returns, which the tests pass to
    // FolderKey and SelectFolder as the folder's key.
    int addFolder(const QString& name)
    {
        return kt::test::AddRow(path, QStringLiteral("Folders"), {{"FolderName", name}, {"Parent", 1}});
    }
    int addReport(int folder, const QString& name, const QString& kind)
    {
        return kt::test::AddRow(path, QStringLiteral("Reports"),
                                {{"Parent", FolderKey(folder)}, {"Name", name}, {"ReportType", kind}});
    }
    // The window prints on a recording printer of the given duplex mode.
    void useRecorder(KT_Main& w, int duplex = 1, print::RecordingBackend::Faults faults = {})
    {
        // The fixture owns the backend so that it outlives each PrintDevice, which only holds a
        // ForwardingBackend that refers to it; calling again replaces the previous one.
        recording = std::make_unique<print::RecordingBackend>(duplex);
        recording->setFaults(faults);
        // The factory ignores the QPrinter it is given, and it runs only when a command actually
        // opens a device, so rec stays null until something prints.
        commands(w)->SetDeviceFactory([this](QPrinter&) {
            rec = recording.get();
            return std::make_unique<print::PrintDevice>(std::make_unique<ForwardingBackend>(*recording));
        });
    }
    MainPrintCommands* commands(KT_Main& w) { return w.findChild<MainPrintCommands*>(); }
    void selectRows(KT_Main& w, const QList<int>& rows)
    {
        // Clearing first makes the selection exactly the given rows, not the given rows added to a
        // previous selection.
        w.Reports()->clearSelection();
        for (int r : rows)
            w.Reports()->topLevelItem(r)->setSelected(true);
        // rows.first() becomes the current row, so the order matters: {1, 0} selects both rows but
        // makes row 1 current. NoUpdate keeps this from changing the selection, and an empty list
        // is not allowed. InitButtons then refreshes which buttons the selection enables.
        w.Reports()->setCurrentItem(w.Reports()->topLevelItem(rows.first()), 0, QItemSelectionModel::NoUpdate);
        w.InitButtons();
    }
    // The member names on the pages, "|" for page ends, "END" for job ends.
    QStringList pages() const
    {
        QStringList out;
        if (!rec)
            return out;
        // Walks the backend's recorded lines in order; lines of any other kind are dropped.
        for (const QString& l : rec->lines()) {
            // For the text lines drawn at 486 650, section 3 split on '"' is the second quoted
            // string on the line.
            if (l == QLatin1String("page"))
                out << QStringLiteral("|");
            else if (l == QLatin1String("end"))
                out << QStringLiteral("END");
            else if (l.startsWith(QLatin1String("text 486 650 ")))
                out << l.section(QLatin1Char('"'), 3, 3);
        }
        return out;
    }
    QStringList messages() const
    {
        QStringList out;
        // Gives one entry per dialog in the order shown, as "kind: title: text", so a test can
        // compare the whole sequence at once.
        for (const ShownDialog& d : Dialogs::shown())
            out << d.kind + QStringLiteral(": ") + d.title + QStringLiteral(": ") + d.text;
        return out;
    }

    std::unique_ptr<print::RecordingBackend> recording;
    print::RecordingBackend* rec = nullptr;   // set once a command has printed
};

// A freshly loaded window has no row selected, which is why PrintReport is disabled while the
// blank-form and request commands are enabled.
TEST_F(PrintCommandsTest, CommandsThatWorkAreOffered)
{
    KT_Main w;
    w.Load();
    for (const char* on : {"PrintSetup", "PrintPBE", "PrintPBFR", "PrintPBSL", "RequestPSR", "RequestMicrofiche"})
        EXPECT_TRUE(w.MenuAction(QString::fromLatin1(on))->isEnabled()) << on;
    for (const char* off : {"PrintSummaryMenu"})
        EXPECT_FALSE(w.MenuAction(QString::fromLatin1(off))->isEnabled()) << off;
    EXPECT_FALSE(w.Button(QStringLiteral("PrintReport"))->isEnabled()) << "no row selected";
}

TEST_F(PrintCommandsTest, PrintReportRefusesAnUnknownPaygradeBeforeTheDialog)
{
    const int f = addFolder(QStringLiteral("Deck"));
    addReport(f, QStringLiteral("ABLE"), QStringLiteral("Eval"));
    addReport(f, QStringLiteral("BAKER"), QStringLiteral("???"));
    KT_Main w;
    w.Load();
    useRecorder(w);
    w.SelectFolder(FolderKey(f));
    // BAKER's unknown paygrade is refused before the printer dialog, so the error is the only
    // message and the factory never runs.
    selectRows(w, {1, 0});   // the current row is BAKER's
    w.Button(QStringLiteral("PrintReport"))->click();
    EXPECT_EQ(messages(), QStringList{"message: Kestrane Error: Cannot determine paygrade, report not printed."});
    EXPECT_EQ(Dialogs::shown().first().style, ui::Critical);
    EXPECT_EQ(rec, nullptr) << "nothing printed";
}

// Each selected row gives one page, and all the pages end in a single END, so they form one job. A
// copy count of 3 set beforehand is put back to 1 afterwards, and no override cursor is left
// behind.
TEST_F(PrintCommandsTest, PagesOfSelectedRowsFormOneJobAndCopiesGoBackToOne)
{
    const int f = addFolder(QStringLiteral("Deck"));
    addReport(f, QStringLiteral("ABLE"), QStringLiteral("Eval"));
    addReport(f, QStringLiteral("BAKER"), QStringLiteral("FitRep"));
    addReport(f, QStringLiteral("CHARLIE"), QStringLiteral("???"));
    KT_Main w;
    w.Load();
    useRecorder(w);
    w.SelectFolder(FolderKey(f));
    selectRows(w, {0, 2});
    commands(w)->Printer().setCopyCount(3);
    w.MenuAction(QStringLiteral("FrontPageMenu"))->trigger();
    EXPECT_EQ(messages(), QStringList{"printer: Kestrane Print: "});
    EXPECT_EQ(pages(), (QStringList{"ABLE", "|", "CHARLIE", "|", "END"}));
    EXPECT_EQ(commands(w)->Printer().copyCount(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Cancelling the dialog prints nothing and says nothing.
    Dialogs::reset();
    // rec is already set by the first job, so clearing it lets the cancel case prove that nothing
    // new was recorded.
    rec->clear();
    Dialogs::setNextPrinterAccepted(false);
    // A refused printer dialog still appears in messages, but it produces no lines and no further
    // message.
    w.MenuAction(QStringLiteral("BackPageMenu"))->trigger();
    EXPECT_EQ(messages(), QStringList{"printer: Kestrane Print: "});
    EXPECT_TRUE(rec->lines().isEmpty());
}

TEST_F(PrintCommandsTest, PrintFolderPausesToFlipAndReportsSkippedRows)
{
    const int f = addFolder(QStringLiteral("Deck"));
    const int empty = addFolder(QStringLiteral("Empty"));
    addReport(f, QStringLiteral("ABLE"), QStringLiteral("Eval"));
    addReport(f, QStringLiteral("BAKER"), QStringLiteral("???"));
    // With PrintPause set to 1, ABLE's page prints as two jobs with the pause message between
    // them. BAKER, who has no paygrade, is skipped and reported once, after the printing.
    WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("PrintPause"), 1);
    KT_Main w;
    w.Load();
    useRecorder(w);
    w.SelectFolder(FolderKey(f));
    w.InitButtons();
    w.Button(QStringLiteral("PrintFolder"))->click();
    EXPECT_EQ(pages(), (QStringList{"ABLE", "|", "END", "ABLE", "|", "END"}));
    EXPECT_EQ(messages(), (QStringList{"printer: Kestrane Print: ", "message: Kestrane: Pausing to flip reports",
                                       "message: Kestrane Error: Records where the paygrade could not be determined "
                                       "were not printed"}));

    Dialogs::reset();
    w.SelectFolder(FolderKey(empty));
    // PrintFolder is called directly with the empty folder's key. The printer dialog still comes
    // first, then the "No reports to print" message.
    commands(w)->PrintFolder(w.DBPath(), w.SelectedFolderKey());
    EXPECT_EQ(messages(), (QStringList{"printer: Kestrane Print: ", "message: Kestrane: No reports to print"}));
}

TEST_F(PrintCommandsTest, APrinterFailureIsReportedAndLeavesNothingOpen)
{
    const int f = addFolder(QStringLiteral("Deck"));
    addReport(f, QStringLiteral("ABLE"), QStringLiteral("FitRep"));
    KT_Main w;
    w.Load();
    print::RecordingBackend::Faults faults;
    // With the newPage fault, the backend fails when the printer is asked to start a page. The job
    // must then be aborted exactly once, and the cursor and copy count must be restored as after a
    // successful job.
    faults.newPage = true;
    useRecorder(w, 1, faults);
    w.SelectFolder(FolderKey(f));
    selectRows(w, {0});
    w.MenuAction(QStringLiteral("PrintReportMenu"))->trigger();
    EXPECT_EQ(messages(), (QStringList{"printer: Kestrane Print: ",
                                       "message: Kestrane Error: Printing stopped: The printer could not start a new "
                                       "page."}));
    EXPECT_EQ(rec->jobsAborted(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer is restored";
    EXPECT_EQ(commands(w)->Printer().copyCount(), 1);

    // A database that cannot be read is reported too.
    Dialogs::reset();
    // The printer dialog is entry 0 and the read error is entry 1, shown in the Critical style.
    commands(w)->PrintPages(env.path(QStringLiteral("missing.MDB")), {1}, print::PrintMode::Front);
    ASSERT_EQ(Dialogs::shown().size(), 2);
    EXPECT_TRUE(Dialogs::shown().at(1).text.startsWith(QLatin1String("Could not read the reports to print.")));
    EXPECT_EQ(Dialogs::shown().at(1).style, ui::Critical);
}

TEST_F(PrintCommandsTest, AnOffsetThatIsNotANumberCountsAsZeroWithOneWarning)
{
    // "1O0" contains a letter, so it is not a number. It is read as 0, and the drawing stays where
    // it would be with no offset.
    WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("XOffset"), QStringLiteral("1O0"));
    KT_Main w;
    w.Load();
    // The recorder is two-sided here, while the other tests use the default of 1.
    useRecorder(w, 2);
    w.MenuAction(QStringLiteral("PrintPBFR"))->trigger();
    EXPECT_TRUE(rec->lines().contains(QStringLiteral("box 346 450 11300 14900 3"))) << "the page is drawn at offset 0";
    EXPECT_EQ(messages(), (QStringList{"printer: Kestrane Print: ",
                                       "message: Kestrane: The printer offset setting is not a number; it was "
                                       "taken as 0."}));
}

TEST_F(PrintCommandsTest, PrinterSetupShowsItsDialogAndIgnoresACancel)
{
    KT_Main w;
    w.Load();
    Dialogs::setNextPrinterAccepted(false);
    w.MenuAction(QStringLiteral("PrintSetup"))->trigger();
    EXPECT_EQ(messages(), QStringList{"printsetup: Kestrane Print Setup: "});
}

// Skips unless pdfinfo is installed. Otherwise a blank evaluation form printed to a PDF file must
// come out as exactly two pages.
TEST_F(PrintCommandsTest, BlankFormToAPdfFileThroughThePrinter)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    const QString pdf = env.path(QStringLiteral("blank.pdf"));
    WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("PrintPause"), 0);
    {
        KT_Main w;
        w.Load();
        commands(w)->Printer().setOutputFormat(QPrinter::PdfFormat);
        commands(w)->Printer().setOutputFileName(pdf);
        w.MenuAction(QStringLiteral("PrintPBE"))->trigger();
    }
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    // Waits up to 30000 ms for pdfinfo to finish.
    info.waitForFinished(30000);
    // One-sided: the two jobs of the blank form land in the one file, front then back.
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << out.toStdString();
    EXPECT_EQ(messages(), QStringList{"printer: Kestrane Print: "});
}

// A PDF made through the print dialog models a printer's page: the printable area a quarter
// inch in from every edge, on Letter paper unless the user chose another.
TEST_F(PrintCommandsTest, PdfThroughThePrintDialogHasAPrintersPrintableArea)
{
    if (!kt::test::PopplerInstalled())
        GTEST_SKIP() << "poppler-utils is not installed";
    WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("PrintPause"), 0);
    // A4 stands for the case where the user chose no size. Its expected page, 612 by 792 points,
    // is Letter, while Legal stays 612 by 1008.
    const struct {
        const char* name;
        QPageSize::PageSizeId chosen;   // A4: nothing chosen, the PDF writer's own page
        QSizeF page;
    } cases[] = {{"nothing chosen", QPageSize::A4, QSizeF(612, 792)}, {"legal chosen", QPageSize::Legal, QSizeF(612, 1008)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* command : {"PrintPBE", "PrintPBFR"}) {
            SCOPED_TRACE(command);
            // The file name joins the command with the numeric value of the chosen page size, so
            // each command and size gets its own file.
            const QString pdf = env.path(QStringLiteral("%1-%2.pdf").arg(QString::fromLatin1(command)).arg(c.chosen));
            {
                KT_Main w;
                w.Load();
                kt::test::AsDialogFilePrinter(commands(w)->Printer(), pdf,
                                              QPageLayout(QPageSize(c.chosen), QPageLayout::Portrait,
                                                          QMarginsF(10, 10, 10, 10), QPageLayout::Point));
                w.MenuAction(QString::fromLatin1(command))->trigger();
            }
            const QList<QSizeF> pages = kt::test::PdfPageSizes(pdf);
            // Both pages of each form must have the expected size.
            EXPECT_EQ(pages, (QList<QSizeF>{c.page, c.page}));
            const QList<kt::test::PdfWord> words = kt::test::PdfWords(pdf);
            EXPECT_GT(words.size(), 100);
            // Every word on the page, none left of or above the printable area. (A caption of
            // the evaluation's back page runs past the frame, 2 points into the right margin.)
            EXPECT_EQ(kt::test::WordsOutside(words, pages, 0), QStringList());
            // 18 points is a quarter inch at 72 points per inch, and 0.05 allows for rounding in
            // the extracted coordinates.
            EXPECT_GE(kt::test::TopLeftOfWords(words).x(), 18 - 0.05);
            EXPECT_GE(kt::test::TopLeftOfWords(words).y(), 18 - 0.05);
            // The form's first caption stands where the printable area begins.
            EXPECT_NEAR(words.first().yMin, 18 + 5, 1.5) << words.first().text.toStdString();
        }
    }
}

} // namespace
