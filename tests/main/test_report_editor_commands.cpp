// Create FitRep and Edit Report from the main window: the editor opens on the context's
// report, the main window hides while it is open and comes back with the row selected.
#include "MainWindowFixture.h"
#include "UserInput.h"
#include "core/FolderKey.h"
#include "core/db/Database.h"
#include "eval/KT_Eval.h"
#include "fitrep/KT_FitRep.h"
#include "main/FolderTree.h"
#include "main/KT_Main.h"
#include "main/ReportEditorCommands.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace kt;
using ui::Dialogs;
namespace user = kt::test::user;

namespace {

// Fixture helpers seed rows into the fixture's database at path, find the editor window that is
// currently shown, and read report fields straight from the database, so the tests can check what
// the editors actually wrote rather than what the screen shows.
class ReportEditorCommandsTest : public kt::test::MainWindowFixture {
protected:
    // Adds a folder whose Parent is 1 and returns what AddRow gives back, which the tests then use
    // as the folder's id.
    int addFolder(const QString& name)
    {
        return kt::test::AddRow(path, QStringLiteral("Folders"), {{"FolderName", name}, {"Parent", 1}});
    }
    // Parent is stored as the folder's FolderKey, not its bare id, because that is the form
    // stored(id, "Parent") is compared against. Duties and CommentsPitch are filled with fixed
    // values so the row has them set.
    int addReport(int folder, const QString& name, const QString& rate, const QString& kind)
    {
        return kt::test::AddRow(path, QStringLiteral("Reports"),
                                {{"Parent", FolderKey(folder)}, {"Name", name}, {"Rate", rate}, {"ReportType", kind},
                                 {"Duties", QString(21, ' ')}, {"CommentsPitch", "10 POINT"}});
    }
    // Returns the first visible top-level widget of type Editor. It defaults to KT_FitRep, so a
    // bare editor() finds only a fitness report editor and returns nullptr while an evaluation
    // editor is open. A closed editor that still exists but is hidden also gives nullptr.
    template <class Editor = KT_FitRep>
    static Editor* editor()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<Editor*>(w); e && e->isVisible())
                return e;
        return nullptr;
    }
    // Reads the text of the control named box in e, taken as a QLineEdit.
    static QString nameShown(editor::ui::ReportEditor* e, const char* box)
    {
        return qobject_cast<QLineEdit*>(e->Control(QString::fromLatin1(box)))->text();
    }
    // Opens the database afresh on each call and reads one field of the report with ReportID id
    // from a snapshot recordset, so the value is what was stored and not what an editor shows.
    QVariant stored(int id, const char* field) const
    {
        db::Recordset rs = db::Database::open(path).openRecordset(
            QStringLiteral("SELECT * FROM Reports WHERE ReportID = ?"), {id}, db::RecordsetType::Snapshot);
        return rs.value(QString::fromLatin1(field));
    }
};

} // namespace

