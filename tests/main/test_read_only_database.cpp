// A database file the user may read but not write, in a folder the user may write (a copy
// from read-only media): the main window shows it, and every command that would write it
// says that it is read-only and writes nothing. Run as a user who is not the superuser.
#include "MainWindowFixture.h"
#include "ReadOnlyFile.h"
#include "OtherUser.h"
#include "UserInput.h"

#include "core/FolderKey.h"
#include "core/Settings.h"
#include "core/db/Database.h"
#include "core/ui/Dialogs.h"
#include "core/ui/TreeHelpers.h"
#include "main/FolderTree.h"
#include "main/KT_FolderTemplate.h"
#include "main/KT_Main.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace kt;
namespace user = kt::test::user;

namespace {

// Fixture whose helpers fill the database at the fixture's path while it can still be written,
// snapshot its state, and click folders and report rows where a user would click, so selection
// goes through the same events as real use.
class ReadOnlyDatabaseTest : public kt::test::MainWindowFixture {
protected:
    // Returns the id that AddRow gives the new row; the tests wrap that id in FolderKey to find
    // the folder's node in the tree. Rows can only be added before the test removes the file's
    // write permission.
    int addFolder(const QString& name, int parent)
    {
        return kt::test::AddRow(path, QStringLiteral("Folders"), {{"FolderName", name}, {"Parent", parent}});
    }

    // Parent is stored as FolderKey(folder), not the bare id. kind becomes the ReportType, and the
    // main window counts each kind for the list's label.
    int addReport(int folder, const QString& name, const QString& kind)
    {
        return kt::test::AddRow(path, QStringLiteral("Reports"),
                                {{"Parent", FolderKey(folder)}, {"Name", name}, {"ReportType", kind}});
    }

    // Snapshot that each check compares with the one taken right after the file was made
    // read-only; the failure text shows it is meant to cover the files beside the database as
    // well.
    QStringList state() const { return kt::test::FileState(path); }

    static QString lastMessage() { return kt::test::LastMessage(); }

    // A fatal ASSERT here returns only from this helper, not from the test that called it; the
    // test goes on, already marked failed.
    static void clickNode(KT_Main& w, int folder)
    {
        QTreeWidgetItem* node = ui::FindNode(w.Folders(), FolderKey(folder));
        ASSERT_NE(node, nullptr);
        user::Click(w.Folders()->viewport(), w.Folders()->visualItemRect(node).center());
    }

    // row is an index among the list's top-level items in their displayed order, so 0 is the first
    // report shown.
    static void clickRow(KT_Main& w, int row)
    {
        QTreeWidgetItem* item = w.Reports()->topLevelItem(row);
        ASSERT_NE(item, nullptr);
        user::Click(w.Reports()->viewport(), w.Reports()->visualItemRect(item).center());
    }
};

} // namespace

