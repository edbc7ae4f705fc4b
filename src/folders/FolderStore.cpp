/*
 * Reads and changes the Folders table of the database at dbPath, opening it for each call. Reads
 * are opened read-only, and changes run inside one db::Transaction. MoveFolder refuses a move that
 * would make a cycle, using an upward walk of the stored Parent links. DeleteFolderAndContents
 * removes a downward walk of the subtree, together with its reports.
 */
#include "folders/FolderStore.h"

#include "core/FolderKey.h"
#include "core/db/Database.h"
#include "folders/BoundList.h"
#include "folders/StoreSupport.h"

#include <QMultiHash>
#include <QSet>

namespace kt {

using db::Database;
using db::DbError;
using db::Recordset;
namespace err = db::err;

namespace {

constexpr int kLargestParent = 32767;   // Folders.Parent is a 16-bit field

// True when folderId is targetId or one of its ancestors by the stored parent links.
// UNION drops the rows seen before, so a cycle already in the table ends the walk.
bool IsAncestorOrSelf(const Database& db, int folderId, int targetId)
{
    // The walk starts at targetId and climbs the Parent links, then counts whether folderId is
    // reached. The bound order is target first, then folder. For example, if 5's parent is 3 and
    // 3's parent is 1, then moving 3 into 5 finds 3 and is refused.
    Recordset rs = ReadRows(db,
                            QStringLiteral("WITH RECURSIVE up(id) AS (SELECT ? UNION "
                                           "SELECT f.Parent FROM Folders f JOIN up ON f.FolderID = up.id) "
                                           "SELECT count(*) FROM up WHERE id = ?"),
                            {targetId, folderId});
    return rs.value(0).toInt() > 0;
}

// The folder and every folder under it by the stored parent links, the folder first,
// from one read of the links. The root is never part of it, and a cycle ends the walk.
QList<int> Subtree(const Database& db, int folderId)
{
    QMultiHash<int, int> children;
    // All the links are read at once into a map from parent to children, so the walk makes no
    // further queries.
    Recordset rs = ReadRows(db, QStringLiteral("SELECT FolderID, Parent FROM Folders"));
    ForEachRow(rs, [&](const Recordset& row) { children.insert(row.value(1).toInt(), row.value(0).toInt()); });
    QList<int> ids{folderId};
    // Seeding RootFolderId keeps the root out even where a row lists it as a child. Seeding
    // folderId stops a cycle from leading back to it.
    QSet<int> seen{folderId, RootFolderId};
    // ids grows while it is scanned by index, so the order is breadth first: the folder, then its
    // children, then their children.
    for (qsizetype next = 0; next < ids.size(); ++next) {
        for (int child : children.values(ids[next])) {
            if (!seen.contains(child)) {
                seen.insert(child);
                ids.append(child);
            }
        }
    }
    return ids;
}

} // namespace

QList<FolderRow> ReadFolderRows(const QString& dbPath)
{
    Database db = Database::open(dbPath, db::OpenMode::ReadOnly);
    QList<FolderRow> rows;
    {
        Recordset rs = ReadRows(db, QStringLiteral("SELECT FolderID, Parent, FolderName FROM Folders"));
        rows.reserve(rs.recordCount());
        ForEachRow(rs, [&](const Recordset& row) {
            // A Null Parent becomes 0 through toInt.
            rows.append({row.value(0).toInt(), row.value(1).toInt(), row.value(2)});
        });
    }
    db.close();
    return rows;
}

FolderFacts ReadFolderFacts(const QString& dbPath, int folderId)
{
    Database db = Database::open(dbPath, db::OpenMode::ReadOnly);
    FolderFacts facts;
    {
        Recordset rs = ReadRows(db, QStringLiteral("SELECT AutoSummary FROM Folders WHERE FolderID = ?"), {folderId});
        // With no row, exists stays false and autoSummary keeps its default.
        if (!rs.isEOF()) {
            facts.exists = true;
            facts.autoSummary = rs.value(0).toBool();
        }
    }
    db.close();
    return facts;
}

void MoveFolder(const QString& dbPath, int folderId, int targetId)
{
    if (folderId == RootFolderId)
        throw DbError(err::InvalidArgument, QStringLiteral("The root folder cannot be moved."));
    // Only the target is range-checked, and this happens before anything is opened.
    if (targetId > kLargestParent)
        throw DbError(err::NumericOverflow,
                      QStringLiteral("A folder cannot be moved into folder number %1: a folder's parent number "
                                     "can be at most %2.")
                          .arg(targetId)
                          .arg(kLargestParent));
    Database db = Database::open(dbPath);
    {
        db::Transaction tx(db);
        // The checks run inside the transaction, so they see the same rows the update changes. A
        // missing row on either side throws FolderDeletedError.
        if (!FolderRowExists(db, targetId) || !FolderRowExists(db, folderId))
            throw FolderDeletedError();
        // This is true when the target is the folder itself or one of its subfolders.
        if (IsAncestorOrSelf(db, folderId, targetId))
            throw DbError(err::InvalidArgument,
                          QStringLiteral("A folder cannot be moved into itself or one of its own subfolders."));
        db.execute(QStringLiteral("UPDATE Folders SET Parent = ? WHERE FolderID = ?"), {targetId, folderId});
        tx.commit();
    }
    db.close();
}

QList<int> DeleteFolderAndContents(const QString& dbPath, int folderId)
{
    if (folderId == RootFolderId)
        throw DbError(err::InvalidArgument, QStringLiteral("Cannot remove 'ROOT' folder."));
    if (folderId < RootFolderId)
        throw DbError(err::InvalidArgument, QStringLiteral("There is no folder number %1.").arg(folderId));

    Database db = Database::open(dbPath);
    QList<int> ids;
    {
        db::Transaction tx(db);
        // Reports refer to their folder by its key text, while folders use their numeric id, hence
        // the two lists.
        ids = Subtree(db, folderId);
        QStringList keys;
        keys.reserve(ids.size());
        for (int id : std::as_const(ids))
            keys.append(FolderKey(id));
        // The lists are split into parts, each with its own placeholder marks and bound values.
        for (const BoundList& part : SplitIntoBoundLists(ToVariantList(keys)))
            db.execute(QStringLiteral("DELETE FROM Reports WHERE Parent IN (%1)").arg(part.marks), part.values);
        for (const BoundList& part : SplitIntoBoundLists(ToVariantList(ids)))
            db.execute(QStringLiteral("DELETE FROM Folders WHERE FolderID IN (%1)").arg(part.marks), part.values);
        // Nothing is committed until both deletes have run, and a throw before this line leaves tx
        // uncommitted.
        tx.commit();
    }
    db.close();
    // The deleted ids are returned with the folder first, followed by its subtree in breadth-first
    // order.
    return ids;
}

} // namespace kt
