// The folder template window with a real database and main window: creating a folder from
// its parent's template, editing and saving, cancelling, the block entry rules, the field
// limits, the tree after Save and the summary recount.
#include "MainWindowFixture.h"
#include "MaskedClicks.h"
#include "UserInput.h"

#include "core/FolderKey.h"
#include "core/ReportDate.h"
#include "core/Schema.h"
#include "core/Settings.h"
#include "core/db/Database.h"
#include "core/ui/BoundWidgets.h"
#include "core/ui/Dialogs.h"
#include "core/ui/TreeHelpers.h"
#include "main/FolderTemplateBlocks.h"
#include "folders/FolderTemplateRules.h"
#include "folders/FolderTemplateSave.h"
#include "main/FolderTree.h"
#include "main/KT_FolderTemplate.h"
#include "main/KT_Main.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

using namespace kt;
using namespace kt::db;
namespace user = kt::test::user;

namespace {

using Values = QList<QPair<QString, QVariant>>;
namespace user = kt::test::user;

// Fixture for the window tests. Each test adds its folders and reports with addFolder and
// addReport, then calls start so the main window loads them. It opens the template window with
// create or edit and drives it with real clicks and keys. It checks the outcome by reading the
// database at path on a fresh connection. ui::Dialogs records every message box shown, so tests
// reset it before the step whose messages they count.
class FolderTemplateTest : public kt::test::MainWindowFixture {
protected:
    // Null until start(). The save-and-refuse test checks it so that start runs only once across
    // its cases, and TearDown resets it after the template window is gone.
    std::unique_ptr<KT_Main> main;

    // The order matters. An open template window is cancelled while the main window it belongs to
    // still exists. Objects queued for deferred deletion are destroyed next. Only then does the
    // main window go, before the base fixture's own teardown.
    void TearDown() override
    {
        // Cancel rather than Save, so a test that stopped halfway stores nothing and the main
        // window is enabled again.
        if (KT_FolderTemplate* w = KT_FolderTemplate::Current())
            w->CancelButtonClick();
        // Delivers pending deferred deletions, so windows closed during the test are destroyed
        // before main is reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
        MainWindowFixture::TearDown();
    }

    // The main window, loaded once the test's folders are in the database.
    void start()
    {
        // Load reads the folders present at this moment. Rows added later reach the tree only
        // through RefreshFolders, as the save-and-refuse test does between its cases.
        main = std::make_unique<KT_Main>();
        main->Load();
    }

    // Returns the new row's id, which tests pass on as a FolderID. Parent 1 is the root row the
    // database already holds, which is why folderCount reads 2 after one folder is added. Extra
    // values follow the name and parent, so a caller can set any template field.
    int addFolder(const QString& name, int parent, const Values& values = {})
    {
        return kt::test::AddRow(path, QStringLiteral("Folders"),
                                Values{{"FolderName", name}, {"Parent", parent}} + values);
    }

    // Adds an evaluation report under the folder. Parent is stored in its FolderKey form, not as
    // the bare id. recom is the PromotionRecom mark that the summary recount counts.
    int addReport(int folder, int recom)
    {
        return kt::test::AddRow(path, QStringLiteral("Reports"),
                                {{"Parent", FolderKey(folder)}, {"ReportType", "Eval"}, {"PromotionRecom", recom}});
    }

    void execute(const QString& sql, const QVariantList& params = {})
    {
        // Writes on its own connection, apart from both windows. Tests use it for setup and to
        // play another user changing a row while the template window is open.
        Database::open(path).execute(sql, params);
    }

    // Every stored value of a folder's row, in field order; empty when the row is gone.
    QVariantList folderRow(int id)
    {
        // A new read-only connection on each call, so a check sees what was committed and not what
        // the window holds.
        Database db = Database::open(path, OpenMode::ReadOnly);
        Recordset rs = db.openRecordset(FolderTemplateQuery(), {id}, RecordsetType::Snapshot);
        QVariantList row;
        // Stops at once on an empty recordset, so a missing folder gives an empty list. Otherwise
        // the list follows FolderTemplateQuery's field order: index 2 is Parent and the copied
        // template fields start at index 3, as the first test relies on.
        for (int i = 0; !rs.isEOF() && i < rs.fieldCount(); ++i)
            row << rs.value(i);
        return row;
    }

    QVariant stored(int id, const QString& field)
    {
        Database db = Database::open(path, OpenMode::ReadOnly);
        Recordset rs = db.openRecordset(FolderTemplateQuery(), {id}, RecordsetType::Snapshot);
        // A missing row and a null field both give an invalid QVariant, so expecting QVariant()
        // passes for either.
        return rs.isEOF() ? QVariant() : rs.value(field);
    }

    int folderCount()
    {
        Database db = Database::open(path, OpenMode::ReadOnly);
        // Counts every row, the root included: with the root and one added folder it is 2.
        return db.openRecordset(QStringLiteral("Folders")).recordCount();
    }

    int folderNamed(const QString& name)
    {
        Database db = Database::open(path, OpenMode::ReadOnly);
        Recordset rs = db.openRecordset(QStringLiteral("SELECT FolderID FROM Folders WHERE FolderName = ?"), {name});
        // 0 when no folder has that name. With duplicate names it is the first row the query
        // returns.
        return rs.isEOF() ? 0 : rs.value(0).toInt();
    }

    QStringList countsOf(int reportId)
    {
        Database db = Database::open(path, OpenMode::ReadOnly);
        Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Reports WHERE ReportID = ?"), {reportId});
        QStringList out;
        // The five summary columns in a fixed order. The recount test's expected lists, such as
        // {"0","0","1","0","1"}, are in this order.
        for (const char* f : {"SummarySP", "SummaryProg", "SummaryProm", "SummaryMP", "SummaryEP"})
            out << rs.value(QString::fromLatin1(f)).toString();
        return out;
    }

    KT_FolderTemplate* open(int folderId, bool create)
    {
        // CreateFolder and EditFolder act on the main window's selected folder and return null
        // when there is none, so the folder is selected first. With create true, the new folder
        // becomes a child of folderId.
        main->SelectFolder(FolderKey(folderId));
        KT_FolderTemplate* w = create ? KT_FolderTemplate::CreateFolder(*main, main.get())
                                      : KT_FolderTemplate::EditFolder(*main, main.get());
        // Waiting until the window is active makes the keys typed afterwards reach it.
        if (w)
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    KT_FolderTemplate* create(int parentId) { return open(parentId, true); }
    KT_FolderTemplate* edit(int folderId) { return open(folderId, false); }

    template <typename T = QWidget>
    static T* control(KT_FolderTemplate* w, const QString& name)
    {
        // Looks the control up by its object name and casts it. A missing name, or a control of
        // another type, gives null plus a failed expectation naming it, and the test carries on.
        T* c = qobject_cast<T*>(w->Control(name));
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static QLineEdit* line(KT_FolderTemplate* w, const QString& name) { return control<QLineEdit>(w, name); }
    static QCheckBox* box(KT_FolderTemplate* w, const QString& name) { return control<QCheckBox>(w, name); }
    static QString mark(KT_FolderTemplate* w, const QString& markRow)
    {
        // Reads the text mark of a hidden ui::MarkRow, "-1" for none. It is named by the mark
        // holder, such as "TEAM" or "PromRecom", not by its row of boxes.
        const auto* row = control<ui::MarkRow>(w, markRow);
        return row ? row->mark() : QString();
    }
    static QCheckBox* markBox(KT_FolderTemplate* w, const QString& row, int i)
    {
        // Mark boxes are named after their row with the index in brackets: row "TEAM_Trait" and i
        // 3 give "TEAM_Trait(3)".
        return box(w, QStringLiteral("%1(%2)").arg(row).arg(i));
    }

    // Brings the tab that holds the control to the front, as a user would.
    static void reveal(KT_FolderTemplate* w, QWidget* c)
    {
        // A hidden tab page's controls can't take the focus, so the tab holding c is brought
        // forward before any click or key.
        auto* tabs = control<QTabWidget>(w, QStringLiteral("SSTab1"));
        // Every tab is checked; the one whose page contains c becomes current.
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(c))
                tabs->setCurrentIndex(i);
    }

    // Types into a control in place of what it shows.
    static void typeInto(KT_FolderTemplate* w, QWidget* c, const QString& keys)
    {
        reveal(w, c);
        // The click gives c the focus, so the box that had it runs its own leaving rule first.
        user::Click(c);
        // Selecting all makes the typed keys replace the old text; for a combo box the selection
        // sits in its line edit. With empty keys the selection is left standing, which is why
        // callers press Delete after typing nothing.
        if (auto* e = qobject_cast<QLineEdit*>(c))
            e->selectAll();
        else if (auto* list = qobject_cast<QComboBox*>(c))
            list->lineEdit()->selectAll();
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(c))
            memo->selectAll();
        user::Type(keys);
    }

