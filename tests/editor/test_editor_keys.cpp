// The report editor driven by its keyboard and its menus, as the user drives it: what a
// save stores of the box holding the caret and what counts as changed after it, menus
// that do not leave the box, pick boxes that complete nothing, Del, date boxes holding
// no date, the periodic end date of an unusable rate and the averages of a new report.
#include "editor/DateRules.h"
#include "editor/EditorFixture.h"
#include "editor/ui/ReportEditorParts.h"
#include "editor/ui/TextTools.h"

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

// Focus on a control as a click or Tab gives it, then the caret where the test wants it.
void FocusOn(QWidget* control)
{
    control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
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

} // namespace
} // namespace kt::test
