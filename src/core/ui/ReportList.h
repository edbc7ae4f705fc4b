#pragma once
#include "core/ReportListCells.h"

#include <QIcon>

class QTreeWidget;
class QTreeWidgetItem;

namespace kt::db { class Recordset; }

namespace kt::ui {

// Appends one row for the recordset's current row to the end of the list.
QTreeWidgetItem* AddReportListItem(QTreeWidget* list, const db::Recordset& rs, const QIcon& icon = QIcon());

} // namespace kt::ui