    // Moves the focus on to the folder name box (which has no rule of its own) and lets a
    // deferred entry message come up.
    static void leave(KT_FolderTemplate* w)
    {
        // Taking the focus away makes the current box run its leaving rule, as a user's move
        // would. If the folder name box already has the focus, nothing is left and no rule runs.
        user::Click(line(w, QStringLiteral("FolderName")));
    }

    static void clickBox(KT_FolderTemplate* w, QCheckBox* b)
    {
        reveal(w, b);
        // A real mouse press 7 pixels in from the left edge, halfway down, rather than setChecked.
        // The window reacts to the user's ticks and not to the program's, as the last lines of the
        // exclusion test show.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(7, b->height() / 2));
    }

    static void keyBox(KT_FolderTemplate* w, QCheckBox* b)
    {
        reveal(w, b);
        // TabOnto moves the focus onto the box by keyboard, and Space then toggles it. The mark
        // rows must treat this keyboard path the same as a click.
        user::TabOnto(b);
        user::Key(Qt::Key_Space);
    }

    static QStringList messages()
    {
        QStringList out;
        // Collects the text of every dialog recorded since the last ui::Dialogs::reset(), in the
        // order shown.
        for (const ui::ShownDialog& d : ui::Dialogs::shown())
            out << d.text;
        return out;
    }

    static int tickedBox(KT_FolderTemplate* w, const QString& row)
    {
        // Gives -1 when no box is ticked, the index when exactly one is, and 99 as soon as a
        // second is found. With boxes 2 and 5 ticked, it returns 99 on reaching 5.
        int ticked = -1;
        for (int i = 0; i < MarkBoxCount; ++i)
            if (markBox(w, row, i)->isChecked()) {
                if (ticked >= 0)
                    return 99;   // more than one
                ticked = i;
            }
        return ticked;
    }
};

} // namespace

