/*
 * Converts between a bound control's shown text or tick and the value its field stores, and strips
 * an input mask's literals and blank positions from a masked box's text. The display side turns
 * Null into an empty text or an unticked box and a date into its report date text. The storing
 * side refuses autonumber fields first, settles blanks and report dates itself, and leaves every
 * other check to db::CoerceToField.
 */
#include "core/BoundValue.h"

#include "core/ReportDate.h"
#include "core/TextHelpers.h"
#include "core/db/DbError.h"
#include "core/db/Values.h"

#include <QList>

namespace kt {

using db::FieldType;

QString ShownText(const db::FieldDef& field, const QVariant& value)
{
    if (db::IsNull(value))
        return QString();
    if (field.type == FieldType::DateTime)
        return FormatReportDate(value);
    return value.toString();
}

bool ShownChecked(const QVariant& value)
{
    return !db::IsNull(value) && value.toBool();
}

QVariant StoredValue(const db::FieldDef& field, const QString& text)
{
    // An autonumber field is refused before its text is looked at, so even a blank text throws.
    if (field.isAutoNumber())
        throw db::DbError(db::err::FieldNotUpdatable, QStringLiteral("Field '%1' cannot be updated.").arg(field.name));
    switch (field.type) {
    case FieldType::Text:
    case FieldType::Memo:
        return db::CoerceToField(field, text);
    case FieldType::DateTime:
        // A blank date text is stored as Null, while a report date text is parsed here; any other
        // text goes to CoerceToField, which takes it or throws.
        if (IsBlank(text))
            return QVariant();
        if (IsValidReportDate(QVariant(text)))
            return QVariant(ParseReportDate(text));
        return db::CoerceToField(field, text);
    default:
        // For numbers and every other type, a blank text is coerced as a Null value rather than as
        // the empty text.
        if (IsBlank(text))
            return db::CoerceToField(field, QVariant());
        return db::CoerceToField(field, text);
    }
}

QVariant StoredValue(const db::FieldDef& field, bool checked)
{
    if (field.isAutoNumber())
        throw db::DbError(db::err::FieldNotUpdatable, QStringLiteral("Field '%1' cannot be updated.").arg(field.name));
    return db::CoerceToField(field, checked);
}

QString UnmaskedText(const QString& inputMask, const QString& displayText)
{
    // The mask's own syntax: input positions, literals (a backslash makes any character
    // one), case switches that take no position, and ";c" naming the blank character.
    static const QString inputChars = QStringLiteral("AaNnXx90DdHhBb#");
    // The last semicolon parts the mask from the blank character that follows it, and that blank
    // is a space when nothing follows the semicolon.
    const qsizetype semicolon = inputMask.lastIndexOf(QLatin1Char(';'));
    const QString mask = semicolon < 0 ? inputMask : inputMask.left(semicolon);
    const QChar blank = semicolon >= 0 && semicolon + 1 < inputMask.size() ? inputMask.at(semicolon + 1)
                                                                           : QLatin1Char(' ');
    // Holds one flag per shown position: escaped characters and plain literals are false, and case
    // switches add no position at all.
    QList<bool> isInput;
    bool escaped = false;
    for (QChar c : mask) {
        if (escaped) {
            isInput.append(false);
            escaped = false;
        } else if (c == QLatin1Char('\\')) {
            escaped = true;
        } else if (QStringLiteral("<>!{}[]").contains(c)) {
            continue;
        } else {
            isInput.append(inputChars.contains(c));
        }
    }
    QString out;
    for (qsizetype i = 0; i < displayText.size(); ++i) {
        // Positions past the mask's end count as input and are kept; for example, mask "99/99;_"
        // with shown "1_/34" gives "134".
        const bool input = i < isInput.size() ? isInput[i] : true;
        if (input && displayText.at(i) != blank)
            out += displayText.at(i);
    }
    return out;
}

QString WithCrLf(const QString& text)
{
    QString out = text;
    // Collapsing CR LF to LF first keeps existing pairs from becoming CR CR LF; a lone CR is left
    // untouched.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return out;
}

} // namespace kt
