// The Import Data window on the main window's context: browsing, the format caption, the
// tree and list, and imports of a folder and of selected reports.
#include "MainWindowFixture.h"

#include "core/FolderKey.h"
#include "core/db/Database.h"
#include "core/HelpTopics.h"
#include "core/Schema.h"
#include "core/ui/Dialogs.h"
#include "core/ui/HelpWindow.h"
#include "core/ui/ProgramIcons.h"
#include "main/KT_ImportData.h"
#include "main/KT_Main.h"
#include "UserInput.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTextBrowser>
#include <QApplication>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProgressBar>
#include <QStorageInfo>
#include <QPushButton>
#include <QTreeWidget>

using namespace kt;

namespace {

// Fixture on top of MainWindowFixture: samples() copies fixture files into an "old" folder of env,
// count() reads row counts from the database at the fixture's path, and twoFoldersOfKtdb() builds
// folders A and B. Each test makes its own KT_Main and loads it before opening a KT_ImportData on
// it.
class ImportWindowTest : public kt::test::MainWindowFixture {
protected:
    // The sample files in a folder of the test, as a user keeps them.
    QString samples()
    {
        // mkpath comes first because QFile::copy does not create a missing folder.
        const QString dir = env.path(QStringLiteral("old"));
        QDir().mkpath(dir);
        // Each DBT lands beside the DBF of the same base name, and all keep their fixture names;
        // QFile::copy does not overwrite, so a file already there stays as it was, and copy
        // results are not checked.
        for (const char* f : {"dbf/KTFEXP.DBF", "dbf/KTFEXP.DBT", "dbf/EVALRV6.DBF", "dbf/UNKNOWN.DBF",
                              "dbf/EMPTY.DBF", "dbf/EMPTY.DBT", "jet/KTDB-sample.MDB", "jet/EVAL.MDB"}) {
            const QString from = kt::test::FixturePath(QString::fromLatin1(f));
            QFile::copy(from, dir + QLatin1Char('/') + QFileInfo(from).fileName());
        }
        // The one copy under a lower-case name, which lets a test check that the file list matches
        // extensions without regard to letter case.
        QFile::copy(kt::test::FixturePath(QStringLiteral("jet/FITREP.MDB")), dir + QStringLiteral("/fitrep.mdb"));
        return dir;
    }

    // Opens the database anew on each call, so the count shows what an import has written by then;
    // the recordset's recordCount is the value returned.
    int count(const QString& sql)
    {
        db::Database d = db::Database::open(path);
        return d.openRecordset(sql).recordCount();
    }

