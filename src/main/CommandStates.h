#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

namespace kt {

// Which of the main window's commands (buttons and menu items, by control name) are on
// for the current selection of tree and list.
QHash<QString, bool> CommandStates(bool folderSelected, bool reportSelected, bool listHasRows, bool treeHasNodes);

// Every control name CommandStates decides.
QStringList SelectionCommands();

} // namespace kt
