#include "folders/FindReportSearch.h"

#include "core/TextHelpers.h"
#include "core/db/Database.h"
#include "folders/StoreSupport.h"

namespace kt {

bool ReportMatches(const ReportSearchRow& row, SearchBy by, const QString& criterion)
{
    if (by == SearchBy::Name) {
        const QString name = IsNullValue(row.name) ? QString() : row.name.toString();
        return !name.isEmpty() && name.toUpper().contains(criterion.toUpper());
    }
    return !IsNullValue(row.ssn) && row.ssn.toString() == criterion;
}

namespace {

// A LIKE pattern that finds the text anywhere, its wildcards taken literally.
QString containsPattern(const QString& text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

} // namespace

std::optional<ReportSearchRow> FindNextReport(const QString& dbPath, SearchBy by, const QString& criterion,
                                              const QString& lastReportId,
                                              const std::function<bool(const QString&)>& canShowFolder)
{
    // The database narrows the rows down, and ReportMatches decides. By name, LIKE folds
    // letter case for ASCII only, so names with other characters are all handed on (a
    // name's length in characters and in bytes differ exactly then); the index on Name
    // covers that query, which the unary plus on ReportID lets the planner use, and the
    // folder is read for a matching row alone. By SSN, the index on SSN finds the equal ones.
    static const QString byName = QStringLiteral(
        "SELECT ReportID, NULL, Name, NULL FROM Reports WHERE +ReportID > ? AND Name <> '' "
        "AND (Name LIKE ? ESCAPE '\\' OR length(Name) <> length(CAST(Name AS BLOB))) ORDER BY +ReportID LIMIT 64");
    static const QString bySsn = QStringLiteral(
        "SELECT ReportID, Parent, NULL, SSN FROM Reports WHERE SSN = ? AND ReportID > ? ORDER BY ReportID LIMIT 64");
    static const QString parentOf = QStringLiteral("SELECT Parent FROM Reports WHERE ReportID = ?");

    int after = IsBlank(lastReportId) ? 0 : int(NumericValue(lastReportId));
    db::Database db = db::Database::open(dbPath, db::OpenMode::ReadOnly);
    for (;;) {
        const QVariantList params = by == SearchBy::Name
            ? QVariantList{after, containsPattern(criterion.toUpper())}
            : QVariantList{criterion, after};
        db::Recordset rs = ReadRows(db, by == SearchBy::Name ? byName : bySsn, params);
        if (rs.isEOF())
            return std::nullopt;
        for (; !rs.isEOF(); rs.moveNext()) {
            ReportSearchRow row;
            row.reportId = rs.value(0).toInt();
            row.name = rs.value(2);
            row.ssn = rs.value(3);
            after = row.reportId;
            if (!ReportMatches(row, by, criterion))
                continue;
            if (by == SearchBy::Name) {
                const db::Recordset parent = ReadRows(db, parentOf, {row.reportId});
                if (parent.isEOF())
                    continue;
                row.parent = parent.value(0).toString();
            } else {
                row.parent = rs.value(1).toString();
            }
            if (!canShowFolder || canShowFolder(row.parent))
                return row;
        }
    }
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