    // Two folders each holding a KTDB.MDB: A the sample, B one whose Wardroom holds one
    // report of its own.
    void twoFoldersOfKtdb()
    {
        // A's KTDB.MDB is the sample itself; its Wardroom node lists four reports in the tests
        // below.
        QDir().mkpath(env.path(QStringLiteral("A")));
        QFile::copy(kt::test::FixturePath(QStringLiteral("jet/KTDB-sample.MDB")), env.path(QStringLiteral("A/KTDB.MDB")));
        const QString other = env.path(QStringLiteral("B/KTDB.MDB"));
        QDir().mkpath(env.path(QStringLiteral("B")));
        // B starts from an empty database made by CreateDatabase; AddRow then adds a Wardroom
        // folder under Parent 1 and one report with Parent "a 2", which the tests find listed when
        // Wardroom is clicked.
        CreateDatabase(other);
        kt::test::AddRow(other, QStringLiteral("Folders"), {{"FolderName", "Wardroom"}, {"Parent", 1}});
        kt::test::AddRow(other, QStringLiteral("Reports"),
                         {{"Parent", "a 2"}, {"Name", "OTHER, ONE"}, {"Rate", "LT"}, {"ReportType", "FitRep"}});
    }
};

// The user's mouse on a list entry, a tree node or a button.
void Click(QListWidget* list, const QString& text, bool twice = false)
{
    // Exactly one exact match is required; a failed ASSERT here returns from this helper only, not
    // from the test that called it.
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    // Scrolling first keeps the item's rectangle inside the viewport, where a click at its centre,
    // in viewport coordinates, reaches it.
    list->scrollToItem(found.first());
    const QPoint at = list->visualItemRect(found.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    // The double click follows a single click at the same point, as a user's double click does.
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void Click(QTreeWidget* tree, const QString& text)
{
    // MatchRecursive searches nested nodes as well as top-level ones, and the name must be unique
    // in the whole tree.
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    tree->scrollToItem(found.first());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
}

void Click(QWidget* window, const char* button)
{
    // The button is found by its object name, such as "Import", "Help" or "Cancel".
    QTest::mouseClick(window->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
}

QListWidget* Dirs(QWidget* window)
{
    // The window's folder list goes by the object name "Dir1".
    return window->findChild<QListWidget*>(QStringLiteral("Dir1"));
}

QStringList Names(const QTreeWidget* reports)
{
    QStringList names;
    // Column 1 of each top-level row holds the report name the tests compare, e.g. "OTHER, ONE";
    // nested rows are not read.
    for (int i = 0; i < reports->topLevelItemCount(); ++i)
        names << reports->topLevelItem(i)->text(1);
    return names;
}

// The picture of the program's ICONS folder, as an icon shows it.
bool ShowsPicture(const QIcon& icon, const char* file)
{
    // Both images go to ARGB32 before comparing, so a difference of pixel format alone does not
    // fail the match, and the icon is drawn at the picture's own size. A picture that fails to
    // load gives false rather than a match of two empty images.
    const QPixmap picture = ui::ProgramPixmap(QLatin1String(file));
    return !picture.isNull()
        && icon.pixmap(picture.size()).toImage().convertToFormat(QImage::Format_ARGB32)
        == picture.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST_F(ImportWindowTest, BrowsesEveryKindAndShowsItsFormat)
{
    KT_Main main;
    main.Load();
    KT_ImportData w(main);
    w.OpenFolder(samples());
    // Gathers the texts of the file list to check which samples it offers.
    QStringList files;
    for (int i = 0; i < w.Files()->count(); ++i)
        files << w.Files()->item(i)->text();
    EXPECT_TRUE(files.contains(QStringLiteral("fitrep.mdb")));   // the pattern ignores letter case
    // The memo file sits in the folder but is not listed, and with no file chosen Import stays
    // off.
    EXPECT_FALSE(files.contains(QStringLiteral("KTFEXP.DBT")));
    EXPECT_FALSE(w.ImportButton()->isEnabled());

    // Each sample with the caption its format gets; "Unknown" and "No Records" are the two
    // captions for which the tree must stay empty.
    const std::pair<const char*, const char*> cases[] = {
        {"KTFEXP.DBF", "Ostrel (FitRep) Export Mk3/4"}, {"EVALRV6.DBF", "Eval Rv6"},
        {"KTDB-sample.MDB", "Kestrane"},                {"EVAL.MDB", "Ostrel (Eval) Mk3/4"},
        {"fitrep.mdb", "Ostrel (FitRep) Mk5"},           {"UNKNOWN.DBF", "Unknown"},
        {"EMPTY.DBF", "No Records"}};
    for (auto [file, caption] : cases) {
        ASSERT_TRUE(w.ChooseFile(QString::fromLatin1(file))) << file;
        EXPECT_EQ(w.FormatCaption(), QString::fromLatin1(caption)) << file;
        // E.g. EMPTY.DBF's "No Records" gives known false, so an empty tree is expected;
        // KTFEXP.DBF gives true and a filled tree.
        const bool known = QString::fromLatin1(caption) != QLatin1String("Unknown")
            && QString::fromLatin1(caption) != QLatin1String("No Records");
        EXPECT_EQ(w.Folders()->topLevelItemCount() > 0, known) << file;
    }
}

TEST_F(ImportWindowTest, ImportIsOffUntilTheNewFilesTreeIsShown)
{
    KT_Main main;
    main.Load();
    KT_ImportData w(main);
    w.OpenFolder(samples());
    ASSERT_TRUE(w.ChooseFile(QStringLiteral("KTDB-sample.MDB")));
    // ClickNode takes a node key; "a 2" in the sample lists four reports and turns Import on.
    ASSERT_TRUE(w.ClickNode(QStringLiteral("a 2")));
    EXPECT_EQ(w.Reports()->topLevelItemCount(), 4);
    EXPECT_TRUE(w.ImportButton()->isEnabled());
    // A file of unknown format empties the report list and turns Import off again, though a node
    // had been chosen before.
    ASSERT_TRUE(w.ChooseFile(QStringLiteral("UNKNOWN.DBF")));
    EXPECT_FALSE(w.ImportButton()->isEnabled());
    EXPECT_EQ(w.Reports()->topLevelItemCount(), 0);
    // A click in the report list clears the tree's selection.
    ASSERT_TRUE(w.ChooseFile(QStringLiteral("KTDB-sample.MDB")));
    ASSERT_TRUE(w.ClickNode(QStringLiteral("a 5")));
    // Row 0 alone is selected; Import stays on with the selection moved from the tree to the list.
    w.SelectReportRows({0});
    EXPECT_TRUE(w.Folders()->selectedItems().isEmpty());
    EXPECT_TRUE(w.ImportButton()->isEnabled());
}

TEST_F(ImportWindowTest, TheImportCommandDisablesTheMainWindowAndTheWindowTakesInput)
{
    KT_Main main;
    main.Load();
    main.show();
    main.MenuAction(QStringLiteral("ImportDataMenu"))->trigger();
    KT_ImportData* w = nullptr;
    // The window is found among the top-level widgets, not returned by the command; the last one
    // of its class wins.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<KT_ImportData*>(top))
            w = found;
    ASSERT_NE(w, nullptr);
    // While the window is open the main window is disabled and the window itself takes input.
    EXPECT_FALSE(main.isEnabled());
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(w->isVisible());
    w->close();
    // Processing events lets the close take effect before the main window is checked as enabled
    // again.
    QCoreApplication::processEvents();
    EXPECT_TRUE(main.isEnabled());
}

TEST_F(ImportWindowTest, ImportsAFolderSubtreeUnderTheSelectedFolder)
{
    KT_Main main;
    main.Load();
    // On the heap with WA_DeleteOnClose, so that Qt, not the scope, deletes it when it closes.
    auto* w = new KT_ImportData(main);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->OpenFolder(samples());
    ASSERT_TRUE(w->ChooseFile(QStringLiteral("KTFEXP.DBF")));
    // Node "a 1" of KTFEXP.DBF with no report rows selected means the folder subtree is imported,
    // not single reports.
    ASSERT_TRUE(w->ClickNode(QStringLiteral("a 1")));
    w->ImportClick();
    // Seven reports arrive, and one folder named KTFEXP, the file's base name, is added with
    // Parent 1; the last message begins "Imported ".
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Reports")), 7);
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Folders WHERE FolderName = 'KTFEXP' AND Parent = 1")), 1);
    const auto shown = ui::Dialogs::shown();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().text.startsWith(QStringLiteral("Imported ")));
    // The main window shows the new folder under the selected one.
    EXPECT_EQ(main.SelectedFolderKey(), QStringLiteral("a 1"));
}

TEST_F(ImportWindowTest, ImportsSelectedReportsIntoTheSelectedFolder)
{
    KT_Main main;
    main.Load();
    auto* w = new KT_ImportData(main);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->OpenFolder(samples());
    // EVAL.MDB's node "a 2" lists two reports; selecting both makes the import take the rows
    // rather than the node.
    ASSERT_TRUE(w->ChooseFile(QStringLiteral("EVAL.MDB")));
    ASSERT_TRUE(w->ClickNode(QStringLiteral("a 2")));
    ASSERT_EQ(w->Reports()->topLevelItemCount(), 2);
    w->SelectReportRows({0, 1});
    w->ImportClick();
    // Both reports land in the main window's folder "a 1" and Folders keeps its one row, so no
    // folder was made.
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Reports WHERE Parent = 'a 1'")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Folders")), 1);
}

TEST_F(ImportWindowTest, AFailedImportSaysSoAndWritesNothing)
{
    KT_Main main;
    main.Load();
    KT_ImportData w(main);
    w.OpenFolder(samples());
    ASSERT_TRUE(w.ChooseFile(QStringLiteral("KTFEXP.DBF")));
    ASSERT_TRUE(w.ClickNode(QStringLiteral("a 1")));
    // The file is damaged after it was shown.
    QFile f(env.path(QStringLiteral("old/KTFEXP.DBF")));
    ASSERT_TRUE(f.resize(5000));   // cut in the middle of the records
    w.ImportClick();
    // Nothing is written when the import fails part way; the error goes to a dialog titled
    // "Kestrane Error" and the window stays usable.
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Reports")), 0);
    const auto shown = ui::Dialogs::shown();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last().title, QStringLiteral("Kestrane Error"));
    EXPECT_TRUE(w.isEnabled());
}

