#pragma once
#include "folders/ExportPlan.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kt {

// Texts of the export commands; the window shows them as given.
// The save dialog: its title, its filter, and the suffix added to a name typed without one.
inline const char* const ExportDialogTitle = "Kestrane Export Database";
inline const char* const ExportFileFilter = "Access Database (*.MDB *.mdb)";
inline const char* const ExportDefaultSuffix = ".MDB";
// When the chosen file is the open database (CanExportTo is false): critical icon, the
// title ui::ErrorTitle, and nothing is exported.
inline const char* const CannotExportText = "Cannot export to this file.";
// When an export throws db::DbError: this text followed by the error's description,
// critical icon, title ui::ErrorTitle. No message reports success.
inline const char* const ExportFailedText = "Could not export. ";

// What an export wrote into the new file.
struct ExportSummary {
    int folders = 0;         // Folders rows, the root included
    int reports = 0;         // Reports rows
    int skippedFields = 0;   // values the new file refused; those fields keep a new row's value
    QStringList incompleteReports;   // names of the reports copied without some of their values
};

// The warning shown after an export that could not copy some reports whole; empty when
// every report was copied.
QString IncompleteExportMessage(const ExportSummary& summary);

// False when targetPath is the database at dbPath (the same file by identity, however
// the path is spelled).
bool CanExportTo(const QString& targetPath, const QString& dbPath);

// Both exports read the database at dbPath (none when blank) read-only, make targetPath
// a new database with CreateDatabase (replacing a file that is there, never the open
// database nor a file in use) and fill it in one transaction. A failure throws
// db::DbError, whose description says what failed; a new file is then removed again.

// Writes folder folderId, its subfolders as the folder tree shows them and the reports
// of each. The folder becomes the new file's root (FolderID 1) with its name and
// template; the other folders take new FolderIDs from 2 on in the tree's order, a
// folder before its subfolders and those before its next sibling, and the reports take
// the keys of their new folders. With folderId 0 (no folder selected) the new file
// keeps just its "Root" folder. A folder the tree loading would not show is refused with
// "That folder has been deleted by another user." before anything is written.
ExportSummary ExportFolder(const QString& dbPath, int folderId, const QString& targetPath);

// Writes the folders as the window's tree shows them: tree lists a folder, then its
// subtree, then its next sibling (the first node is the exported folder, which becomes
// the root), each with the name its node shows. Templates and reports are read from the
// database at dbPath; a folder whose row is gone meanwhile is still written, with a new
// row's template and the reports the database still holds under its key. An empty tree
// leaves the new file with just its "Root" folder.
ExportSummary ExportFolder(const QString& dbPath, const QList<ExportNode>& tree, const QString& targetPath);

// Writes the reports, in the order given, into the new file's root folder ("Root",
// with a new file's template). Reports that no longer exist are left out.
ExportSummary ExportReports(const QString& dbPath, const QList<int>& reportIds, const QString& targetPath);

} // namespace kt
