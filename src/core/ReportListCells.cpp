/*
 * Turns the current row of a Reports recordset into the six list cells. ReportListFormatter reads
 * the locale's short date format once at construction and looks up the six field positions for
 * each recordset it is given, keeping them while the same recordset object comes back.
 * ReportListCells builds a new formatter for every call, so it repeats both lookups each time.
 */
#include "core/ReportListCells.h"

#include "core/TextHelpers.h"
#include "core/db/Recordset.h"

#include <QDate>

namespace kt {

namespace {
const QString kMissing = QStringLiteral("???");
}

QString RankRateCell(const QVariant& rate)
{
    // An empty Rate shows as an empty cell; only a missing one shows "???".
    return IsNullValue(rate) ? kMissing : rate.toString().toUpper();
}

QStringList ReportListCaptions()
{
    return {QStringLiteral("Rank/Rate"), QStringLiteral("Name"), QStringLiteral("SSN"), QStringLiteral("Report"),
            QStringLiteral("ToDate"), QStringLiteral("Record ID")};
}

ReportListFormatter::ReportListFormatter()
    : dateFormat_(locale_.dateFormat(QLocale::ShortFormat))
{
}

QStringList ReportListFormatter::cells(const db::Recordset& rs)
{
    // The cache is keyed on the recordset's address alone, so a different recordset at that same
    // address reuses the old positions.
    if (columnsOf_ != &rs) {
        const char* const fields[6] = {"Rate", "Name", "SSN", "ReportType", "ToDate", "ReportID"};
        for (int i = 0; i < 6; ++i) {
            columns_[i] = rs.fieldIndex(QString::fromLatin1(fields[i]));
            if (columns_[i] < 0)
                rs.value(QString::fromLatin1(fields[i]));   // throws: the recordset lacks the field
        }
        columnsOf_ = &rs;
    }
    const QVariant rate = rs.value(columns_[0]);
    const QVariant name = rs.value(columns_[1]);
    const QVariant ssn = rs.value(columns_[2]);
    const QVariant kind = rs.value(columns_[3]);
    const QVariant toDate = rs.value(columns_[4]);
    QStringList cells;
    cells.reserve(6);
    cells << RankRateCell(rate);
    cells << (IsBlank(name) ? kMissing : name.toString().toUpper());
    cells << (IsBlank(ssn) ? kMissing : FormatSSN(ssn));
    cells << (IsBlank(kind) ? kMissing : kind.toString());
    // The date follows the user's locale short format, upper-cased.
    cells << (IsBlank(toDate) ? kMissing : locale_.toString(toDate.toDate(), dateFormat_).toUpper());
    // A Null or non-numeric ReportID shows as "0".
    cells << QString::number(rs.value(columns_[5]).toInt());
    return cells;
}

QStringList ReportListCells(const db::Recordset& rs)
{
    return ReportListFormatter().cells(rs);
}

} // namespace kt
