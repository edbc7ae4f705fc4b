#pragma once

class QWidget;

namespace kt {

class CommandHost;
class MainWindowContext;

// The main window's Import Data command (its Import button, the File menu's "&Import Data"
// and the folder pop-up's "Import Folder"): with the hourglass, disables the main window
// and shows the Import Data window, which imports into the selected folder and enables the
// main window again when it closes.
void ImportDataCommand(MainWindowContext& main, QWidget* window);

// Connects those buttons and menu items to the command.
void ConnectImportCommands(CommandHost& host);

} // namespace kt
