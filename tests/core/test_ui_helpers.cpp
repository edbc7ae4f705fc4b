// Window, list and tree helpers and the dialog service.
#include "TestEnv.h"
#include "UserInput.h"

#include "core/Schema.h"
#include "core/Settings.h"
#include "core/db/Database.h"
#include "core/ui/Dialogs.h"
#include "core/ui/ReportList.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/WindowPosition.h"

#include <QApplication>
#include <QDate>
#include <QTest>
#include <QTimer>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QVBoxLayout>
#include <functional>
#include <QTreeWidget>
#include <QWidget>

using namespace kt;
using namespace kt::ui;
using UiHelpersTest = kt::test::TempEnvTest;

namespace {

// Makes a child under parent with the given display text and stores key under NodeKeyRole in
// column 0, the value NodeExists searches for. The parent takes ownership of the item.
QTreeWidgetItem* node(QTreeWidgetItem* parent, const QString& key, const QString& text)
{
    auto* n = new QTreeWidgetItem(parent, QStringList{text});
    n->setData(0, NodeKeyRole, key);
    return n;
}

} // namespace

// Stores two reports, one with an empty Rate and a space-only Name and one with most fields unset.
// It reads them back as list rows and checks the text of each of the six columns.
TEST_F(UiHelpersTest, ReportListCellsShowMissingValues)
{
    // The default locale is process-wide. Fixing it to C keeps the expected short date the same as
    // the one the list builds.
    QLocale::setDefault(QLocale::c());
    const QString path = env.path(QStringLiteral("k.MDB"));
    CreateDatabase(path);
    db::Database db = db::Database::open(path);
    db::Recordset rs = db.openRecordset(QStringLiteral("Reports"));
    rs.addNew();
    rs.setValue(QStringLiteral("Rate"), QString(""));
    rs.setValue(QStringLiteral("Name"), QStringLiteral("   "));
    rs.setValue(QStringLiteral("SSN"), QStringLiteral("123456789"));
    rs.setValue(QStringLiteral("ReportType"), QStringLiteral("FitRep"));
    rs.update();
    rs.addNew();
    rs.setValue(QStringLiteral("Rate"), QStringLiteral("yn2"));
    rs.setValue(QStringLiteral("Name"), QStringLiteral("doe, john"));
    rs.setValue(QStringLiteral("ToDate"), QDate(1999, 3, 15));
    rs.update();

    QTreeWidget list;
    list.setHeaderLabels(ReportListCaptions());
    db::Recordset back = db.openRecordset(QStringLiteral("Reports"));
    // AddReportListItem reads the recordset's current record, so moveNext between the two calls
    // adds the second report as the second row.
    AddReportListItem(&list, back);
    back.moveNext();
    AddReportListItem(&list, back);
    ASSERT_EQ(list.topLevelItemCount(), 2);
    const auto cells = [&](int row) {
        QStringList c;
        for (int i = 0; i < 6; ++i)
            c << list.topLevelItem(row)->text(i);
        return c;
    };
    EXPECT_EQ(cells(0), (QStringList{"", "???", "123-45-6789", "FitRep", "???", "1"}));
    // The date column uses the default locale's short format, upper-cased.
    const QString shortDate = QLocale().toString(QDate(1999, 3, 15), QLocale::ShortFormat).toUpper();
    EXPECT_EQ(cells(1), (QStringList{"YN2", "DOE, JOHN", "???", "???", shortDate, "2"}));
    EXPECT_EQ(list.headerItem()->text(5), QStringLiteral("Record ID"));

    db::Recordset nullRate = db.openRecordset(QStringLiteral("SELECT * FROM Reports WHERE ReportID = 2"));
    nullRate.edit();
    nullRate.setValue(QStringLiteral("Rate"), QVariant());
    nullRate.update();
    EXPECT_EQ(ReportListCells(nullRate).first(), QStringLiteral("???"));
}

