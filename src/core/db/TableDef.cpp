/*
 * Looks up a table definition's fields and indexes by name or role, and gives each field type its
 * display name.
 */
#include "core/db/TableDef.h"

namespace kt::db {

int TableDef::fieldIndex(const QString& fieldName) const
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const FieldDef* TableDef::field(const QString& fieldName) const
{
    const int i = fieldIndex(fieldName);
    // The pointer points into fields, so it holds only while that list is neither changed nor
    // destroyed.
    return i < 0 ? nullptr : &fields[i];
}

const IndexDef* TableDef::primaryIndex() const
{
    // The first index marked primary is returned; a definition with none gives null.
    for (const IndexDef& ix : indexes)
        if (ix.primary)
            return &ix;
    return nullptr;
}

QString FieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::Boolean: return QStringLiteral("Boolean");
    case FieldType::Integer: return QStringLiteral("Integer");
    case FieldType::Long: return QStringLiteral("Long");
    case FieldType::DateTime: return QStringLiteral("Date/Time");
    case FieldType::Text: return QStringLiteral("Text");
    case FieldType::Memo: return QStringLiteral("Memo");
    }
    // Reached only for a value outside the listed enumerators, such as FieldType(2), which gets an
    // empty name.
    return QString();
}

} // namespace kt::db
