#pragma once
#include <QIcon>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace kt {

// Windows that are modal by hand (About, Options): the opener disables itself, the
// child keeps the opener's window name in its hidden FormName label and enables that
// window again when it closes.

// The window that a FormName caption names: only "KT_Main", "KT_Eval" and "KT_FitRep"
// (compared exactly) name one; the opener itself is preferred among windows of that name.
QWidget* WindowNamed(const QString& formName, QWidget* opener = nullptr);

// Enables the window WindowNamed gives, if any.
void EnableWindowNamed(const QString& formName, QWidget* opener = nullptr);

// Shows a window that is modal by hand: disables the opener, shows the window, and when
// the window closes (any way of closing) runs reenable once; without one, the opener is
// enabled again if it still exists.
void ShowModalByHand(QDialog* window, QWidget* opener, std::function<void()> reenable = {});

// The main window's icon, which the dialogs take.
QIcon MainWindowIcon();

} // namespace kt
