#pragma once
#include "main/MainPrintCommands.h"

#include <functional>

class QPrinter;
class QWidget;

namespace kt {

namespace print { class PrintDevice; }

// How the request window, the Summary Letter dialog and the blank summary letter print:
// the standard print command (RunPrintCommand: printer dialog, hourglass, failures
// shown, jobs closed, copies back to 1) on the program's printer.
void PrintFromDialog(QWidget* parent, const std::function<void(print::PrintDevice&)>& job);

// The printer set-up dialog ("Kestrane Print Setup") for the program's printer; the
// choice applies to later printing, a cancel changes nothing.
void RunPrintSetup(QWidget* parent);

// The printer that these windows' dialogs set and their commands print on.
QPrinter& ProgramPrinter();

// Where those commands print: a device for the chosen printer, unless a test puts its
// own factory here (null restores the default).
void SetDialogPrintDeviceFactory(PrintDeviceFactory factory);

} // namespace kt
