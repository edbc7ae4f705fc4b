#pragma once
// The main window's commands that open the report editors: Create FitRep (button,
// File > New > Fitness Report and the pop-ups' New Fitness Report) and Edit Report
// (button, Edit > Edit Report, the pop-up item and the report list's double-click),
// which repairs a report of undetermined kind ("???") before opening it.
#include <functional>

namespace kt {

class CommandHost;
class MainWindowContext;

void ConnectReportEditorCommands(CommandHost& host);

// The commands' steps, for the main window's double-click and for tests.
void CreateFitRepCommand(CommandHost& host);
void EditReportCode(CommandHost& host);

// Where an evaluation is opened (the evaluation editor's entry point, set by the window
// that provides it); without one, Edit Report on an evaluation opens nothing.
void SetEvalEditorOpener(std::function<void(MainWindowContext&)> opener);

} // namespace kt
