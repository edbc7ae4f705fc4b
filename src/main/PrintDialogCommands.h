#pragma once

namespace kt {

class KT_Main;

// The main window's commands that open the print dialogs of this part of the program:
// Print Summary (button "Print Summary", menu "Print Summary &Letter", folder pop-up
// "Print Summary") opens the Summary Letter dialog when the report list is not empty;
// "Print &PSR Request Form" and "Print &Microfiche Request Form" open the request window
// with the caption of their kind.
void PrintSummaryCommand(KT_Main* main);
void RequestPSRCommand(KT_Main* main);
void RequestMicroficheCommand(KT_Main* main);
// "Print Blank S&ummary Letter": the printer dialog, then the empty letter (page 1 of 2
// and a continuation sheet).
void PrintBlankSummaryLetterCommand(KT_Main* main);

// Connects those buttons and menu items of the main window to the commands above.
void ConnectPrintDialogCommands(KT_Main* main);

} // namespace kt
