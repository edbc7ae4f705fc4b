/*
 * Reads every report's id, folder, name and SSN in ReportID order, then steps through that
 * snapshot to find the next match after the report last found. Reports whose folder the caller
 * cannot show can be skipped. Names match as case-blind substrings, and SSNs match exactly against
 * the digits SsnCriterion leaves once the dashes are removed.
 */
#include "main/FindReportSearch.h"

#include "core/TextHelpers.h"
#include "core/db/Database.h"
#include "main/StoreSupport.h"

namespace kt {

QList<ReportSearchRow> ReadReportSearchRows(const QString& dbPath)
{
    db::Database db = db::Database::open(dbPath, db::OpenMode::ReadOnly);
    QList<ReportSearchRow> rows;
    {
        // The ORDER BY is what lets FindNextReport skip by number; the inner scope ends the
        // recordset before the database closes.
        db::Recordset rs = ReadRows(db, QStringLiteral("SELECT ReportID, Parent, Name, SSN FROM Reports ORDER BY ReportID"));
        for (; !rs.isEOF(); rs.moveNext()) {
            ReportSearchRow row;
            row.reportId = rs.value(0).toInt();
            row.parent = rs.value(1).toString();
            row.name = rs.value(2);
            row.ssn = rs.value(3);
            rows.append(row);
        }
    }
    db.close();
    return rows;
}

bool ReportMatches(const ReportSearchRow& row, SearchBy by, const QString& criterion)
{
    if (by == SearchBy::Name) {
        const QString name = IsNullValue(row.name) ? QString() : row.name.toString();
        // An empty or Null name never matches, even for an empty criterion, which contains() would
        // otherwise match everywhere.
        return !name.isEmpty() && name.toUpper().contains(criterion.toUpper());
    }
    return !IsNullValue(row.ssn) && row.ssn.toString() == criterion;
}

std::optional<ReportSearchRow> FindNextReport(const QList<ReportSearchRow>& rows, SearchBy by,
                                              const QString& criterion, const QString& lastReportId,
                                              const std::function<bool(const QString&)>& canShowFolder)
{
    qsizetype start = 0;
    if (!IsBlank(lastReportId)) {
        // Rows come in ReportID order, so a report deleted since is passed by its number.
        const int last = int(NumericValue(lastReportId));
        // Example: after last "12", with ids 10, 12 and 15, the search starts at 15; with 12
        // deleted, ids 10 and 15 still start at 15.
        while (start < rows.size() && rows[start].reportId <= last)
            ++start;
    }
    for (qsizetype i = start; i < rows.size(); ++i) {
        const ReportSearchRow& row = rows[i];
        // A null canShowFolder lets every folder through.
        if (ReportMatches(row, by, criterion) && (!canShowFolder || canShowFolder(row.parent)))
            return row;
    }
    return std::nullopt;
}

QString SsnCriterion(const QString& maskedText)
{
    QString text = maskedText;
    return text.remove(QLatin1Char('-'));
}

QString NotFoundMessage(SearchBy by, const QString& criterion)
{
    const QString shown = by == SearchBy::SSN ? FormatSSN(criterion) : criterion.toUpper();
    return QLatin1Char('\'') + shown + QStringLiteral("' Not Found");
}

} // namespace kt
