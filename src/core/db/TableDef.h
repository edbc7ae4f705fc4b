#pragma once
#include <QList>
#include <QString>
#include <QVariant>

namespace kt::db {

// Field types with the engine's type codes.
enum class FieldType { Boolean = 1, Integer = 3, Long = 4, DateTime = 8, Text = 10, Memo = 12 };

// Field attributes: fixed size 1, auto-increment 16, updatable 32 (an autonumber key is 49).
constexpr int FixedField = 1;
constexpr int AutoIncrField = 16;
constexpr int UpdatableField = 32;
constexpr int AutoNumberAttributes = FixedField | AutoIncrField | UpdatableField;

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;                 // characters, for Text fields only
    int attributes = 0;
    bool allowZeroLength = false;
    bool required = false;
    QString defaultValue;         // an expression text, as the engine keeps it; empty = none

    bool isAutoNumber() const { return (attributes & AutoIncrField) != 0; }
};

struct IndexDef {
    QString name;
    QString field;
    bool primary = false;
    bool required = false;
};

struct TableDef {
    QString name;
    QList<FieldDef> fields;
    QList<IndexDef> indexes;

    int fieldIndex(const QString& fieldName) const;   // -1 when missing; letter case ignored
    const FieldDef* field(const QString& fieldName) const;
    const IndexDef* primaryIndex() const;
};

QString FieldTypeName(FieldType type);

} // namespace kt::db