TEST_F(FolderTemplateTest, NewFolderTakesItsParentsTemplateFromTheFourthFieldOnButNotTheRoots)
{
    // The parent gets a value in most template fields, including Password and UserComments, so the
    // field-by-field comparison below covers them.
    const int parent = addFolder(QStringLiteral("Parent"), 1,
                                 {{"Name", "DOE, JOHN"},
                                  {"SSN", "123456789"},
                                  {"Active", true},
                                  {"DateReported", QDate(1999, 7, 15)},
                                  {"PromotionStatus", "FROCKED"},
                                  {"PROF", 4},
                                  {"TEAM", 0},
                                  {"PromotionRecom", 2},
                                  {"RaterDate", QDate(2000, 1, 1)},
                                  {"Comments", "Line one\r\nLine two"},
                                  {"SummarySP", "7"},
                                  {"AutoSummary", true},
                                  {"UserComments", "notes"},
                                  {"Password", "secret"}});
    // The root is given values too. The nulls and defaults expected for "Top" then show that a
    // folder under the root copies nothing from it.
    execute(QStringLiteral("UPDATE Folders SET Name = 'ROOT NAME', PROF = 3, AutoSummary = 1 WHERE FolderID = 1"));
    start();

    KT_FolderTemplate* w = create(parent);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(line(w, "FolderName")->text(), QString());
    EXPECT_EQ(line(w, "Block_1")->text(), QStringLiteral("DOE, JOHN"));
    // The stored date 1999-07-15 comes back as a two-digit year, the month abbreviation in
    // capitals and the day.
    EXPECT_EQ(line(w, "Block_9")->text(), QStringLiteral("99JUL15")) << "the copied dates are shown";
    // PROF 4 ticks box 4 of PRO_Trait, TEAM 0 ticks box 0, and PromotionRecom 2 ticks box 2 of
    // Block_45. QUAL was never set, so none of its boxes is ticked.
    EXPECT_EQ(tickedBox(w, "PRO_Trait"), 4) << "and the copied marks";
    EXPECT_EQ(tickedBox(w, "TEAM_Trait"), 0);
    EXPECT_EQ(tickedBox(w, "Block_45"), 2);
    EXPECT_EQ(tickedBox(w, "QUAL_Trait"), -1);
    EXPECT_TRUE(box(w, "AutoSummary")->isChecked());
    typeInto(w, line(w, "FolderName"), QStringLiteral("Child"));
    w->SaveButtonClick();
    ASSERT_EQ(KT_FolderTemplate::Current(), nullptr);

    const int child = folderNamed(QStringLiteral("Child"));
    const QVariantList parentRow = folderRow(parent);
    const QVariantList childRow = folderRow(child);
    // From index 3 on, the fourth field, every value equals the parent's. Index 2 must be the
    // parent's id.
    ASSERT_EQ(childRow.size(), 71);
    EXPECT_EQ(childRow[2], QVariant(parent)) << "Parent";
    for (int i = 3; i < childRow.size(); ++i)
        EXPECT_EQ(childRow[i], parentRow[i]) << "field " << i + 1;

    // Folder 1 is the root. Its new child starts blank, though the root row was given a name, PROF
    // and AutoSummary above.
    w = create(1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(line(w, "Block_1")->text(), QString());
    EXPECT_EQ(tickedBox(w, "PRO_Trait"), -1);
    typeInto(w, line(w, "FolderName"), QStringLiteral("Top"));
    w->SaveButtonClick();
    const int top = folderNamed(QStringLiteral("Top"));
    // The stored values are the table's own: null Name and PROF, AutoSummary false and SummarySP
    // "0".
    EXPECT_TRUE(stored(top, "Name").isNull()) << "the table's defaults under the root";
    EXPECT_TRUE(stored(top, "PROF").isNull());
    EXPECT_EQ(stored(top, "AutoSummary"), QVariant(false));
    EXPECT_EQ(stored(top, "SummarySP"), QVariant(QStringLiteral("0")));
    EXPECT_EQ(stored(top, "Parent"), QVariant(1));
}

TEST_F(FolderTemplateTest, SaveStoresTheBlocksDatesAndMarks)
{
    // TEAM -1 stands for no mark, so no TEAM box starts ticked.
    const int f = addFolder(QStringLiteral("Deck"), 1,
                            {{"DateReported", QDate(1999, 7, 15)},
                             {"FromDate", QDate(2001, 1, 1)},
                             {"ToDate", QDate(2002, 2, 2)},
                             {"TEAM", -1},
                             {"Name", "OLD"}});
    start();
    KT_FolderTemplate* w = edit(f);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(line(w, "Block_9")->text(), QStringLiteral("99JUL15"));
    EXPECT_EQ(line(w, "Block_1")->text(), QStringLiteral("OLD"));
    EXPECT_EQ(tickedBox(w, "TEAM_Trait"), -1);

    // Rate is typed in lower case and must be stored in capitals.
    typeInto(w, line(w, "Block_2"), QStringLiteral("ltjg"));
    typeInto(w, line(w, "Block_4"), QStringLiteral("123456789"));
    // Typing nothing leaves the old date selected; the Delete below clears it, so the save stores
    // null.
    typeInto(w, line(w, "Block_9"), QString());             // emptied: no date
    user::Key(Qt::Key_Delete);
    // "89dec31" must be stored as 2089-12-31.
    typeInto(w, line(w, "Block_14"), QStringLiteral("89dec31"));
    clickBox(w, box(w, "Block_5c"));
    // One mark is set by mouse and one by the space bar; both must be stored.
    clickBox(w, markBox(w, "TEAM_Trait", 3));
    keyBox(w, markBox(w, "Block_45", 5));
    // Index 2 of Block_8's list is what PromotionStatus reads back as "FROCKED" below.
    control<QComboBox>(w, "Block_8")->setCurrentIndex(2);
    typeInto(w, control<QPlainTextEdit>(w, "Block_43"), QStringLiteral("good"));
    // Last: the box is refused on leaving and takes the focus back; a save refuses it
    // again and stores nothing, until the box holds a date.
    typeInto(w, line(w, "Block_15"), QStringLiteral("99FEB30"));
    // 99FEB30 names no real day, so leaving Block_15 shows its entry message and the focus comes
    // back.
    leave(w);
    w->SaveButtonClick();
    ASSERT_EQ(KT_FolderTemplate::Current(), w);
    // Rate was never set, so null here shows the refused save stored nothing, not even the valid
    // Rate.
    EXPECT_EQ(stored(f, "Rate"), QVariant());
    // "02feb02" is 2002-02-02, the ToDate checked below.
    typeInto(w, line(w, "Block_15"), QStringLiteral("02feb02"));
    w->SaveButtonClick();
    ASSERT_EQ(KT_FolderTemplate::Current(), nullptr);

    EXPECT_EQ(stored(f, "Rate"), QVariant(QStringLiteral("LTJG")));
    EXPECT_EQ(stored(f, "SSN"), QVariant(QStringLiteral("123456789")));
    EXPECT_EQ(stored(f, "DateReported"), QVariant());
    EXPECT_EQ(stored(f, "FromDate"), QVariant(QDate(2089, 12, 31)));
    EXPECT_EQ(stored(f, "ToDate"), QVariant(QDate(2002, 2, 2)));
    // Ticking Block_5c is stored in the TAR field.
    EXPECT_EQ(stored(f, "TAR"), QVariant(true));
    EXPECT_EQ(stored(f, "TEAM"), QVariant(3));
    EXPECT_EQ(stored(f, "PromotionRecom"), QVariant(5));
    EXPECT_EQ(stored(f, "PromotionStatus"), QVariant(QStringLiteral("FROCKED")));
    EXPECT_EQ(stored(f, "Comments"), QVariant(QStringLiteral("good")));
    // Block_1 was never typed in, so its old value stays.
    EXPECT_EQ(stored(f, "Name"), QVariant(QStringLiteral("OLD")));
}

TEST_F(FolderTemplateTest, CancelEscAndTheCloseBoxStoreNothingAndEnableTheMainWindow)
{
    // Four ways to end the window, each run once for a new folder and once for an edit. The last
    // empties the folder name, so Save is refused and the window stays open, then cancels it.
    const std::vector<std::pair<const char*, std::function<void(KT_FolderTemplate*)>>> ways = {
        {"Cancel", [](KT_FolderTemplate* w) { w->CancelButtonClick(); }},
        {"Esc", [](KT_FolderTemplate*) { user::Key(Qt::Key_Escape); }},
        {"close box", [](KT_FolderTemplate* w) { w->close(); }},
        {"Cancel after a refused Save",
         [](KT_FolderTemplate* w) {
             line(w, "FolderName")->clear();
             w->SaveButtonClick();
             ASSERT_EQ(KT_FolderTemplate::Current(), w);
             w->CancelButtonClick();
         }},
    };
    // FromDate is set so that a stored Block_14 date would show up in the row compared at the end.
    const int f = addFolder(QStringLiteral("Deck"), 1, {{"Name", "KEPT"}, {"FromDate", QDate(2001, 1, 1)}});
    start();
    // Every field of the row, compared after each way to show that nothing changed.
    const QVariantList before = folderRow(f);
    for (const auto& [how, end] : ways) {
        for (const bool creating : {true, false}) {
            SCOPED_TRACE(std::string(how) + (creating ? " (new folder)" : " (edited folder)"));
            KT_FolderTemplate* w = open(f, creating);
            ASSERT_NE(w, nullptr);
            // The main window is disabled while the template window is open, and every way of
            // ending must enable it again.
            EXPECT_FALSE(main->isEnabled());
            typeInto(w, line(w, "FolderName"), QStringLiteral("Changed"));
            typeInto(w, line(w, "Block_1"), QStringLiteral("CHANGED"));
            typeInto(w, line(w, "Block_14"), QStringLiteral("99JUL15"));
            end(w);
            EXPECT_EQ(KT_FolderTemplate::Current(), nullptr);
            EXPECT_TRUE(main->isEnabled());
            // Root plus Deck: a cancelled new folder leaves no row.
            EXPECT_EQ(folderCount(), 2) << "a new row leaves no Folders row";
            EXPECT_EQ(folderRow(f), before);
            // The tree node keeps "Deck", though "Changed" was typed as the folder name.
            EXPECT_EQ(ui::FindNode(main->Folders(), FolderKey(f))->text(0), QStringLiteral("Deck"));
        }
    }
}

TEST_F(FolderTemplateTest, MarkRowsFollowClicksAndKeys)
{
    // One press on the box with index box, by mouse or by the space bar.
    struct Step {
        int box;
        bool key;   // the space bar instead of the mouse
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int ticked;   // -1: none
        const char* mark;
    };
    // Each case opens the folder as the previous case saved it; for example, the third case opens
    // with TEAM_Trait box 5 ticked. Clicking a ticked box clears the row, and ticking another box
    // moves the mark.
    const std::vector<Case> cases = {
        {"a click marks the box", {{3, false}}, 3, "3"},
        {"another click moves the mark", {{3, false}, {5, false}}, 5, "5"},
        {"clicking the marked box clears the mark", {{3, false}, {5, false}, {5, false}}, -1, "-1"},
        {"NOB is mark 0", {{0, false}}, 0, "0"},
        {"a key marks like a click", {{2, true}}, 2, "2"},
        {"a key after a click", {{4, false}, {1, true}}, 1, "1"},
        {"a key clears like a click", {{2, true}, {2, true}}, -1, "-1"},
    };
    const int f = addFolder(QStringLiteral("Deck"), 1);
    start();
    for (const char* row : {"TEAM_Trait", "Block_45"}) {
        const MarkRowDef* def = nullptr;
        // TemplateMarkRows gives each mark row's boxes, its hidden mark holder and its field. The
        // row is found by name so that markBox and field belong to it.
        for (const MarkRowDef& d : TemplateMarkRows())
            if (d.row == QLatin1String(row))
                def = &d;
        ASSERT_NE(def, nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(row) + ": " + c.name);
            KT_FolderTemplate* w = edit(f);
            ASSERT_NE(w, nullptr);
            for (const Step& s : c.steps)
                s.key ? keyBox(w, markBox(w, row, s.box)) : clickBox(w, markBox(w, row, s.box));
            EXPECT_EQ(tickedBox(w, row), c.ticked);
            // The hidden mark follows the ticked box: "-1" when none is ticked, the box index
            // otherwise.
            EXPECT_EQ(mark(w, def->markBox), QString::fromLatin1(c.mark));
            w->SaveButtonClick();
            // The stored field is the mark as a number, -1 for no box.
            EXPECT_EQ(stored(f, def->field), QVariant(QString::fromLatin1(c.mark).toInt()));
        }
    }
}