TEST_F(ImportWindowTest, TheMainWindowsCommandsOpenTheWindowAndWaitForIt)
{
    KT_Main main;
    main.Load();
    main.show();
    // Both commands, the menu entry and PUImportFolder, are enabled once the main window is loaded
    // and shown.
    for (const char* name : {"ImportDataMenu", "PUImportFolder"})
        EXPECT_TRUE(main.MenuAction(QString::fromLatin1(name))->isEnabled()) << name;
    QPushButton* button = main.Button(QStringLiteral("Import"));
    ASSERT_TRUE(button->isEnabled());
    button->click();
    KT_ImportData* w = nullptr;
    // Only a visible window of the class counts, so a hidden one is not taken for the one the
    // button opened.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<KT_ImportData*>(top); found && found->isVisible())
            w = found;
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(main.isEnabled());
    w->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(main.isEnabled());
}

TEST_F(ImportWindowTest, FolderListClicksAndKeys)
{
    KT_Main main;
    main.Load();
    KT_ImportData w(main);
    const QString dir = samples();
    // sub holds one file, a copy of UNKNOWN.DBF under a new name, so its listing has exactly one
    // entry.
    QDir().mkpath(dir + QStringLiteral("/sub"));
    QFile::copy(kt::test::FixturePath(QStringLiteral("dbf/UNKNOWN.DBF")), dir + QStringLiteral("/sub/only.dbf"));
    w.OpenFolder(dir);
    // The file count of the samples folder, compared after returning to it.
    const int before = w.Files()->count();
    // A single click lists the folder's files; a second one refreshes them and forgets the file.
    w.HighlightFolder(dir + QStringLiteral("/sub"));
    ASSERT_EQ(w.Files()->count(), 1);
    ASSERT_TRUE(w.ChooseFile(QStringLiteral("only.dbf")));
    EXPECT_EQ(w.FormatCaption(), QStringLiteral("Unknown"));
    // The same folder highlighted again re-reads its files and drops the chosen file, so the
    // caption is empty.
    w.HighlightFolder(dir + QStringLiteral("/sub"));
    EXPECT_EQ(w.FormatCaption(), QString());
    // A character key opens the highlighted folder.
    auto* dirs = w.findChild<QListWidget*>(QStringLiteral("Dir1"));
    ASSERT_NE(dirs, nullptr);
    // Reopening the samples folder brings back its full file list before the key is pressed.
    w.OpenFolder(dir);
    EXPECT_EQ(w.Files()->count(), before);
    const auto found = dirs->findItems(QStringLiteral("sub"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    dirs->setCurrentItem(found.first());
    // With "sub" current, the S key opens it: one file listed and ".." first in the folder list.
    QTest::keyClick(dirs, Qt::Key_S);
    EXPECT_EQ(w.Files()->count(), 1);
    EXPECT_EQ(dirs->item(0)->text(), QStringLiteral(".."));
}

TEST_F(ImportWindowTest, AnotherFolderForgetsTheFileAndTheImportReadsTheFileShown)
{
    twoFoldersOfKtdb();
    KT_Main main;
    main.Load();
    KT_ImportData w(main);
    w.show();
    QListWidget* dirs = Dirs(&w);
    // Each way of moving to B runs against the same state built in A: a file shown, Wardroom
    // chosen with its four reports, Import on.
    const struct {
        const char* way;
        std::function<void()> toB;
    } cases[] = {{"a click on B", [&] { Click(dirs, QStringLiteral("B")); }},
                 {"a double click on B", [&] { Click(dirs, QStringLiteral("B"), true); }},
                 {"Enter on B", [&] {
                      dirs->setFocus();
                      dirs->setCurrentItem(dirs->findItems(QStringLiteral("B"), Qt::MatchExactly).first());
                      QTest::keyClick(dirs, Qt::Key_Return);
                  }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // Starting each case from env's folder resets the folder list so "A" is there to click.
        w.OpenFolder(env.path());
        Click(dirs, QStringLiteral("A"));
        Click(w.Files(), QStringLiteral("KTDB.MDB"));
        Click(w.Folders(), QStringLiteral("Wardroom"));
        ASSERT_EQ(w.Reports()->topLevelItemCount(), 4);
        ASSERT_TRUE(w.ImportButton()->isEnabled());
        // Moving to B forgets the file: caption, tree and report list empty, Import off, no file
        // selected and no dialog shown.
        c.toB();
        EXPECT_EQ(w.FormatCaption(), QString());
        EXPECT_EQ(w.Folders()->topLevelItemCount(), 0);
        EXPECT_EQ(w.Reports()->topLevelItemCount(), 0);
        EXPECT_FALSE(w.ImportButton()->isEnabled());
        EXPECT_TRUE(w.Files()->selectedItems().isEmpty());
        EXPECT_TRUE(ui::Dialogs::shown().isEmpty()) << "nothing was imported";
    }
    // B's file, shown, is the one imported.
    Click(w.Files(), QStringLiteral("KTDB.MDB"));
    Click(w.Folders(), QStringLiteral("Wardroom"));
    EXPECT_EQ(Names(w.Reports()), QStringList{QStringLiteral("OTHER, ONE")});
    Click(&w, "Import");
    // The import made one Wardroom folder holding just B's report, none of A's four.
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Folders WHERE FolderName = 'Wardroom'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Reports")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Reports WHERE Name = 'OTHER, ONE'")), 1);
}

