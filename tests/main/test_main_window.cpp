// The main window with a real database: tree loading, the report list, drops and deletions.
#include "MainWindowFixture.h"
#include "UserInput.h"

#include "core/FolderKey.h"
#include "core/ProgramFolder.h"
#include "core/Schema.h"
#include "core/Settings.h"
#include "core/db/Database.h"
#include "core/ui/Dialogs.h"
#include "core/ui/ProgramIcons.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/Twips.h"
#include "core/ui/WindowPosition.h"
#include "main/CommandStates.h"
#include "main/FolderTree.h"
#include "main/KT_FolderTemplate.h"
#include "main/KT_Main.h"
#include "UserInput.h"

#include <QAction>
#include <QMenu>
#include <QLineEdit>
#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QDropEvent>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItemIterator>

using namespace kt;
using namespace kt::db;
namespace user = kt::test::user;

namespace {

// Fixture helpers that write to the test database through their own connections, so the window
// under test sees the rows only when it reads the database again, and read results back the same
// way.
class MainWindowTest : public kt::test::MainWindowFixture {
protected:
    // Rows added as another program would; each returns its key.
    int addFolder(const QString& name, int parent, bool autoSummary = false)
    {
        // Returns the new FolderID. Parent 1 puts the folder under the root; a Parent of 0, or one
        // naming no folder, is how the tree tests make rows with no parent and orphans.
        return kt::test::AddRow(path, QStringLiteral("Folders"),
                                {{"FolderName", name}, {"Parent", parent}, {"AutoSummary", autoSummary}});
    }

    int addReport(int folder, const QString& name, const QString& kind, int recom = 3)
    {
        // Parent is stored as the folder's key text, not the bare id, so parentOf compares against
        // FolderKey(id). When not given, the promotion recommendation is 3.
        return kt::test::AddRow(path, QStringLiteral("Reports"),
                                {{"Parent", FolderKey(folder)}, {"Name", name}, {"ReportType", kind},
                                 {"PromotionRecom", recom}});
    }

    // Returns the node's children in display order. When the key names no node, the loop guard
    // yields an empty list rather than dereferencing null.
    QStringList childTexts(KT_Main& w, const QString& key)
    {
        QStringList out;
        QTreeWidgetItem* node = ui::FindNode(w.Folders(), key);
        for (int i = 0; node && i < node->childCount(); ++i)
            out << node->child(i)->text(0);
        return out;
    }

    // Returns an empty string when the report row no longer exists, so a deleted report never
    // matches any folder key.
    QString parentOf(int reportId)
    {
        Database db = Database::open(path);
        Recordset rs = db.openRecordset(QStringLiteral("SELECT Parent FROM Reports WHERE ReportID = ?"), {reportId});
        return rs.isEOF() ? QString() : rs.value(0).toString();
    }

    // Counts only the rows whose Parent is this folder, not its subfolders, which is why the
    // folder-deletion tests check each level separately.
    int reportCount(int folder)
    {
        Database db = Database::open(path);
        return db.openRecordset(QStringLiteral("SELECT ReportID FROM Reports WHERE Parent = ?"), {FolderKey(folder)})
            .recordCount();
    }

    // The five summary columns are read from one report row. The expectations elsewhere fit the
    // reading that column n counts the folder's reports with PromotionRecom n: after the move,
    // Target holds recommendations 3, 4 and 5 and reads {0,0,1,1,1}.
    QStringList countsOf(int reportId)
    {
        Database db = Database::open(path);
        Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Reports WHERE ReportID = ?"), {reportId});
        QStringList out;
        for (const char* f : {"SummarySP", "SummaryProg", "SummaryProm", "SummaryMP", "SummaryEP"})
            out << rs.value(QString::fromLatin1(f)).toString();
        return out;
    }

    // Rows are indexes in the list's current sort order, not report ids; the first index must
    // exist because it becomes the current item.
    void selectRows(KT_Main& w, const QList<int>& rows)
    {
        w.Reports()->clearSelection();
        for (int r : rows)
            w.Reports()->topLevelItem(r)->setSelected(true);
        // NoUpdate moves the current item without touching the selection just made; a plain
        // setCurrentItem would reduce a multi-row selection to one row.
        w.Reports()->setCurrentItem(w.Reports()->topLevelItem(rows.first()), 0, QItemSelectionModel::NoUpdate);
        w.InitButtons();   // as the row click does
    }
};

} // namespace

// A freshly made database holds only the root folder and no reports; the window must start with
// the root current and the header in place.
TEST_F(MainWindowTest, NewDatabaseShowsTheRootAloneAndTheEmptyList)
{
    KT_Main w;
    w.Load();
    ASSERT_EQ(w.Folders()->topLevelItemCount(), 1);
    QTreeWidgetItem* root = w.Folders()->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Root"));
    EXPECT_EQ(ui::NodeKey(root), QStringLiteral("a 1"));
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(w.Folders()->currentItem(), root);
    EXPECT_EQ(w.Reports()->topLevelItemCount(), 0);
    EXPECT_EQ(w.ReportsLabelText(), QStringLiteral("Reports"));
    EXPECT_EQ(w.Reports()->headerItem()->text(0), QStringLiteral("Rank/Rate"));
    EXPECT_EQ(w.Reports()->headerItem()->text(5), QStringLiteral("Record ID"));
    // A folder selected with an empty list: folder commands on, folder-with-rows commands off.
    EXPECT_TRUE(w.Button(QStringLiteral("DeleteFolder"))->isEnabled());
    // With no report rows selected, both the report-deletion button and its menu twin stay off.
    EXPECT_FALSE(w.Button(QStringLiteral("DeleteReport"))->isEnabled());
    EXPECT_FALSE(w.MenuAction(QStringLiteral("RemoveReportMenu"))->isEnabled());
}

// The rows are written so the loader cannot rely on storage order, on valid parents or on the tree
// being acyclic.
TEST_F(MainWindowTest, TreeLoadingPlacesLateChildrenSortsAndKeepsOrphans)
{
    // A child stored before its parent, siblings in reverse order, an orphan and a cycle.
    const int deck = addFolder(QStringLiteral("Wardroom"), 1);
    // The child's parent id is predicted: deck, child, Chiefs and Late Parent get consecutive ids,
    // so Late Parent is deck + 3, which the assertion below confirms.
    const int child = addFolder(QStringLiteral("Late Child"), deck + 3);
    addFolder(QStringLiteral("Chiefs"), 1);
    const int late = addFolder(QStringLiteral("Late Parent"), 1);
    ASSERT_EQ(late, deck + 3);
    // 999 names no folder, so this row is an orphan.
    addFolder(QStringLiteral("Orphan"), 999);
    const int a = addFolder(QStringLiteral("Cycle A"), 0);
    // Cycle B points at A, and the update below points A back at B, so neither folder reaches the
    // root by following parents.
    const int b = addFolder(QStringLiteral("Cycle B"), a);
    {
        Database db = Database::open(path);
        db.execute(QStringLiteral("UPDATE Folders SET Parent = ? WHERE FolderID = ?"), {b, a});
    }
    // Parent 0 with no cycle: this folder is expected to be absent from the tree entirely.
    addFolder(QStringLiteral("No Parent"), 0);

    KT_Main w;
    w.Load();
    // Siblings come out alphabetically even though Wardroom was stored first and Chiefs after the
    // late child.
    EXPECT_EQ(childTexts(w, QStringLiteral("a 1")),
              (QStringList{"Chiefs", "Cycle A", "Cycle B", "Late Parent", "Orphan", "Wardroom"}))
        << "orphans and cycles are shown under the root; a row with no parent is not";
    EXPECT_EQ(childTexts(w, FolderKey(late)), QStringList{"Late Child"});
    EXPECT_TRUE(ui::NodeExists(w.Folders(), FolderKey(child)));
    // Every folder built on load is expanded, the subfolders' too.
    for (QTreeWidgetItemIterator it(w.Folders()); *it; ++it)
        EXPECT_TRUE((*it)->isExpanded()) << (*it)->text(0).toStdString();
    EXPECT_TRUE(w.Folders()->visualItemRect(ui::FindNode(w.Folders(), FolderKey(child))).isValid())
        << "a grandchild is visible without a click";
}