// Each command that would write is tried on the same read-only file, and the file must be
// unchanged after every one of them.
TEST_F(ReadOnlyDatabaseTest, IsShownAndEveryCommandThatWouldWriteItSaysItIsReadOnly)
{
    // When RanAsOtherUser reports true, the test returns at once and checks nothing.
    if (kt::test::RanAsOtherUser())
        return;
    // Both folders get parent 1; the final checks expect a's node to sit under the tree's first
    // top-level item.
    const int a = addFolder(QStringLiteral("A"), 1);
    const int b = addFolder(QStringLiteral("B"), 1);
    // Folder a holds one Eval and one FitRep, which the label checked below counts as "1 Evals / 1
    // Fit Reps"; b holds one report and serves as the drop target.
    addReport(a, QStringLiteral("ABLE, X"), QStringLiteral("Eval"));
    addReport(a, QStringLiteral("BAKER, Y"), QStringLiteral("FitRep"));
    addReport(b, QStringLiteral("CHARLIE, Z"), QStringLiteral("Eval"));
    // Read bits only, for owner, group and others. The next line confirms the process really
    // cannot write, which is false for a user who bypasses file permissions.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_FALSE(QFileInfo(path).isWritable());
    // Taken after the permission change, so every later comparison is against the read-only file.
    const QStringList before = state();

    KT_Main w;
    w.Load();
    w.resize(640, 520);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(w.DBPath(), path) << lastMessage().toStdString();
    // Dialogs::shown() keeps each dialog shown so far; an empty list means opening a read-only
    // file raised no warning.
    EXPECT_TRUE(ui::Dialogs::shown().isEmpty()) << "opening says nothing: " << lastMessage().toStdString();
    EXPECT_TRUE(ui::NodeExists(w.Folders(), FolderKey(a)));
    EXPECT_TRUE(ui::NodeExists(w.Folders(), FolderKey(b)));

    // Browsing: a folder's reports are listed and its commands are on.
    clickNode(w, a);
    EXPECT_EQ(w.Reports()->topLevelItemCount(), 2);
    EXPECT_EQ(w.ReportsLabelText(), QStringLiteral("Reports ( 1 Evals / 1 Fit Reps)"));
    EXPECT_TRUE(w.Button(QStringLiteral("PrintFolder"))->isEnabled());

    // Exporting reads it and writes another file.
    const QString exported = env.path(QStringLiteral("exported.MDB"));
    // The save dialog's answer is set ahead of time; the menu command then writes the export to a
    // new file in the test's folder, while the database itself is only read.
    ui::Dialogs::setNextFileName(exported);
    user::Menu(Qt::Key_F, {Qt::Key_E});
    EXPECT_TRUE(QFileInfo::exists(exported)) << lastMessage().toStdString();

    struct Case {
        const char* what;
        std::function<void()> run;
    };
    // Each case is a named user action that would write the database; all of them start by
    // selecting folder a, since an earlier case may have left a different selection.
    const Case cases[] = {
        {"Delete Folder, from the Edit menu",
         [&] {
             clickNode(w, a);
             // The confirmation is answered OK in advance, so the command goes past its question
             // and reaches the point where it would write.
             ui::Dialogs::setNextAnswer(ui::AnswerOK);
             user::Menu(Qt::Key_E, {Qt::Key_D});
         }},
        {"Delete Report(s), by the Delete key in the list",
         [&] {
             clickNode(w, a);
             clickRow(w, 0);
             ui::Dialogs::setNextAnswer(ui::AnswerOK);
             user::Key(Qt::Key_Delete);
         }},
        {"New Folder, from File > New", [&] {
             clickNode(w, a);
             user::Menu(Qt::Key_F, {Qt::Key_N, Qt::Key_F});
         }},
        {"Save in Edit Folder, from the Edit menu", [&] {
             clickNode(w, a);
             // Opens Edit Folder; the ASSERT returns only from this lambda, and Return then
             // presses the window's default Save.
             user::Menu(Qt::Key_E, {Qt::Key_F});
             ASSERT_NE(KT_FolderTemplate::Current(), nullptr) << lastMessage().toStdString();
             user::Key(Qt::Key_Return);
         }},
        {"New Evaluation, by its button", [&] {
             clickNode(w, a);
             user::Click(w.Button(QStringLiteral("AddEval")));
         }},
        {"a folder dropped on another", [&] {
             // SelectFolder and DropFolderOn are called on the window directly instead of through
             // a real drag; the drop would move folder a under b.
             w.SelectFolder(FolderKey(a));
             w.DropFolderOn(ui::FindNode(w.Folders(), FolderKey(b)));
         }},
        {"reports moved onto another folder", [&] {
             clickNode(w, a);
             clickRow(w, 0);
             // The last argument selects a move (false) or a copy (true) of the selected report
             // onto b.
             w.DropReportsOn(ui::FindNode(w.Folders(), FolderKey(b)), false);
         }},
        {"reports copied onto another folder", [&] {
             clickNode(w, a);
             clickRow(w, 0);
             w.DropReportsOn(ui::FindNode(w.Folders(), FolderKey(b)), true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counted before each case so that at least one new dialog can be required after it;
        // lastMessage is taken to be that newest dialog's text.
        const int shownBefore = int(ui::Dialogs::shown().size());
        c.run();
        // Lets queued events and slots finish before the dialog list and the file are checked.
        QApplication::processEvents();
        ASSERT_GT(ui::Dialogs::shown().size(), shownBefore) << "nothing was said";
        EXPECT_TRUE(lastMessage().contains(QStringLiteral("read-only"))) << lastMessage().toStdString();
        EXPECT_EQ(state(), before) << "the file or what lies beside it changed";
        // The Save case leaves Edit Folder open after its read-only message; closing it here
        // returns the main window to a usable state for the next case.
        if (KT_FolderTemplate* t = KT_FolderTemplate::Current())
            t->close();
        QApplication::processEvents();
        // The main window is disabled while Edit Folder is open, so it must be enabled again
        // before the next case clicks in it.
        ASSERT_TRUE(w.isEnabled());
        w.activateWindow();   // a window that closed may leave none active here
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Folder a is still under the first top-level node and still lists two reports, so neither the
    // folder drop, the deletes nor the report move took effect.
    EXPECT_TRUE(ui::NodeExists(w.Folders(), FolderKey(a)));
    EXPECT_EQ(ui::FindNode(w.Folders(), FolderKey(a))->parent(), w.Folders()->topLevelItem(0));
    clickNode(w, a);
    EXPECT_EQ(w.Reports()->topLevelItemCount(), 2);
    EXPECT_EQ(state(), before);
}

// Whether the database opens depends on whether its folder can be written; the file's own write
// permission does not decide it.
TEST_F(ReadOnlyDatabaseTest, OpensWhenItsFolderMayBeWrittenAndNotOtherwise)
{
    if (kt::test::RanAsOtherUser())
        return;
    // The exact text of the one message expected when opening fails.
    const QString writeAccess = QStringLiteral(
        "Could not open file. Make sure you have Write access to the directory where the database exists.");
    struct Case {
        const char* what;
        bool fileWritable;
        bool folderWritable;
        bool opens;
    };
    const Case cases[] = {
        {"the file read-only", false, true, true},
        {"the folder read-only", true, false, false},
        {"both read-only", false, false, false},
    };
    const QString folder = QFileInfo(path).absolutePath();
    // A folder also needs execute bits so that it can be entered; write permission is added for
    // the owner only. For example, permissions(false, true) gives read and execute for everyone
    // and no write.
    const auto permissions = [](bool writable, bool isFolder) {
        QFile::Permissions p = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        if (isFolder)
            p |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        return writable ? p | QFile::WriteOwner : p;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the dialog record makes lastMessage empty unless this case's open raises a
        // message, which is what opened cases expect.
        ui::Dialogs::reset();
        ASSERT_TRUE(QFile::setPermissions(path, permissions(c.fileWritable, false)));
        ASSERT_TRUE(QFile::setPermissions(folder, permissions(c.folderWritable, true)));
        {
            KT_Main w;
            w.Load();
            EXPECT_EQ(w.DBPath(), c.opens ? path : QString());
            EXPECT_EQ(lastMessage(), c.opens ? QString() : writeAccess);
            // A database that opened shows one top-level node; a failed open shows an empty tree.
            EXPECT_EQ(w.Folders()->topLevelItemCount(), c.opens ? 1 : 0);
        }
        // Both folder and file get their write permission back, so the next case and the fixture
        // start from a file that can be written.
        ASSERT_TRUE(QFile::setPermissions(folder, permissions(true, true)));
        ASSERT_TRUE(QFile::setPermissions(path, permissions(true, false)));
        // A failed open leaves the setting; the next case starts the same way.
        WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("DB"), path);
    }
}

// Edit Folder shows the folder's template as stored: a read-only archive's folder defaults
// can be seen. Save says the file is read-only, writes nothing and keeps the window and the
// user's change, as the report editors do; Cancel closes it.
TEST_F(ReadOnlyDatabaseTest, EditFolderShowsTheTemplateAndItsSaveSaysTheFileIsReadOnly)
{
    // The data is added while the file can still be written; the file is then made read-only
    // before the window opens.
    if (kt::test::RanAsOtherUser())
        return;
    // Auto Summary on, with counts out of date: a recount would write every report.
    const int a = kt::test::AddRow(path, QStringLiteral("Folders"),
                                   {{"FolderName", "WARDROOM"}, {"Parent", 1}, {"Name", "JONES, A"},
                                    {"UIC", "12345"}, {"AutoSummary", true}});
    addReport(a, QStringLiteral("ABLE, X"), QStringLiteral("Eval"));
    // Write bits are cleared only after both rows are added, since AddRow writes the file.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QStringList before = state();

    KT_Main w;
    w.Load();
    w.resize(640, 520);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    clickNode(w, a);
    // Edit, then F, opens Edit Folder on the folder selected just before.
    user::Menu(Qt::Key_E, {Qt::Key_F});
    KT_FolderTemplate* t = KT_FolderTemplate::Current();
    ASSERT_NE(t, nullptr) << lastMessage().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t));
    EXPECT_TRUE(ui::Dialogs::shown().isEmpty()) << "opening says nothing: " << lastMessage().toStdString();
    // Finds the named control in the template window; qobject_cast gives null for any control that
    // is not a QLineEdit.
    const auto box = [&](const char* name) { return qobject_cast<QLineEdit*>(t->Control(QLatin1String(name))); };
    EXPECT_EQ(box("FolderName")->text(), QStringLiteral("WARDROOM"));
    // The folder row's Name and UIC columns appear in Block_1 and Block_6.
    EXPECT_EQ(box("Block_1")->text(), QStringLiteral("JONES, A"));
    EXPECT_EQ(box("Block_6")->text(), QStringLiteral("12345"));
    // The main window stays disabled while Edit Folder is open.
    EXPECT_FALSE(w.isEnabled());

    // A blank name is asked for first, as on a file that may be written: no recount ran.
    ASSERT_EQ(QApplication::focusWidget(), box("FolderName"));
    box("FolderName")->selectAll();
    user::Key(Qt::Key_Delete);
    // Return with an empty name gets the naming message, the same one a file that can be written
    // would give.
    user::Key(Qt::Key_Return);
    EXPECT_EQ(lastMessage(), QStringLiteral("You must name this folder!"));

    // Focus is still in FolderName after that message, so the typed text becomes the new name.
    user::Type(QStringLiteral("MESS"));
    const int shownBefore = int(ui::Dialogs::shown().size());
    user::Key(Qt::Key_Return);
    QApplication::processEvents();
    // Exactly one new dialog: the read-only message, and no second message from a recount or save.
    ASSERT_EQ(ui::Dialogs::shown().size(), shownBefore + 1);
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("read-only"))) << lastMessage().toStdString();
    ASSERT_EQ(KT_FolderTemplate::Current(), t) << "the window closed";
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(box("FolderName")->text(), QStringLiteral("MESS"));
    // The tree still shows the stored name, since nothing was saved.
    EXPECT_EQ(ui::FindNode(w.Folders(), FolderKey(a))->text(0), QStringLiteral("WARDROOM"));
    EXPECT_EQ(state(), before) << "the file or what lies beside it changed";

    // Cancel closes the template, re-enables the main window and writes nothing.
    user::Click(qobject_cast<QPushButton*>(t->Control(QStringLiteral("CancelButton"))));
    QApplication::processEvents();
    EXPECT_EQ(KT_FolderTemplate::Current(), nullptr);
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(ui::FindNode(w.Folders(), FolderKey(a))->text(0), QStringLiteral("WARDROOM"));
    EXPECT_EQ(state(), before);
}
