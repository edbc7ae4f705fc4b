#pragma once

namespace kt {

class CommandHost;

// The main window's Validate Folder and Validate Report commands (buttons, Edit menu items
// and pop-up items): each disables the main window and opens the Validate window for the
// selected folder or report; Validate Folder first empties RecordID.
void ValidateFolderCommand(CommandHost& host);
void ValidateReportCommand(CommandHost& host);

// Connects the validation buttons and menu items of the main window to the commands.
void ConnectValidationCommands(CommandHost& host);

} // namespace kt
