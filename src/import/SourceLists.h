#pragma once
#include "import/SourceKind.h"
#include "import/SourceTable.h"
#include "import/SourceTree.h"

#include <QStringList>
#include <QVector>

namespace kt::import {

// One row of the import window's report list: the six cells ("Rank/Rate", "Name", "SSN",
// "Report", "ToDate", "Record ID") and the id the import finds the record by again.
struct SourceListRow {
    QStringList cells;
    qint64 id = 0;
};

// The report date text YYMMMDD as the list shows it: the date in the short date format;
// "???" when blank or when it names no date (that row alone shows it).
QString ReportDateCell(const QVariant& value);

// The reports of one node of the source tree, sorted by name:
//  own databases: the rows whose Parent is the node's key;
//  Ostrel databases: the rows whose XX_Cat_ID is the node's number (not of subcategories);
//  dBASE files: the records whose group path leads to the node; only a leaf lists any.
// evalTable: for Ostrel databases, whether the table is "Eval Report".
QVector<SourceListRow> SourceReports(const SourceTable& records, Family family, const SourceTree& tree, int node,
                                     bool evalTable = false);

} // namespace kt::import
