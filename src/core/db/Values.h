#pragma once
// Conversions between the layer's values (QVariant), the field types and SQLite storage.
#include "core/db/TableDef.h"

#include <QVariant>

struct sqlite3_stmt;

namespace kt::db {

// Converts a value to what a field of that definition holds; throws DbError when it
// does not convert, overflows, or is longer than the field.
QVariant CoerceToField(const FieldDef& field, const QVariant& value);

// The typed value of a stored column, read according to the field definition.
QVariant ReadColumn(sqlite3_stmt* stmt, int column, const FieldDef* field);

// Binds a value as a statement parameter (1-based index).
void BindValue(sqlite3_stmt* stmt, int index, const QVariant& value);

// Equality as the engine compares stored values: Null equals only Null; text exactly.
bool SameValue(const QVariant& a, const QVariant& b);

bool IsNull(const QVariant& v);

} // namespace kt::db