TEST_F(FolderTemplateTest, BoxesThatExcludeEachOtherUntickOnlyOnTheUsersTick)
{
    struct Case {
        QStringList clicks;
        QStringList ticked;   // of the boxes below
    };
    // Every box any case touches. tickedNow reports the ticked ones in this order, which is the
    // order of the expected lists.
    const QStringList boxes{"Block_5a", "Block_5b", "Block_5c", "Block_5d", "Block_10",  "Block_11",
                            "Block_12", "Block_13", "Block_17", "Block_18", "Block_19",  "Block_47a",
                            "Block_47b", "Block_51a", "Block_51b"};
    // The cases show the groups. 5a to 5d exclude each other. 13 excludes 10, 11 and 12, which may
    // be ticked together. 17 to 19 may all be ticked. 47a/47b and 51a/51b are pairs. Clicking a
    // ticked box unticks it.
    const std::vector<Case> cases = {
        {{"Block_5a", "Block_5c"}, {"Block_5c"}},
        {{"Block_5c", "Block_5c"}, {}},
        {{"Block_5d", "Block_5b"}, {"Block_5b"}},
        {{"Block_10", "Block_11", "Block_12"}, {"Block_10", "Block_11", "Block_12"}},
        {{"Block_10", "Block_11", "Block_13"}, {"Block_13"}},
        {{"Block_13", "Block_12"}, {"Block_12"}},
        {{"Block_17", "Block_18", "Block_19"}, {"Block_17", "Block_18", "Block_19"}},
        {{"Block_47a", "Block_47b"}, {"Block_47b"}},
        {{"Block_47b", "Block_47a"}, {"Block_47a"}},
        {{"Block_51a", "Block_51b"}, {"Block_51b"}},
        {{"Block_51b", "Block_51a"}, {"Block_51a"}},
    };
    const int f = addFolder(QStringLiteral("Deck"), 1);
    start();
    KT_FolderTemplate* w = edit(f);
    ASSERT_NE(w, nullptr);
    const auto tickedNow = [&] {
        QStringList out;
        for (const QString& b : boxes)
            if (box(w, b)->isChecked())
                out << b;
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks.join(QLatin1Char(' ')).toStdString());
        // The reset uses setChecked, a tick by the program, which unticks nothing, so each case
        // starts with every box clear.
        for (const QString& b : boxes)
            box(w, b)->setChecked(false);
        for (const QString& b : c.clicks)
            clickBox(w, box(w, b));
        EXPECT_EQ(tickedNow(), c.ticked);
    }

    // A tick by the program unticks nothing.
    box(w, "Block_5a")->setChecked(true);
    // After a program tick of 5a, a program tick of 5b leaves 5a ticked. In the third case, by
    // contrast, a click on 5b unticks 5d.
    box(w, "Block_5b")->setChecked(true);
    EXPECT_TRUE(box(w, "Block_5a")->isChecked());
}

TEST_F(FolderTemplateTest, Block16AsksAndOnOkPutsEveryTraitAndThePromotionOnNob)
{
    // Separate folders, so what the OK run saves doesn't become the starting marks of the Cancel
    // run.
    const int okFolder = addFolder(QStringLiteral("OK"), 1);
    const int cancelFolder = addFolder(QStringLiteral("Cancel"), 1);
    start();
    for (const int answer : {int(ui::AnswerOK), int(ui::AnswerCancel)}) {
        SCOPED_TRACE(answer == ui::AnswerOK ? "OK" : "Cancel");
        const int f = answer == ui::AnswerOK ? okFolder : cancelFolder;
        ui::Dialogs::reset();
        KT_FolderTemplate* w = edit(f);
        ASSERT_NE(w, nullptr);
        clickBox(w, markBox(w, "TEAM_Trait", 3));
        clickBox(w, markBox(w, "PRO_Trait", 5));
        clickBox(w, markBox(w, "Block_45", 4));
        // The answer is set before the click, because the question comes up within the click.
        ui::Dialogs::setNextAnswer(answer);
        clickBox(w, box(w, "Block_16"));

        ASSERT_EQ(ui::Dialogs::shown().size(), 1);
        EXPECT_EQ(ui::Dialogs::shown()[0].text, NobQuestion());
        EXPECT_EQ(ui::Dialogs::shown()[0].title, QStringLiteral("Block 16 - NOB"));
        EXPECT_EQ(ui::Dialogs::shown()[0].style, int(ui::OKCancel));
        // The box stays ticked whatever the answer; only the marks depend on it.
        EXPECT_TRUE(box(w, "Block_16")->isChecked());
        if (answer == ui::AnswerOK) {
            // The first TraitRowCount entries of TemplateMarkRows are the trait rows. On OK every
            // one loses its tick and its hidden mark becomes "-1", and the promotion row gets mark
            // 0.
            for (int r = 0; r < TraitRowCount; ++r) {
                EXPECT_EQ(tickedBox(w, TemplateMarkRows()[r].row), -1) << TemplateMarkRows()[r].row.toStdString();
                EXPECT_EQ(mark(w, TemplateMarkRows()[r].markBox), QStringLiteral("-1"));
            }
            EXPECT_EQ(tickedBox(w, "Block_45"), 0);
            EXPECT_EQ(mark(w, QStringLiteral("PromRecom")), QStringLiteral("0"));
        } else {
            EXPECT_EQ(tickedBox(w, "TEAM_Trait"), 3);
            EXPECT_EQ(mark(w, QStringLiteral("TEAM")), QStringLiteral("3"));
            EXPECT_EQ(tickedBox(w, "Block_45"), 4);
            EXPECT_EQ(mark(w, QStringLiteral("PromRecom")), QStringLiteral("4"));
        }
        // Unticking neither asks nor restores the earlier marks: the save below still stores the
        // OK run's -1 and 0.
        clickBox(w, box(w, "Block_16"));
        EXPECT_EQ(ui::Dialogs::shown().size(), 1) << "unticking asks nothing";
        w->SaveButtonClick();
        EXPECT_EQ(stored(f, "PROF"), QVariant(answer == ui::AnswerOK ? -1 : 5));
        // TAC was never ticked. OK stores -1 for it, while Cancel leaves it null as it was.
        EXPECT_EQ(stored(f, "TAC"), QVariant(answer == ui::AnswerOK ? -1 : QVariant()));
        EXPECT_EQ(stored(f, "PromotionRecom"), QVariant(answer == ui::AnswerOK ? 0 : 4));
    }
}

