#pragma once
#include <QString>

namespace kt {

namespace db { class Database; class Recordset; struct TableDef; }

// Writes a new, empty program database (tables Reports, Folders, Summary and the
// root folder row) at path. An existing file there is replaced, but only once the new
// file is complete; a file that is in use (by this or another program) or that is the
// database named by openDatabase is never replaced. Failures are thrown as db::DbError.
void CreateDatabase(const QString& path, const QString& openDatabase = QString());

// The same in two steps, for a caller that fills the new database before it takes the
// place of the file at path: CreateDatabaseBeside writes it under a temporary name in
// path's folder and returns that name; ReplaceWithNewDatabase then puts it in place
// (checking again that the file there may be replaced) or removes it and throws.
QString CreateDatabaseBeside(const QString& path, const QString& openDatabase = QString());
void ReplaceWithNewDatabase(const QString& temp, const QString& path, const QString& openDatabase = QString());
// Removes a file CreateDatabaseBeside made, with its journal, when it will not be used.
// CreateDatabaseBeside first clears the folder of such files that a program killed
// meanwhile left behind (those no program has open). Replacing a file removes its
// journal too, so that it is never replayed into the new file.
void DiscardNewDatabase(const QString& temp);

// Throws db::DbError when the file at path may not be replaced: it is the open database
// (the same file, however spelled), in use by another program, read-only, or a folder.
void CheckReplaceable(const QString& path, const QString& openDatabase = QString());

// True when the table definition has a field of that name (letter case ignored).
// The engine's own indexes, which the table definitions do not name: the reports of a
// folder, the reports by SSN and by name (Find Report) and, partial, the rows that still
// hold an old pitch word. Creates those that are missing; takes no write lock when none is.
void EnsureEngineIndexes(db::Database& db);

// The filter of the rows that still hold an old pitch word ("10 PITCH", "12 PITCH", any
// letter case): the partial indexes and the upgrade's queries use the same text, so that
// the indexes serve the queries.
QString OldPitchFilter();

bool FieldExists(const db::TableDef& source, const QString& fieldName);
bool FieldExists(const db::Recordset& source, const QString& fieldName);

// True when the database holds a table of exactly that name (letter case included).
bool TableExists(const db::Database& db, const QString& tableName);

// Whether the place a database path names can be reached (the file itself may be missing).
bool DriveAvailable(const QString& path);

// Creates the folder and every missing folder above it; throws db::DbError on failure.
void MakePath(const QString& path);

} // namespace kt