TEST_F(MainWindowTest, ListShowsTheFolderAndCountsKinds)
{
    const int f = addFolder(QStringLiteral("Deck"), 1);
    addReport(f, QStringLiteral("ZED, A"), QStringLiteral("Eval"));
    addReport(f, QStringLiteral("ABLE, B"), QStringLiteral("Eval"));
    addReport(f, QStringLiteral("MID, C"), QStringLiteral("???"));
    KT_Main w;
    w.Load();
    w.SelectFolder(FolderKey(f));
    ASSERT_EQ(w.Reports()->topLevelItemCount(), 3);
    // ABLE sorts before MID and ZED although it was added second.
    EXPECT_EQ(w.Reports()->topLevelItem(0)->text(1), QStringLiteral("ABLE, B")) << "sorted by name";
    EXPECT_EQ(w.ReportsLabelText(), QStringLiteral("Reports ( 2 Evals / 0 Fit Reps)"));

    // Header clicks toggle the order whichever column is clicked.
    w.ReportsColumnClick(1);
    // The first click turns name order descending, so ZED leads.
    EXPECT_EQ(w.Reports()->topLevelItem(0)->text(1), QStringLiteral("ZED, A"));
    w.ReportsColumnClick(5);
    // The second click, on Record ID, toggles again; ZED was added first, so the lowest id, 1, now
    // leads.
    EXPECT_EQ(w.Reports()->topLevelItem(0)->text(5), QStringLiteral("1"));
}

// A folder drop is refused into the dragged folder's own subtree and for the root; an accepted one
// moves the whole subtree in the tree and in the database.
TEST_F(MainWindowTest, FolderDropsRefusedAndAccepted)
{
    const int a = addFolder(QStringLiteral("A"), 1);
    const int a1 = addFolder(QStringLiteral("A1"), a);
    const int a11 = addFolder(QStringLiteral("A11"), a1);
    const int b = addFolder(QStringLiteral("B"), 1);
    KT_Main w;
    w.Load();
    // Looks up the node afresh each time, since a move may rebuild the nodes.
    const auto node = [&](int id) { return ui::FindNode(w.Folders(), FolderKey(id)); };

    // Into its own subtree: refused, nothing written, the drag state kept.
    w.SelectFolder(FolderKey(a));
    w.SetDragMode(DragState::MoveFolder);
    w.DropFolderOn(node(a11));
    // A11 still sits under A1 under A: the refused drop changed no parent.
    EXPECT_EQ(node(a11)->parent()->parent(), node(a));
    EXPECT_EQ(w.DragMode(), DragState::MoveFolder);
    {
        Database db = Database::open(path);
        EXPECT_EQ(db.openRecordset(QStringLiteral("SELECT Parent FROM Folders WHERE FolderID = ?"), {a}).value(0).toInt(), 1);
    }
    // The root can never move.
    w.SelectFolder(QStringLiteral("a 1"));
    w.DropFolderOn(node(b));
    // B stays a direct child of the root after the attempt to drop the root onto it.
    EXPECT_EQ(node(b)->parent(), w.Folders()->topLevelItem(0));

    // Accepted: A goes under B with its subtree; B is then selected.
    w.SelectFolder(FolderKey(a));
    w.DropFolderOn(node(b));
    EXPECT_EQ(node(a)->parent(), node(b));
    // Moving A carries its descendants: A11 remains under A1, which went along with A.
    EXPECT_EQ(node(a11)->parent(), node(a1));
    EXPECT_EQ(w.SelectedFolderKey(), FolderKey(b));
    EXPECT_EQ(w.DragMode(), DragState::None);
    Database db = Database::open(path);
    EXPECT_EQ(db.openRecordset(QStringLiteral("SELECT Parent FROM Folders WHERE FolderID = ?"), {a}).value(0).toInt(), b);
}

// The tree still shows B, but its row is gone; the drop must check the database, tell the user and
// leave A where it was.
TEST_F(MainWindowTest, FolderDropOnAFolderDeletedMeanwhileMovesNothing)
{
    const int a = addFolder(QStringLiteral("A"), 1);
    const int b = addFolder(QStringLiteral("B"), 1);
    KT_Main w;
    w.Load();
    {
        Database db = Database::open(path);
        db.execute(QStringLiteral("DELETE FROM Folders WHERE FolderID = ?"), {b});
    }
    w.SelectFolder(FolderKey(a));
    w.DropFolderOn(ui::FindNode(w.Folders(), FolderKey(b)));
    ASSERT_FALSE(ui::Dialogs::shown().isEmpty());
    EXPECT_EQ(ui::Dialogs::shown().last().text, QStringLiteral("That folder has been deleted by another user."));
    EXPECT_EQ(ui::FindNode(w.Folders(), FolderKey(a))->parent(), w.Folders()->topLevelItem(0));
}

// Both folders summarise automatically, so moving reports must recount the folder they left and
// the folder they entered.
TEST_F(MainWindowTest, ReportDropsMoveOrCopyAndRecountBothFolders)
{
    const int src = addFolder(QStringLiteral("Source"), 1, true);
    const int dst = addFolder(QStringLiteral("Target"), 1, true);
    const int r1 = addReport(src, QStringLiteral("A"), QStringLiteral("FitRep"), 4);
    const int r2 = addReport(src, QStringLiteral("B"), QStringLiteral("FitRep"), 5);
    const int r3 = addReport(src, QStringLiteral("C"), QStringLiteral("FitRep"), 2);
    const int t1 = addReport(dst, QStringLiteral("T"), QStringLiteral("FitRep"), 3);
    KT_Main w;
    w.Load();

    w.SelectFolder(FolderKey(src));
    // Rows 0 and 1 in name order are A (recommendation 4) and B (5); C (2) stays behind.
    selectRows(w, {0, 1});   // A and B
    w.DropReportsOn(ui::FindNode(w.Folders(), FolderKey(dst)), false);
    EXPECT_EQ(parentOf(r1), FolderKey(dst));
    EXPECT_EQ(parentOf(r2), FolderKey(dst));
    EXPECT_EQ(parentOf(r3), FolderKey(src));
    // Only C, with recommendation 2, remains, giving a single count in the second column.
    EXPECT_EQ(countsOf(r3), (QStringList{"0", "1", "0", "0", "0"})) << "the source recounted";
    // Target now holds T, A and B with recommendations 3, 4 and 5, one count in each of the last
    // three columns.
    EXPECT_EQ(countsOf(t1), (QStringList{"0", "0", "1", "1", "1"})) << "the target recounted";
    EXPECT_EQ(w.SelectedFolderKey(), FolderKey(dst));
    // After the drop the target folder is selected and listed: T plus the two moved reports.
    EXPECT_EQ(w.Reports()->topLevelItemCount(), 3);

    // Copy with Ctrl onto the report's own folder: duplicates with new ids.
    selectRows(w, {2});   // T
    w.DropReportsOn(ui::FindNode(w.Folders(), FolderKey(dst)), true);
    // A copy onto the report's own folder adds a row rather than doing nothing, so Target goes
    // from 3 to 4 reports.
    EXPECT_EQ(reportCount(dst), 4);
    EXPECT_EQ(w.Reports()->topLevelItemCount(), 4);
}

