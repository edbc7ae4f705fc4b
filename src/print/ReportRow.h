#pragma once
#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>

namespace kt::db {
class Database;
class Recordset;
}

namespace kt::print {

// The stored values of one Reports row, read once, that a page's data procedures print.
// Field names match without regard to letter case; a field the row does not have reads
// as Null.
class ReportRow {
public:
    ReportRow() = default;

    // The current row of a recordset over Reports (the recordset is not moved).
    static ReportRow FromRecordset(const db::Recordset& rs);

    QVariant value(const QString& field) const { return values_.value(field.toLower()); }
    QVariant operator[](const QString& field) const { return value(field); }
    void set(const QString& field, const QVariant& value) { values_.insert(field.toLower(), value); }

    // The form the report prints on: the evaluation for ReportType "Eval", else the
    // fitness report.
    bool isEval() const;

private:
    QHash<QString, QVariant> values_;
};

// The report with that ReportID, read by its key; nothing when there is none.
std::optional<ReportRow> LoadReportRow(const db::Database& db, int reportId);

// The reports of a folder (Parent equal to the folder key), in the order the database
// gives them.
QList<ReportRow> LoadFolderRows(const db::Database& db, const QString& folderKey);

} // namespace kt::print
