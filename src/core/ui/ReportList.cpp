#include "core/ui/ReportList.h"

#include "core/TextHelpers.h"
#include "core/db/Recordset.h"

#include <QDate>
#include <QLocale>
#include <QTreeWidget>

namespace kt::ui {

namespace {
const QString kMissing = QStringLiteral("???");
}

QStringList ReportListCaptions()
{
    return {QStringLiteral("Rank/Rate"), QStringLiteral("Name"), QStringLiteral("SSN"), QStringLiteral("Report"),
            QStringLiteral("ToDate"), QStringLiteral("Record ID")};
}

QStringList ReportListCells(const db::Recordset& rs)
{
    const QVariant rate = rs.value(QStringLiteral("Rate"));
    const QVariant name = rs.value(QStringLiteral("Name"));
    const QVariant ssn = rs.value(QStringLiteral("SSN"));
    const QVariant kind = rs.value(QStringLiteral("ReportType"));
    const QVariant toDate = rs.value(QStringLiteral("ToDate"));
    QStringList cells;
    // An empty Rate shows as an empty cell; only a missing one shows "???".
    cells << (IsNullValue(rate) ? kMissing : rate.toString().toUpper());
    cells << (IsBlank(name) ? kMissing : name.toString().toUpper());
    cells << (IsBlank(ssn) ? kMissing : FormatSSN(ssn));
    cells << (IsBlank(kind) ? kMissing : kind.toString());
    cells << (IsBlank(toDate) ? kMissing : QLocale().toString(toDate.toDate(), QLocale::ShortFormat).toUpper());
    cells << QString::number(rs.value(QStringLiteral("ReportID")).toInt());
    return cells;
}

QTreeWidgetItem* AddReportListItem(QTreeWidget* list, const db::Recordset& rs, const QIcon& icon)
{
    auto* item = new QTreeWidgetItem(ReportListCells(rs));
    if (!icon.isNull())
        item->setIcon(0, icon);
    list->addTopLevelItem(item);
    return item;
}

} // namespace kt::ui
