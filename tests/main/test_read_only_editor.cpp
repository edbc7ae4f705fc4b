// A report of a database file the user may read but not write opens in its editor as
// stored; reading it (moving between reports, validating, printing) works, and every
// command that would write it says that it is read-only and writes nothing. Run as a
// user who is not the superuser.
#include "MainWindowFixture.h"
#include "ReadOnlyFile.h"
#include "OtherUser.h"
#include "RecordingPrinter.h"
#include "UserInput.h"

#include "core/FolderKey.h"
#include "core/ui/Dialogs.h"
#include "core/ui/TreeHelpers.h"
#include "editor/ui/ReportEditor.h"
#include "main/FolderTree.h"
#include "main/KT_Main.h"
#include "main/MainPrintCommands.h"
#include "print/ReportJobs.h"
#include "print/ReportRow.h"
#include "validation/ui/KT_Validate.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QTest>

using namespace kt;
namespace user = kt::test::user;

namespace {

// The editors' standard printing, as the program does it, on a recording.
class RecordedPrinting : public editor::ReportPrinting {
public:
    // Collects the printed output, whose text the test searches for the report's name.
    print::RecordingBackend recording;
    // Counts calls to PrintStandard; the print test expects exactly one.
    int jobs = 0;
    // Builds a printable row from the shown record set, sets its ReportType to kind, and prints
    // both modes onto a device that forwards to recording; the PrintPart argument is ignored.
    void PrintStandard(QWidget* window, const db::Recordset& report, const QString& kind,
                       editor::PrintPart) override
    {
        print::ReportRow row = print::ReportRow::FromRecordset(report);
        row.set(QStringLiteral("ReportType"), kind);
        ++jobs;
        // The device factory ignores the QPrinter and returns a PrintDevice over a
        // ForwardingBackend onto recording.
        RunPrintCommand(window, printer_,
                        [this](QPrinter&) {
                            return std::make_unique<print::PrintDevice>(
                                std::make_unique<kt::test::ForwardingBackend>(recording));
                        },
                        [&](print::PrintDevice& device, print::PrintJobHooks& hooks) {
                            print::PrintReportInMode(device, hooks, row, print::PrintMode::Both, true);
                        });
    }
    // Setup and alternate printing do nothing in this test.
    void PrintSetup(QWidget*) override {}
    void PrintAlternate(QWidget*, const db::Recordset&, const QString&, const QString&) override {}

private:
    // The printer handed to RunPrintCommand; the factory above never uses it.
    QPrinter printer_;
};

class ReadOnlyEditorTest : public kt::test::MainWindowFixture {
protected:
    // Ids of the rows that addReports adds; they stay 0 until it runs.
    int folder = 0;
    int fitRep = 0;
    int eval = 0;
    int other = 0;

    // A folder with Auto Summary on whose stored counts are out of date: a recount would
    // write every report of it.
    void addReports()
    {
        folder = kt::test::AddRow(path, QStringLiteral("Folders"),
                                  {{"FolderName", "Wardroom"}, {"Parent", 1}, {"AutoSummary", true}});
        // Every report gets Rate LT, a Duties value of 21 spaces and CommentsPitch set; only the
        // name, the kind and PromotionRecom differ.
        const auto add = [&](const char* name, const char* kind, int recom) {
            return kt::test::AddRow(path, QStringLiteral("Reports"),
                                    {{"Parent", FolderKey(folder)}, {"Name", name}, {"Rate", "LT"},
                                     {"ReportType", kind}, {"PromotionRecom", recom},
                                     {"Duties", QString(21, ' ')}, {"CommentsPitch", "10 POINT"}});
        };
        // One FitRep and two Evals, so the two cases of the first test cover both kinds, and other
        // is the report the second test moves to.
        fitRep = add("ABLE, ANN", "FitRep", 3);
        eval = add("BAKER, BEN", "Eval", 2);
        other = add("CHARLIE, CAL", "Eval", 4);
    }

    // A fatal ASSERT here ends only this helper; the test goes on, already marked failed.
    void makeReadOnly()
    {
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        ASSERT_FALSE(QFileInfo(path).isWritable());
    }

    QStringList state() const { return kt::test::FileState(path); }

    static QString lastMessage() { return kt::test::LastMessage(); }

    // The texts of the dialogs shown since the last reset, in the order shown.
    static QStringList messages()
    {
        QStringList texts;
        for (const ui::ShownDialog& d : ui::Dialogs::shown())
            texts << d.text;
        return texts;
    }