TEST_F(ReportEditorCommandsTest, CreateFitRepOpensANewReportAndTheMainWindowComesBack)
{
    const int folder = addFolder(QStringLiteral("Wardroom"));
    // The main window is loaded and shown before a folder is selected, because the folder has to
    // be in the loaded tree.
    KT_Main w;
    w.Load();
    w.show();
    w.SelectFolder(FolderKey(folder));
    // InitButtons runs after the folder is selected, so AddFitRep's enabled state reflects that
    // selection.
    w.InitButtons();
    ASSERT_TRUE(w.Button(QStringLiteral("AddFitRep"))->isEnabled());
    w.Button(QStringLiteral("AddFitRep"))->click();
    KT_FitRep* e = editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(w.ReportType(), QStringLiteral("Add FitRep"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.isEnabled());
    qobject_cast<QLineEdit*>(e->Control(QStringLiteral("FitRep_1_Name")))->setText(QStringLiteral("DOE, JANE"));
    // While the editor is open, the main window holds the id of the report being created; it is
    // read here to look the row up after closing.
    const int id = w.RecordID().toInt();
    // Answers Yes to the question asked on closing, so closing saves the typed name.
    Dialogs::setNextAnswer(ui::AnswerYes);
    e->close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(stored(id, "Name").toString(), QStringLiteral("DOE, JANE"));
    EXPECT_EQ(stored(id, "Parent").toString(), FolderKey(folder));
    // After closing, the new report is the only one selected in the list.
    EXPECT_EQ(w.SelectedReportIds(), QList<int>{id});
}

TEST_F(ReportEditorCommandsTest, EditReportRepairsAnUnknownKindFirst)
{
    const int folder = addFolder(QStringLiteral("Wardroom"));
    const int id = addReport(folder, QStringLiteral("ROE, RICHARD"), QStringLiteral("???"), QStringLiteral("???"));
    KT_Main w;
    w.Load();
    w.show();
    w.SelectFolder(FolderKey(folder));
    ASSERT_TRUE(w.SelectReport(id));
    w.InitButtons();

    // The next input prompt is scripted as cancelled, so the click ends at the prompt.
    Dialogs::setNextInputCancelled();
    w.Button(QStringLiteral("EditReport"))->click();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(stored(id, "ReportType").toString(), QStringLiteral("???"));

    // The leading and trailing spaces and the lower case show the normalising: the stored rate is
    // "CDR".
    Dialogs::setNextInput(QStringLiteral(" cdr "));
    w.Button(QStringLiteral("EditReport"))->click();
    KT_FitRep* e = editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(w.ReportType(), QStringLiteral("Edit FitRep"));
    EXPECT_EQ(w.RecordID(), QString::number(id));
    EXPECT_EQ(stored(id, "Rate").toString(), QStringLiteral("CDR"));
    EXPECT_EQ(stored(id, "ReportType").toString(), QStringLiteral("FitRep"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(e->Control(QStringLiteral("FitRep_1_Name")))->text(),
              QStringLiteral("ROE, RICHARD"));
    // Answers No when closing, so nothing more is saved.
    Dialogs::setNextAnswer(ui::AnswerNo);
    e->close();
    EXPECT_TRUE(w.isVisible());
}

TEST_F(ReportEditorCommandsTest, EditReportProposesTheListedRateAndRefusesOneTooLongToStore)
{
    const int folder = addFolder(QStringLiteral("Wardroom"));
    KT_Main w;
    w.Load();
    w.show();
    struct Row { QVariant rate; QString proposed; };
    // A null rate and a lower-case rate, each paired with the text the prompt should start with.
    const Row rows[] = {{QVariant(), QStringLiteral("???")}, {QStringLiteral("abc"), QStringLiteral("ABC")}};
    for (const Row& c : rows) {
        SCOPED_TRACE(c.proposed.toStdString());
        // A new report is added on each pass, so every pass starts from an unrepaired row.
        const int id = kt::test::AddRow(path, QStringLiteral("Reports"),
                                        {{"Parent", FolderKey(folder)}, {"Name", "ROE, RICHARD"}, {"Rate", c.rate},
                                         {"ReportType", "???"}});
        w.SelectFolder(FolderKey(folder));
        ASSERT_TRUE(w.SelectReport(id));
        w.InitButtons();
        // Clears the recorded dialogs, so shown() indexes count from this click.
        Dialogs::reset();
        Dialogs::setNextInputCancelled();
        w.Button(QStringLiteral("EditReport"))->click();
        // Exactly one dialog, the rate prompt, whose start value is the proposal.
        ASSERT_EQ(Dialogs::shown().size(), 1);
        EXPECT_EQ(Dialogs::shown()[0].start, c.proposed);

        // A rate with a paygrade but longer than the field: the store refuses it and says
        // so, nothing is stored and no editor opens.
        Dialogs::reset();
        Dialogs::setNextInput(QStringLiteral("abcdmc"));   // cut to five it was an E9 rate
        w.Button(QStringLiteral("EditReport"))->click();
        // Two dialogs this time: the prompt, then the error about the stored field.
        ASSERT_EQ(Dialogs::shown().size(), 2);
        EXPECT_EQ(Dialogs::shown()[1].title, QStringLiteral("Kestrane Error"));
        EXPECT_EQ(Dialogs::shown()[1].style, ui::Critical);
        EXPECT_TRUE(Dialogs::shown()[1].text.contains(QStringLiteral("too small"))) << Dialogs::shown()[1].text.toStdString();
        EXPECT_EQ(editor(), nullptr);
        EXPECT_TRUE(w.isEnabled());
        // Compared through toString, so the null rate of the first row matches an empty string.
        EXPECT_EQ(stored(id, "Rate").toString(), c.rate.toString());
        EXPECT_EQ(stored(id, "ReportType").toString(), QStringLiteral("???"));
    }
}

// Closing an editor lists the folder again with the edited report selected, shows its new cells,
// and puts the focus on the folder tree. One report is renamed through the keyboard; the other has
// its unknown kind repaired through the rate prompt.
TEST_F(ReportEditorCommandsTest, ClosingAnEditorListsTheFolderAgainAndFocusesTheTree)
{
    const int folder = addFolder(QStringLiteral("Wardroom"));
    const int renamed = addReport(folder, QStringLiteral("ROE, RICHARD"), QStringLiteral("LCDR"), QStringLiteral("FitRep"));
    const int repaired = addReport(folder, QStringLiteral("POE, EDGAR"), QStringLiteral("XYZ"), QStringLiteral("???"));
    KT_Main w;
    w.Load();
    w.show();
    w.SelectFolder(FolderKey(folder));
    struct Row { int id; QString input; QStringList cells; };
    // The expected cells are columns 0, 1 and 3 of the current row: rate, name and kind.
    const Row rows[] = {
        {renamed, QString(), {QStringLiteral("LCDR"), QStringLiteral("DOE, JOHN"), QStringLiteral("FitRep")}},
        {repaired, QStringLiteral("cdr"), {QStringLiteral("CDR"), QStringLiteral("POE, EDGAR"), QStringLiteral("FitRep")}},
    };
    for (const Row& c : rows) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(w.SelectReport(c.id));
        w.InitButtons();
        Dialogs::reset();
        // Only the report of unknown kind is prompted, so only that row scripts an input.
        if (!c.input.isEmpty())
            Dialogs::setNextInput(c.input);
        w.Button(QStringLiteral("EditReport"))->click();
        KT_FitRep* e = editor();
        ASSERT_NE(e, nullptr);
        // Makes the editor active and handles pending events, so the keys the user helpers send
        // reach the editor's controls.
        QApplication::setActiveWindow(e);
        QApplication::processEvents();
        if (c.input.isEmpty()) {
            // A new name typed, saved with Ctrl+S.
            auto* name = qobject_cast<QLineEdit*>(e->Control(QStringLiteral("FitRep_1_Name")));
            user::Click(name);
            name->selectAll();
            user::Type(QStringLiteral("DOE, JOHN"));
            user::Tab();
            // Ctrl+S saves the new name before the editor is closed, so answering No on closing
            // keeps it.
            user::Key(Qt::Key_S, Qt::ControlModifier);
        }
        // File > Close by its access keys.
        Dialogs::setNextAnswer(ui::AnswerNo);
        // Alt-style menu access: F opens the File menu and C chooses Close.
        user::Menu(Qt::Key_F, {Qt::Key_C});
        ASSERT_EQ(editor(), nullptr);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.SelectedReportIds(), QList<int>{c.id});
        // mid(0, 2) takes cells 0 and 1, and value(3) appends cell 3, skipping cell 2.
        EXPECT_EQ(w.CurrentReportCells().mid(0, 2) << w.CurrentReportCells().value(3), c.cells);
        // After closing, the keyboard focus is on the folder tree.
        EXPECT_EQ(w.focusWidget(), static_cast<QWidget*>(w.Folders()));
    }
}