TEST_F(ImportWindowTest, RowsChosenByTheKeyboardImportTheReportsNotTheFolder)
{
    KT_Main main;
    main.Load();
    KT_ImportData w(main);
    w.show();
    w.OpenFolder(samples());
    Click(w.Files(), QStringLiteral("KTDB-sample.MDB"));
    // Three keyboard ways to select report rows; Ctrl+A comes last so the loop ends with all four
    // of Wardroom's rows selected.
    const struct {
        const char* keys;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {{"Down", Qt::Key_Down, {}}, {"Shift+End", Qt::Key_End, Qt::ShiftModifier},
                 {"Ctrl+A", Qt::Key_A, Qt::ControlModifier}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Each case begins from Wardroom chosen in the tree and no rows selected.
        Click(w.Folders(), QStringLiteral("Wardroom"));
        ASSERT_EQ(w.Folders()->selectedItems().size(), 1);
        ASSERT_TRUE(w.Reports()->selectedItems().isEmpty());
        w.Reports()->setFocus();
        QTest::keyClick(w.Reports(), c.key, c.modifiers);
        EXPECT_FALSE(w.Reports()->selectedItems().isEmpty());
        // A selection made by keys clears the tree's selection just as a mouse selection does, and
        // Import stays on.
        EXPECT_TRUE(w.Folders()->selectedItems().isEmpty());
        EXPECT_TRUE(w.ImportButton()->isEnabled());
    }
    ASSERT_EQ(w.Reports()->selectedItems().size(), 4);   // Ctrl+A
    Click(&w, "Import");
    // All four reports go into the main window's folder "a 1" and no folder is added.
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Reports WHERE Parent = 'a 1'")), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Folders")), 1);
}

