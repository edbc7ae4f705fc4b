#include "validation/ui/KT_Validate.h"

#include "TestEnv.h"
#include "UserInput.h"

#include "core/Schema.h"
#include "core/ui/Dialogs.h"
#include "print/RecordingBackend.h"
#include "validation/LogPrinting.h"
#include "validation/ValidationContext.h"

#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include "validation/ui/LogView.h"
#include <QPointer>
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>

using namespace kt;
using kt::ui::Dialogs;
namespace user = kt::test::user;

namespace {

struct FakeSource : ValidationSource {
    QString path;
    std::optional<QString> folderKey = QStringLiteral("a2");
    std::optional<ReportSelection> report;
    QString DBPath() const override { return path; }
    std::optional<QString> SelectedFolderKey() const override { return folderKey; }
    QString SelectedFolderPath() const override { return QStringLiteral("Root\\Ships"); }
    std::optional<ReportSelection> SelectedReport() const override { return report; }
};

struct FakeEditor : ReportEditorValidation {
    bool result = true;
    bool KT_ValidateReport(ValidationLog& log) override
    {
        log.WriteProblemLine(QStringLiteral("editor run"));
        return result;
    }
};

class ValidateWindowTest : public test::TempEnvTest {
protected:
    FakeSource source;
    QWidget opener;
    QPointer<KT_Validate> window;

    void SetUp() override
    {
        Dialogs::setScripted(true);
        Dialogs::reset();
        source.path = env.path(QStringLiteral("KTDB.MDB"));
        CreateDatabase(source.path);
        opener.setObjectName(QStringLiteral("KT_Main"));
        opener.show();
    }
    void TearDown() override
    {
        delete window.data();
        KT_Validate::SetPrintDeviceFactory({});
    }
    void open(const char* heading)
    {
        window = KT_Validate::Open(&opener, QString::fromLatin1(heading), &source);
    }
    int addReport(const QString& name)
    {
        return test::AddRow(source.path, QStringLiteral("Reports"),
                            {{QStringLiteral("Parent"), QStringLiteral("a2")}, {QStringLiteral("Name"), name},
                             {QStringLiteral("Rate"), QStringLiteral("BM2")}});
    }
    QString shown() const { return window->Problems()->toPlainText(); }
};

} // namespace

TEST_F(ValidateWindowTest, OpeningDisablesTheOpenerAndStartsIdle)
{
    open("Validating Folder");
    EXPECT_FALSE(opener.isEnabled());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kestrane - Validate Reports"));
    EXPECT_EQ(window->ValidateLabel(), QStringLiteral("Validating Folder"));
    EXPECT_EQ(window->ControlName(), QStringLiteral("KT_Main"));
    EXPECT_EQ(window->CurrentState(), KT_Validate::State::Idle);
    EXPECT_TRUE(window->StartButton()->isEnabled());
    EXPECT_TRUE(window->StartButton()->isDefault());
    EXPECT_TRUE(window->DoneButton()->isEnabled());
    EXPECT_FALSE(window->PrintButton()->isEnabled());
}

