#pragma once
// The user's hands in window tests. Keys go where a user's keys go: to the control that has
// the focus in the active window (QApplication::focusWidget()), never to a control the test
// picks; an editable combo box gets a key first and hands it to its line edit, and a window's
// shortcuts and menus see it before the control does. Focus moves by Tab or by a click.
#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace kt::test::user {

// The control that holds the focus; fails the test when nothing has it.
inline QWidget* Focus()
{
    QWidget* w = QApplication::focusWidget();
    EXPECT_NE(w, nullptr) << "no control has the focus";
    return w;
}

// One key, with its modifiers, to the focused control; then the events it caused run. The
// key is let go where the focus is by then: a Tab's release reaches the control it moved to.
inline void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QWidget* w = Focus())
        QTest::keyPress(w, key, modifiers);
    QApplication::processEvents();
    if (QWidget* w = QApplication::focusWidget())
        QTest::keyRelease(w, key, modifiers);
    QApplication::processEvents();
}

// Text typed key by key, each to whatever control has the focus at that moment.
inline void Type(const QString& text)
{
    for (const QChar c : text) {
        QWidget* w = Focus();
        if (!w)
            return;
        QTest::keyClick(w, c.toLatin1());
    }
    QApplication::processEvents();
}

inline void Tab(int times = 1)
{
    for (int i = 0; i < times; ++i)
        Key(Qt::Key_Tab);
}

inline void BackTab(int times = 1)
{
    for (int i = 0; i < times; ++i)
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
}

// A click with the left button on a control, at its centre unless a point is given: the
// press gives the focus as a real click does.
inline void Click(QWidget* w, QPoint at = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, modifiers, at.isNull() ? w->rect().center() : at);
    QApplication::processEvents();
}

// A click as a mouse gives it: the press and the release at one place on the screen, the
// events of the press run before the release. The release goes to the control the press
// went to, at wherever that control now lies: a control that moved away from under the
// mouse in between misses it, as it does for a user.
inline void ClickOnScreen(QWidget* w, QPoint at = {})
{
    ASSERT_NE(w, nullptr);
    QWindow* window = w->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint p = window->mapFromGlobal(w->mapToGlobal(at.isNull() ? w->rect().center() : at));
    QTest::mousePress(window, Qt::LeftButton, {}, p);
    QApplication::processEvents();
    QTest::mouseRelease(window, Qt::LeftButton, {}, p);
    QApplication::processEvents();
}

// A click on a check box or option button where it takes one: on its box, which is all of
// it that a click works when it has no caption.
inline void ClickBox(QAbstractButton* b)
{
    ASSERT_NE(b, nullptr);
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    option.icon = b->icon();
    option.iconSize = b->iconSize();
    const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
    const QRect box = b->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect, &option, b);
    Click(b, box.isValid() ? box.center() : QPoint());
}

inline void DoubleClick(QWidget* w, QPoint at = {})
{
    ASSERT_NE(w, nullptr);
    const QPoint p = at.isNull() ? w->rect().center() : at;
    QTest::mouseClick(w, Qt::LeftButton, {}, p);
    QTest::mouseDClick(w, Qt::LeftButton, {}, p);
    QApplication::processEvents();
}

// A key to the open menu or pop-up list, which holds the keys while it is open (a user's Esc
// closes it); fails the test when none is open.
inline void PopupKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "no menu or list is open";
    QTest::keyClick(popup, key, modifiers);
    QApplication::processEvents();
}

// The focus onto a button without working it, as a user reaches one: a click into the
// nearest box before it in the window's tab order that a click does not work, then Tab on
// to it. A box that refuses to be left keeps the focus, as it does for the user: the test
// sees where the focus stayed.
inline void TabOnto(QWidget* target)
{
    ASSERT_NE(target, nullptr);
    QWidget* box = nullptr;
    int steps = 0;
    for (QWidget* w = target->previousInFocusChain(); w != target && steps < 10000;
         w = w->previousInFocusChain(), ++steps) {
        if (w->window() == target->window() && w->isVisible() && w->isEnabled() && !w->focusProxy() &&
            (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus && !qobject_cast<QAbstractButton*>(w)) {
            box = w;
            break;
        }
    }
    ASSERT_NE(box, nullptr) << "no box before " << target->objectName().toStdString();
    if (QApplication::focusWidget() != box) {
        Click(box);
        if (QApplication::focusWidget() != box)
            return;   // the box left would not be left
    }
    for (int i = 0; i <= steps && QApplication::focusWidget() != target; ++i) {
        QWidget* from = QApplication::focusWidget();
        Tab();
        if (QApplication::focusWidget() == from)
            return;
    }
}

// A menu command by its access keys: Alt with the menu's key, then each item's key in turn
// (a submenu's key opens it). Fails the test when the menu does not open.
inline void Menu(Qt::Key menu, std::initializer_list<Qt::Key> items)
{
    Key(menu, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the menu did not open";
    for (Qt::Key item : items) {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << "the menu closed before its item";
        QTest::keyClick(popup, item);
        QApplication::processEvents();
    }
}

} // namespace kt::test::user