TEST_F(ImportWindowTest, ANodeChosenByTheKeyboardListsItsReportsReadAgain)
{
    KT_Main main;
    main.Load();
    KT_ImportData w(main);
    w.show();
    const QString dir = samples();
    w.OpenFolder(dir);
    Click(w.Files(), QStringLiteral("KTDB-sample.MDB"));
    // Opening the file selects a node and lists its one report without any click.
    ASSERT_EQ(w.Folders()->selectedItems().size(), 1);
    EXPECT_EQ(w.Reports()->topLevelItemCount(), 1) << "the root comes selected and listed";
    w.Folders()->setFocus();
    const struct {
        Qt::Key key;
        const char* node;
        int rows;
    } steps[] = {{Qt::Key_Down, "Wardroom", 4},     {Qt::Key_Down, "Chiefs Mess", 1}, {Qt::Key_Down, "Enlisted Evals", 3},
                 {Qt::Key_Down, "V-1 Division", 1}, {Qt::Key_Up, "Enlisted Evals", 3}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.node);
        QTest::keyClick(w.Folders(), s.key);
        ASSERT_EQ(w.Folders()->selectedItems().size(), 1);
        EXPECT_EQ(w.Folders()->selectedItems().first()->text(0), QLatin1String(s.node));
        EXPECT_EQ(w.Reports()->topLevelItemCount(), s.rows);
    }
    // The source is read again for every node: a report added meanwhile is listed.
    twoFoldersOfKtdb();
    w.OpenFolder(env.path(QStringLiteral("B")));
    Click(w.Files(), QStringLiteral("KTDB.MDB"));
    w.Folders()->setFocus();
    // In B, Down from the node first selected reaches Wardroom with its one report.
    QTest::keyClick(w.Folders(), Qt::Key_Down);
    ASSERT_EQ(Names(w.Reports()), QStringList{QStringLiteral("OTHER, ONE")});
    // A report is added to the file while the window shows it; leaving Wardroom and coming back
    // lists it next to the old one.
    kt::test::AddRow(env.path(QStringLiteral("B/KTDB.MDB")), QStringLiteral("Reports"),
                     {{"Parent", "a 2"}, {"Name", "ADDED, MEANWHILE"}, {"Rate", "LT"}, {"ReportType", "FitRep"}});
    QTest::keyClick(w.Folders(), Qt::Key_Up);
    QTest::keyClick(w.Folders(), Qt::Key_Down);
    EXPECT_EQ(Names(w.Reports()), (QStringList{QStringLiteral("ADDED, MEANWHILE"), QStringLiteral("OTHER, ONE")}));
    // A file gone meanwhile leaves nothing to import.
    ASSERT_TRUE(QFile::remove(env.path(QStringLiteral("B/KTDB.MDB"))));
    QTest::keyClick(w.Folders(), Qt::Key_Up);
    QCoreApplication::processEvents();
    // Tree, list and file list are all empty, and Import off, since the folder holds no file any
    // more.
    EXPECT_EQ(w.Folders()->topLevelItemCount(), 0);
    EXPECT_EQ(w.Reports()->topLevelItemCount(), 0);
    EXPECT_EQ(w.Files()->count(), 0);
    EXPECT_FALSE(w.ImportButton()->isEnabled());
}