// Folder deletion asks first and removes the subtree and its reports; report deletion removes only
// the selected rows and recounts the folder.
TEST_F(MainWindowTest, DeletingFoldersAndReports)
{
    const int a = addFolder(QStringLiteral("A"), 1);
    const int a1 = addFolder(QStringLiteral("A1"), a);
    // A11 is two levels down and holds a report, so deleting A must reach reports below its direct
    // children.
    const int a11 = addFolder(QStringLiteral("A11"), a1, true);
    const int keep = addFolder(QStringLiteral("Keep"), 1, true);
    addReport(a, QStringLiteral("X"), QStringLiteral("Eval"));
    addReport(a11, QStringLiteral("Y"), QStringLiteral("Eval"));
    addReport(keep, QStringLiteral("K1"), QStringLiteral("Eval"), 3);
    const int k2 = addReport(keep, QStringLiteral("K2"), QStringLiteral("Eval"), 4);
    addReport(keep, QStringLiteral("K3"), QStringLiteral("Eval"), 5);
    KT_Main w;
    w.Load();

    // The root is refused.
    w.SelectFolder(QStringLiteral("a 1"));
    // No answer is queued for this box, and the test only checks its text.
    w.DeleteFolderCommand();
    EXPECT_EQ(ui::Dialogs::shown().last().text, QStringLiteral("Cannot remove 'ROOT' folder."));

    // Cancel deletes nothing; OK takes the whole subtree with its reports.
    w.SelectFolder(FolderKey(a));
    ui::Dialogs::setNextAnswer(ui::AnswerCancel);
    w.DeleteFolderCommand();
    // The cancelled question left the deepest report in place.
    EXPECT_EQ(reportCount(a11), 1);
    ui::Dialogs::setNextAnswer(ui::AnswerOK);
    w.DeleteFolderCommand();
    EXPECT_EQ(ui::Dialogs::shown().last().text, QStringLiteral("Delete this folder and all of its contents?"));
    EXPECT_EQ(reportCount(a), 0);
    EXPECT_EQ(reportCount(a11), 0);
    // Neither A nor its child remains in the tree after the confirmed deletion.
    EXPECT_FALSE(ui::NodeExists(w.Folders(), FolderKey(a1)));
    EXPECT_FALSE(ui::NodeExists(w.Folders(), FolderKey(a)));

    // Two of three reports; the folder keeps its summary automatically.
    w.SelectFolder(FolderKey(keep));
    // Rows 0 and 2 in name order are K1 (recommendation 3) and K3 (5), leaving K2 with 4.
    selectRows(w, {0, 2});
    ui::Dialogs::setNextAnswer(ui::AnswerOK);
    w.DeleteReportsCommand();
    EXPECT_EQ(reportCount(keep), 1);
    // The fourth column holds the one remaining recommendation 4.
    EXPECT_EQ(countsOf(k2), (QStringList{"0", "0", "0", "1", "0"}));
    EXPECT_EQ(w.ReportsLabelText(), QStringLiteral("Reports ( 1 Evals / 0 Fit Reps)"));

    // Nothing selected: nothing asked.
    const int asked = ui::Dialogs::shown().size();
    w.Reports()->clearSelection();
    w.DeleteReportsCommand();
    EXPECT_EQ(ui::Dialogs::shown().size(), asked);
}

// Changes written by other connections after Load reach the window only when Refresh View rereads
// the tree and the list.
TEST_F(MainWindowTest, RefreshPicksUpOtherUsersChanges)
{
    const int a = addFolder(QStringLiteral("A"), 1);
    const int gone = addFolder(QStringLiteral("Gone"), 1);
    addFolder(QStringLiteral("Gone Child"), gone);
    const int r = addReport(a, QStringLiteral("R"), QStringLiteral("Eval"));
    KT_Main w;
    w.Load();
    w.SelectFolder(FolderKey(a));
    const int added = addFolder(QStringLiteral("New"), a);
    addReport(a, QStringLiteral("S"), QStringLiteral("FitRep"));
    addReport(a, QStringLiteral("T"), QStringLiteral("FitRep"));
    {
        Database db = Database::open(path);
        // Gone + 1 is Gone Child's id, since it was added right after Gone.
        db.execute(QStringLiteral("DELETE FROM Folders WHERE FolderID IN (?, ?)"), {gone, gone + 1});
        db.execute(QStringLiteral("DELETE FROM Reports WHERE ReportID = ?"), {r});
    }
    w.MenuAction(QStringLiteral("RefreshView"))->trigger();
    EXPECT_TRUE(ui::NodeExists(w.Folders(), FolderKey(added)));
    EXPECT_FALSE(ui::NodeExists(w.Folders(), FolderKey(gone)));
    // R was deleted and S and T added, so the selected folder lists two Fit Reps.
    EXPECT_EQ(w.Reports()->topLevelItemCount(), 2);
    EXPECT_EQ(w.ReportsLabelText(), QStringLiteral("Reports ( 0 Evals / 2 Fit Reps)"));
}

// Column widths are kept across window instances, including a width of 0 that hides a column.
TEST_F(MainWindowTest, ColumnWidthsComeBackAfterARestart)
{
    {
        KT_Main w;
        w.Load();
        // First start: every column is at least as wide as its header text.
        for (int i = 0; i < 6; ++i)
            EXPECT_GT(w.Reports()->columnWidth(i), 10) << i;
        w.Reports()->setColumnWidth(2, 0);
        w.Reports()->setColumnWidth(1, 200);
        // Closing the window is what stores the widths the next window reads.
        w.close();
    }
    KT_Main again;
    again.Load();
    EXPECT_EQ(again.Reports()->columnWidth(2), 0) << "a stored 0 stays 0";
    // A pixel of difference is allowed after the width has been stored and read back.
    EXPECT_NEAR(again.Reports()->columnWidth(1), 200, 1);
}

// A file that cannot be opened leaves the window with no database and the recent-file list
// untouched; Create Database refuses the open file's own name.
TEST_F(MainWindowTest, FilesThatCannotBeOpenedLeaveNoDatabaseOpen)
{
    KT_Main w;
    w.Load();
    ASSERT_EQ(w.DBPath(), path);
    const QString jet = kt::test::FixturePath(QStringLiteral("jet/KTDB-sample.MDB"));
    // The fixture file is in a format the database layer cannot open.
    w.SetDBPath(jet);
    EXPECT_EQ(w.DBPath(), QString());
    EXPECT_TRUE(ui::Dialogs::shown().last().text.startsWith(QStringLiteral("Could not open file. ")));
    // With no database open the tree is emptied, not left showing the previous file's folders.
    EXPECT_EQ(w.Folders()->topLevelItemCount(), 0);
    EXPECT_EQ(SettingText(ReadSetting(QStringLiteral("KT_Main"), QStringLiteral("RecentFile1"))), path)
        << "a failed open leaves the recent list alone";

    // Create Database naming the open database does nothing; a new name is created and opened.
    w.SetDBPath(path);
    ui::Dialogs::setNextFileName(path);
    // The file dialog returns the name of the database already open, and the window keeps it open
    // as before.
    w.CreateDatabaseCommand();
    EXPECT_EQ(w.DBPath(), path);
    const QString fresh = env.path(QStringLiteral("fresh"));
    ui::Dialogs::setNextFileName(fresh);
    w.CreateDatabaseCommand();
    // The extension is appended to the chosen name, so the path opened differs from the one the
    // dialog returned.
    EXPECT_EQ(w.DBPath(), fresh + QStringLiteral(".MDB"));
    // Opening the new file pushed the previous database down to the second recent-file slot.
    EXPECT_EQ(SettingText(ReadSetting(QStringLiteral("KT_Main"), QStringLiteral("RecentFile2"))), path);
}

