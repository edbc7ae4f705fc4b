#pragma once

namespace kt {

class CommandHost;

// The main window's commands that open the print dialogs of this part of the program:
// Print Summary (button "Print Summary", menu "Print Summary &Letter", folder pop-up
// "Print Summary") opens the Summary Letter dialog when the report list is not empty;
// "Print &PSR Request Form" and "Print &Microfiche Request Form" open the request window
// with the caption of their kind.
void PrintSummaryCommand(CommandHost& host);
void RequestPSRCommand(CommandHost& host);
void RequestMicroficheCommand(CommandHost& host);
// "Print Blank S&ummary Letter": the printer dialog, then the empty letter (page 1 of 2
// and a continuation sheet).
void PrintBlankSummaryLetterCommand(CommandHost& host);

// Connects those buttons and menu items of the main window to the commands above.
void ConnectPrintDialogCommands(CommandHost& host);

} // namespace kt
