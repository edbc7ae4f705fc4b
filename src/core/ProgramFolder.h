#pragma once
#include <QString>

namespace kt {

// The folder the program runs from. DATA, HELP, ICONS and KT.INI live in it.
// Defaults to the folder of the executable; tests point it at a temporary folder.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

// Path of the database opened when no other was chosen: DATA/KTDB.MDB under the program folder.
QString DefaultDatabasePath();

// Joins a folder and a relative path with the platform's separator.
QString JoinPath(const QString& folder, const QString& relative);

} // namespace kt
