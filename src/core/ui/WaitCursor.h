#pragma once
#include <QApplication>
#include <QCursor>

namespace kt::ui {

// Shows the hourglass for a long operation and restores the pointer on every way out.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace kt::ui
