/*
 * Builds one list row from the recordset's current row and appends it; the tree widget takes
 * ownership of the item.
 */
#include "core/ui/ReportList.h"

#include "core/db/Recordset.h"

#include <QTreeWidget>

namespace kt::ui {

QTreeWidgetItem* AddReportListItem(QTreeWidget* list, const db::Recordset& rs, const QIcon& icon)
{
    auto* item = new QTreeWidgetItem(ReportListCells(rs));
    if (!icon.isNull())
        item->setIcon(0, icon);
    list->addTopLevelItem(item);
    return item;
}

} // namespace kt::ui