// A plain file where the default database's folder must go makes creating that folder fail at
// start-up, and the failure is reported with the path in native separators.
TEST_F(MainWindowTest, StartUpThatCannotCreateTheDefaultDatabaseSaysSo)
{
    // DATA is a file, so the default database's folder cannot be made.
    const QString data = QDir(kt::ProgramFolder()).filePath(QStringLiteral("DATA"));
    {
        QFile f(data);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Pointing the DB setting at the default path makes Load try to create it.
    WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("DB"), DefaultDatabasePath());
    KT_Main w;
    w.Load();
    EXPECT_EQ(w.DBPath(), QString());
    ASSERT_FALSE(ui::Dialogs::shown().isEmpty());
    EXPECT_EQ(ui::Dialogs::shown().last().text, QStringLiteral("Could not open: ") + DefaultDatabasePath()
                                                     + QStringLiteral("\r\n") + QDir::toNativeSeparators(data)
                                                     + QStringLiteral(" is a file, not a folder."));
}

// Export writes the selected folder's subtree and its reports to a new file, refuses the open
// file, and Export Report writes only the selected rows.
TEST_F(MainWindowTest, ExportCommandsWriteANewDatabaseTheUserCanOpen)
{
    const int a = addFolder(QStringLiteral("A"), 1);
    addFolder(QStringLiteral("A1"), a);
    addReport(a, QStringLiteral("X"), QStringLiteral("Eval"));
    addReport(a, QStringLiteral("Y"), QStringLiteral("FitRep"));
    KT_Main w;
    w.Load();
    w.SelectFolder(FolderKey(a));
    ASSERT_TRUE(w.Button(QStringLiteral("Export"))->isEnabled());

    const QString out = env.path(QStringLiteral("exported"));
    ui::Dialogs::setNextFileName(out);
    w.Button(QStringLiteral("Export"))->click();
    {
        Database db = Database::open(out + QStringLiteral(".MDB"));
        // A and its subfolder A1 make two folder rows; X and Y make two report rows.
        EXPECT_EQ(db.openRecordset(QStringLiteral("Folders")).recordCount(), 2);
        EXPECT_EQ(db.openRecordset(QStringLiteral("Reports")).recordCount(), 2);
    }

    // The open database itself is refused, however it is spelled.
    ui::Dialogs::setNextFileName(env.path(QStringLiteral("./KTDB.MDB")));
    w.MenuAction(QStringLiteral("ExportDataMenu"))->trigger();
    EXPECT_EQ(ui::Dialogs::shown().last().text, QStringLiteral("Cannot export to this file."));

    // Selected reports go into the new file's root; the exported file opens in the window.
    selectRows(w, {1});
    ASSERT_EQ(w.SelectedReportIds().size(), 1);
    const QString picked = env.path(QStringLiteral("picked.MDB"));
    ui::Dialogs::setNextFileName(picked);
    w.MenuAction(QStringLiteral("ExportReportMenu"))->trigger();
    // The exported file is opened in the window to check what it holds.
    w.SetDBPath(picked);
    EXPECT_EQ(w.DBPath(), picked);
    EXPECT_EQ(w.Reports()->topLevelItemCount(), 1);
    EXPECT_EQ(w.Reports()->topLevelItem(0)->text(1), QStringLiteral("Y"));
}

// Find Report leaves the main window enabled; About and Options disable it while open and
// re-enable it when closed.
TEST_F(MainWindowTest, DialogsOpenAsTheirOpenersSay)
{
    KT_Main w;
    w.Load();
    w.show();
    EXPECT_TRUE(w.MenuAction(QStringLiteral("FindReport"))->isEnabled()) << "the tree holds a node";
    w.MenuAction(QStringLiteral("FindReport"))->trigger();
    EXPECT_TRUE(w.isEnabled()) << "Find Report stays beside the enabled main window";
    w.MenuAction(QStringLiteral("AboutOstrel"))->trigger();
    EXPECT_FALSE(w.isEnabled()) << "About is modal by hand";
    // The About box is found by object name among top-level widgets, since the command returns no
    // handle to it.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("KT_About")) {
            EXPECT_TRUE(top->isEnabled()) << "the box itself can be used";
            top->close();
        }
    EXPECT_TRUE(w.isEnabled());
    w.MenuAction(QStringLiteral("Options"))->trigger();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("KT_Options")) {
            EXPECT_TRUE(top->isEnabled());
            top->close();
        }
    EXPECT_TRUE(w.isEnabled());

    // Closing the database leaves an empty tree: Find Report is off.
    w.CloseDatabaseCommand();
    // Find Report is enabled only while the tree holds a node, and closing the database empties
    // the tree.
    EXPECT_FALSE(w.MenuAction(QStringLiteral("FindReport"))->isEnabled());
}

// Add Folder opens the folder template, which disables the main window until it saves, and the
// saved folder appears under the folder that was selected.
TEST_F(MainWindowTest, CreateFolderCommandMakesAFolderUnderTheSelectedOne)
{
    const int parent = addFolder(QStringLiteral("Wardroom"), 1);
    KT_Main w;
    w.Load();
    w.SelectFolder(FolderKey(parent));
    w.InitButtons();
    ASSERT_TRUE(w.Button(QStringLiteral("AddFolder"))->isEnabled());
    w.Button(QStringLiteral("AddFolder"))->click();
    // Current() returns the template window that is open now, or null when none is.
    KT_FolderTemplate* t = KT_FolderTemplate::Current();
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(w.isEnabled());
    auto* name = qobject_cast<QLineEdit*>(t->Control(QStringLiteral("FolderName")));
    ASSERT_NE(name, nullptr);
    // The typed text goes to the focused widget, so the template must be the active window before
    // clicking and typing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(t));
    user::Click(name);
    user::Type(QStringLiteral("Deck Division"));
    t->SaveButtonClick();
    // Running the event loop lets the template close and the main window be re-enabled before the
    // checks.
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(childTexts(w, FolderKey(parent)), QStringList{"Deck Division"});
}

TEST_F(MainWindowTest, DeleteQuestionsHaveCancelAsTheirDefault)
{
    const int a = addFolder(QStringLiteral("A"), 1);
    addReport(a, QStringLiteral("X"), QStringLiteral("Eval"));
    KT_Main w;
    w.Load();
    // Nobody answers: the box takes its default button, as Enter would.
    w.SelectFolder(FolderKey(a));
    selectRows(w, {0});
    w.DeleteReportsCommand();
    EXPECT_EQ(ui::Dialogs::shown().last().text, QStringLiteral("Delete Report(s)?"));
    EXPECT_EQ(ui::DefaultAnswer(ui::Dialogs::shown().last().style), ui::AnswerCancel);
    EXPECT_EQ(reportCount(a), 1);
    w.DeleteFolderCommand();
    EXPECT_EQ(ui::Dialogs::shown().last().text, QStringLiteral("Delete this folder and all of its contents?"));
    EXPECT_EQ(ui::DefaultAnswer(ui::Dialogs::shown().last().style), ui::AnswerCancel);
    EXPECT_TRUE(ui::NodeExists(w.Folders(), FolderKey(a)));
}

