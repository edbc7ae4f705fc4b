#pragma once
#include "folders/FolderPlacement.h"

#include <QList>
#include <QString>

namespace kt {

// Folder reads and writes of the main window. Each call opens its own connection to the
// database file at dbPath and closes it before returning; failures are thrown as
// db::DbError, whose description the window shows.

// The FolderID, Parent and FolderName of every Folders row, in stored order (read-only).
QList<FolderRow> ReadFolderRows(const QString& dbPath);

// Whether a folder's row exists and its AutoSummary flag (false when the row is missing).
struct FolderFacts {
    bool exists = false;
    bool autoSummary = false;
};
FolderFacts ReadFolderFacts(const QString& dbPath, int folderId);

// Makes folder folderId a subfolder of targetId, in one transaction. Nothing is written
// and DbError is thrown when the target or the moved folder no longer exists ("That
// folder has been deleted by another user."), when the move would put a folder inside
// its own subtree (by the stored parent links) or move the root folder, and when the
// target's FolderID is too large for the 16-bit Parent field.
void MoveFolder(const QString& dbPath, int folderId, int targetId);

// Deletes the folder, every folder under it by the stored parent links, and all their
// reports, in one transaction. Returns the deleted folders' ids, the given one first
// (also when its row was already gone). The root folder is refused ("Cannot remove
// 'ROOT' folder.").
QList<int> DeleteFolderAndContents(const QString& dbPath, int folderId);

} // namespace kt
