#include "core/ui/WindowShow.h"

#include "core/ui/WindowPosition.h"

#include <QLayout>
#include <QWidget>

namespace kt::ui {

namespace {

// The first control of the window's tab order that takes the focus; null when none does.
QWidget* FirstControl(QWidget* window)
{
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window))
            return w;
    return nullptr;
}

} // namespace

void ShowActivated(QWidget* window)
{
    // The size is settled before the window is shown. A window that its layout enlarges
    // while it is being shown is placed by its client area instead of its frame (on X11,
    // before the window manager has told the frame's size): its title bar then lies above
    // the place it was given, off the screen at the top.
    if (QLayout* layout = window->layout())
        layout->activate();
    KeepWindowOnScreen(window);
    window->show();
    // Once shown, the frame is known where the platform tells it at once: all of it stays on
    // the screen.
    KeepWindowOnScreen(window);
    window->raise();
    window->activateWindow();
    if (!window->focusWidget())
        if (QWidget* first = FirstControl(window))
            first->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace kt::ui