// Every command in the selection table is off with no database, whether the database was closed
// after use or none was opened at start-up.
TEST_F(MainWindowTest, WithNoDatabaseOpenEveryCommandOfTheTableIsOff)
{
    const auto allOff = [](KT_Main& w) {
        // A name may be a button, a menu action or both; each one that exists is checked.
        for (const QString& name : SelectionCommands()) {
            if (QPushButton* b = w.Button(name))
                EXPECT_FALSE(b->isEnabled()) << name.toStdString();
            if (QAction* a = w.MenuAction(name))
                EXPECT_FALSE(a->isEnabled()) << name.toStdString();
        }
    };
    const int a = addFolder(QStringLiteral("A"), 1);
    addReport(a, QStringLiteral("X"), QStringLiteral("Eval"));
    {
        KT_Main w;
        w.Load();
        w.SelectFolder(FolderKey(a));
        selectRows(w, {0});
        // Proves the commands were on before the close, so the later checks test the close itself.
        ASSERT_TRUE(w.Button(QStringLiteral("DeleteReport"))->isEnabled());
        w.CloseDatabaseCommand();
        allOff(w);
    }
    // A start that opens no database.
    WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("DB"), QString());
    KT_Main w;
    w.Load();
    allOff(w);
}

// When a modal-by-hand window closes, each command returns to the state the current selection
// gives it, not all on and not all off.
TEST_F(MainWindowTest, ClosingAWindowThatDisabledTheMainWindowRestoresEachCommandsState)
{
    KT_Main w;
    w.Load();
    w.show();
    QMenu* alternate = w.findChild<QMenu*>(QStringLiteral("Print_Alternate_Method_Menu"));
    ASSERT_NE(alternate, nullptr);
    ASSERT_TRUE(alternate->menuAction()->isEnabled());
    ASSERT_TRUE(w.MenuAction(QStringLiteral("AddEvalMenu"))->isEnabled());
    w.MenuAction(QStringLiteral("AboutOstrel"))->trigger();
    ASSERT_FALSE(w.isEnabled());
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("KT_About"))
            top->close();
    ASSERT_TRUE(w.isEnabled());
    EXPECT_TRUE(alternate->menuAction()->isEnabled());
    EXPECT_TRUE(w.MenuAction(QStringLiteral("AddEvalMenu"))->isEnabled());
    // A blanket re-enable would turn this on; the selection has no report rows, so it must stay
    // off.
    EXPECT_FALSE(w.Button(QStringLiteral("DeleteReport"))->isEnabled()) << "no report selected";
    EXPECT_TRUE(w.Button(QStringLiteral("DeleteFolder"))->isEnabled());
}

// Mouse actions must not lose the selection that the commands act on: a click below the tree's
// rows, a Ctrl-press that may start a drag, and a list refill.
TEST_F(MainWindowTest, MouseOnTheTreeAndTheListKeepsWhatTheCommandsActOn)
{
    const int a = addFolder(QStringLiteral("A"), 1);
    addReport(a, QStringLiteral("X"), QStringLiteral("Eval"));
    addReport(a, QStringLiteral("Y"), QStringLiteral("Eval"));
    KT_Main w;
    w.Load();
    w.resize(600, 500);
    w.show();
    QCoreApplication::processEvents();
    w.SelectFolder(FolderKey(a));
    QTreeWidgetItem* node = ui::FindNode(w.Folders(), FolderKey(a));

    // A click on the tree's empty area leaves the folder selected and highlighted.
    QWidget* treeArea = w.Folders()->viewport();
    // A point three pixels above the viewport's bottom lies below the few rows shown, in empty
    // space.
    QTest::mouseClick(treeArea, Qt::LeftButton, {}, QPoint(5, treeArea->height() - 3));
    EXPECT_EQ(w.Folders()->currentItem(), node);
    EXPECT_TRUE(node->isSelected());

    // Ctrl on a selected row keeps the selection that a drag would take...
    selectRows(w, {0, 1});
    QWidget* listArea = w.Reports()->viewport();
    const QPoint first = w.Reports()->visualItemRect(w.Reports()->topLevelItem(0)).center();
    QTest::mousePress(listArea, Qt::LeftButton, Qt::ControlModifier, first);
    // Unlike the usual Ctrl-press, this press leaves both rows selected, so a drag begun here
    // would carry both.
    EXPECT_EQ(w.SelectedReportIds().size(), 2);
    // ...and a Ctrl-click that ends without a drag un-selects the row as usual.
    QTest::mouseRelease(listArea, Qt::LeftButton, Qt::ControlModifier, first);
    EXPECT_EQ(w.SelectedReportIds().size(), 1);
    EXPECT_TRUE(w.Button(QStringLiteral("DeleteReport"))->isEnabled());

    // Refilling the list (a resize) drops the selection, and the report commands follow.
    w.resize(620, 520);
    QCoreApplication::processEvents();
    // The resize refills the list, which leaves no row selected, and the buttons and menu items
    // follow.
    EXPECT_TRUE(w.SelectedReportIds().isEmpty());
    EXPECT_FALSE(w.Button(QStringLiteral("DeleteReport"))->isEnabled());
    EXPECT_FALSE(w.MenuAction(QStringLiteral("ExportReportMenu"))->isEnabled());
}

// Export Folder writes the folders as the tree shows them, not as the database now holds them, and
// each file dialog starts from the name the previous one held.
TEST_F(MainWindowTest, ExportFolderWritesTheTreeAsShownAndTheDialogKeepsItsLastName)
{
    const int a = addFolder(QStringLiteral("A"), 1);
    const int b = addFolder(QStringLiteral("B"), a);
    kt::test::AddRow(path, QStringLiteral("Folders"), {{"FolderName", QVariant()}, {"Parent", a}});
    addReport(b, QStringLiteral("Kept"), QStringLiteral("Eval"));
    KT_Main w;
    w.Load();
    w.SelectFolder(FolderKey(a));
    // Another user deletes B's row (its report stays) and adds a folder the tree does not show.
    {
        Database db = Database::open(path);
        // B's row is deleted while its node stays in the tree; its report still points at B's old
        // key.
        db.execute(QStringLiteral("DELETE FROM Folders WHERE FolderID = ?"), {b});
    }
    // Added after Load, so the tree never shows it and the export must not include it.
    addFolder(QStringLiteral("Late"), a);

    const QString out = env.path(QStringLiteral("shown.MDB"));
    ui::Dialogs::setNextFileName(out);
    w.ExportFolderCommand();
    EXPECT_EQ(ui::Dialogs::shown().last().start, QFileInfo(path).absolutePath())
        << "the first dialog starts in the open database's folder";
    {
        Database db = Database::open(out);
        Recordset folders = db.openRecordset(QStringLiteral("SELECT FolderID, FolderName, Parent FROM Folders ORDER BY FolderID"));
        QStringList names;
        int newB = 0;
        for (; !folders.isEOF(); folders.moveNext()) {
            names << folders.value(1).toString();
            if (folders.value(1).toString() == QLatin1String("B"))
                newB = folders.value(0).toInt();
        }
        EXPECT_EQ(names, (QStringList{"A", "???", "B"})) << "node texts, in the tree's order, nothing added";
        Recordset reports = db.openRecordset(QStringLiteral("SELECT Name, Parent FROM Reports"));
        ASSERT_FALSE(reports.isEOF());
        EXPECT_EQ(reports.value(0).toString(), QStringLiteral("Kept"));
        // The report is re-pointed to the id B received in the new file, not the id it had in the
        // source.
        EXPECT_EQ(reports.value(1).toString(), FolderKey(newB));
    }

    // Every file dialog of the window starts with the name the last one held.
    w.MenuAction(QStringLiteral("ExportDataMenu"))->trigger();
    // This dialog starts from the file name the export dialog held, not from the database's
    // folder.
    EXPECT_EQ(ui::Dialogs::shown().last().start, out);
    w.MenuAction(QStringLiteral("OpenDB"))->trigger();
    EXPECT_EQ(ui::Dialogs::shown().last().start, out);
}

