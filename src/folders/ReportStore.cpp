/*
 * Reads, compares, moves, copies and deletes Reports rows for the main window. Every public call
 * opens its own connection, read-only for the reads, and each of the three writers runs all its
 * statements inside one transaction whose commit is the last step of its block. Id lists are split
 * by SplitIntoBoundLists into parts whose marks and values are bound rather than joined into the
 * SQL. Move and copy check the target folder through CheckTarget inside that same transaction
 * before writing.
 */
#include "folders/ReportStore.h"

#include "core/FolderKey.h"
#include "core/SchemaTables.h"
#include "core/db/Database.h"
#include "core/ReportListCells.h"
#include "folders/BoundList.h"
#include "folders/StoreSupport.h"

#include <QSet>

namespace kt {

using db::Database;
using db::Recordset;

namespace {

QList<ReportListRow> ListRows(const Database& db, const QString& folderKey)
{
    // Only the columns the list shows; the key is bound, never joined into the text.
    Recordset rs = ReadRows(db,
                            QStringLiteral("SELECT Rate, Name, SSN, ReportType, ToDate, ReportID FROM Reports "
                                           "WHERE Parent = ? ORDER BY Name"),
                            {folderKey});
    QList<ReportListRow> rows;
    rows.reserve(rs.recordCount());
    ReportListFormatter format;
    ForEachRow(rs, [&](const Recordset& row) {
        // Column 3 (ReportType) is kept as the kind and column 5 (ReportID) as the id, matching
        // the SELECT order; the cells come from the formatter.
        rows.append({format.cells(row), row.value(3).toString(), row.value(5).toInt()});
    });
    return rows;
}

// The ids among ids that some report has.
QSet<int> ExistingReportIds(const Database& db, const QList<int>& ids)
{
    QSet<int> found;
    // Each part runs its own IN query, so the result is the union over all parts, and duplicate
    // ids collapse into one entry.
    for (const BoundList& part : SplitIntoBoundLists(ToVariantList(ids))) {
        Recordset rs = ReadRows(db, QStringLiteral("SELECT ReportID FROM Reports WHERE ReportID IN (%1)").arg(part.marks),
                                part.values);
        ForEachRow(rs, [&](const Recordset& row) { found.insert(row.value(0).toInt()); });
    }
    return found;
}

// The target folder's key, refused when its row is gone.
QString CheckTarget(const Database& db, const QString& targetKey)
{
    const int targetId = FolderIdFromKey(targetKey);
    // A key that does not decode to a positive id is refused like a deleted folder; the returned
    // key is rebuilt from the id, so the stored Parent takes FolderKey's form rather than the
    // given text.
    if (targetId <= 0 || !FolderRowExists(db, targetId))
        throw FolderDeletedError();
    return FolderKey(targetId);
}

// Wraps an identifier in double quotes, doubling any quote inside: a"b becomes "a""b".
QString Quoted(const QString& identifier)
{
    QString s = identifier;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Copies rows by ReportID: each (source, new id) pair of the VALUES list gives one new
// row with the new id and the bound Parent, every other field of the table definition
// taken from the source row as stored. pairs is the number of pairs the statement binds.
QString CopyStatement(const db::TableDef& reports, int pairs)
{
    QStringList fields;
    QStringList sourceFields;
    for (const db::FieldDef& f : reports.fields) {
        // Parent and auto-number fields are left out of the copied list; the insert supplies
        // ReportID from the VALUES pair and Parent from the last bound parameter.
        if (f.isAutoNumber() || f.name.compare(QLatin1String("Parent"), Qt::CaseInsensitive) == 0)
            continue;
        fields << Quoted(f.name);
        sourceFields << QStringLiteral("r.") + Quoted(f.name);
    }
    QStringList marks;
    for (int i = 0; i < pairs; ++i)
        marks << QStringLiteral("(?, ?)");
    // Parameters bind in order: the source and copy id of each pair, then the one Parent key, so 2
    // pairs take 5 values.
    return QStringLiteral("WITH copies(source, copy) AS (VALUES %1) "
                          "INSERT INTO Reports (ReportID, Parent, %2) "
                          "SELECT copies.copy, ?, %3 FROM copies JOIN Reports r ON r.ReportID = copies.source")
        .arg(marks.join(QStringLiteral(", ")), fields.join(QStringLiteral(", ")),
             sourceFields.join(QStringLiteral(", ")));
}

// Signed(3) gives " 3" and Signed(-2) gives "-2", so the label reads "Reports ( 3 Evals / 2 Fit
// Reps)".
QString Signed(int n)
{
    // A number joined into a text keeps the blank where its sign would stand.
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

} // namespace

QList<ReportListRow> ReadFolderReports(const QString& dbPath, const QString& folderKey)
{
    Database db = Database::open(dbPath, db::OpenMode::ReadOnly);
    QList<ReportListRow> rows = ListRows(db, folderKey);
    db.close();
    return rows;
}

ReportKindCounts CountReportKinds(const QStringList& kinds)
{
    ReportKindCounts counts;
    for (const QString& kind : kinds) {
        if (kind == QLatin1String("Eval"))
            ++counts.evals;
        else if (kind == QLatin1String("FitRep"))
            ++counts.fitReps;
    }
    return counts;
}

ReportKindCounts CountReportKinds(const QList<ReportListRow>& rows)
{
    QStringList kinds;
    kinds.reserve(rows.size());
    for (const ReportListRow& row : rows)
        kinds << row.kind;
    return CountReportKinds(kinds);
}

QString ReportsLabelText(const ReportKindCounts& counts)
{
    if (counts.evals == 0 && counts.fitReps == 0)
        return QStringLiteral("Reports");
    return QStringLiteral("Reports (%1 Evals /%2 Fit Reps)").arg(Signed(counts.evals), Signed(counts.fitReps));
}

ReportRefresh CompareReports(const QString& dbPath, const QString& folderKey, const QList<int>& listedIds)
{
    Database db = Database::open(dbPath, db::OpenMode::ReadOnly);
    ReportRefresh out;
    const QList<ReportListRow> rows = ListRows(db, folderKey);
    if (rows.size() == listedIds.size()) {
        out.unchanged = true;
    } else {
        const QSet<int> listed(listedIds.cbegin(), listedIds.cend());
        for (const ReportListRow& row : rows)
            if (!listed.contains(row.reportId))
                out.added.append(row);
        // A listed report moved elsewhere by another user still exists: its row stays.
        const QSet<int> existing = ExistingReportIds(db, listedIds);
        for (int id : listedIds)
            if (!existing.contains(id))
                out.gone.append(id);
    }
    db.close();
    return out;
}

int MoveReports(const QString& dbPath, const QList<int>& reportIds, const QString& targetKey)
{
    // An empty list returns 0 without opening the database, so a missing target folder goes
    // unreported in that case.
    if (reportIds.isEmpty())
        return 0;
    Database db = Database::open(dbPath);
    int moved = 0;
    {
        db::Transaction tx(db);
        const QString key = CheckTarget(db, targetKey);
        for (const BoundList& part : SplitIntoBoundLists(ToVariantList(reportIds))) {
            // Parameters run key first for SET, then the part's ids for IN, then key again for IS
            // NOT, matching the marks in statement order.
            QVariantList params{key};
            params += part.values;
            params << key;
            // IS NOT skips rows already in the target, so moved counts only rows whose Parent
            // changed; ids that are gone match no row.
            moved += db.execute(
                QStringLiteral("UPDATE Reports SET Parent = ? WHERE ReportID IN (%1) AND Parent IS NOT ?").arg(part.marks),
                params);
        }
        tx.commit();
    }
    db.close();
    return moved;
}

QList<int> CopyReports(const QString& dbPath, const QList<int>& reportIds, const QString& targetKey)
{
    if (reportIds.isEmpty())
        return {};
    Database db = Database::open(dbPath);
    QList<int> copies;
    {
        db::Transaction tx(db);
        const QString key = CheckTarget(db, targetKey);
        // Only ids still present get a copy id, so skipped ones leave no gap in the returned list.
        const QSet<int> existing = ExistingReportIds(db, reportIds);
        // A new row of an append-only recordset hands out the next ReportID by the
        // table's own counter; the rows themselves are written by the copy statement.
        Recordset numbers = db.openRecordset(QStringLiteral("SELECT * FROM Reports"), {}, db::RecordsetType::Dynaset,
                                             db::AppendOnly);
        QVariantList pairs;
        for (int id : reportIds) {
            if (!existing.contains(id))
                continue;
            // cancelUpdate drops the unsaved row once its ReportID has been read; that id is then
            // paired with its source id.
            numbers.addNew();
            const int copyId = numbers.value(QStringLiteral("ReportID")).toInt();
            numbers.cancelUpdate();
            pairs << id << copyId;
            copies.append(copyId);
        }
        const db::TableDef reports = db.tableDef(QString::fromLatin1(ReportsTable));
        constexpr int kPairsPerStatement = 250;
        // Pairs go 250 per statement (500 ids) plus the key: 600 pairs run as 250, 250 and 100.
        for (qsizetype start = 0; start < pairs.size(); start += 2 * kPairsPerStatement) {
            QVariantList params = pairs.mid(start, 2 * kPairsPerStatement);
            const int count = int(params.size() / 2);
            params << key;
            db.execute(CopyStatement(reports, count), params);
        }
        // The id recordset is closed after every copy statement has run, still inside the
        // transaction, before the commit.
        numbers.close();
        tx.commit();
    }
    db.close();
    return copies;
}

int DeleteReports(const QString& dbPath, const QList<int>& reportIds)
{
    if (reportIds.isEmpty())
        return 0;
    Database db = Database::open(dbPath);
    int deleted = 0;
    {
        db::Transaction tx(db);
        // deleted sums the rows each part removed; ids already gone add nothing.
        for (const BoundList& part : SplitIntoBoundLists(ToVariantList(reportIds)))
            deleted += db.execute(QStringLiteral("DELETE FROM Reports WHERE ReportID IN (%1)").arg(part.marks),
                                  part.values);
        tx.commit();
    }
    db.close();
    return deleted;
}

} // namespace kt
