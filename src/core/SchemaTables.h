#pragma once
#include "core/db/TableDef.h"

namespace kt {

// The names of the program's tables.
inline const char* const ReportsTable = "Reports";
inline const char* const FoldersTable = "Folders";

// The program's database format: every table with its fields in their stored order.
// The order is part of the format: folder rows are copied onto each other by position
// from the fourth field on.
db::TableDef ReportsTableDef();
db::TableDef FoldersTableDef();
db::TableDef SummaryTableDef();

// Index of the first folder field that a new folder takes from its parent (Name).
constexpr int FirstFolderTemplateField = 3;

} // namespace kt