TEST_F(ImportWindowTest, EnterInTheListsOpensOrChoosesAndPressesNoButton)
{
    KT_Main main;
    main.Load();
    KT_ImportData w(main);
    w.show();
    const QString dir = samples();
    QDir().mkpath(dir + QStringLiteral("/sub"));
    w.OpenFolder(dir);
    Click(w.Files(), QStringLiteral("KTDB-sample.MDB"));
    // The file is chosen and Import is on, so an Enter that pressed a default button would import.
    ASSERT_TRUE(w.ImportButton()->isEnabled());
    // Enter on another file chooses it.
    w.Files()->setFocus();
    w.Files()->setCurrentItem(w.Files()->findItems(QStringLiteral("EVAL.MDB"), Qt::MatchExactly).first());
    QTest::keyClick(w.Files(), Qt::Key_Return);
    // Enter on another file chooses it, as its caption shows.
    EXPECT_EQ(w.FormatCaption(), QStringLiteral("Ostrel (Eval) Mk3/4"));
    // Enter on a folder opens it.
    Dirs(&w)->setFocus();
    Dirs(&w)->setCurrentItem(Dirs(&w)->findItems(QStringLiteral("sub"), Qt::MatchExactly).first());
    QTest::keyClick(Dirs(&w), Qt::Key_Return);
    // "sub" is empty, so no files are listed, and ".." heads the folder list.
    EXPECT_EQ(w.Files()->count(), 0);
    EXPECT_EQ(Dirs(&w)->item(0)->text(), QStringLiteral(".."));
    // Neither Enter pressed a button: the window is still open, no message came, and the main
    // database still has one folder and no reports.
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(ui::Dialogs::shown().isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Folders")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Reports")), 0);
}

TEST_F(ImportWindowTest, TheTreeAndTheListShowTheirPicturesAndHelpHasItsTopic)
{
    // Installed before the main window loads, so the pictures and help pages are there when asked
    // for.
    kt::test::InstallResources(QStringLiteral("ICONS"));
    kt::test::InstallResources(QStringLiteral("HELP"));
    KT_Main main;
    main.Load();
    KT_ImportData w(main);
    w.show();
    w.OpenFolder(samples());
    Click(w.Files(), QStringLiteral("KTDB-sample.MDB"));
    const auto node = [&w](const char* text) {
        return w.Folders()->findItems(QLatin1String(text), Qt::MatchExactly | Qt::MatchRecursive).first();
    };
    // Root and Enlisted Evals show open.bmp, Chiefs Mess closed.bmp.
    EXPECT_TRUE(ShowsPicture(node("Root")->icon(0), "open.bmp"));
    EXPECT_TRUE(ShowsPicture(node("Enlisted Evals")->icon(0), "open.bmp"));
    EXPECT_TRUE(ShowsPicture(node("Chiefs Mess")->icon(0), "closed.bmp"));
    // Collapsed by the keyboard, a folder shows the closed picture.
    Click(w.Folders(), QStringLiteral("Enlisted Evals"));
    // Left collapses the current node, and the icon has to follow that change, not only a mouse
    // click on the tree.
    QTest::keyClick(w.Folders(), Qt::Key_Left);
    EXPECT_FALSE(node("Enlisted Evals")->isExpanded());
    EXPECT_TRUE(ShowsPicture(node("Enlisted Evals")->icon(0), "closed.bmp"));
    // Enlisted Evals, chosen by the click, still lists its three reports, each with leaf.bmp.
    ASSERT_EQ(w.Reports()->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ShowsPicture(w.Reports()->topLevelItem(i)->icon(0), "leaf.bmp")) << i;

    Click(&w, "Help");
    // The help window is fetched through HelpWindow::Current; its browser's source names this
    // window's page, and no dialog came up.
    ui::HelpWindow* help = ui::HelpWindow::Current();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(QFileInfo(help->Browser()->source().toLocalFile()).fileName(), QStringLiteral("import-data.html"));
    EXPECT_TRUE(ui::Dialogs::shown().isEmpty());
    help->close();
}