// A report of kind Eval opens the evaluation editor and no fitness report editor, with the main
// window hidden until it closes.
TEST_F(ReportEditorCommandsTest, EditReportOnAnEvaluationOpensTheEvaluationEditor)
{
    const int folder = addFolder(QStringLiteral("Wardroom"));
    const int id = addReport(folder, QStringLiteral("POE, EDGAR"), QStringLiteral("BM2"), QStringLiteral("Eval"));
    KT_Main w;
    w.Load();
    w.show();
    w.SelectFolder(FolderKey(folder));
    ASSERT_TRUE(w.SelectReport(id));
    w.InitButtons();
    w.Button(QStringLiteral("EditReport"))->click();
    KT_Eval* e = editor<KT_Eval>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.ReportType(), QStringLiteral("Edit Eval"));
    EXPECT_EQ(nameShown(e, "Eval_1_Name"), QStringLiteral("POE, EDGAR"));
    EXPECT_TRUE(e->findChild<QWidget*>(QStringLiteral("E1_Frame"))->isVisible());
    e->close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isEnabled());
}

// The folder's own Name and PROF fill a new evaluation: the name box shows the folder's name, and
// the PROF value 4 checks Eval_PRO(4).
TEST_F(ReportEditorCommandsTest, CreateEvalOpensANewEvaluationOfTheFolder)
{
    const int folder = addFolder(QStringLiteral("Deck"));
    // Sets the name and PROF on the folder row itself, which the new evaluation is expected to
    // take.
    db::Database::open(path).execute(QStringLiteral("UPDATE Folders SET Name = 'DOE, JANE', PROF = 4 WHERE FolderID = ?"),
                                     {folder});
    KT_Main w;
    w.Load();
    w.show();
    w.SelectFolder(FolderKey(folder));
    w.InitButtons();
    ASSERT_TRUE(w.Button(QStringLiteral("AddEval"))->isEnabled());
    w.Button(QStringLiteral("AddEval"))->click();
    KT_Eval* e = editor<KT_Eval>();
    ASSERT_NE(e, nullptr);
    QApplication::setActiveWindow(e);
    QApplication::processEvents();
    EXPECT_EQ(w.ReportType(), QStringLiteral("Add Eval"));
    EXPECT_EQ(nameShown(e, "Eval_1_Name"), QStringLiteral("DOE, JANE"));
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(e->Control(QStringLiteral("Eval_PRO(4)")))->isChecked());
    // Saves through the editor's save handler; after that, RecordID gives the id of the new row.
    e->Save_Eval_Click();
    const int id = w.RecordID().toInt();
    EXPECT_EQ(stored(id, "ReportType").toString(), QStringLiteral("Eval"));
    EXPECT_EQ(stored(id, "Parent").toString(), FolderKey(folder));
    e->close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.SelectedReportIds(), QList<int>{id});
}

