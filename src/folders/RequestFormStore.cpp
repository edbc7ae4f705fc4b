/*
 * Reads every named report and one report's request details for the request window, each call over
 * its own read-only connection that is closed before the result is returned; results are built
 * from snapshot rows into plain values.
 */
#include "folders/RequestFormStore.h"

#include "core/TextHelpers.h"
#include "core/db/Database.h"
#include "folders/StoreSupport.h"

namespace kt {

using db::Database;
using db::Recordset;

QList<ReportName> ReadReportNames(const QString& dbPath)
{
    Database db = Database::open(dbPath, db::OpenMode::ReadOnly);
    Recordset rs = ReadRows(db, QStringLiteral("SELECT Name, ReportID FROM Reports WHERE Name IS NOT NULL ORDER BY Name"));
    QList<ReportName> names;
    // The reserve uses the same row count that ForEachRow reads once before its loop.
    names.reserve(rs.recordCount());
    ForEachRow(rs, [&](const Recordset& row) { names.append({row.value(0).toString(), row.value(1).toInt()}); });
    db.close();
    return names;
}

std::optional<RequestDetails> ReadRequestDetails(const QString& dbPath, int reportId)
{
    Database db = Database::open(dbPath, db::OpenMode::ReadOnly);
    Recordset rs = ReadRows(db, QStringLiteral("SELECT SSN, Rate, RSAddress FROM Reports WHERE ReportID = ?"), {reportId});
    std::optional<RequestDetails> found;
    if (!rs.isEOF())
        found = RequestDetails{FormatSSN(rs.value(0)), rs.value(1).toString(), rs.value(2).toString()};
    db.close();
    return found;
}

} // namespace kt