// Layout holds at the first start, at the smallest size and after growing again, and a dialog
// opened at the screen's corner lands fully on the screen.
TEST_F(MainWindowTest, WindowsKeepTheirSizeAndPlaceOnTheScreen)
{
    const int a = addFolder(QStringLiteral("A"), 1);
    addReport(a, QStringLiteral("GOLDENBERG-MACALLISTER, JON"), QStringLiteral("Eval"));
    KT_Main w;
    w.Load();
    w.show();
    QCoreApplication::processEvents();

    // At the first start the list's columns show their cells.
    w.SelectFolder(FolderKey(a));
    QTreeWidgetItem* row = w.Reports()->topLevelItem(0);
    ASSERT_NE(row, nullptr);
    const QFontMetrics fm(w.Reports()->font());
    // Each of the six columns is at least as wide as its text in the one row, measured in the
    // list's font.
    for (int n = 0; n < 6; ++n)
        EXPECT_GE(w.Reports()->columnWidth(n), fm.horizontalAdvance(row->text(n))) << n;
    // The database path stands after the "Folders" heading.
    auto* heading = w.findChild<QLabel*>(QStringLiteral("FolderLabel"));
    auto* dbPath = w.findChild<QLabel*>(QStringLiteral("DBPath"));
    EXPECT_GT(dbPath->x(), heading->geometry().right());

    // Made as small as it goes: the buttons stay clear of the list and of each other.
    w.resize(200, 150);
    QCoreApplication::processEvents();
    EXPECT_GT(w.width(), 200);
    auto* label = w.findChild<QLabel*>(QStringLiteral("ReportsLabel"));
    auto* buttons = w.findChild<QFrame*>(QStringLiteral("ButtonFrame"));
    EXPECT_GT(buttons->y(), label->geometry().bottom());
    for (const QString& name : {QStringLiteral("ValidateFolder"), QStringLiteral("ExportReport")}) {
        QPushButton* b = w.Button(name);
        EXPECT_GE(b->width(), QFontMetrics(b->font()).horizontalAdvance(b->text())) << name.toStdString();
    }
    // The tree keeps room for a few folders, also after the window grows again.
    EXPECT_GE(w.Folders()->height(), ui::TwipsToPixelsY(790));
    w.resize(700, 700);
    QCoreApplication::processEvents();
    EXPECT_GE(w.Folders()->height(), ui::TwipsToPixelsY(790));

    // The folder template over a small window at the screen's corner opens on the screen.
    w.move(0, 0);
    QCoreApplication::processEvents();
    w.SelectFolder(FolderKey(a));
    w.CreateFolderCommand();
    KT_FolderTemplate* t = KT_FolderTemplate::Current();
    ASSERT_NE(t, nullptr);
    const QRect screen = ui::AvailableScreenArea(t);
    EXPECT_GE(t->frameGeometry().left(), screen.left());
    EXPECT_GE(t->frameGeometry().top(), screen.top());
    t->close();
    QCoreApplication::processEvents();
}

// Worked placements on an 800 by 600 screen. KeepOnScreen shifts a rectangle inside: 700+300
// overruns 800 by 200, giving x 500, and 500+200 overruns 600, giving y 400. BesideOpener tries
// right of the opener with an 8-pixel gap (300+8 = 308), then left (500−8−200 = 292), then below
// (200+8 = 208).
TEST(WindowPlacement, OnTheScreenBesideTheOpenerClearOfARow)
{
    const QRect screen(0, 0, 800, 600);
    EXPECT_EQ(ui::KeepOnScreen(QRect(-50, -20, 300, 200), screen), QRect(0, 0, 300, 200));
    EXPECT_EQ(ui::KeepOnScreen(QRect(700, 500, 300, 200), screen), QRect(500, 400, 300, 200));
    EXPECT_EQ(ui::KeepOnScreen(QRect(10, 10, 900, 200), screen).topLeft(), QPoint(0, 10)) << "too wide: left edge shows";
    EXPECT_EQ(ui::BesideOpener(QRect(0, 0, 300, 200), QSize(200, 100), screen), QPoint(308, 0));
    EXPECT_EQ(ui::BesideOpener(QRect(500, 50, 300, 200), QSize(200, 100), screen), QPoint(292, 50));
    EXPECT_EQ(ui::BesideOpener(QRect(0, 0, 700, 200), QSize(300, 300), screen), QPoint(0, 208)) << "below";
    // Right (427+640), left and below (402+520 > 600) all overflow, so x becomes 800−640 = 160.
    EXPECT_EQ(ui::BesideOpener(QRect(0, 0, 419, 394), QSize(640, 520), screen), QPoint(160, 0))
        << "no room anywhere: as far right as the screen allows";
    // ClearOf moves the window off the row: below it at 150+20+8 = 178, or, when that overruns the
    // screen bottom, above it at 550−8−100 = 442; a window not overlapping the row stays put.
    EXPECT_EQ(ui::ClearOf(QRect(100, 100, 200, 100), QRect(0, 150, 800, 20), screen), QPoint(100, 178));
    EXPECT_EQ(ui::ClearOf(QRect(100, 500, 200, 100), QRect(0, 550, 800, 20), screen), QPoint(100, 442));
    EXPECT_EQ(ui::ClearOf(QRect(100, 100, 200, 100), QRect(0, 400, 800, 20), screen), QPoint(100, 100));
}

// What other windows see of the main window through MainWindowContext: the selected
// folder's path, folders found by key as the tree changes, report rows found by ReportID.
TEST_F(MainWindowTest, TheContextFollowsTheTreeAndTheList)
{
    const int ward = addFolder(QStringLiteral("Wardroom"), 1);
    const int heads = addFolder(QStringLiteral("Department Heads"), ward);
    const int deck = addFolder(QStringLiteral("Deck"), 1);
    const int r = addReport(heads, QStringLiteral("ABLE, B"), QStringLiteral("Eval"));
    addReport(heads, QStringLiteral("ZED, A"), QStringLiteral("Eval"));
    KT_Main w;
    w.Load();
    // The window is used through the MainWindowContext interface, as other windows use it.
    MainWindowContext& main = w;
    EXPECT_EQ(main.SelectedFolderPath(), QStringLiteral("Root"));

    // Selecting a folder inside a collapsed one expands its ancestors first.
    ui::FindNode(w.Folders(), FolderKey(ward))->setExpanded(false);
    main.SelectFolder(FolderKey(heads));
    EXPECT_TRUE(ui::FindNode(w.Folders(), FolderKey(ward))->isExpanded());
    EXPECT_EQ(main.SelectedFolderKey(), FolderKey(heads));
    // The path joins node texts from the root down with backslashes.
    EXPECT_EQ(main.SelectedFolderPath(), QStringLiteral("Root\\Wardroom\\Department Heads"));
    // Any folder's path by its key, also one another user made since the tree was read.
    EXPECT_EQ(main.FolderPath(FolderKey(deck)), QStringLiteral("Root\\Deck"));
    const int bosun = addFolder(QStringLiteral("Bosun"), deck);
    // Bosun was added after Load, so it has no node, yet FolderPath finds it through the database.
    EXPECT_FALSE(main.FolderShown(FolderKey(bosun)));
    EXPECT_EQ(main.FolderPath(FolderKey(bosun)), QStringLiteral("Root\\Deck\\Bosun"));
    // No folder has id bosun + 1, giving an empty path.
    EXPECT_EQ(main.FolderPath(FolderKey(bosun + 1)), QString());

    // Rows are found by ReportID whatever the list's order.
    w.ReportsColumnClick(1);
    ASSERT_TRUE(main.SelectReport(r));
    EXPECT_EQ(main.SelectedReportIds(), QList<int>{r});
    EXPECT_TRUE(main.ReportRowRect(r).isValid());
    EXPECT_FALSE(main.SelectReport(r + 100));
    // A failed SelectReport leaves no row selected rather than keeping the earlier one.
    EXPECT_TRUE(main.SelectedReportIds().isEmpty());
    EXPECT_FALSE(main.ReportRowRect(r + 100).isValid());

    // Nodes moved keep being found; deleted ones and their subtrees are gone.
    main.SelectFolder(FolderKey(ward));
    // Moving Wardroom under Deck carries Department Heads with it, and both stay findable by key.
    w.DropFolderOn(ui::FindNode(w.Folders(), FolderKey(deck)));
    EXPECT_TRUE(main.FolderShown(FolderKey(heads)));
    main.SelectFolder(FolderKey(heads));
    EXPECT_EQ(main.SelectedFolderPath(), QStringLiteral("Root\\Deck\\Wardroom\\Department Heads"));
    main.SelectFolder(FolderKey(ward));
    ui::Dialogs::setNextAnswer(ui::AnswerOK);
    // Deleting Wardroom takes its subtree with it, while Deck, its new parent, remains.
    w.DeleteFolderCommand();
    EXPECT_FALSE(main.FolderShown(FolderKey(ward)));
    EXPECT_FALSE(main.FolderShown(FolderKey(heads)));
    EXPECT_TRUE(main.FolderShown(FolderKey(deck)));
}