TEST_F(FolderTemplateTest, LeavingABlockChecksDatesAndTurnsTextToCapitals)
{
    struct Case {
        const char* control;
        QString typed;
        QString message;   // empty: none
        QString shownAfter;
        bool messageAgain = false;   // leaving a second time shows it again
    };
    // Text turns to capitals on leaving even when refused (Block_15 "abc" shows "ABC"), blanks
    // pass, and Block_49 keeps lower case. Block_30 takes "NOT PERF" or a date. "not perf" is
    // refused once, but leaving turned it into "NOT PERF", so a second leave passes.
    const std::vector<Case> cases = {
        {"Block_9", "99jul15", "", "99JUL15"},
        {"Block_14", "99FEB30", "Invalid Block 14 entry.", "99FEB30", true},
        {"Block_15", "abc", "Invalid Block 15 entry.", "ABC", true},
        {"Block_15", "   ", "", "   "},
        {"Block_30", "NOT PERF", "", "NOT PERF"},
        {"Block_30", "not perf", "Invalid Block 30 entry.", "NOT PERF", false},
        {"Block_30", "99jul15", "", "99JUL15"},
        {"Block_1", "doe", "", "DOE"},
        {"Block_22", "smith", "", "SMITH"},
        {"Block_40b", "sea", "", "SEA"},
        {"Block_49", "smith", "", "smith"},
        {"Block_7", "uss ship", "", "USS SHIP"},
    };
    const int f = addFolder(QStringLiteral("Deck"), 1);
    start();
    KT_FolderTemplate* w = edit(f);
    ASSERT_NE(w, nullptr);
    // Some blocks in the cases may be combo boxes and the rest line edits; this reads the shown
    // text of either.
    const auto shownText = [](QWidget* c) {
        if (auto* list = qobject_cast<QComboBox*>(c))
            return list->currentText();
        return qobject_cast<QLineEdit*>(c)->text();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.typed.toStdString());
        ui::Dialogs::reset();
        QWidget* target = w->Control(QString::fromLatin1(c.control));
        typeInto(w, target, c.typed);
        leave(w);
        EXPECT_EQ(messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(shownText(target), c.shownAfter);
        if (c.message.isEmpty())
            continue;
        EXPECT_EQ(ui::Dialogs::shown()[0].title, QStringLiteral("Kestrane Error"));
        EXPECT_EQ(ui::Dialogs::shown()[0].style, int(ui::OKOnly));
        // The focus comes back, so the next leave leaves this box again.
        EXPECT_EQ(QApplication::focusWidget(), target) << "the focus goes back";
        leave(w);
        // Entries still invalid after the capitals show the message a second time. For "not perf",
        // the capitals made it valid, so no second message comes.
        EXPECT_EQ(messages().size(), c.messageAgain ? 2 : 1);
        // Emptied, so that the next case can leave it without a message.
        if (auto* list = qobject_cast<QComboBox*>(target))
            list->setEditText(QString());
        else
            qobject_cast<QLineEdit*>(target)->clear();
        // Leaves the emptied box, which passes, so the next case starts with no message pending
        // and the focus elsewhere.
        leave(w);
    }
}

TEST_F(FolderTemplateTest, EveryDigitTypedIntoAnSsnAfterAClickIsKept)
{
    const int f = addFolder(QStringLiteral("Deck"), 1);
    start();
    KT_FolderTemplate* w = edit(f);
    ASSERT_NE(w, nullptr);
    // Block_4 and Block_27 are masked SSN boxes, driven by the MaskedClicks helper with leave as
    // the way out of the box.
    for (const char* name : {"Block_4", "Block_27"}) {
        SCOPED_TRACE(name);
        QLineEdit* ssn = line(w, QString::fromLatin1(name));
        ASSERT_NE(ssn, nullptr);
        reveal(w, ssn);
        const kt::test::MaskedBoxUse use = kt::test::SsnUse(ssn, [w] { leave(w); }, false);
        kt::test::CheckClicksInMaskedBox(use);
    }
    leave(w);
    w->SaveButtonClick();
    ASSERT_EQ(KT_FolderTemplate::Current(), nullptr);
    // After the clicks and typing, both fields, SSN from Block_4 and RSSSN from Block_27, hold the
    // same nine digits.
    EXPECT_EQ(stored(f, "SSN"), QVariant(QStringLiteral("444956666")));
    EXPECT_EQ(stored(f, "RSSSN"), QVariant(QStringLiteral("444956666")));
}

TEST_F(FolderTemplateTest, PickListsKeepWhatIsTypedAsTyped)
{
    const int f = addFolder(QStringLiteral("Deck"), 1);
    start();
    KT_FolderTemplate* w = edit(f);
    ASSERT_NE(w, nullptr);
    for (const TemplateBlock& b : TemplateBlocks()) {
        if (b.kind != BlockKind::PickList)
            continue;
        auto* list = control<QComboBox>(w, b.name);
        QString item;
        // Keeps the first entry of the block's list; later entries are skipped once item is set.
        for (const QString& entry : PickListEntries(b.name))
            if (item.isEmpty())
                item = entry;
        // Dropping the last character leaves a prefix that a completing list would expand to the
        // whole entry. The combo must show the prefix exactly as typed.
        const QString typed = item.left(item.size() - 1);   // "REGULA", "NOT RE", "10 POIN"
        SCOPED_TRACE(b.name.toStdString() + " " + typed.toStdString());
        typeInto(w, list, typed);
        EXPECT_EQ(list->currentText(), typed);
        // Emptied and left, so no rule message carries into the next list.
        list->setEditText(QString());
        leave(w);
    }
}

TEST_F(FolderTemplateTest, EnterSavesExceptInAMultiLineBlock)
{
    const int f = addFolder(QStringLiteral("Deck"), 1);
    start();
    KT_FolderTemplate* w = edit(f);
    ASSERT_NE(w, nullptr);
    auto* memo = control<QPlainTextEdit>(w, "Block_28");
    typeInto(w, memo, QStringLiteral("a"));
    // In the multi-line Block_28, Return inserts a line break and the window stays open.
    user::Key(Qt::Key_Return);
    user::Type(QStringLiteral("b"));
    EXPECT_EQ(KT_FolderTemplate::Current(), w);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("a\nb"));

    // Enter leaves the box first, as a move to another box would: its upper-case rule runs.
    typeInto(w, line(w, "Block_1"), QStringLiteral("doe"));
    user::Key(Qt::Key_Return);
    EXPECT_EQ(KT_FolderTemplate::Current(), nullptr);
    // "DOE" shows the leaving rule of Block_1 ran before Enter saved.
    EXPECT_EQ(stored(f, "Name"), QVariant(QStringLiteral("DOE")));
    // The line break typed as "\n" is stored as "\r\n".
    EXPECT_EQ(stored(f, "Achievements"), QVariant(QStringLiteral("a\r\nb")));
}

