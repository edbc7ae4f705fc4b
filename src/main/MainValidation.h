#pragma once

namespace kt {

class KT_Main;

// The main window's Validate Folder and Validate Report commands (buttons, Edit menu items
// and pop-up items): each disables the main window and opens the Validate window for the
// selected folder or report; Validate Folder first empties RecordID.
void ValidateFolderCommand(KT_Main* main);
void ValidateReportCommand(KT_Main* main);

// Connects the validation buttons and menu items of the main window to the commands.
void ConnectValidationCommands(KT_Main* main);

} // namespace kt