// Tree: Root (a 1) with A (a 2) → A1 (a 4) → A1x (a 6) and B (a 3) → B1 (a 5). NextVisibleNode
// enters the children of expanded nodes only. Otherwise it moves to the next sibling, or climbs to
// the next sibling of an ancestor, and gives nullptr past the end.
TEST(TreeHelpers, VisibleNodeWalksAndAncestry)
{
    QTreeWidget tree;
    auto* root = new QTreeWidgetItem(&tree, QStringList{"Root"});
    root->setData(0, NodeKeyRole, QStringLiteral("a 1"));
    auto* a = node(root, QStringLiteral("a 2"), QStringLiteral("A"));
    auto* a1 = node(a, QStringLiteral("a 4"), QStringLiteral("A1"));
    auto* a1x = node(a1, QStringLiteral("a 6"), QStringLiteral("A1x"));
    auto* b = node(root, QStringLiteral("a 3"), QStringLiteral("B"));
    auto* b1 = node(b, QStringLiteral("a 5"), QStringLiteral("B1"));
    root->setExpanded(true);
    a->setExpanded(false);
    b->setExpanded(true);

    EXPECT_EQ(NextVisibleNode(a, true), b) << "a collapsed folder gives its next sibling";
    a->setExpanded(true);
    EXPECT_EQ(NextVisibleNode(a, true), a1);
    a1->setExpanded(true);
    EXPECT_EQ(NextVisibleNode(a1x, true), b) << "up to the next sibling of an ancestor";
    EXPECT_EQ(NextVisibleNode(b1, true), nullptr) << "last child of the last child of the top";
    // This item has no tree and no parent, so nothing owns it and the test deletes it.
    auto* lone = new QTreeWidgetItem(QStringList{"Root"});
    EXPECT_EQ(NextVisibleNode(lone, true), nullptr);
    delete lone;

    EXPECT_EQ(PreviousVisibleNode(a), root) << "a first child gives its parent, the top node too";
    // A and A1 are expanded at this point, yet the expected previous node of B is A itself and not
    // A1x.
    EXPECT_EQ(PreviousVisibleNode(b), a);
    EXPECT_EQ(PreviousVisibleNode(root), nullptr);

    // IsUnderNode is strict: a node is not under itself, and a descendant at any depth counts.
    EXPECT_FALSE(IsUnderNode(a, a));
    EXPECT_TRUE(IsUnderNode(a1x, a));
    EXPECT_FALSE(IsUnderNode(a, a1x));

    EXPECT_TRUE(NodeExists(&tree, QStringLiteral("a 5")));
    // Deleting an item removes it from the tree, so searching for its key fails afterwards.
    delete b1;
    EXPECT_FALSE(NodeExists(&tree, QStringLiteral("a 5")));
}

// SaveWindowPosition stores the geometry under the widget's objectName with the keys ScreenX,
// ScreenY, ScreenW and ScreenH. RestoreWindowPosition applies it to any widget with the same name.
TEST_F(UiHelpersTest, WindowPositionRoundTripsAndZeroKeepsDesign)
{
    // Settings are set up in the temporary environment before anything is read or written.
    InitSettings();
    QWidget w;
    w.setObjectName(QStringLiteral("KT_FindReport"));
    w.move(40, 30);
    w.resize(300, 200);
    SaveWindowPosition(&w);
    EXPECT_FALSE(SettingText(ReadSetting(QStringLiteral("KT_FindReport"), QStringLiteral("ScreenW"))).isEmpty());

    QWidget again;
    again.setObjectName(QStringLiteral("KT_FindReport"));
    again.move(1, 1);
    again.resize(10, 10);
    RestoreWindowPosition(&again);
    EXPECT_EQ(again.pos(), QPoint(40, 30));
    EXPECT_EQ(again.size(), QSize(300, 200));

    // "0" everywhere (Restore Default Window Positions) keeps the design geometry.
    for (const char* v : {"ScreenX", "ScreenY", "ScreenW", "ScreenH"})
        WriteSetting(QStringLiteral("KT_FindReport"), QString::fromLatin1(v), QStringLiteral("0"));
    QWidget design;
    design.setObjectName(QStringLiteral("KT_FindReport"));
    design.move(5, 6);
    design.resize(70, 80);
    RestoreWindowPosition(&design);
    EXPECT_EQ(design.pos(), QPoint(5, 6));
    EXPECT_EQ(design.size(), QSize(70, 80));
}