// Save, by Enter or by a click, first leaves the box holding the focus: its rule runs, and
// an entry it refuses stops the save with its message, the focus back in the box and
// nothing stored. A click on Cancel right after typing shows the message all the same.
TEST_F(FolderTemplateTest, ASaveLeavesTheFocusedBoxFirstAndStopsAtARefusedEntry)
{
    enum How { Enter, ClickSave, ClickCancel };
    struct Case {
        const char* box;
        QString typed;
        How how;
        QString message;     // empty: none
        const char* field;   // the box's field
        QVariant stored;     // the field afterwards
        bool staysOpen;
        bool refusedAgain = true;   // a second save refuses it again (else stores it)
    };
    // FromDate and DateReported are stored before each case, so a refused or cancelled entry must
    // leave them as they were.
    const QVariant from(QDate(2001, 1, 1));
    const QVariant reported(QDate(1999, 7, 15));
    const QVariant none;
    // The cases cover invalid dates refused by Enter and by the Save button, and Block_30 "not
    // perf" refused once, then stored as "NOT PERF". They cover Cancel showing the message yet
    // closing with nothing stored, and valid or empty entries saved, the empty ones as null.
    const std::vector<Case> cases = {
        {"Block_14", "12/06/2023", Enter, "Invalid Block 14 entry.", "FromDate", from, true},
        {"Block_14", "12/06/2023", ClickSave, "Invalid Block 14 entry.", "FromDate", from, true},
        {"Block_9", "99feb30", Enter, "Invalid Block 9 entry.", "DateReported", reported, true},
        {"Block_30", "not perf", ClickSave, "Invalid Block 30 entry.", "DateCounseled", "NOT REQ", true, false},
        {"Block_14", "12/06/2023", ClickCancel, "Invalid Block 14 entry.", "FromDate", from, false},
        {"Block_14", "23dec06", Enter, "", "FromDate", QDate(2023, 12, 6), false},
        {"Block_14", "", Enter, "", "FromDate", none, false},
        {"Block_9", "", ClickSave, "", "DateReported", none, false},
        {"Block_1", "doe", Enter, "", "Name", "DOE", false},
    };
    for (const Case& c : cases) {
        // The How value prints as 0, 1 or 2 for Enter, ClickSave and ClickCancel.
        SCOPED_TRACE(std::string(c.box) + " " + c.typed.toStdString() + " " + std::to_string(c.how));
        // A new folder for every case, so each starts from the same stored values, Rate "LT" among
        // them.
        const int f = addFolder(QStringLiteral("Deck"), 1,
                                {{"DateReported", reported}, {"FromDate", from}, {"Name", "OLD"},
                                 {"DateCounseled", "NOT REQ"}, {"Rate", "LT"}});
        // The first case loads the main window; later cases refresh its tree so the new folder can
        // be selected.
        if (!main)
            start();
        else
            main->RefreshFolders();
        KT_FolderTemplate* w = edit(f);
        ASSERT_NE(w, nullptr);
        // Rate serves as a witness: stored "LTJG" shows a save ran, and "LT" shows nothing was
        // stored.
        typeInto(w, line(w, "Block_2"), QStringLiteral("ltjg"));
        QWidget* box = w->Control(QString::fromLatin1(c.box));
        typeInto(w, box, c.typed);
        // An empty entry leaves the old text selected in a line edit; Delete clears it.
        if (auto* e = qobject_cast<QLineEdit*>(box); e && c.typed.isEmpty())
            user::Key(Qt::Key_Delete);
        // Reset after typing, so only the messages from the save or cancel step are counted.
        ui::Dialogs::reset();
        if (c.how == Enter)
            user::Key(Qt::Key_Return);
        else
            user::Click(w->Control(c.how == ClickSave ? QStringLiteral("SaveButton") : QStringLiteral("CancelButton")));
        // Lets a message posted while leaving the box come up before the check.
        QApplication::processEvents();
        EXPECT_EQ(messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(stored(f, QString::fromLatin1(c.field)), c.stored);
        if (!c.staysOpen) {
            EXPECT_EQ(KT_FolderTemplate::Current(), nullptr);
            // Cancel stores nothing; every other case that closed the window saved it.
            EXPECT_EQ(stored(f, "Rate"), QVariant(c.how == ClickCancel ? "LT" : "LTJG"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            continue;
        }
        // Guards the steps below, which need the window still open.
        if (KT_FolderTemplate::Current() != w) {
            ADD_FAILURE() << "the window closed";
            continue;
        }
        EXPECT_EQ(QApplication::focusWidget(), box) << "the focus goes back";
        EXPECT_EQ(stored(f, "Rate"), QVariant("LT")) << "nothing is stored";
        // Saved again as it stands: refused again, or stored as leaving left it ("NOT PERF").
        user::Key(Qt::Key_Return);
        if (!c.refusedAgain) {
            EXPECT_EQ(messages().size(), 1);
            EXPECT_EQ(KT_FolderTemplate::Current(), nullptr);
            // "not perf".toUpper() gives "NOT PERF", the text that leaving left in the box.
            EXPECT_EQ(stored(f, QString::fromLatin1(c.field)), QVariant(c.typed.toUpper()));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            continue;
        }
        // Refused again: a second message and the window still open. Cancel then leaves Rate at
        // "LT".
        EXPECT_EQ(messages().size(), 2);
        EXPECT_EQ(KT_FolderTemplate::Current(), w);
        w->CancelButtonClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(stored(f, "Rate"), QVariant("LT"));
    }
}

TEST_F(FolderTemplateTest, TextBoxesTakeTheirLimitsFromTheDatabase)
{
    const int f = addFolder(QStringLiteral("Deck"), 1);
    start();
    // Fields sized otherwise than the program creates them (after the open, which would
    // bring the database back to the program's own sizes).
    execute(QStringLiteral("UPDATE SysFieldDefs SET Size = 20 WHERE TableName = 'Folders' AND Name = 'Name'"));
    execute(QStringLiteral("UPDATE SysFieldDefs SET Size = 40 WHERE TableName = 'Folders' AND Name = 'FolderName'"));
    execute(QStringLiteral("PRAGMA user_version = 424242"));   // a new catalog: definitions are read again
    // Both a new folder's window and an edited folder's window must take the changed sizes.
    for (const bool creating : {true, false}) {
        SCOPED_TRACE(creating ? "new folder" : "edited folder");
        KT_FolderTemplate* w = open(f, creating);
        ASSERT_NE(w, nullptr);
        // The window's recordset carries the field definitions the limits come from.
        Recordset& rs = w->FolderData().Recordset();
        int limited = 0;
        for (const TemplateBlock& b : TemplateBlocks()) {
            if (b.kind != BlockKind::Text)
                continue;
            ++limited;
            // Each text block's maxLength equals the defined size of its own field.
            EXPECT_EQ(line(w, b.name)->maxLength(), rs.fieldDef(rs.fieldIndex(b.field)).size) << b.name.toStdString();
        }
        EXPECT_EQ(limited, 17) << "the folder name and sixteen blocks";
        EXPECT_EQ(line(w, "FolderName")->maxLength(), 40);
        // Block_1's field, Name, was set to 20 above, so typing 30 characters keeps only the first
        // 20.
        typeInto(w, line(w, "Block_1"), QString(30, QLatin1Char('X')));
        EXPECT_EQ(line(w, "Block_1")->text(), QString(20, QLatin1Char('X')));
        // 32767 is QLineEdit's default maxLength, so typing into a pick list is not cut short. The
        // refused-row test relies on this to type nine characters into an eight-character field.
        EXPECT_EQ(control<QComboBox>(w, "Block_8")->lineEdit()->maxLength(), 32767) << "pick lists have no limit";
        w->CancelButtonClick();
    }
}

TEST_F(FolderTemplateTest, SavingShowsTheNewOrRenamedFolderInTheTree)
{
    // A date outside the hundred years the report date text covers: the box shows 85MAY01,
    // which would read back as 2085.
    const QDate outside(1985, 5, 1);
    // Deck has one report, so the report list shows 1 while Deck is selected, and 0 once its new,
    // empty child is.
    const int deck = addFolder(QStringLiteral("Deck"), 1, {{"FromDate", outside}});
    addReport(deck, 3);
    start();
    main->SelectFolder(FolderKey(deck));
    ASSERT_EQ(main->Reports()->topLevelItemCount(), 1);

    KT_FolderTemplate* w = create(deck);
    ASSERT_NE(w, nullptr);
    typeInto(w, line(w, "FolderName"), QStringLiteral("Alpha"));
    w->SaveButtonClick();
    const int alpha = folderNamed(QStringLiteral("Alpha"));
    QTreeWidgetItem* node = ui::FindNode(main->Folders(), FolderKey(alpha));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(ui::NodeKey(node->parent()), FolderKey(deck));
    EXPECT_EQ(node->text(0), QStringLiteral("Alpha"));
    // Save selects the new node and expands its parent.
    EXPECT_EQ(main->Folders()->currentItem(), node);
    EXPECT_TRUE(node->parent()->isExpanded());
    EXPECT_EQ(main->Reports()->topLevelItemCount(), 0);
    EXPECT_EQ(stored(alpha, "Parent"), QVariant(deck));
    EXPECT_EQ(stored(alpha, "FromDate"), QVariant(outside)) << "an untouched date box writes nothing";
    EXPECT_TRUE(main->isEnabled());

    // A name with leading blanks is kept as typed and sorted among its siblings.
    w = create(deck);
    // Leading blanks sort before letters, so "  Lead" becomes child 0 and "Alpha" child 1.
    typeInto(w, line(w, "FolderName"), QStringLiteral("  Lead"));
    w->SaveButtonClick();
    EXPECT_EQ(stored(folderNamed(QStringLiteral("  Lead")), "FolderName"), QVariant(QStringLiteral("  Lead")));
    QTreeWidgetItem* deckNode = ui::FindNode(main->Folders(), FolderKey(deck));
    ASSERT_EQ(deckNode->childCount(), 2);
    EXPECT_EQ(deckNode->child(0)->text(0), QStringLiteral("  Lead"));
    EXPECT_EQ(deckNode->child(1)->text(0), QStringLiteral("Alpha"));

    // A name of blanks only is refused and the window stays open.
    w = edit(alpha);
    ui::Dialogs::reset();
    // Three blanks count as no name.
    typeInto(w, line(w, "FolderName"), QStringLiteral("   "));
    w->SaveButtonClick();
    EXPECT_EQ(KT_FolderTemplate::Current(), w);
    ASSERT_EQ(messages(), QStringList{QStringLiteral("You must name this folder!")});
    EXPECT_EQ(ui::Dialogs::shown()[0].title, QStringLiteral("Kestrane"));

    // Renaming keeps the node's key; untouched date boxes keep their dates.
    typeInto(w, line(w, "FolderName"), QStringLiteral("Bravo"));
    w->SaveButtonClick();
    EXPECT_EQ(KT_FolderTemplate::Current(), nullptr);
    EXPECT_EQ(ui::FindNode(main->Folders(), FolderKey(alpha))->text(0), QStringLiteral("Bravo"));
    EXPECT_EQ(stored(alpha, "FolderName"), QVariant(QStringLiteral("Bravo")));
    EXPECT_EQ(stored(alpha, "FromDate"), QVariant(outside));
}

TEST_F(FolderTemplateTest, SaveRecountsTheSummaryOnlyForAnExistingFolderWithAutoSummaryOn)
{
    struct Case {
        const char* name;
        bool creating;
        bool autoSummary;
        bool nameGiven;
        bool recounts;
    };
    const std::vector<Case> cases = {
        {"edited, Auto Summary on", false, true, true, true},
        {"edited, Auto Summary on, the name refused", false, true, false, true},
        {"edited, Auto Summary off", false, false, true, false},
        {"new folder, Auto Summary on", true, true, true, false},
    };
    // Two reports under Deck, with promotion marks 3 and 5.
    const int deck = addFolder(QStringLiteral("Deck"), 1);
    const int r1 = addReport(deck, 3);
    const int r2 = addReport(deck, 5);
    start();
    const QStringList untouched{"9", "9", "9", "9", "9"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first sets every summary column to "9", so any other value shows a recount.
        execute(QStringLiteral("UPDATE Reports SET SummarySP = '9', SummaryProg = '9', SummaryProm = '9', "
                               "SummaryMP = '9', SummaryEP = '9'"));
        // The AutoSummary box must show this flag both for a new child of Deck and for Deck
        // itself.
        execute(QStringLiteral("UPDATE Folders SET AutoSummary = ? WHERE FolderID = ?"), {c.autoSummary, deck});
        KT_FolderTemplate* w = open(deck, c.creating);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(box(w, "AutoSummary")->isChecked(), c.autoSummary);
        // For the refused case the name is typed empty and cleared, so Save refuses the name; the
        // expected counts show the recount happens anyway.
        typeInto(w, line(w, "FolderName"), c.nameGiven ? QStringLiteral("Named") : QString());
        if (!c.nameGiven)
            line(w, "FolderName")->clear();
        w->SaveButtonClick();
        // The two marks give the counts 0, 0, 1, 0, 1, and each report under the folder holds the
        // same folder-wide counts.
        EXPECT_EQ(countsOf(r1), c.recounts ? QStringList({"0", "0", "1", "0", "1"}) : untouched);
        EXPECT_EQ(countsOf(r2), countsOf(r1));
        if (KT_FolderTemplate::Current())
            w->CancelButtonClick();
        // Restores Deck's name, which an edited case renamed to "Named".
        execute(QStringLiteral("UPDATE Folders SET FolderName = 'Deck' WHERE FolderID = ?"), {deck});
    }
}

TEST_F(FolderTemplateTest, NothingOpensForAMissingFolder)
{
    const int gone = addFolder(QStringLiteral("Gone"), 1);
    start();

    main->SelectFolder(FolderKey(gone));
    // The folder was selected while its row existed; it is now deleted from outside the main
    // window.
    execute(QStringLiteral("DELETE FROM Folders WHERE FolderID = ?"), {gone});
    ui::Dialogs::reset();
    EXPECT_EQ(KT_FolderTemplate::EditFolder(*main, main.get()), nullptr);
    ASSERT_EQ(ui::Dialogs::shown().size(), 1);
    EXPECT_EQ(ui::Dialogs::shown()[0].text, QStringLiteral("That folder has been deleted by another user."));
    EXPECT_EQ(ui::Dialogs::shown()[0].title, QStringLiteral("Kestrane Error"));
    EXPECT_EQ(ui::Dialogs::shown()[0].style, int(ui::Critical));
    EXPECT_EQ(KT_FolderTemplate::Current(), nullptr);
    EXPECT_TRUE(main->isEnabled());
    // The refusal also refreshes the tree, dropping the node.
    EXPECT_FALSE(ui::NodeExists(main->Folders(), FolderKey(gone))) << "the tree is brought up to date";

    // No folder selected: neither command does anything.
    ui::Dialogs::reset();
    // No current item means no folder is selected.
    main->Folders()->setCurrentItem(nullptr);
    EXPECT_EQ(KT_FolderTemplate::CreateFolder(*main, main.get()), nullptr);
    EXPECT_EQ(KT_FolderTemplate::EditFolder(*main, main.get()), nullptr);
    EXPECT_TRUE(main->isEnabled());
    EXPECT_TRUE(ui::Dialogs::shown().isEmpty());
}

TEST_F(FolderTemplateTest, ARowTheDatabaseRefusesKeepsTheWindowOpen)
{
    const int deck = addFolder(QStringLiteral("Deck"), 1);
    start();
    KT_FolderTemplate* w = create(deck);
    ASSERT_NE(w, nullptr);
    typeInto(w, line(w, "FolderName"), QStringLiteral("Alpha"));
    // Pick lists have no length limit, so all nine characters reach the save, and the database
    // refuses the row.
    typeInto(w, control<QComboBox>(w, "Block_8"), QStringLiteral("FROCKED12"));   // the field holds 8
    w->SaveButtonClick();
    EXPECT_EQ(KT_FolderTemplate::Current(), w);
    ASSERT_EQ(ui::Dialogs::shown().size(), 1);
    EXPECT_EQ(ui::Dialogs::shown()[0].title, QStringLiteral("Kestrane Error"));
    // Root and Deck only: the refused new folder was not stored.
    EXPECT_EQ(folderCount(), 2);

    typeInto(w, control<QComboBox>(w, "Block_8"), QStringLiteral("FROCKED"));
    w->SaveButtonClick();
    EXPECT_EQ(KT_FolderTemplate::Current(), nullptr);
    EXPECT_EQ(stored(folderNamed(QStringLiteral("Alpha")), "PromotionStatus"), QVariant(QStringLiteral("FROCKED")));
    EXPECT_TRUE(ui::NodeExists(main->Folders(), FolderKey(folderNamed(QStringLiteral("Alpha")))));
}

TEST_F(FolderTemplateTest, AfterASaveRefusedForAnotherUsersChangeTheNextSaveStoresBoth)
{
    const int f = addFolder(QStringLiteral("Deck"), 1);
    start();
    KT_FolderTemplate* w = edit(f);
    ASSERT_NE(w, nullptr);
    typeInto(w, line(w, "Block_1"), QStringLiteral("DOE"));
    // Another user stores the folder's accomplishments meanwhile.
    execute(QStringLiteral("UPDATE Folders SET Achievements = 'THEIRS' WHERE FolderID = ?"), {f});
    ui::Dialogs::reset();
    user::Key(Qt::Key_Return);
    EXPECT_EQ(KT_FolderTemplate::Current(), w);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("changed by another user"))) << messages()[0].toStdString();
    // Name was never set, so null means the refused save wrote nothing.
    EXPECT_TRUE(stored(f, "Name").isNull()) << "nothing was overwritten";
    EXPECT_EQ(line(w, "Block_1")->text(), QStringLiteral("DOE"));
    // The refusal loads the other user's change into Block_28 and keeps the user's own Block_1
    // text, so the next save stores both.
    EXPECT_EQ(control<QPlainTextEdit>(w, "Block_28")->toPlainText(), QStringLiteral("THEIRS"));

    ui::Dialogs::reset();
    user::Key(Qt::Key_Return);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(KT_FolderTemplate::Current(), nullptr);
    EXPECT_EQ(stored(f, "Name"), QVariant(QStringLiteral("DOE")));
    EXPECT_EQ(stored(f, "Achievements"), QVariant(QStringLiteral("THEIRS")));
}

TEST_F(FolderTemplateTest, ABoxBothUsersChangedShowsTheOtherUsersTextAndTheUsersIsOnTheClipboard)
{
    struct Case {
        const char* what;
        QString theirs;      // what the other user sets besides the comments
        QString note;        // the end of the message
        QString clipboard;
        QString name;        // block 1 after the refusal, and as the second save stores it
    };
    // The caption of Block_43, as TemplateBoxCaption gives it in the rules test.
    const QString comments = QStringLiteral("Block 43/41 - Comments On Performance");
    // In the first case the other user also changes Achievements, a box the user didn't touch. In
    // the second they also change Name, a box the user typed in. The clipboard then holds each of
    // the user's texts under its caption, with a blank line between them.
    const Case cases[] = {
        {"the comments", QStringLiteral("Achievements = 'THEIR WORK'"),
         QStringLiteral("You and the other user both changed %1: it now shows their text, and yours is on the "
                        "clipboard.")
             .arg(comments),
         QStringLiteral("Our comments."), QStringLiteral("DOE")},
        {"the comments and block 1", QStringLiteral("Name = 'ROE'"),
         QStringLiteral("You and the other user both changed Block 1 - Name and %1: they now show their text, and "
                        "yours are on the clipboard, each under its caption.")
             .arg(comments),
         QStringLiteral("Block 1 - Name:\nDOE\n\n") + comments + QStringLiteral(":\nOur comments."), QStringLiteral("ROE")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int f = addFolder(QStringLiteral("Deck"), 1);
        // A fresh main window for each case, so the folder just added is in its tree; reassigning
        // main destroys the previous one.
        start();
        KT_FolderTemplate* w = edit(f);
        ASSERT_NE(w, nullptr);
        auto* comments = control<QPlainTextEdit>(w, "Block_43");
        reveal(w, comments);
        // The plain text box takes mouse clicks on its viewport.
        user::Click(comments->viewport());
        user::Type(QStringLiteral("Our comments."));
        reveal(w, line(w, "Block_1"));
        user::Click(line(w, "Block_1"));
        user::Type(QStringLiteral("DOE"));
        execute(QStringLiteral("UPDATE Folders SET Comments = 'Their comments.', %1 WHERE FolderID = ?").arg(c.theirs),
                {f});
        // A known clipboard text, so the check below shows the refusal replaced it.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        ui::Dialogs::reset();
        user::Key(Qt::Key_Return);
        EXPECT_EQ(KT_FolderTemplate::Current(), w);
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages()[0].startsWith(QStringLiteral("The record was changed by another user")))
            << messages()[0].toStdString();
        EXPECT_TRUE(messages()[0].endsWith(QStringLiteral("save again to store yours. ") + c.note))
            << messages()[0].toStdString();
        EXPECT_EQ(QApplication::clipboard()->text(), c.clipboard);
        EXPECT_EQ(control<QPlainTextEdit>(w, "Block_43")->toPlainText(), QStringLiteral("Their comments."));
        // Block_1 shows "ROE" only where the other user changed Name; in the first case the user's
        // "DOE" stays.
        EXPECT_EQ(line(w, "Block_1")->text(), c.name);

        ui::Dialogs::reset();
        user::Key(Qt::Key_Return);
        EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(KT_FolderTemplate::Current(), nullptr);
        // The second save stores what the boxes now show: their comments, and the name as shown.
        EXPECT_EQ(stored(f, "Comments"), QVariant(QStringLiteral("Their comments.")));
        EXPECT_EQ(stored(f, "Name"), QVariant(c.name));
        if (c.theirs.startsWith(QLatin1String("Achievements")))
            EXPECT_EQ(stored(f, "Achievements"), QVariant(QStringLiteral("THEIR WORK")));
    }
}

// ---------------------------------------------------------------- rules without a window

TEST(FolderTemplateRulesTest, AMessageNamesABoxByTheCaptionTheUserSees)
{
    // Captions for plain blocks and for single boxes of a multi-box block, whose choice appears in
    // brackets. They also cover a trait row's mark by its trait name and the promotion mark
    // holder. An unknown name gets an empty caption.
    const QList<QPair<const char*, const char*>> cases{
        {"Block_43", "Block 43/41 - Comments On Performance"},
        {"FolderName", "Folder Name"},
        {"Block_5a", "Block 5 - Duty Status (Active)"},
        {"Block_10", "Block 10 - Periodic"},
        {"Block_51b", "Block 51/46 - Member Intent to submit a statement (No)"},
        {"Block_40b", "Block 41/40 - Career Recommendations (second)"},
        {"Block_43d", "Block 46/43 - Summary (Must Prom)"},
        {"PRO", "Professional Knowledge"},   // a trait row's hidden mark
        {"PromRecom", "Block 45/42 - Individual"},
        {"Nothing", ""},
    };
    for (const auto& [name, caption] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(TemplateBoxCaption(QString::fromLatin1(name)), QString::fromLatin1(caption));
    }
}

TEST(FolderTemplateRulesTest, EntryMessagesOfTheDateBlocks)
{
    struct Case {
        QString text;
        bool dateOk;      // blocks 9, 14, 15
        bool counseled;   // block 30
    };
    // Blank text passes both checks. A date passes in either case of letters but must be exactly
    // seven characters and a real day. "NOT REQ" and "NOT PERF" pass only block 30, in capitals,
    // with blanks around them allowed.
    const std::vector<Case> cases = {
        {"", true, true},
        {"   ", true, true},
        {"99jul15", true, true},
        {"99APR31", false, false},
        {"99JUL15 ", false, false},   // eight characters
        {"NOT REQ", false, true},
        {" NOT PERF ", false, true},
        {"Not Req", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The block number goes into the message: 14 gives "Invalid Block 14 entry.".
        EXPECT_EQ(DateEntryMessage(14, c.text), c.dateOk ? QString() : QStringLiteral("Invalid Block 14 entry."));
        EXPECT_EQ(DateCounseledMessage(c.text), c.counseled ? QString() : QStringLiteral("Invalid Block 30 entry."));
    }
}

TEST(FolderTemplateRulesTest, DateBoxesStoreOnlyWholeDates)
{
    // Two-digit years read as 89 to 2089, 90 to 1990, 99 to 1999 and 00 to 2000. The other cases
    // give no value.
    const std::vector<std::pair<QString, std::optional<QDate>>> cases = {
        {"99JUL15", QDate(1999, 7, 15)},
        {"89DEC31", QDate(2089, 12, 31)},
        {"90JAN01", QDate(1990, 1, 1)},
        {"00feb29", QDate(2000, 2, 29)},
        {"", std::nullopt},
        {"99FEB30", std::nullopt},
        {"99JUL151", std::nullopt},   // not read by its first seven characters
        {"AAJUL15", std::nullopt},    // passes the entry check, names no date
    };
    for (const auto& [text, date] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(SavedReportDate(text), date);
    }
}

TEST(FolderTemplateRulesTest, TheBoxAStoredMarkTicks)
{
    // Marks 0 to 5 tick their own box, and a leading blank is allowed. Empty text, "-1", and 6 or
    // -2 give -1, no box.
    const std::vector<std::pair<QString, int>> cases = {
        {"", -1}, {"-1", -1}, {"0", 0}, {"3", 3}, {" 5", 5}, {"6", -1}, {"-2", -1},
    };
    for (const auto& [mark, box] : cases)
        EXPECT_EQ(BoxForMark(mark), box) << mark.toStdString();
}
