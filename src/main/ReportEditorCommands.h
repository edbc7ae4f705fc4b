#pragma once
// The main window's commands that open the report editors: Create FitRep and Create
// Eval (buttons, File > New and the pop-ups' New items) and Edit Report
// (button, Edit > Edit Report, the pop-up item and the report list's double-click),
// which repairs a report of undetermined kind ("???") before opening it.

namespace kt {

class CommandHost;

void ConnectReportEditorCommands(CommandHost& host);

// The commands' steps, for the main window's double-click and for tests.
void CreateFitRepCommand(CommandHost& host);
void CreateEvalCommand(CommandHost& host);
void EditReportCode(CommandHost& host);


} // namespace kt