// Each editor can open a report of the other kind: the current editor closes and the other one
// opens on the chosen report, while the main window stays visible and enabled.
TEST_F(ReportEditorCommandsTest, TheEditorsHandReportsOverInBothDirections)
{
    const int folder = addFolder(QStringLiteral("Wardroom"));
    const int fitrep = addReport(folder, QStringLiteral("ROE, RICHARD"), QStringLiteral("LCDR"), QStringLiteral("FitRep"));
    const int eval = addReport(folder, QStringLiteral("POE, EDGAR"), QStringLiteral("BM2"), QStringLiteral("Eval"));
    KT_Main w;
    w.Load();
    w.show();
    w.SelectFolder(FolderKey(folder));
    ASSERT_TRUE(w.SelectReport(fitrep));
    w.InitButtons();
    w.Button(QStringLiteral("EditReport"))->click();
    KT_FitRep* f = editor();
    ASSERT_NE(f, nullptr);

    // The fitness report editor's menu chooses the evaluation: it closes, the main window
    // comes back beside the evaluation editor.
    ASSERT_TRUE(f->OpenReport(eval));
    // Pending events are handled before the checks, since the editor switch is only visible after
    // them.
    QApplication::processEvents();
    EXPECT_EQ(editor(), nullptr);
    KT_Eval* e = editor<KT_Eval>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(w.ReportType(), QStringLiteral("Edit Eval"));
    EXPECT_EQ(w.RecordID(), QString::number(eval));
    EXPECT_EQ(nameShown(e, "Eval_1_Name"), QStringLiteral("POE, EDGAR"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isEnabled());

    // And back again.
    ASSERT_TRUE(e->OpenReport(fitrep));
    QApplication::processEvents();
    EXPECT_EQ(editor<KT_Eval>(), nullptr);
    f = editor();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(w.ReportType(), QStringLiteral("Edit FitRep"));
    EXPECT_EQ(nameShown(f, "FitRep_1_Name"), QStringLiteral("ROE, RICHARD"));
    f->close();
}