TEST_F(ImportWindowTest, StartsWhereTheFileDialogsLastBrowsedAndShowsThePath)
{
    twoFoldersOfKtdb();
    KT_Main main;
    main.Load();
    const auto shownFolder = [](KT_ImportData& w) {
        // The DirPath label's text with separators made forward, to compare with env paths.
        return QDir::fromNativeSeparators(w.findChild<QLabel*>(QStringLiteral("DirPath"))->text());
    };
    {
        // At first the open database's folder.
        KT_ImportData w(main);
        w.show();
        // A fresh window at first shows env's folder, the one the open database is in.
        EXPECT_EQ(shownFolder(w), env.path());
        const QString place = w.findChild<QComboBox*>(QStringLiteral("Drive1"))->currentText();
        // The place list's current entry must be a prefix of that folder and no shorter than the
        // root of its volume as QStorageInfo gives it.
        EXPECT_TRUE(env.path().startsWith(place)) << place.toStdString();
        EXPECT_GE(place.size(), QStorageInfo(env.path()).rootPath().size()) << "the place holding the folder";
        Click(Dirs(&w), QStringLiteral("A"), true);
        EXPECT_EQ(shownFolder(w), env.path(QStringLiteral("A")));
        // Cancel after moving into A; the next window must remember A all the same.
        Click(&w, "Cancel");
    }
    {
        // Then the folder the window was left in, which the file dialogs take up too.
        KT_ImportData w(main);
        // A new window opens in A and lists A's single KTDB.MDB.
        EXPECT_EQ(shownFolder(w), env.path(QStringLiteral("A")));
        EXPECT_EQ(w.Files()->count(), 1);
        w.close();
    }
    // The next file dialog answers with B's database; the dialog's recorded start folder must be
    // A, where the import window was left.
    ui::Dialogs::setNextFileName(env.path(QStringLiteral("B/KTDB.MDB")));
    main.MenuAction(QStringLiteral("OpenDB"))->trigger();
    ASSERT_FALSE(ui::Dialogs::shown().isEmpty());
    EXPECT_EQ(QDir(ui::Dialogs::shown().last().start).absolutePath(), env.path(QStringLiteral("A")));
    {
        // And a database opened elsewhere moves the next start there.
        KT_ImportData w(main);
        // Opening B's database moves the next window's start to B.
        EXPECT_EQ(shownFolder(w), env.path(QStringLiteral("B")));
    }
}

TEST_F(ImportWindowTest, TheNodeChosenWhenTheFileOpensAndEveryClickedNodeListItsReports)
{
    twoFoldersOfKtdb();
    const QString file = env.path(QStringLiteral("B/KTDB.MDB"));
    // B gets a report of its root, "ROOT, ONE", besides Wardroom's.
    kt::test::AddRow(file, QStringLiteral("Reports"),
                     {{"Parent", "a 1"}, {"Name", "ROOT, ONE"}, {"Rate", "LT"}, {"ReportType", "FitRep"}});
    KT_Main main;
    main.Load();
    KT_ImportData w(main);
    w.show();
    w.OpenFolder(env.path(QStringLiteral("B")));
    Click(w.Files(), QStringLiteral("KTDB.MDB"));
    ASSERT_EQ(w.Folders()->selectedItems().size(), 1);
    // The root node's text is read from the selection rather than written out, and is used for the
    // clicks on it.
    const QString root = w.Folders()->selectedItems().first()->text(0);
    EXPECT_EQ(Names(w.Reports()), QStringList{QStringLiteral("ROOT, ONE")}) << "the root comes selected and listed";
    EXPECT_TRUE(w.ImportButton()->isEnabled());
    // Every click lists the node's reports as the file holds them now, also a click on
    // the node already chosen.
    const struct {
        const char* node;
        const char* added;   // a report of the node added before the click
        QStringList names;
    } clicks[] = {{"root again", "ROOT, TWO", {"ROOT, ONE", "ROOT, TWO"}},
                  {"Wardroom", nullptr, {"OTHER, ONE"}},
                  {"Wardroom again", "ADDED, MEANWHILE", {"ADDED, MEANWHILE", "OTHER, ONE"}}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.node);
        // Labels starting with "root" click the root node and add under "a 1"; the rest click
        // Wardroom and add under "a 2".
        const bool atRoot = QLatin1String(c.node).startsWith(QLatin1String("root"));
        if (c.added)
            kt::test::AddRow(file, QStringLiteral("Reports"),
                             {{"Parent", atRoot ? "a 1" : "a 2"}, {"Name", c.added}, {"Rate", "LT"},
                              {"ReportType", "FitRep"}});
        Click(w.Folders(), atRoot ? root : QStringLiteral("Wardroom"));
        EXPECT_EQ(Names(w.Reports()), c.names);
        // A click on a node leaves no report row selected, so Import acts on the node.
        EXPECT_TRUE(w.Reports()->selectedItems().isEmpty());
        EXPECT_TRUE(w.ImportButton()->isEnabled());
    }
}

