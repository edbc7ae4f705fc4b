#pragma once
// Conversions between a bound control's shown text and the value of its field.
#include "core/db/TableDef.h"

#include <QString>
#include <QVariant>

namespace kt {

// The text a text, memo, masked or combo control shows for a field value:
// Null is the empty text, a date its report date text ("99JUL15"), a number its
// decimal digits, a text itself.
QString ShownText(const db::FieldDef& field, const QVariant& value);

// Whether a check box shows a value ticked: true, or a non-zero number. Null is unticked.
bool ShownChecked(const QVariant& value);

// The value a control's text stores in the field, checked against the field as the
// database checks it. A Text or Memo field keeps the text as it is, the empty text
// included (never Null). For a number or date field a blank text is Null; a date
// field also takes a report date text or a yyyy-mm-dd date. Throws db::DbError:
// ConversionError for text that is no number or date, FieldTooSmall for text longer
// than the field (never cut), NumericOverflow, FieldNotUpdatable for an autonumber.
QVariant StoredValue(const db::FieldDef& field, const QString& text);
QVariant StoredValue(const db::FieldDef& field, bool checked);

// The characters a masked box holds without the mask's literals and without its blank
// (unfilled) positions: mask "999-99-9999", shown "123-45-6789", gives "123456789".
// displayText is the box's text with every position shown, as the box displays it.
QString UnmaskedText(const QString& inputMask, const QString& displayText);

// Multi-line text with every line break as CR LF, as the memo fields keep it.
QString WithCrLf(const QString& text);

} // namespace kt
