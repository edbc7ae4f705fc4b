#pragma once
#include "import/SourceTable.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace kt::import {

// The new report row a conversion fills. set() returns false when the field refuses the
// value (unknown field, wrong type, text longer than the field); the field then keeps what
// it held. get() reads back what the row holds now (Null when nothing was written).
class TargetRow {
public:
    virtual ~TargetRow() = default;
    virtual bool set(const QString& field, const QVariant& value) = 0;
    virtual QVariant get(const QString& field) const = 0;
};

// A report date text YYMMMDD as a date (years 90-99 in the 1900s, others in the 2000s);
// none when the value is Null or names no date. Characters after the seventh are ignored.
std::optional<QDate> ImportedReportDate(const QVariant& value);

// An SSN written NNN-NN-NNNN without its dashes. Only dashes are removed, and only where
// they stand (the fourth and seventh characters); an SSN stored without them is kept.
QVariant ImportedSSN(const QVariant& value);

// A trait mark as the row keeps it: -1 to 5; any other value (or none) is Null.
QVariant TraitMark(const QVariant& value);

// The text with blanks (spaces only) removed at both ends; Null stays Null.
QVariant TrimBlanks(const QVariant& value);

// Fills the row from a report of a database of our own kind: Parent := folderKey, then for
// each position from the third field of the target on, the source field at that position is
// copied into the target field of the same name (letter case ignored), when there is one.
void CopyKestraneRecord(TargetRow& target, const SourceRow& source, const QStringList& targetFields,
                        const QString& folderKey);

// Fills the row from a record with the earlier product's field names (its databases and
// the dBASE export files).
void ConvertOstrelRecord(TargetRow& target, const SourceRow& source, const QString& folderKey);

// Fills the row from a record of the earlier evaluation program's block layout.
void ConvertEvalRecord(TargetRow& target, const SourceRow& source, const QString& folderKey);

} // namespace kt::import
