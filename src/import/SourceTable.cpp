/*
 * Looks up fields by name through a lazily built index and turns source values into whole numbers
 * within bounds.
 */
#include "import/SourceTable.h"

#include <cmath>

namespace kt::import {

int SourceTable::fieldIndex(const QString& field) const
{
    // Starting at -1 makes the first call build the index even for a table with no fields;
    // afterwards it is rebuilt whenever the field count changes.
    if (indexedFields_ != fields.size()) {
        index_.clear();
        // Walking from the last column down lets the lowest index of a repeated name overwrite the
        // others.
        for (int i = int(fields.size()) - 1; i >= 0; --i)   // the first of equal names wins
            index_.insert(fields[i].toUpper(), i);
        indexedFields_ = fields.size();
    }
    return index_.value(field.toUpper(), -1);
}

QVariant SourceTable::value(int row, const QString& field) const
{
    const int i = fieldIndex(field);
    // An unknown field or an out-of-range row both give an invalid QVariant, i.e. Null.
    if (i < 0 || row < 0 || row >= rows.size())
        return {};
    return rows[row].value(i);
}

std::optional<qint64> SourceWholeNumber(const QVariant& value, qint64 lo, qint64 hi)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    bool ok = false;
    double d = 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt: {
        const qint64 n = value.toLongLong(&ok);
        return ok && n >= lo && n <= hi ? std::optional<qint64>(n) : std::nullopt;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        d = value.toDouble(&ok);
        break;
    default:
        // Texts and other types go through their string form: " 42 " gives 42, while "2.5" and
        // "abc" give none.
        d = value.toString().trimmed().toDouble(&ok);
        break;
    }
    // Compared as doubles first: only a value known to fit is converted.
    if (!ok || !std::isfinite(d) || d < double(lo) || d > double(hi) || d != std::trunc(d))
        return std::nullopt;
    return qint64(d);
}

} // namespace kt::import
