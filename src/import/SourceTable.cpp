#include "import/SourceTable.h"

namespace kt::import {

int SourceTable::fieldIndex(const QString& field) const
{
    if (indexedFields_ != fields.size()) {
        index_.clear();
        for (int i = int(fields.size()) - 1; i >= 0; --i)   // the first of equal names wins
            index_.insert(fields[i].toUpper(), i);
        indexedFields_ = fields.size();
    }
    return index_.value(field.toUpper(), -1);
}

QVariant SourceTable::value(int row, const QString& field) const
{
    const int i = fieldIndex(field);
    if (i < 0 || row < 0 || row >= rows.size())
        return {};
    return rows[row].value(i);
}

} // namespace kt::import
