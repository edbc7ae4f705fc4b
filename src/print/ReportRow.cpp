/*
 * Turns rows of the Reports table into ReportRow values. LoadReportRow and LoadFolderRows each run
 * one read-only snapshot query and pass the recordset's current row to FromRecordset, which copies
 * every field into the row.
 */
#include "print/ReportRow.h"

#include "core/db/Database.h"
#include "core/db/Recordset.h"

namespace kt::print {

ReportRow ReportRow::FromRecordset(const db::Recordset& rs)
{
    ReportRow row;
    const int count = rs.fieldCount();
    // Each field goes through set, which lower-cases its name, so later lookups match in any
    // letter case. If two fields share a name, the last one's value is kept.
    for (int i = 0; i < count; ++i)
        row.set(rs.fieldName(i), rs.value(i));
    return row;
}

bool ReportRow::isEval() const
{
    return value(QStringLiteral("ReportType")).toString() == QLatin1String("Eval");
}

std::optional<ReportRow> LoadReportRow(const db::Database& db, int reportId)
{
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Reports WHERE ReportID = ?"), {reportId},
                                        db::RecordsetType::Snapshot, db::ReadOnlyOption);
    // No row with that ReportID gives nullopt, not a row whose fields all read as Null.
    if (rs.isEOF())
        return std::nullopt;
    return ReportRow::FromRecordset(rs);
}

QList<ReportRow> LoadFolderRows(const db::Database& db, const QString& folderKey)
{
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Reports WHERE Parent = ?"), {folderKey},
                                        db::RecordsetType::Snapshot, db::ReadOnlyOption);
    QList<ReportRow> rows;
    for (; !rs.isEOF(); rs.moveNext())
        rows << ReportRow::FromRecordset(rs);
    return rows;
}

} // namespace kt::print