    // The first visible ReportEditor among the top-level widgets, or null when none is open.
    static editor::ui::ReportEditor* shownEditor()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<editor::ui::ReportEditor*>(w); e && e->isVisible())
                return e;
        return nullptr;
    }

    static KT_Validate* validateWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<KT_Validate*>(w); v && v->isVisible())
                return v;
        return nullptr;
    }

    // Opens the database, shows the window and selects the folder, expecting its three reports in
    // the list.
    void start(KT_Main& w)
    {
        w.Load();
        w.resize(640, 520);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        ASSERT_EQ(w.DBPath(), path) << lastMessage().toStdString();
        QTreeWidgetItem* node = ui::FindNode(w.Folders(), FolderKey(folder));
        ASSERT_NE(node, nullptr);
        user::Click(w.Folders()->viewport(), w.Folders()->visualItemRect(node).center());
        ASSERT_EQ(w.Reports()->topLevelItemCount(), 3);
    }

    // Opens the report by a click on its row and Edit Report, or by a double-click on it.
    static editor::ui::ReportEditor* open(KT_Main& w, int id, bool byMenu)
    {
        // SelectReport must find the report and leave exactly one row selected before the row can
        // be clicked.
        if (!w.SelectReport(id) || w.Reports()->selectedItems().size() != 1) {
            ADD_FAILURE() << "no row of report " << id;
            return nullptr;
        }
        // The centre of the selected row, used both for a click before Edit Report and for a
        // double-click.
        const QPoint at = w.Reports()->visualItemRect(w.Reports()->selectedItems().first()).center();
        if (byMenu) {
            user::Click(w.Reports()->viewport(), at);
            user::Menu(Qt::Key_E, {Qt::Key_R});
        } else {
            user::DoubleClick(w.Reports()->viewport(), at);
        }
        editor::ui::ReportEditor* e = shownEditor();
        if (e && !QTest::qWaitForWindowActive(e))
            ADD_FAILURE() << "the editor is not active";
        return e;
    }

    static QString name(editor::ui::ReportEditor* e)
    {
        // The name field's object name is the editor's objectName with its first three characters
        // dropped and "_1_Name" added; an objectName of "xyzAbc" would give "Abc_1_Name".
        return qobject_cast<QLineEdit*>(e->Control(e->objectName().mid(3) + QStringLiteral("_1_Name")))->text();
    }
};

} // namespace

// Each report is opened in a fresh main window, so every case starts with an empty dialog record
// and the same window state.
TEST_F(ReadOnlyEditorTest, AReportOpensAsStoredAndEveryCommandThatWouldWriteItSaysItIsReadOnly)
{
    if (kt::test::RanAsOtherUser())
        return;
    addReports();
    makeReadOnly();
    const QStringList before = state();
    struct Case {
        const char* what;
        int id;
        bool byMenu;
        QString name;
    };
    const Case cases[] = {
        {"a fitness report, by Edit Report", fitRep, true, QStringLiteral("ABLE, ANN")},
        {"an evaluation, by a double-click", eval, false, QStringLiteral("BAKER, BEN")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Dialogs::reset();
        KT_Main w;
        start(w);
        editor::ui::ReportEditor* e = open(w, c.id, c.byMenu);
        ASSERT_NE(e, nullptr) << lastMessage().toStdString();
        // Opening a report of a read-only file raises no dialog.
        EXPECT_TRUE(messages().isEmpty()) << "opening says nothing: " << lastMessage().toStdString();
        EXPECT_EQ(name(e), c.name);
        EXPECT_EQ(state(), before);

        // The user's change stays through every command that would store it.
        user::Key(Qt::Key_End);
        user::Type(QStringLiteral(" Q"));
        const QString typed = c.name + QStringLiteral(" Q");
        ASSERT_EQ(name(e), typed);
        struct Command {
            const char* what;
            std::function<void()> run;
        };
        // Each command would store the changed report; each must raise a read-only message and
        // keep the editor, the typed name and the report shown.
        const Command commands[] = {
            {"Save, by Ctrl+S", [] { user::Key(Qt::Key_S, Qt::ControlModifier); }},
            {"Save and New, from the File menu", [] { user::Menu(Qt::Key_F, {Qt::Key_A}); }},
            {"New, from the File menu", [] { user::Menu(Qt::Key_F, {Qt::Key_N}); }},
            {"Auto Summary, from the Tools menu", [] { user::Menu(Qt::Key_T, {Qt::Key_A}); }},
            {"Yes to \"Save report?\" at Close", [] {
                 // Yes to the close prompt asks for a save, which the read-only file must refuse,
                 // leaving the editor open.
                 ui::Dialogs::setNextAnswer(ui::AnswerYes);
                 user::Menu(Qt::Key_F, {Qt::Key_C});
             }},
        };
        for (const Command& command : commands) {
            SCOPED_TRACE(command.what);
            const int shownBefore = int(ui::Dialogs::shown().size());
            command.run();
            QApplication::processEvents();
            ASSERT_GT(ui::Dialogs::shown().size(), shownBefore) << "nothing was said";
            EXPECT_TRUE(lastMessage().contains(QStringLiteral("read-only"))) << lastMessage().toStdString();
            ASSERT_EQ(shownEditor(), e) << "the editor closed";
            EXPECT_EQ(name(e), typed);
            // RecordID still names the same report, so Save and New or New did not move to another
            // record.
            EXPECT_EQ(w.RecordID(), QString::number(c.id));
            // Auto Summary stays checked, which shows its command did not recount and turn it off.
            EXPECT_TRUE(e->Action(QStringLiteral("AutoSummary"))->isChecked());
            EXPECT_EQ(state(), before) << "the file or what lies beside it changed";
            // The message may have taken activation from the editor, so it is made active again
            // before the next command sends its keys.
            e->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(e));
        }

        // No drops the change and closes.
        ui::Dialogs::reset();
        ui::Dialogs::setNextAnswer(ui::AnswerNo);
        user::Menu(Qt::Key_F, {Qt::Key_C});
        QApplication::processEvents();
        // Only the close prompt is shown; answering No attempts no save, so no read-only message
        // follows.
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Save report?")});
        EXPECT_EQ(shownEditor(), nullptr);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.isEnabled());
        EXPECT_EQ(state(), before);
    }
}

