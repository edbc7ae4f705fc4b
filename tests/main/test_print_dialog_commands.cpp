// The main window's commands that open the Summary Letter dialog and the request window.
#include "MainWindowFixture.h"

#include "core/FolderKey.h"
#include "core/ui/TreeHelpers.h"
#include "main/FolderTree.h"
#include "main/KT_Main.h"
#include "main/KT_PSRRequest.h"
#include "main/KT_SummaryLetter.h"
#include "RecordingPrinter.h"
#include "print/PrintDevice.h"
#include "print/RecordingBackend.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>

using namespace kt;

namespace {

// Returns the first top-level widget with this object name that is still visible, or null. A
// window that was closed but not yet deleted is not visible, so it counts as gone.
QWidget* OpenWindow(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

class PrintDialogCommandsTest : public kt::test::MainWindowFixture {
protected:
    // Closes any request or letter window a failed test left open. It then delivers the pending
    // deferred deletions before the base fixture tears down, so those windows are destroyed first.
    void TearDown() override
    {
        for (const char* name : {"KT_SummaryLetter", "KT_PSRRequest"})
            if (QWidget* w = OpenWindow(name))
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowFixture::TearDown();
    }
};

// Each menu item must open the request window with its own caption and disable the main window
// while it is open. Closing it must enable the main window again.
TEST_F(PrintDialogCommandsTest, RequestItemsOpenTheWindowOfTheirKind)
{
    KT_Main w;
    w.Load();
    for (const auto& [item, caption] : {std::pair{"RequestPSR", KT_PSRRequest::PSRCaption()},
                                        std::pair{"RequestMicrofiche", KT_PSRRequest::MicroficheCaption()}}) {
        SCOPED_TRACE(item);
        QAction* action = w.MenuAction(QLatin1String(item));
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        QWidget* window = OpenWindow("KT_PSRRequest");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), caption);
        EXPECT_FALSE(w.isEnabled());
        window->close();
        // The main window is checked for being enabled only after the closed window's deferred
        // deletion has been delivered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isEnabled());
    }
}

// The folder starts with no reports, so Print Summary must open nothing. Once a report is added
// and the folder is chosen again, the button must be enabled and open the dialog.
TEST_F(PrintDialogCommandsTest, PrintSummaryOpensTheDialogForAFolderWithReportsAndPrintsIt)
{
    const int folder = kt::test::AddRow(path, QStringLiteral("Folders"), {{"FolderName", "Deck"}, {"Parent", 1}});
    KT_Main w;
    w.Load();
    w.SelectFolder(FolderKey(folder));
    w.MenuAction(QStringLiteral("PrintSummaryMenu"))->trigger();
    EXPECT_EQ(OpenWindow("KT_SummaryLetter"), nullptr) << "an empty list opens nothing";
    EXPECT_TRUE(w.isEnabled());

    kt::test::AddRow(path, QStringLiteral("Reports"),
                     {{"Parent", FolderKey(folder)}, {"Name", "ABLE, ANN"}, {"Rate", "LT"}, {"ReportType", "FitRep"}});
    // FolderChosen reads the folder again, so the button's state reflects the report added above.
    w.FolderChosen(ui::FindNode(w.Folders(), FolderKey(folder)));
    QPushButton* button = w.Button(QStringLiteral("PrintSummary"));
    ASSERT_TRUE(button->isEnabled());
    button->click();
    QWidget* dialog = OpenWindow("KT_SummaryLetter");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(w.isEnabled());

    // The recording printer is installed before Print is clicked. printed() is then null unless a
    // job was printed.
    kt::test::DialogRecordingPrinter printer;
    dialog->findChild<QPushButton*>(QStringLiteral("Print"))->click();
    print::RecordingBackend* recording = printer.printed();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(recording, nullptr);
    // The report's name must be printed as a line of Courier New 10 text.
    EXPECT_TRUE(recording->lines().contains(R"(text 400 3820 "Courier New" 10 0 "ABLE")"));
    // The hourglass while the letter prints, the ordinary pointer after it.
    EXPECT_EQ(printer.pointers(), QList<Qt::CursorShape>{Qt::WaitCursor});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(OpenWindow("KT_SummaryLetter"), nullptr);
    EXPECT_TRUE(w.isEnabled());
}

// The first trigger is refused at the printer dialog and must print nothing. The second must
// record two ended jobs, a "Page  2 of  2" footer, no Courier New text at all, and two hourglass
// pointers.
TEST_F(PrintDialogCommandsTest, BlankSummaryLetterPrintsTwoEmptyPages)
{
    KT_Main w;
    w.Load();
    kt::test::DialogRecordingPrinter printer;
    QAction* item = w.MenuAction(QStringLiteral("PrintPBSL"));
    ASSERT_TRUE(item->isEnabled());
    // Only the next printer dialog is refused; the second trigger below is accepted and prints.
    ui::Dialogs::setNextPrinterAccepted(false);
    item->trigger();
    EXPECT_EQ(printer.printed(), nullptr) << "cancelled";
    item->trigger();
    print::RecordingBackend* recording = printer.printed();
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(recording->jobsEnded(), 2);
    EXPECT_TRUE(recording->lines().contains(R"(text 10626 14800 "Times New Roman" 8 0 "Page  2 of  2")"));
    EXPECT_FALSE(recording->text().contains(QLatin1String("Courier New")));
    EXPECT_EQ(printer.pointers(), (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::WaitCursor}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
