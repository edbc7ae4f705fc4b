// The report editor driven by its keyboard and its menus, as the user drives it: what a
// save stores of the box holding the caret and what counts as changed after it, menus
// that do not leave the box, pick boxes that complete nothing, Del, date boxes holding
// no date, the periodic end date of an unusable rate and the averages of a new report.
#include "editor/DateRules.h"
#include "editor/EditorFixture.h"
#include "editor/ui/KT_MoreReports.h"
#include "editor/ui/ReportEditorParts.h"
#include "editor/ui/TextTools.h"
#include "UserInput.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <QTreeWidget>
#include <QClipboard>
#include <QDate>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <functional>

namespace kt::test {
namespace {

using ui::Dialogs;

// Keys on the editor's window: the window hands them to its focused control, its
// shortcuts and its menus.
void Press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
    QApplication::processEvents();
}

void KeyIn(QWidget* window, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(window->windowHandle(), c.toLatin1());
    QApplication::processEvents();
}

// A menu item by its access keys: Alt and the menu's key, then the item's key.
void MenuKeys(QWidget* window, Qt::Key menu, Qt::Key item)
{
    Press(window, menu, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the menu did not open";
    Press(window, item);
}

// A mouse click on the item of the menu bar or of an open menu that matches.
void ClickItem(QWidget* menu, const std::function<bool(const QAction*)>& matches)
{
    ASSERT_NE(menu, nullptr) << "the menu did not open";
    QAction* item = nullptr;
    for (QAction* a : menu->actions())
        if (matches(a))
            item = a;
    ASSERT_NE(item, nullptr);
    const auto* bar = qobject_cast<QMenuBar*>(menu);
    const QRect at = bar ? bar->actionGeometry(item) : qobject_cast<QMenu*>(menu)->actionGeometry(item);
    QTest::mouseClick(menu, Qt::LeftButton, {}, at.center());
    QApplication::processEvents();
}

// A menu item by the mouse: a click on the menu bar's title, then on the item.
void MenuMouse(QMainWindow* window, const QString& title, const QString& item)
{
    ClickItem(window->menuBar(), [&](const QAction* a) { return a->text() == title; });
    ClickItem(QApplication::activePopupWidget(), [&](const QAction* a) { return a->text() == item; });
}

// Focus on a control as a click gives it (Tab onto a button a click would work), then the
// caret where the test wants it.
void FocusOn(QWidget* control)
{
    if (qobject_cast<QAbstractButton*>(control))
        user::TabOnto(control);
    else
        user::Click(control);
}

TEST_P(EditorTest, ASaveStoresTheFocusedBoxAsLeavingItWouldAndLeavesNothingChanged)
{
    // A new report from the main window, and one begun with File > New (which gets its
    // duties lead-in only when it is shown again after its save).
    ASSERT_TRUE(openNew());
    struct Case { const char* box; QString typed; const char* field; QVariant stored; };
    const Case cases[] = {
        {"1_Name", QStringLiteral("smith, Ann"), "Name", QStringLiteral("SMITH, ANN")},
        {"DateReported", QStringLiteral("7/15/1999"), "DateReported", QDate(1999, 7, 15)},
        {"1_Name", QStringLiteral("Jones, bob"), "Name", QStringLiteral("JONES, BOB")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const int id = host.recordId.toInt();
        FocusOn(control(n(c.box)));
        line(n(c.box))->selectAll();
        KeyIn(editor, c.typed);
        Dialogs::reset();
        Press(editor, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(stored(id, c.field), c.stored);
        EXPECT_FALSE(editor->HasUnsavedChanges());
        // Leaving the box after the save changes nothing.
        user::Click(control(n("UIC")));
        EXPECT_FALSE(editor->HasUnsavedChanges());
        EXPECT_EQ(line(n("2_Name"))->text(), stored(id, "Name").toString());
        // File > New asks nothing about the stored report.
        MenuKeys(editor, Qt::Key_F, Qt::Key_N);
        EXPECT_EQ(shownTexts(), QStringList());
        EXPECT_NE(host.recordId.toInt(), id);
    }
    // And a saved report switches to another, or closes, without a question.
    Dialogs::reset();
    const int other = addSaved({{"Name", "OTHER, ONE"}});
    FocusOn(control(n("1_Name")));
    KeyIn(editor, QStringLiteral("doe, jane"));
    Press(editor, Qt::Key_S, Qt::ControlModifier);
    // File > Open (the report menu, rebuilt by the save) > the other report.
    MenuKeys(editor, Qt::Key_F, Qt::Key_O);
    ClickItem(QApplication::activePopupWidget(), [other](const QAction* a) { return a->data().toInt() == other; });
    EXPECT_EQ(line(n("1_Name"))->text(), QStringLiteral("OTHER, ONE"));
    MenuKeys(editor, Qt::Key_F, Qt::Key_C);
    EXPECT_EQ(shownTexts(), QStringList());
    EXPECT_FALSE(editor);
}

TEST_P(EditorTest, ASaveStoresTheFocusedBoxAsReadUntilTheUserChangesIt)
{
    struct Case { const char* box; const char* field; QString text; };
    const Case cases[] = {
        {"1_Name", "Name", QStringLiteral("McDonald, Ann")},
        {"1_Name", "Name", QStringLiteral("M\u00fcller, J\u00fcrgen")},
        {"ShipStation", "ShipStation", QStringLiteral("G\u00f6teborg Station")},
        {"ReportingSenior", "ReportingSenior", QStringLiteral("O'Brien, S\u00e9an")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const int id = addSaved({{c.field, c.text}, {"Rate", GetParam().rate}});
        ASSERT_TRUE(openReport(id));
        QLineEdit* box = line(n(c.box));
        // The editor opens with the caret in block 1; another box takes it by a click.
        if (QApplication::focusWidget() != box)
            user::Click(box);
        ASSERT_EQ(QApplication::focusWidget(), box);
        Dialogs::reset();
        user::Key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(stored(id, c.field).toString(), c.text);
        EXPECT_EQ(box->text(), c.text);
        if (QLineEdit* twin = line(editor::TwinOf(Form().prefix, n(c.box))))
            EXPECT_EQ(twin->text(), c.text);
        // Leaving the box still gives it its capitals.
        user::Tab();
        EXPECT_EQ(box->text(), c.text.toUpper());
        // Typed in, the box is stored as leaving it would make it.
        user::BackTab();
        ASSERT_EQ(QApplication::focusWidget(), box);
        user::Type(QStringLiteral("smith, ann"));
        user::Key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(stored(id, c.field).toString(), QStringLiteral("SMITH, ANN"));
        if (QLineEdit* twin = line(editor::TwinOf(Form().prefix, n(c.box))))
            EXPECT_EQ(twin->text(), QStringLiteral("SMITH, ANN"));
        EXPECT_EQ(shownTexts(), QStringList());
        Dialogs::setNextAnswer(ui::AnswerNo);
        editor->close();
        delete editor.data();
    }
}

TEST_P(EditorTest, ASaveAfterAMenuClosedWithEscStoresTheBoxAsLeavingItWould)
{
    // Esc out of a menu leaves the menu bar holding the keys; the box typed in is still the
    // one a save converts and copies to its twin.
    ASSERT_TRUE(openNew());
    const int id = host.recordId.toInt();
    FocusOn(control(n("1_Name")));
    KeyIn(editor, QStringLiteral("smith, ann"));
    Press(editor, Qt::Key_F, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the menu did not open";
    Press(editor, Qt::Key_Escape);
    Dialogs::reset();
    Press(editor, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(stored(id, "Name"), QVariant(QStringLiteral("SMITH, ANN")));
    EXPECT_EQ(line(n("2_Name"))->text(), QStringLiteral("SMITH, ANN"));
    EXPECT_FALSE(editor->HasUnsavedChanges());
}

TEST_P(EditorTest, AMenuDoesNotLeaveTheBoxAndItsCommandFindsTheSelection)
{
    struct Way { const char* name; std::function<void(QMainWindow*)> thesaurus; };
    const Way ways[] = {
        {"keys", [](QMainWindow* w) { MenuKeys(w, Qt::Key_T, Qt::Key_T); }},
        {"mouse", [](QMainWindow* w) { MenuMouse(w, QStringLiteral("&Tools"), QStringLiteral("&Thesaurus")); }},
    };
    ASSERT_TRUE(openNew());
    editor->ShowPage(editor::Page::Back);
    for (const Way& way : ways) {
        for (const char* box : {"Comments", "RecommendA"}) {
            SCOPED_TRACE(std::string(way.name) + " " + box);
            editor::ui::ResetTextToolScript();
            Dialogs::reset();
            QWidget* w = control(n(box));
            FocusOn(w);
            ShowText(w, QStringLiteral("A GOOD JOB"), 2, 4);   // "GOOD"
            editor::ui::SetNextSynonym(QStringLiteral("FINE"));
            way.thesaurus(editor);
            EXPECT_EQ(shownTexts().value(0), QStringLiteral("Finished"));
            EXPECT_EQ(editor::ui::AskedWords(), QStringList{QStringLiteral("GOOD")});
            EXPECT_EQ(editor::ui::ControlText(w), QStringLiteral("A FINE JOB"));
            EXPECT_EQ(QApplication::focusWidget(), w);
        }
    }
    editor::ui::ResetTextToolScript();
}

TEST_P(EditorTest, AMenuClosedWithEscLeavesItsBoxToTheNextMenuCommand)
{
    // Esc closes the menu and leaves the menu bar holding the keys: the box is still the
    // one the next command of a menu acts on, with its selection.
    ASSERT_TRUE(openNew());
    editor->ShowPage(editor::Page::Back);
    for (const char* box : {"Comments", "RecommendA"}) {
        SCOPED_TRACE(box);
        editor::ui::ResetTextToolScript();
        Dialogs::reset();
        QWidget* w = control(n(box));
        FocusOn(w);
        ShowText(w, QStringLiteral("A GOOD JOB"), 2, 4);   // "GOOD"
        Press(editor, Qt::Key_T, Qt::AltModifier);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the menu did not open";
        Press(editor, Qt::Key_Escape);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu did not close";
        editor::ui::SetNextSynonym(QStringLiteral("FINE"));
        MenuKeys(editor, Qt::Key_T, Qt::Key_T);
        EXPECT_EQ(shownTexts().value(0), QStringLiteral("Finished"));
        EXPECT_EQ(editor::ui::ControlText(w), QStringLiteral("A FINE JOB"));
        EXPECT_EQ(QApplication::focusWidget(), w);
        // The Edit menu too: its Cut is offered for the selection and cuts it.
        ShowText(w, QStringLiteral("A FINE JOB"), 2, 5);   // "FINE "
        Press(editor, Qt::Key_E, Qt::AltModifier);
        Press(editor, Qt::Key_Escape);
        Press(editor, Qt::Key_E, Qt::AltModifier);
        EXPECT_TRUE(act("%1Cut")->isEnabled());
        ClickItem(QApplication::activePopupWidget(), [](const QAction* a) { return a->text() == QLatin1String("Cut"); });
        EXPECT_EQ(editor::ui::ControlText(w), QStringLiteral("A JOB"));
    }
    editor::ui::ResetTextToolScript();
}

TEST_P(EditorTest, TheEditMenuOpenedByItsKeysCutsTheSelection)
{
    ASSERT_TRUE(openNew());
    for (const char* box : {"ShipStation", "Achievements"}) {
        SCOPED_TRACE(box);
        QWidget* w = control(n(box));
        FocusOn(w);
        ShowText(w, QStringLiteral("A GOOD JOB"), 2, 5);   // "GOOD "
        Press(editor, Qt::Key_E, Qt::AltModifier);
        EXPECT_TRUE(act("%1Cut")->isEnabled());
        ClickItem(QApplication::activePopupWidget(), [](const QAction* a) { return a->text() == QLatin1String("Cut"); });
        EXPECT_EQ(editor::ui::ControlText(w), QStringLiteral("A JOB"));
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("GOOD "));
    }
}

TEST_P(EditorTest, AMenuOrItsDialogRunsNoLeaveRule)
{
    ASSERT_TRUE(openNew());
    int opened = 0;
    editor::ui::ReportEditor::SetDialogOpeners(
        [&opened](QWidget* w) {
            ++opened;
            w->setEnabled(false);   // the Options window keeps its opener disabled
        },
        {});
    FocusOn(control(n("FromDate")));
    KeyIn(editor, QStringLiteral("soon"));
    const QColor lit = control(n("FromDate"))->palette().color(QPalette::Base);
    Dialogs::reset();
    MenuKeys(editor, Qt::Key_E, Qt::Key_O);
    EXPECT_EQ(opened, 1);
    editor->setEnabled(true);   // the dialog closes
    QApplication::processEvents();
    EXPECT_EQ(shownTexts(), QStringList());
    EXPECT_EQ(line(n("FromDate"))->text(), QStringLiteral("soon"));
    EXPECT_EQ(QApplication::focusWidget(), control(n("FromDate")));
    EXPECT_EQ(control(n("FromDate"))->palette().color(QPalette::Base), lit);   // still lit
    // Moving on to another control is leaving it.
    Press(editor, Qt::Key_Tab);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Invalid FromDate entry.")});
    editor::ui::ReportEditor::SetDialogOpeners({}, {});
}

TEST_P(EditorTest, PickBoxesKeepWhatIsTypedAsTyped)
{
    ASSERT_TRUE(openNew());
    int boxes = 0;
    for (const editor::BlockRow& row : *Form().blocks) {
        QComboBox* list = row.kind == editor::ControlKind::Pick ? pick(row.control) : nullptr;
        if (!list)
            continue;
        ++boxes;
        QString item;
        for (int i = 0; i < list->count() && item.isEmpty(); ++i)
            item = list->itemText(i);
        const QString typed = item.left(item.size() - 1);   // "10 POIN", "NOT RE"
        SCOPED_TRACE(row.control.toStdString());
        editor->ShowPage(row.page);
        FocusOn(list);
        list->lineEdit()->selectAll();
        KeyIn(editor, typed);
        EXPECT_EQ(list->currentText(), typed);
        list->setEditText(QString());   // leaves without a message
    }
    EXPECT_GE(boxes, 5);
    // What leaving makes of it is the leave rule's: "12" in the pitch is no pitch.
    QComboBox* pitch = pick(n("CommentsPitch"));
    editor->ShowPage(editor::Page::Back);
    FocusOn(pitch);
    pitch->lineEdit()->selectAll();
    KeyIn(editor, QStringLiteral("12"));
    EXPECT_EQ(pitch->currentText(), QStringLiteral("12"));
    Press(editor, Qt::Key_Tab);
    EXPECT_EQ(pitch->currentText(), QStringLiteral("10 POINT"));
}

TEST_P(EditorTest, DelRemovesOnlyASelection)
{
    ASSERT_TRUE(openNew());
    struct Case { const char* box; int from; int length; QString after; };
    const Case cases[] = {
        {"ShipStation", 4, 0, QStringLiteral("USS KIDD")},
        {"ShipStation", 0, 4, QStringLiteral("KIDD")},
        {"Achievements", 4, 0, QStringLiteral("USS KIDD")},
        {"Achievements", 0, 4, QStringLiteral("KIDD")},
        {"PromotionStatus", 4, 0, QStringLiteral("USS KIDD")},
        {"PromotionStatus", 0, 4, QStringLiteral("KIDD")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + std::to_string(c.length));
        QWidget* w = control(n(c.box));
        FocusOn(w);
        ShowText(w, QStringLiteral("USS KIDD"), c.from, c.length);
        Press(editor, Qt::Key_Delete);
        EXPECT_EQ(editor::ui::ControlText(w), c.after);
    }
}

TEST_P(EditorTest, ADateBoxHoldingNoDateIsRefusedAndEmptiedStoresNull)
{
    for (const char* box : {"DateReported", "FromDate", "ToDate"}) {
        SCOPED_TRACE(box);
        const int id = addSaved({{"DateReported", QDate(1999, 7, 15)}, {"FromDate", QDate(1999, 1, 1)},
                                 {"ToDate", QDate(1999, 6, 30)}});
        ASSERT_TRUE(openReport(id));
        FocusOn(control(n(box)));
        line(n(box))->selectAll();
        KeyIn(editor, QStringLiteral("PENDING"));
        Press(editor, Qt::Key_Tab);   // refused: the focus goes back to the box
        ASSERT_EQ(QApplication::focusWidget(), control(n(box)));
        Dialogs::reset();
        // A save refuses it again and stores nothing.
        Press(editor, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(shownTexts().size(), 1);
        for (const char* field : {"DateReported", "FromDate", "ToDate"})
            EXPECT_FALSE(stored(id, field).isNull()) << field;
        EXPECT_EQ(line(n(box))->text(), QStringLiteral("PENDING"));
        // Emptied, the box stores no date.
        line(n(box))->selectAll();
        Press(editor, Qt::Key_Backspace);
        Press(editor, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(shownTexts().size(), 1);
        for (const char* field : {"DateReported", "FromDate", "ToDate"})
            EXPECT_EQ(stored(id, field).isNull(), QLatin1String(field) == QLatin1String(box)) << field;
        EXPECT_EQ(line(n(box))->text(), QString());
        Dialogs::setNextAnswer(ui::AnswerNo);
        editor->close();
        delete editor.data();
    }
}

// Records the reports the editor hands to the printing.
class CountingPrinting : public editor::ReportPrinting {
public:
    int printed = 0;
    void PrintStandard(QWidget*, const db::Recordset&, const QString&, editor::PrintPart) override { ++printed; }
    void PrintSetup(QWidget*) override {}
    void PrintAlternate(QWidget*, const db::Recordset&, const QString&, const QString&) override { ++printed; }
};

// Every way of saving first leaves the box holding the caret, as a move to another box
// would: an entry it refuses stops the save with its message, the caret back in the box,
// the editor open on its report and nothing stored, nothing begun and nothing printed.
TEST_P(EditorTest, EverySaveStopsAtAnEntryTheFocusedBoxRefuses)
{
    CountingPrinting printing;
    editor::ui::ReportEditor::SetPrinting(&printing);
    const QString refusedDate = QStringLiteral("Invalid FromDate entry.");
    const QString saveReport = QStringLiteral("Save report?");
    const QString dataChanged = QStringLiteral("Data has changed. Do you want to save?");
    struct Case {
        const char* way;
        const char* box;
        QString typed;
        QStringList asked;   // the question answered Yes, then the refusal
    };
    const Case cases[] = {
        {"Ctrl+S", "FromDate", "TBD", {refusedDate}},
        {"Save", "FromDate", "TBD", {refusedDate}},
        {"Save and New", "FromDate", "TBD", {refusedDate}},
        {"New", "FromDate", "TBD", {saveReport, refusedDate}},
        {"Close", "FromDate", "TBD", {saveReport, refusedDate}},
        {"Open", "FromDate", "TBD", {dataChanged, refusedDate}},
        {"More Reports", "FromDate", "TBD", {dataChanged, refusedDate}},
        {"Print", "FromDate", "TBD",
         {QStringLiteral("Data has changed. Do you want to save before you print?"), refusedDate}},
        {"Ctrl+S", "DateReported", "99FEB30", {QStringLiteral("Invalid Date Reported entry.")}},
        {"Ctrl+S", "DateCounseled", "soon", {QStringLiteral("Invalid Date Counseled entry.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.way) + " " + c.box);
        db().execute(QStringLiteral("DELETE FROM Reports"));
        const FieldValues stored0{{"Name", "DOE, JOHN"}, {"DateReported", QDate(1999, 7, 15)},
                                  {"FromDate", QDate(1999, 1, 1)}, {"DateCounseled", "NOT REQ"}};
        const int id = addSaved(stored0);
        const int other = addSaved({{"Name", "ZED, ZOE"}});
        ASSERT_TRUE(openReport(id));
        type(n("1_Name"), QStringLiteral("roe, jane"));
        QWidget* box = control(n(c.box));
        type(n(c.box), c.typed);
        ASSERT_EQ(QApplication::focusWidget(), box);
        Dialogs::reset();
        const std::string way = c.way;
        if (c.asked.size() > 1)
            Dialogs::setNextAnswer(ui::AnswerYes);
        if (way == "Ctrl+S")
            Press(editor, Qt::Key_S, Qt::ControlModifier);
        else if (way == "Save")
            MenuKeys(editor, Qt::Key_F, Qt::Key_S);
        else if (way == "Save and New")
            MenuKeys(editor, Qt::Key_F, Qt::Key_A);
        else if (way == "New")
            MenuKeys(editor, Qt::Key_F, Qt::Key_N);
        else if (way == "Close")
            MenuKeys(editor, Qt::Key_F, Qt::Key_C);
        else if (way == "Print")
            MenuKeys(editor, Qt::Key_F, Qt::Key_P);
        else if (way == "Open") {
            MenuKeys(editor, Qt::Key_F, Qt::Key_O);
            ClickItem(QApplication::activePopupWidget(),
                      [other](const QAction* a) { return a->data().toInt() == other; });
        } else if (way == "More Reports") {
            act(QStringLiteral("MoreReports"))->trigger();
            auto* dialog = Shown<editor::ui::KT_MoreReports>();
            ASSERT_NE(dialog, nullptr);
            for (int i = 0; i < dialog->Reports()->topLevelItemCount(); ++i)
                if (dialog->Reports()->topLevelItem(i)->text(1) == QLatin1String("ZED, ZOE"))
                    dialog->Reports()->setCurrentItem(dialog->Reports()->topLevelItem(i));
            user::Click(dialog->OKButton());
            // The refused switch leaves the dialog open over the editor; closed, it gives
            // the editor back.
            if (auto* still = Shown<editor::ui::KT_MoreReports>()) {
                still->close();
                settle();
            }
        }
        QApplication::processEvents();
        EXPECT_EQ(shownTexts(), c.asked);
        if (!editor || !editor->isVisible()) {
            ADD_FAILURE() << "the editor closed";
            continue;
        }
        EXPECT_EQ(QApplication::focusWidget(), box) << "the caret goes back";
        EXPECT_EQ(host.recordId, QString::number(id));
        EXPECT_EQ(line(n("1_Name"))->text(), QStringLiteral("ROE, JANE"));
        for (const auto& [field, value] : stored0)
            EXPECT_EQ(stored(id, field), value) << field.toStdString() << ": nothing is stored";
        EXPECT_EQ(reportCount(), 2);
        EXPECT_EQ(printing.printed, 0);
        Dialogs::setNextAnswer(ui::AnswerNo);
        editor->close();
        delete editor.data();
    }
    editor::ui::ReportEditor::SetPrinting(nullptr);
}

TEST_P(EditorTest, PeriodicWithARateWithoutAnEndDateEmptiesTheEndDate)
{
    const int id = addSaved({{"Rate", "XYZ"}, {"SSN", "123456789"}, {"Active", true}, {"ToDate", QDate(1999, 3, 1)}});
    ASSERT_TRUE(openReport(id));
    EXPECT_EQ(line(n("ToDate"))->text(), QStringLiteral("99MAR01"));
    FocusOn(control(n("Periodic")));
    Press(editor, Qt::Key_Space);
    EXPECT_EQ(shownTexts(), QStringList{editor::PeriodicMessage(editor::PeriodicEnd::InvalidRate)});
    EXPECT_FALSE(box(n("Periodic"))->isChecked());
    EXPECT_EQ(line(n("ToDate"))->text(), QString());
}

TEST_P(EditorTest, ANewReportShowsBothAveragesAtOnce)
{
    FieldValues threes;
    for (const editor::MarkRowField& r : Form().traitRows)
        threes << qMakePair(r.field, QVariant(3));
    struct Case { const char* command; Qt::Key item; };
    const Case cases[] = {{"New", Qt::Key_N}, {"Save and New", Qt::Key_A}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        db().execute(QStringLiteral("DELETE FROM Reports"));
        ASSERT_TRUE(openReport(addSaved(threes)));
        EXPECT_EQ(editor->StatusText(2), QStringLiteral("Folder Average: 3.00  "));
        MenuKeys(editor, Qt::Key_F, c.item);
        EXPECT_EQ(editor->StatusText(1), QStringLiteral("Trait Average: 0.00  "));
        EXPECT_EQ(editor->StatusText(2), QStringLiteral("Folder Average: 3.00  "));
        Dialogs::setNextAnswer(ui::AnswerNo);
        editor->close();
        delete editor.data();
    }
}

// A pitch typed, even as a list entry, is no choice from the list: it stays as typed, and
// leaving the box sets the comments font the leave rule's way (the number less 2) without
// the choice's layout coming after it.
TEST_P(EditorTest, PitchTypedStaysAsTypedAndLeavingIsNoChoice)
{
    ASSERT_TRUE(openNew());
    editor->ShowPage(editor::Page::Back);
    QComboBox* pitch = pick(n("CommentsPitch"));
    QPlainTextEdit* comments = memo(n("Comments"));
    struct Case { const char* typed; const char* leave; double font; };
    const Case cases[] = {{"12 POINT", "Tab", 10}, {"10 POINT", "Tab", 8},   {"12 POINT", "click", 10},
                          {"10 POINT", "click", 8}, {"12 point", "Tab", 10}, {"10 point", "click", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " then " + c.leave);
        user::Click(pitch->lineEdit());
        ASSERT_EQ(user::Focus(), pitch);
        user::Key(Qt::Key_End);
        user::Key(Qt::Key_Home, Qt::ShiftModifier);
        user::Type(QString::fromLatin1(c.typed));
        if (c.leave == std::string("Tab"))
            user::Tab();
        else
            user::Click(comments);
        EXPECT_NE(user::Focus(), pitch);
        EXPECT_EQ(pitch->currentText(), QString::fromLatin1(c.typed));
        EXPECT_EQ(comments->font().pointSizeF(), c.font);
    }
    EXPECT_TRUE(Dialogs::shown().isEmpty());

    // "10 POINT" chosen from the list where it stands already is a choice all the same: the
    // comments take the pitch's layout again.
    const double leftAt = comments->font().pointSizeF();
    user::Click(pitch->lineEdit());
    user::Key(Qt::Key_End);
    user::Key(Qt::Key_Home, Qt::ShiftModifier);
    user::Type(QStringLiteral("10 POINT"));
    const double laidOut = comments->font().pointSizeF();
    ASSERT_NE(laidOut, leftAt);
    user::Tab();
    ASSERT_EQ(comments->font().pointSizeF(), leftAt);
    user::Click(pitch->lineEdit());
    user::Key(Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = pitch->view();
    ASSERT_TRUE(list->isVisible());
    user::Click(list->viewport(), list->visualRect(pitch->model()->index(0, 0)).center());
    EXPECT_EQ(pitch->currentText(), QStringLiteral("10 POINT"));
    EXPECT_EQ(comments->font().pointSizeF(), laidOut);
}

} // namespace
} // namespace kt::test
