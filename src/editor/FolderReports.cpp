/*
 * Reads and writes the folder and report rows the editors need: a folder's report list for the
 * menu, its AutoSummary flag, and a report's stored kind and rate. Each call opens its own
 * connection and closes it when done. The exception is the ReadAutoSummary overload that works on
 * a connection the caller already holds.
 */
#include "editor/FolderReports.h"

#include "core/FolderKey.h"
#include "core/ReportListCells.h"
#include "core/TextHelpers.h"
#include "core/db/Database.h"

namespace kt::editor {

QList<FolderReport> ReadFolderReportList(const QString& dbPath, const QString& folderKey)
{
    QList<FolderReport> reports;
    db::Database db = db::Database::open(dbPath, db::OpenMode::ReadOnly);
    // Reports are matched on the folder key itself in Parent, while Folders rows are matched on
    // the FolderID the key gives.
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT ReportID, ReportType, Name, Rate, SSN, ToDate FROM Reports WHERE Parent = ? "
                       "ORDER BY Name, ReportID"),
        {folderKey}, db::RecordsetType::Snapshot);
    ReportListFormatter formatter;
    for (; !rs.isEOF(); rs.moveNext()) {
        FolderReport r;
        r.reportId = rs.value(0).toInt();
        r.kind = rs.value(1).toString();
        // The formatter reads the current row's cells. The caption is the first cell, a space,
        // then the second, then the third in parentheses.
        r.cells = formatter.cells(rs);
        r.caption = r.cells.value(0) + QLatin1Char(' ') + r.cells.value(1) + QStringLiteral(" (") + r.cells.value(2) +
                    QLatin1Char(')');
        reports << r;
    }
    rs.close();
    db.close();
    return reports;
}

bool ReadAutoSummary(const db::Database& db, const QString& folderKey)
{
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT AutoSummary FROM Folders WHERE FolderID = ?"),
                                        {FolderIdFromKey(folderKey)}, db::RecordsetType::Snapshot);
    // No row, as for a deleted folder, gives false.
    return !rs.isEOF() && rs.value(0).toBool();
}

bool ReadAutoSummary(const QString& dbPath, const QString& folderKey)
{
    db::Database db = db::Database::open(dbPath, db::OpenMode::ReadOnly);
    const bool on = ReadAutoSummary(db, folderKey);
    db.close();
    return on;
}

void WriteAutoSummary(const QString& dbPath, const QString& folderKey, bool on)
{
    db::Database db = db::Database::open(dbPath);
    const int n = db.execute(QStringLiteral("UPDATE Folders SET AutoSummary = ? WHERE FolderID = ?"),
                             {on, FolderIdFromKey(folderKey)});
    db.close();
    // No row updated means the folder is gone; the connection is already closed when this throws.
    if (n == 0)
        throw db::DbError(db::err::NoCurrentRecord, QStringLiteral("That folder has been deleted by another user."));
}

StoredKind ReadReportKind(const QString& dbPath, int reportId)
{
    db::Database db = db::Database::open(dbPath, db::OpenMode::ReadOnly);
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT ReportType, Rate FROM Reports WHERE ReportID = ?"),
                                        {reportId}, db::RecordsetType::Snapshot);
    StoredKind k;
    if (!rs.isEOF()) {
        k.kind = rs.value(0).toString();
        k.rate = rs.value(1).toString();
        k.rateCell = RankRateCell(rs.value(1));
        // An empty stored kind becomes a single space, so callers can tell a report with a Null
        // kind from one that is gone.
        if (k.kind.isEmpty())
            k.kind = QStringLiteral(" ");   // a Null kind is still a report
    }
    rs.close();
    db.close();
    return k;
}

void WriteReportKind(const QString& dbPath, int reportId, const QString& rate, const QString& kind)
{
    db::Database db = db::Database::open(dbPath);
    db.execute(QStringLiteral("UPDATE Reports SET Rate = ?, ReportType = ? WHERE ReportID = ?"), {rate, kind, reportId});
    db.close();
}

} // namespace kt::editor
