#include "import/SourceTable.h"

namespace kt::import {

int SourceTable::fieldIndex(const QString& field) const
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant SourceTable::value(int row, const QString& field) const
{
    const int i = fieldIndex(field);
    if (i < 0 || row < 0 || row >= rows.size())
        return {};
    return rows[row].value(i);
}

} // namespace kt::import
