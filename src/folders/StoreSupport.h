#pragma once
// Small pieces shared by the folder and report stores.
#include "core/db/Database.h"

namespace kt {

// The refusal of a move or copy whose target folder, or moved folder, has gone meanwhile.
db::DbError FolderDeletedError();

// A read-only snapshot of a query with bound parameters.
db::Recordset ReadRows(const db::Database& db, const QString& sql, const QVariantList& params = {});

bool FolderRowExists(const db::Database& db, int folderId);

// Calls f with the recordset on each of its rows in turn. The rows are counted once:
// isEOF counts them on every call, which makes a long loop on it quadratic.
template <typename F>
void ForEachRow(db::Recordset& rs, F&& f)
{
    const int count = rs.recordCount();
    for (int i = 0; i < count; ++i, rs.moveNext())
        f(rs);
}

} // namespace kt
