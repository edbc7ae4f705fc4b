/*
 * Reads tables of a database of this program's own kind through the database layer, opened
 * read-only. Every DbError is turned into an ImportError carrying its description. readRows serves
 * read, readFirst and recordCount alike.
 */
#include "import/OwnDbReader.h"

#include "core/db/DbError.h"

namespace kt::import {

OwnDbReader::OwnDbReader(const QString& path)
{
    try {
        db_ = db::Database::open(path, db::OpenMode::ReadOnly);
    } catch (const db::DbError& e) {
        throw ImportError(e.description());
    }
}

QStringList OwnDbReader::tables() const
{
    QStringList names;
    for (const db::TableDef& t : db_.tableDefs())
        names.append(t.name);
    return names;
}

int OwnDbReader::recordCount(const QString& table)
{
    // Counts by reading every row of the table.
    return readRows(table, false).rowCount();
}

SourceTable OwnDbReader::readRows(const QString& table, bool firstOnly)
{
    // An unknown table is reported before any recordset is opened.
    if (!hasTable(table))
        throw ImportError(QStringLiteral("The table %1 cannot be found.").arg(table));
    SourceTable out;
    out.name = table;
    try {
        db::Recordset rs = db_.openRecordset(table, {}, db::RecordsetType::Snapshot, db::ReadOnlyOption);
        const int n = rs.fieldCount();
        for (int i = 0; i < n; ++i)
            out.fields.append(rs.fieldName(i));
        int position = 0;
        while (!rs.isEOF()) {
            QVector<QVariant> row;
            row.reserve(n);
            for (int i = 0; i < n; ++i)
                row.append(rs.value(i));
            out.rows.append(std::move(row));
            // Positions are 1-based in recordset order.
            out.positions.append(++position);
            // With firstOnly the loop stops before moveNext, after exactly one row, or none on an
            // empty table.
            if (firstOnly)
                break;
            rs.moveNext();
        }
    } catch (const db::DbError& e) {
        throw ImportError(e.description());
    }
    return out;
}

} // namespace kt::import
