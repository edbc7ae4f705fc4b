#pragma once
#include "import/SourceTable.h"

#include <QString>

namespace kt::import {

// The two layouts of dBASE import files: the export layout (RATE, REPSEN, ...) and the
// evaluation program's block layout (B02, B22, ...).
enum class DbfLayout { Export, Block };

// The group a designator falls in: "756X's", "65XX's", "1XXX's" and the like.
QString DesignatorGroup(const QString& designator);

// A record's report group path: its group labels, each followed by a backslash. The tree,
// the report list and the import all build it here, so they always agree.
QString ReportGroupPath(const SourceRow& record, DbfLayout layout);

// The full path of the node that receives a record: the root's text, a backslash and the
// group path without its final backslash.
QString GroupMatchPath(const QString& rootText, const QString& groupPath);

} // namespace kt::import