TEST_F(ValidateWindowTest, FolderRunShowsTheLogAsPlainTextWithRedErrorTags)
{
    addReport(QStringLiteral("<b>O'NEIL & CO</b>"));
    open("Validating Folder");
    window->StartClicked();
    EXPECT_EQ(window->CurrentState(), KT_Validate::State::Finished);
    EXPECT_TRUE(window->StartButton()->isEnabled());
    EXPECT_TRUE(window->PrintButton()->isEnabled());
    EXPECT_TRUE(window->DoneButton()->isDefault());
    EXPECT_FALSE(window->StartButton()->isDefault());
    EXPECT_EQ(window->focusWidget(), window->DoneButton());

    QString expected = window->Log().PlainText();
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(shown(), expected);
    EXPECT_TRUE(shown().contains(QStringLiteral("<b>O'NEIL & CO</b>")));
    EXPECT_EQ(window->Errors(), QStringLiteral("Yes"));

    // The second line is the bold folder header; " Error" on a problem line is red.
    const QTextBlock header = window->Problems()->document()->findBlockByNumber(1);
    EXPECT_EQ(header.text(), QStringLiteral("Folder - Root\\Ships"));
    EXPECT_EQ(header.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    bool redError = false;
    for (QTextBlock b = window->Problems()->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text() == QStringLiteral(" Error"))
                redError = it.fragment().charFormat().foreground().color() == QColor(255, 0, 0)
                           && it.fragment().charFormat().fontWeight() == QFont::Normal;
    EXPECT_TRUE(redError);
}

TEST_F(ValidateWindowTest, SecondStartEmptiesTheLogAndResizeTurnsPrintOff)
{
    addReport(QStringLiteral("DOE, J A"));
    open("Validating Folder");
    window->StartClicked();
    const QString first = shown();
    window->StartClicked();
    EXPECT_EQ(shown(), first);
    window->resize(window->width() + 40, window->height() + 40);
    EXPECT_FALSE(window->PrintButton()->isEnabled());
    EXPECT_TRUE(window->StartButton()->isEnabled());
}

TEST_F(ValidateWindowTest, EnterAfterARunClosesAndEnablesTheOpener)
{
    open("Validating Folder");
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    user::Click(window->StartButton());
    user::Key(Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(opener.isEnabled());
}

TEST_F(ValidateWindowTest, UnknownControlNameEnablesNothing)
{
    open("Validating Folder");
    window->SetControlName(QStringLiteral("kt_main"));
    window->DoneClicked();
    EXPECT_FALSE(opener.isEnabled());
}

TEST_F(ValidateWindowTest, FailuresAreLoggedAndLeaveTheWindowUsable)
{
    struct Case {
        const char* name;
        std::function<void(FakeSource&)> spoil;
        const char* heading;
        QString reason;
    };
    const QList<Case> cases = {
        {"database that cannot be opened", [this](FakeSource& s) { s.path = env.path(QStringLiteral("gone.MDB")); },
         "Validating Folder", QString()},
        {"folder selection gone", [](FakeSource& s) { s.folderKey.reset(); }, "Validating Folder",
         QStringLiteral("\nValidation stopped: No folder is selected")},
        {"report selection gone", [](FakeSource& s) { s.report.reset(); }, "Validating Report",
         QStringLiteral("\nValidation stopped: No report is selected")},
        {"editor not open", [](FakeSource&) {}, "Validating Evaluation",
         QStringLiteral("\nValidation stopped: The report is no longer open")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSource saved = source;
        c.spoil(source);
        open(c.heading);
        window->StartClicked();
        if (c.reason.isEmpty())
            EXPECT_TRUE(shown().startsWith(QStringLiteral("\nValidation stopped: ")));
        else
            EXPECT_EQ(shown(), c.reason);
        EXPECT_TRUE(window->StartButton()->isEnabled());
        EXPECT_TRUE(window->DoneButton()->isEnabled());
        window->DoneClicked();
        EXPECT_TRUE(opener.isEnabled());
        source = saved;
        opener.setEnabled(true);
    }
}

TEST_F(ValidateWindowTest, HeadingChoosesTheRun)
{
    FakeEditor eval;
    FakeEditor fitRep;
    fitRep.result = false;
    SetReportEditorValidation(QStringLiteral("KT_Eval"), &eval);
    SetReportEditorValidation(QStringLiteral("KT_FitRep"), &fitRep);
    const int id = addReport(QStringLiteral("DOE, J A"));
    source.report = ReportSelection{QString::number(id), QStringLiteral("BM2"), QStringLiteral("DOE, J A"), QStringLiteral("???")};

    open("Validating Evaluation");
    window->StartClicked();
    EXPECT_EQ(shown(), QStringLiteral("\neditor run"));
    EXPECT_TRUE(Dialogs::shown().isEmpty());
    window->DoneClicked();

    open("Validating Fitness Report");
    window->StartClicked();
    ASSERT_EQ(Dialogs::shown().size(), 1);
    EXPECT_EQ(Dialogs::shown()[0].title, QStringLiteral("Fitness Report"));
    EXPECT_EQ(Dialogs::shown()[0].text, QStringLiteral("Error Received Attempting to Save Report, Cancel Validation (Done) "
                                                       "and Try to Save Report"));
    EXPECT_TRUE(window->StartButton()->isEnabled());
    window->DoneClicked();

    // "folder" in small letters is not "Folder": the selected report is validated.
    open("Validating folder report");
    window->StartClicked();
    EXPECT_TRUE(shown().startsWith(QStringLiteral("\nFolder - Root\\Ships\nReport - BM2 DOE, J A (???)")));
    SetReportEditorValidation(QStringLiteral("KT_Eval"), nullptr);
    SetReportEditorValidation(QStringLiteral("KT_FitRep"), nullptr);
}

TEST_F(ValidateWindowTest, PrintSendsTheLogLinesToThePrinterUnlessCancelled)
{
    print::RecordingBackend* recording = nullptr;
    std::shared_ptr<print::PrintDevice> device;
    KT_Validate::SetPrintDeviceFactory([&](QPrinter&) {
        device = print::MakeRecordingDevice(&recording);
        return device;
    });
    for (int i = 0; i < 5; ++i)
        addReport(QStringLiteral("DOE, J A"));
    open("Validating Folder");
    window->StartClicked();
    Dialogs::setNextPrinterAccepted(false);
    window->PrintClicked();
    EXPECT_EQ(recording, nullptr);
    window->PrintClicked();
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(Dialogs::shown().last().title, QStringLiteral("Kestrane Print"));

    // One text per printed line, down the page from the top left in the device's own font,
    // a new page once the position has passed 15000 twips, and the end of the job.
    const QStringList expected = PrintLines(window->Log().PlainText());
    QStringList texts;
    int pages = 0;
    double lastY = -1;
    for (const QString& line : recording->lines()) {
        if (line == QLatin1String("page")) {
            ++pages;
            EXPECT_GT(lastY, 15000 - 400);
            lastY = -1;
            continue;
        }
        if (line == QLatin1String("end"))
            continue;
        ASSERT_TRUE(line.startsWith(QStringLiteral("text 0 "))) << line.toStdString();
        const QStringList parts = line.split(QLatin1Char(' '));
        const double y = parts.value(2).toDouble();
        EXPECT_GT(y, lastY);
        EXPECT_LE(y, 15000 + 400);
        lastY = y;
        texts << line;
    }
    ASSERT_EQ(texts.size(), expected.size());
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_TRUE(texts[i].endsWith(QLatin1Char(' ') + print::RecordQuoted(expected[i]))) << texts[i].toStdString();
    EXPECT_GE(pages, 1);
    EXPECT_EQ(recording->lines().last(), QStringLiteral("end"));
    EXPECT_EQ(recording->jobsEnded(), 1);
}

TEST_F(ValidateWindowTest, PrintedLogReadsBackFromAPdf)
{
    const QString pdf = env.path(QStringLiteral("log.pdf"));
    KT_Validate::SetPrintDeviceFactory([&](QPrinter&) { return std::shared_ptr<print::PrintDevice>(print::MakePdfDevice(pdf)); });
    addReport(QStringLiteral("DOE, J A"));
    open("Validating Folder");
    window->StartClicked();
    window->PrintClicked();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(10000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Folder - Root\\Ships")));
    // The printer's proportional font spaces the words its own way.
    EXPECT_TRUE(printed.contains(QRegularExpression(QStringLiteral("Block 4:\\s+Error\\s+DOE, J A Not marked"))));
    EXPECT_TRUE(printed.contains(QStringLiteral("Finished Validation")));
}

// Printed to a PDF through the print dialog's file printer, the log stands inside a
// printer's printable area, a quarter inch in, on Letter paper.
TEST_F(ValidateWindowTest, PrintedLogToAPdfThroughTheDialogHasAPrintersPrintableArea)
{
    if (!kt::test::PopplerInstalled())
        GTEST_SKIP() << "poppler-utils is not installed";
    const QString pdf = env.path(QStringLiteral("log.pdf"));
    KT_Validate::SetPrintDeviceFactory([&](QPrinter& printer) {
        kt::test::AsDialogFilePrinter(printer, pdf);
        return std::shared_ptr<print::PrintDevice>(print::MakePrinterDevice(printer));
    });
    addReport(QStringLiteral("DOE, J A"));
    open("Validating Folder");
    window->StartClicked();
    window->PrintClicked();
    const QList<QSizeF> pages = kt::test::PdfPageSizes(pdf);
    ASSERT_FALSE(pages.isEmpty());
    for (const QSizeF& page : pages)
        EXPECT_EQ(page, QSizeF(612, 792));
    const QList<kt::test::PdfWord> words = kt::test::PdfWords(pdf);
    EXPECT_EQ(kt::test::WordsOutside(words, pages, 18), QStringList());
    EXPECT_NEAR(kt::test::TopLeftOfWords(words).x(), 18, 0.05);
}

// Under some window managers the focus passes, when the print dialog closes, to the opener
// that the Validate window disabled, where every key would be lost. The Validate window
// takes it back, with the focus on the control that had it, and the next key reaches it.
TEST_F(ValidateWindowTest, AfterPrintTheKeysGoToTheValidateWindowAgain)
{
    print::RecordingBackend* recording = nullptr;
    KT_Validate::SetPrintDeviceFactory([&](QPrinter&) { return print::MakeRecordingDevice(&recording); });
    addReport(QStringLiteral("DOE, J A"));
    opener.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
    open("Validating Folder");
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_FALSE(opener.isEnabled());
    user::Click(window->StartButton());
    ASSERT_FALSE(shown().isEmpty());
    user::BackTab();
    ASSERT_EQ(QApplication::focusWidget(), window->PrintButton());

    Dialogs::setWhileNextShown([&] {
        opener.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&opener));
    });
    user::Key(Qt::Key_Space);
    ASSERT_NE(recording, nullptr) << "nothing was printed";
    ASSERT_EQ(Dialogs::shown().last().kind, QStringLiteral("printer"));
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(QApplication::focusWidget(), window->PrintButton());

    user::Key(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "the key was lost";
    EXPECT_TRUE(opener.isEnabled());
}
