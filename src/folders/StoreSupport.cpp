/*
 * Holds the error, read and existence helpers the report and folder stores share; ReadRows opens
 * every read as a read-only snapshot.
 */
#include "folders/StoreSupport.h"

namespace kt {

db::DbError FolderDeletedError()
{
    return db::DbError(db::err::RecordDeleted, QStringLiteral("That folder has been deleted by another user."));
}

db::Recordset ReadRows(const db::Database& db, const QString& sql, const QVariantList& params)
{
    return db.openRecordset(sql, params, db::RecordsetType::Snapshot, db::ReadOnlyOption);
}

bool FolderRowExists(const db::Database& db, int folderId)
{
    return ReadRows(db, QStringLiteral("SELECT FolderID FROM Folders WHERE FolderID = ?"), {folderId}).recordCount() > 0;
}

} // namespace kt