// In scripted mode the queued answers are taken by the dialogs in call order, and every call is
// recorded. A message left unanswered returns the default button of its style.
TEST(DialogService, ScriptedAnswersAreTakenInTurnAndRecorded)
{
    Dialogs::setScripted(true);
    // Dialogs state is static and shared by the tests. Each test resets it first and leaves
    // scripting off at the end, so later tests get real boxes.
    Dialogs::reset();
    Dialogs::setNextAnswer(AnswerNo);
    Dialogs::setNextFileName(QStringLiteral("/tmp/x.MDB"));
    Dialogs::setNextInputCancelled();
    EXPECT_EQ(Dialogs::message(QStringLiteral("Save report?"), YesNoCancel | Question), AnswerNo);
    EXPECT_EQ(Dialogs::message(QStringLiteral("Gone"), OKCancel | Critical, QStringLiteral("Kestrane Error")), AnswerOK)
        << "a box nobody answered takes its default button";
    EXPECT_EQ(Dialogs::openFileName(nullptr, QStringLiteral("Open"), QString(), QStringLiteral("*.MDB")),
              QStringLiteral("/tmp/x.MDB"));
    EXPECT_EQ(Dialogs::saveFileName(nullptr, QStringLiteral("Save"), QString(), QString()), QString()) << "cancelled";
    QString rate = QStringLiteral("YN2");
    // A cancelled input returns false and leaves the in/out string as it was.
    EXPECT_FALSE(Dialogs::input(QStringLiteral("Rate?"), QStringLiteral("Kestrane"), rate));
    EXPECT_EQ(rate, QStringLiteral("YN2"));

    // Five calls were made, one entry each. A message given no title is recorded with "Kestrane".
    const QList<ShownDialog> shown = Dialogs::shown();
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[0].text, QStringLiteral("Save report?"));
    EXPECT_EQ(shown[0].title, QStringLiteral("Kestrane"));
    EXPECT_EQ(shown[1].title, QStringLiteral("Kestrane Error"));
    EXPECT_EQ(shown[1].style, OKCancel | Critical);
    Dialogs::reset();
    Dialogs::setScripted(false);
}

// Some window managers give the focus, when a dialog closes, to another window of the
// program than the one that opened it: a window it had disabled, say. Every dialog of the
// service gives the keyboard back to the window that was active, on the control that had it.
TEST(DialogService, TheWindowActiveBeforeADialogIsActiveAgainAfterIt)
{
    Dialogs::setScripted(true);
    Dialogs::reset();
    // A shown but disabled window stands in for the window a window manager might wrongly
    // activate.
    QWidget disabled;
    disabled.setEnabled(false);
    disabled.show();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    // Focus is moved with a simulated Tab key, so the control to restore was reached by keyboard
    // rather than by setFocus.
    kt::test::user::Tab();
    ASSERT_EQ(QApplication::focusWidget(), second);

    // These outlive the lambdas below, which capture them by reference.
    QPrinter printer;
    QColor color;
    QString text;
    struct Case {
        const char* what;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"the printer dialog", [&] { Dialogs::choosePrinter(&window, printer, QStringLiteral("Print")); }},
        {"the print commands' printer dialog",
         [&] { Dialogs::choosePrinterAllPages(&window, printer, QStringLiteral("Print")); }},
        {"the printer set-up", [&] { Dialogs::printerSetup(&window, printer, QStringLiteral("Print Setup")); }},
        {"a message box", [&] { Dialogs::message(QStringLiteral("Printing stopped"), Critical, QString(), &window); }},
        {"an input box", [&] { Dialogs::input(QStringLiteral("Rate?"), QString(), text, &window); }},
        {"a file dialog", [&] { Dialogs::saveFileName(&window, QString(), QString(), QString()); }},
        {"the colour dialog", [&] { Dialogs::chooseColor(&window, color); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hook runs while the next dialog is up and moves activation to the disabled window.
        // After the dialog closes, the original window and its focused line edit must be active
        // again.
        Dialogs::setWhileNextShown([&] {
            disabled.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&disabled));
        });
        c.open();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_EQ(QApplication::focusWidget(), second);
    }
    Dialogs::reset();
    Dialogs::setScripted(false);
}

// DefaultButtonN names the Nth button of the style. OKCancel with DefaultButton2 gives Cancel. A
// number past the box's buttons falls back to the first button.
TEST(DialogService, EnterPressesTheDefaultButtonTheStyleNames)
{
    EXPECT_EQ(DefaultAnswer(OKCancel), AnswerOK);
    EXPECT_EQ(DefaultAnswer(OKCancel | Question | DefaultButton2), AnswerCancel);
    EXPECT_EQ(DefaultAnswer(YesNoCancel | DefaultButton3), AnswerCancel);
    EXPECT_EQ(DefaultAnswer(OKOnly | DefaultButton2), AnswerOK) << "a button the box lacks names none";

    // A real box: Enter answers with the default button.
    Dialogs::setScripted(false);
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));   // up before the user answers it
            kt::test::user::Key(Qt::Key_Return);
        }
    });
    // Return gives Cancel here because DefaultButton2 names the second button of OKCancel.
    EXPECT_EQ(Dialogs::message(QStringLiteral("Delete Report(s)?"), OKCancel | Question | DefaultButton2), AnswerCancel);
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));   // up before the user answers it
            kt::test::user::Key(Qt::Key_Return);
        }
    });
    EXPECT_EQ(Dialogs::message(QStringLiteral("Go on?"), OKCancel | Question), AnswerOK);
}
