#pragma once
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace kt {

namespace print { class PrintDevice; }

// How the print commands of the request window, the Summary Letter dialog and the blank
// summary letter run a job: the printer dialog ("Kestrane Print"; cancelling prints nothing), the hourglass,
// the job on a printer object for the chosen printer, then the copy count back to 1.
// A printer failure (no printer, a driver error) or a database failure ends the command:
// the open job is dropped, the pointer restored and the failure shown. A job still open
// when the command ends is ended. Offsets that did not read as numbers (and so counted
// as 0) are reported once. Returns false when the user cancelled the printer dialog.
bool RunPrintCommand(QWidget* parent, const std::function<void(print::PrintDevice&)>& job);

// The printer set-up dialog ("Kestrane Print Setup"); the choice applies to later
// printing, a cancel changes nothing.
void RunPrintSetup(QWidget* parent);

// The program's printer: what the printer dialogs set and the commands print on.
QPrinter& ProgramPrinter();

// Where the commands print: a device on the program's printer, unless a test puts its
// own maker here (null restores the printer). A test keeps its own share of the devices
// it makes, to read them after the command.
using PrintDeviceMaker = std::function<std::shared_ptr<print::PrintDevice>(QPrinter&)>;
void SetPrintDeviceMaker(PrintDeviceMaker maker);

} // namespace kt