// After Delete Folder the program selects the root itself, and the commands that need rows in the
// folder must follow the root's own reports.
TEST_F(MainWindowTest, CommandsFollowTheFolderTheProgramSelectsAfterDeleteFolder)
{
    // The folder's commands with rows to act on; the deletion leaves the root selected.
    const QStringList withRows{"PrintFolder", "PrintSummary", "ValidateFolder", "PrintFolderMenu",
                               "PrintSummaryMenu", "ValidateFolderMenu"};
    struct Case {
        const char* what;
        bool rootHasReports;
        bool byKey;   // the Delete key in the tree, else the Delete Folder button
    };
    // Each case gets a fresh fixture because the deletion changes the database.
    const Case cases[] = {
        {"button, empty root", false, false},
        {"Delete key, empty root", false, true},
        {"button, root with a report", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Tearing down and setting up again resets the database and settings for each case.
        TearDown();
        SetUp();
        const int a = addFolder(QStringLiteral("A"), 1);
        addReport(a, QStringLiteral("X"), QStringLiteral("Eval"));
        if (c.rootHasReports)
            addReport(1, QStringLiteral("R"), QStringLiteral("Eval"));
        KT_Main w;
        w.Load();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTreeWidgetItem* node = ui::FindNode(w.Folders(), FolderKey(a));
        // A real click makes A current as a user would, rather than selecting it in code.
        QTest::mouseClick(w.Folders()->viewport(), Qt::LeftButton, {}, w.Folders()->visualItemRect(node).center());
        ASSERT_TRUE(w.Button(QStringLiteral("PrintFolder"))->isEnabled());

        ui::Dialogs::setNextAnswer(ui::AnswerOK);
        if (c.byKey)
            user::Key(Qt::Key_Delete);
        else
            QTest::mouseClick(w.Button(QStringLiteral("DeleteFolder")), Qt::LeftButton);
        ASSERT_FALSE(ui::NodeExists(w.Folders(), FolderKey(a)));
        // The root is current after the deletion, whichever way it was started.
        ASSERT_EQ(w.SelectedFolderKey(), QStringLiteral("a 1"));
        for (const QString& name : withRows) {
            SCOPED_TRACE(name.toStdString());
            const bool on = name.endsWith(QLatin1String("Menu")) ? w.MenuAction(name)->isEnabled()
                                                                  : w.Button(name)->isEnabled();
            // On only when the root has a report to print or validate.
            EXPECT_EQ(on, c.rootHasReports);
        }
    }
}

namespace {

// A report drag as the user makes it: the press on a row and a move with the button held
// (the platform's drag then runs on its own), drag events over a folder of the tree with
// the keys held at each, and the drop there.
class ReportDragTest : public MainWindowTest {
protected:
    // Sends a single drag event carrying the program's report-drag format to the tree's viewport
    // at the node's centre, then runs pending events so the window handles it before the next
    // step.
    static void dragEvent(KT_Main& w, QTreeWidgetItem* node, Qt::KeyboardModifiers held, QEvent::Type type)
    {
        QMimeData mime;
        mime.setData(QLatin1String(DragMimeType), QByteArrayLiteral("Reports"));
        const QPointF at = w.Folders()->visualItemRect(node).center();
        if (type == QEvent::Drop) {
            // A drop offers both actions; the window, not the proposed action, decides copy or
            // move from the keys held.
            QDropEvent drop(at, Qt::MoveAction | Qt::CopyAction, &mime, Qt::LeftButton, held);
            QApplication::sendEvent(w.Folders()->viewport(), &drop);
        } else {
            // Enter and move events are both built as the move-event type with the wanted event
            // type, differing only in that type.
            QDragMoveEvent over(at.toPoint(), Qt::MoveAction | Qt::CopyAction, &mime, Qt::LeftButton, held, type);
            QApplication::sendEvent(w.Folders()->viewport(), &over);
        }
        QApplication::processEvents();
    }

    // Presses on the first row and moves past the drag distance with the left button held, so the
    // list begins its drag.
    static void startDrag(KT_Main& w, Qt::KeyboardModifiers held)
    {
        QWidget* list = w.Reports()->viewport();
        const QPoint row = w.Reports()->visualItemRect(w.Reports()->topLevelItem(0)).center();
        QTest::mousePress(list, Qt::LeftButton, held, row);
        // Five pixels beyond the drag distance makes sure the move counts as a drag.
        const QPoint away = row + QPoint(0, QApplication::startDragDistance() + 5);
        QMouseEvent move(QEvent::MouseMove, away, list->mapToGlobal(away), Qt::NoButton, Qt::LeftButton, held);
        QApplication::sendEvent(list, &move);
        QApplication::processEvents();
    }
};

} // namespace

// Copy or move is decided by the keys at the drop as they changed during the drag: Ctrl alone
// copies, Ctrl with Shift moves, and any other key pressed during a copy turns it into a move.
TEST_F(ReportDragTest, TheKeysHeldAndPressedDecideCopyOrMove)
{
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    struct Case {
        const char* what;
        Qt::KeyboardModifiers atStart;
        QList<Qt::KeyboardModifiers> overTheTree;   // the keys held at each drag event, the last at the drop
        Qt::Key pressedMidway;                      // a key pressed after the first drag event, or 0
        bool copies;
    };
    const Case cases[] = {
        {"no key: a move", none, {none, none}, Qt::Key(0), false},
        {"Ctrl held: a copy", ctrl, {ctrl, ctrl}, Qt::Key(0), true},
        {"Ctrl and Shift held: a move", ctrlShift, {ctrlShift, ctrlShift}, Qt::Key(0), false},
        {"Ctrl pressed during a move: a copy", none, {none, ctrl}, Qt::Key(0), true},
        {"Ctrl released during a copy: a move", ctrl, {ctrl, none}, Qt::Key(0), false},
        {"Shift pressed during a copy: a move", ctrl, {ctrl, ctrlShift}, Qt::Key(0), false},
        {"another key pressed during a copy: a move", ctrl, {ctrl, ctrl}, Qt::Key_A, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const int src = addFolder(QStringLiteral("Source"), 1);
        const int dst = addFolder(QStringLiteral("Target"), 1);
        const int r = addReport(src, QStringLiteral("A"), QStringLiteral("Eval"));
        KT_Main w;
        w.Load();
        w.resize(640, 520);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTreeWidgetItem* source = ui::FindNode(w.Folders(), FolderKey(src));
        QTreeWidgetItem* target = ui::FindNode(w.Folders(), FolderKey(dst));
        kt::test::user::Click(w.Folders()->viewport(), w.Folders()->visualItemRect(source).center());
        ASSERT_EQ(w.Reports()->topLevelItemCount(), 1);

        // The drag enters with the first entry's keys and drops with the last entry's keys.
        startDrag(w, c.atStart);
        dragEvent(w, target, c.overTheTree.first(), QEvent::DragEnter);
        for (int i = 0; i < c.overTheTree.size(); ++i) {
            dragEvent(w, target, c.overTheTree[i], QEvent::DragMove);
            if (i == 0 && c.pressedMidway)
                kt::test::user::Key(c.pressedMidway, c.overTheTree[i]);
        }
        dragEvent(w, target, c.overTheTree.last(), QEvent::Drop);

        // Target gains one report either way; on a copy the original stays in Source with its id,
        // and a new row reaches Target.
        EXPECT_EQ(reportCount(dst), 1);
        EXPECT_EQ(reportCount(src), c.copies ? 1 : 0);
        EXPECT_EQ(parentOf(r), FolderKey(c.copies ? src : dst));
        // Each drop ends the drag, copy or move.
        EXPECT_EQ(w.DragMode(), DragState::None);
    }
}

// The report drag's icon is its pointer, for whatever the control under the pointer
// accepts: a picture beside the pointer would keep the icon of the drag's start after a
// key turned a move into a copy or back.
TEST_F(ReportDragTest, TheIconOfTheDragsStartIsItsPointerWithNoPictureBesideIt)
{
    // Loads the icon resources so ProgramPixmap can find the drag icons.
    kt::test::InstallResources(QStringLiteral("ICONS"));
    const int src = addFolder(QStringLiteral("Source"), 1);
    addReport(src, QStringLiteral("A"), QStringLiteral("Eval"));
    struct Case {
        const char* what;
        Qt::KeyboardModifiers held;
        const char* icon;
    };
    const Case cases[] = {
        {"no key: a move", Qt::NoModifier, "MoveRep.ico"},
        {"Ctrl: a copy", Qt::ControlModifier, "CopyRep.ico"},
        {"Ctrl and Shift: a move", Qt::ControlModifier | Qt::ShiftModifier, "MoveRep.ico"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KT_Main w;
        w.Load();
        w.resize(640, 520);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTreeWidgetItem* source = ui::FindNode(w.Folders(), FolderKey(src));
        kt::test::user::Click(w.Folders()->viewport(), w.Folders()->visualItemRect(source).center());
        ASSERT_EQ(w.Reports()->topLevelItemCount(), 1);

        // The drag here ends as it starts; its object stays until the events are next run.
        QWidget* list = w.Reports()->viewport();
        const QPoint row = w.Reports()->visualItemRect(w.Reports()->topLevelItem(0)).center();
        QTest::mousePress(list, Qt::LeftButton, c.held, row);
        const QPoint away = row + QPoint(0, QApplication::startDragDistance() + 5);
        QMouseEvent move(QEvent::MouseMove, away, list->mapToGlobal(away), Qt::NoButton, Qt::LeftButton, c.held);
        QApplication::sendEvent(list, &move);
        // The drag object is a child of the list, reachable until the events run again.
        auto* drag = w.Reports()->findChild<QDrag*>();
        ASSERT_NE(drag, nullptr);

        EXPECT_TRUE(drag->pixmap().isNull());
        const QImage icon = ui::ProgramPixmap(QLatin1String(c.icon)).toImage();
        ASSERT_FALSE(icon.isNull());
        // The same cursor is set for every action, so changing keys cannot show a different icon
        // mid-drag.
        for (Qt::DropAction action : {Qt::MoveAction, Qt::CopyAction, Qt::LinkAction, Qt::IgnoreAction}) {
            SCOPED_TRACE(int(action));
            EXPECT_EQ(drag->dragCursor(action).toImage(), icon);
        }
        QTest::mouseRelease(list, Qt::LeftButton, c.held, away);
        // Running events after the release lets the drag object be deleted before the next case.
        QApplication::processEvents();
    }
}

// Edit Folder on a folder another user has deleted: the tree selects a neighbour, whose
// reports are then listed and whose commands are on.
TEST_F(MainWindowTest, AfterEditFolderFindsItsFolderDeletedTheFolderSelectedInsteadIsListed)
{
    // A has one Eval and one Fit Rep; B has none, so which folder the tree picks decides the
    // expected rows.
    const int a = addFolder(QStringLiteral("A"), 1);
    const int b = addFolder(QStringLiteral("B"), 1);
    addReport(a, QStringLiteral("ABLE, X"), QStringLiteral("Eval"));
    addReport(a, QStringLiteral("BAKER, Y"), QStringLiteral("FitRep"));
    KT_Main w;
    w.Load();
    w.resize(640, 520);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTreeWidgetItem* node = ui::FindNode(w.Folders(), FolderKey(b));
    kt::test::user::Click(w.Folders()->viewport(), w.Folders()->visualItemRect(node).center());
    ASSERT_EQ(w.SelectedFolderKey(), FolderKey(b));
    ASSERT_EQ(w.Reports()->topLevelItemCount(), 0);
    {
        Database other = Database::open(path);
        other.execute(QStringLiteral("DELETE FROM Folders WHERE FolderID = ?"), {b});
    }

    // The keyboard route through the menu bar to the folder edit command.
    kt::test::user::Menu(Qt::Key_E, {Qt::Key_F});
    QApplication::processEvents();
    ASSERT_FALSE(ui::Dialogs::shown().isEmpty());
    EXPECT_EQ(ui::Dialogs::shown().last().text, QStringLiteral("That folder has been deleted by another user."));
    // The deleted folder's node is removed once the edit finds its row gone.
    EXPECT_FALSE(ui::NodeExists(w.Folders(), FolderKey(b)));
    ASSERT_TRUE(w.isEnabled());

    // Whichever folder the tree selected in B's place, its reports are listed.
    QTreeWidgetItem* now = w.Folders()->currentItem();
    ASSERT_NE(now, nullptr);
    const QString key = ui::NodeKey(now);
    EXPECT_EQ(w.SelectedFolderKey(), key);
    // Only A has reports; any other neighbour, such as the root, lists none.
    const int expected = key == FolderKey(a) ? 2 : 0;
    EXPECT_EQ(w.Reports()->topLevelItemCount(), expected) << key.toStdString();
    EXPECT_EQ(w.ReportsLabelText(), expected ? QStringLiteral("Reports ( 1 Evals / 1 Fit Reps)") : QStringLiteral("Reports"));
    // These need only a selected folder.
    for (const char* name : {"EditFolder", "DeleteFolder", "AddFolder", "Export"})
        EXPECT_TRUE(w.Button(QString::fromLatin1(name))->isEnabled()) << name;
    // These need the selected folder to have report rows.
    for (const char* name : {"PrintFolder", "ValidateFolder", "PrintSummary"})
        EXPECT_EQ(w.Button(QString::fromLatin1(name))->isEnabled(), expected > 0) << name;
}