// Moving to another report, validating it and printing it only read the database, so each works
// and the file stays unchanged.
TEST_F(ReadOnlyEditorTest, AReportCanBeMovedFromValidatedAndPrintedInItsEditor)
{
    if (kt::test::RanAsOtherUser())
        return;
    addReports();
    makeReadOnly();
    const QStringList before = state();
    KT_Main w;
    start(w);
    RecordedPrinting printing;
    // Every editor prints through this recording until it is reset to nullptr at the end, before
    // printing goes out of scope.
    editor::ui::ReportEditor::SetPrinting(&printing);
    editor::ui::ReportEditor* e = open(w, eval, false);
    ASSERT_NE(e, nullptr) << lastMessage().toStdString();

    // The report menu lists the folder's reports: the other evaluation is shown as stored.
    user::Menu(Qt::Key_F, {Qt::Key_O});
    // Presses Down at most four times until CHARLIE's entry is active; if it is never reached,
    // Return picks whatever entry is active then.
    for (int i = 0; i < 4; ++i) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        if (menu->activeAction() && menu->activeAction()->text().contains(QLatin1String("CHARLIE")))
            break;
        QTest::keyClick(menu, Qt::Key_Down);
    }
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(shownEditor(), e);
    EXPECT_EQ(w.RecordID(), QString::number(other)) << lastMessage().toStdString();
    EXPECT_EQ(name(e), QStringLiteral("CHARLIE, CAL"));
    EXPECT_TRUE(messages().isEmpty()) << lastMessage().toStdString();
    EXPECT_EQ(state(), before);

    // Validate Report reads the report shown.
    e->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(e));
    // F9 opens Validate Report for the report shown, and Return in that window starts the check.
    user::Key(Qt::Key_F9);
    KT_Validate* v = validateWindow();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(v));
    user::Key(Qt::Key_Return);
    // Waits up to 5000 ms for the log to name the report being shown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return v->Log().PlainText().contains(QStringLiteral("CHARLIE")); }, 5000))
        << v->Log().PlainText().toStdString();
    user::Key(Qt::Key_Escape);
    EXPECT_EQ(validateWindow(), nullptr);

    // Print prints it.
    e->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(e));
    // File, then P, prints through the recording, so one job containing the shown name is
    // expected.
    user::Menu(Qt::Key_F, {Qt::Key_P});
    QApplication::processEvents();
    EXPECT_EQ(printing.jobs, 1);
    EXPECT_TRUE(printing.recording.text().contains(QStringLiteral("CHARLIE"))) << printing.recording.text().toStdString();

    // Answers No in case closing asks whether to save, so closing writes nothing.
    ui::Dialogs::setNextAnswer(ui::AnswerNo);
    e->close();
    QApplication::processEvents();
    EXPECT_EQ(shownEditor(), nullptr);
    editor::ui::ReportEditor::SetPrinting(nullptr);
    EXPECT_EQ(state(), before);
}
