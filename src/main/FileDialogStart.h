#pragma once
#include <QString>

namespace kt {

// Where the main window's file dialogs (create, open, export) start. They share one
// dialog, which keeps the name it last held: that name starts the next dialog. A name
// without a folder, and a dialog with no name yet, start in the open database's folder,
// or in the program's DATA folder when no database is open.
QString FileDialogStart(const QString& lastName, const QString& dbPath);

// The folder those dialogs start in.
QString FileDialogFolder(const QString& lastName, const QString& dbPath);

// The name the dialogs hold once the user has browsed to another folder elsewhere (the
// Import Data window): the last name's file in that folder, so the next dialog starts there.
QString FileDialogNameIn(const QString& lastName, const QString& folder);

} // namespace kt
