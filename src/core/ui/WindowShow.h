#pragma once

class QWidget;

namespace kt::ui {

// Shows a window the program opens: placed by its frame with the whole frame on the
// screen, raised, made the active window, and with the keyboard focus on its first control
// unless one of its controls already has it (a window that sets its own focus keeps it).
// A user can type into it at once, without a click.
void ShowActivated(QWidget* window);

} // namespace kt::ui