TEST_F(ImportWindowTest, TheFolderListStaysPutWhateverThePathsLength)
{
    // A folder whose path is far longer than its parent's, with folders of its own.
    const QString parent = env.path(QStringLiteral("P"));
    // The long name makes the deep path far longer than P's, which would stretch a label that
    // wrapped or grew.
    const QString longName = QStringLiteral("Fitness reports of the wardroom and the chiefs mess for the year");
    const QString deep = parent + QLatin1Char('/') + longName;
    QDir().mkpath(deep + QStringLiteral("/first"));
    QDir().mkpath(deep + QStringLiteral("/second"));
    KT_Main main;
    main.Load();
    KT_ImportData w(main);
    w.show();
    QListWidget* dirs = Dirs(&w);
    auto* label = w.findChild<QLabel*>(QStringLiteral("DirPath"));
    ASSERT_NE(label, nullptr);
    // Events are processed first so the layout has settled; the list's top-left corner in window
    // coordinates is the position compared.
    const auto listTop = [&] {
        QApplication::processEvents();
        return dirs->mapTo(&w, QPoint(0, 0));
    };
    // The root path gives the short reference path for the list's position and the label's height.
    w.OpenFolder(QDir::rootPath());
    const QPoint atRoot = listTop();
    const int labelHeight = label->height();
    w.OpenFolder(deep);
    // Opening the long path moves neither the list nor the label's height.
    EXPECT_EQ(listTop(), atRoot);
    EXPECT_EQ(label->height(), labelHeight);
    // The whole path is in the label's text and its tooltip.
    EXPECT_EQ(QDir::fromNativeSeparators(label->text()), deep);
    EXPECT_EQ(QDir::fromNativeSeparators(label->toolTip()), deep);

    // A double click on "..": its first click shows the parent's path, its second lands on
    // the same row and opens the parent.
    ASSERT_EQ(dirs->item(0)->text(), QStringLiteral(".."));
    // The mouse stays where it is in the window while the window changes under it.
    const QPoint inWindow = dirs->viewport()->mapTo(&w, dirs->visualItemRect(dirs->item(0)).center());
    kt::test::user::Click(dirs->viewport(), dirs->viewport()->mapFrom(&w, inWindow));
    // The first click highlights ".." and shows P's path without opening it, and the list has not
    // moved.
    EXPECT_EQ(QDir::fromNativeSeparators(label->text()), parent);
    EXPECT_EQ(listTop(), atRoot);
    // The double click at the same window point opens P: ".." and the long folder are all it
    // holds.
    QTest::mouseDClick(dirs->viewport(), Qt::LeftButton, {}, dirs->viewport()->mapFrom(&w, inWindow));
    QApplication::processEvents();
    QStringList entries;
    for (int i = 0; i < dirs->count(); ++i)
        entries << dirs->item(i)->text();
    EXPECT_EQ(entries, (QStringList{QStringLiteral(".."), longName}));
    EXPECT_EQ(QDir::fromNativeSeparators(label->text()), parent);
}

TEST_F(ImportWindowTest, AChoiceInThePlaceListOpensThePlace)
{
    // The place list is not editable, so only a choice from it can act: by the keys on the
    // closed box or in its open list, or by a click in the open list.
    KT_Main main;
    main.Load();
    KT_ImportData w(main);
    w.show();
    // Made active so the key presses reach the widget that has focus in this window.
    QApplication::setActiveWindow(&w);
    auto* drive = w.findChild<QComboBox*>(QStringLiteral("Drive1"));
    ASSERT_NE(drive, nullptr);
    ASSERT_FALSE(drive->isEditable());
    // At least two places are needed, since each case chooses the second.
    ASSERT_GE(drive->count(), 2);
    auto* label = w.findChild<QLabel*>(QStringLiteral("DirPath"));
    // Label text made into an absolute path so it compares with the place entries.
    const auto shown = [&] { return QDir(QDir::fromNativeSeparators(label->text())).absolutePath(); };
    const QString first = QDir(drive->itemText(0)).absolutePath();
    const QString second = QDir(drive->itemText(1)).absolutePath();
    const struct {
        const char* way;
        std::function<void()> choose;
    } cases[] = {
        {"Down on the closed box", [] { kt::test::user::Key(Qt::Key_Down); }},
        {"Alt+Down, Down, Enter in the open list",
         [] {
             kt::test::user::Key(Qt::Key_Down, Qt::AltModifier);
             kt::test::user::Key(Qt::Key_Down);
             kt::test::user::Key(Qt::Key_Return);
         }},
        {"a click in the open list",
         [drive] {
             kt::test::user::Click(drive);
             QAbstractItemView* list = drive->view();
             ASSERT_TRUE(list->isVisible());
             // The list ignores a release that comes as quickly as a double click's.
             QTest::qWait(QApplication::doubleClickInterval() + 50);
             kt::test::user::Click(list->viewport(), list->visualRect(list->model()->index(1, 0)).center());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // Each case starts from the first place, so choosing index 1 is a change every time.
        w.OpenFolder(first);
        // Into the box by Tab from the file list, out of it and back: nothing opens.
        kt::test::user::Click(w.Files());
        kt::test::user::Tab();
        ASSERT_EQ(QApplication::focusWidget(), drive);
        kt::test::user::Tab();
        kt::test::user::BackTab();
        ASSERT_EQ(QApplication::focusWidget(), drive);
        EXPECT_EQ(shown(), first);
        // The choice has to open the second place: index 1 current, its path shown, and no
        // message.
        c.choose();
        EXPECT_EQ(drive->currentIndex(), 1);
        EXPECT_EQ(shown(), second);
        EXPECT_TRUE(ui::Dialogs::shown().isEmpty());
    }
}
