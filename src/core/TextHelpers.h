#pragma once
#include <QString>
#include <QVariant>

namespace kt {

// Runs an operation that changes its QVariant argument on a text variable (the variable
// then holds what the operation left) or on a copy of a value (the value is untouched).
template <typename Operation>
auto OnTextVariable(QString& text, Operation&& operation)
{
    QVariant v(text);
    auto result = operation(v);
    text = v.toString();
    return result;
}

template <typename Operation>
auto OnCopyOf(const QVariant& value, Operation&& operation)
{
    QVariant copy = value;
    return operation(copy);
}

// Small text and value helpers used by every window and module.
//
// A "value" is a field or control value held in a QVariant: Null is an invalid
// QVariant, anything else is read through its text. A "blank" is the space
// character only; tabs, CR and LF are not blanks. Positions are 1-based.
//
// Helpers that change their argument (the caller's variable) take it by non-const
// reference: LastChar trims it, ReplaceChar replaces in it, CenterText pads it,
// CountOccurrences and CountWrappedLines consume it. Where a const overload exists
// it works on a copy; a non-const QVariant or QString variable always selects the
// changing form. The results are the same either way.

// True for an invalid QVariant or one holding a null pointer. An empty text is not Null.
bool IsNullValue(const QVariant& value);

// Removes leading and trailing blanks (character 32) only.
QString TrimBlanks(const QString& text);

// The number written at the start of a text: blanks are skipped, the number (sign,
// digits, decimal point, exponent) ends at the first character that cannot continue
// it; 0 when the text starts with no number.
double NumericValue(const QString& text);

// True when the value is Null or its text, trimmed of blanks, is empty.
bool IsBlank(const QVariant& value);

// "NNN-NN-NNNN" from characters 1-3, 4-5 and 6-9; the empty text for a blank value.
// The length is not checked: missing characters give empty pieces.
QString FormatSSN(const QVariant& value);

// "LAST, FIRST MIDDLE ... SUFFIX" (or blank-separated words) to
// "FIRST MIDDLE LAST SUFFIX", always with three separating blanks.
QString NameFirstLast(const QVariant& name);

// The smallest whole number not below the value (2.1 -> 3, -1.5 -> -1); Null gives Null.
double RoundUp(double value);
QVariant RoundUp(const QVariant& value);

// a when a > b, else b (so b when they are equal).
template <typename T>
constexpr T MaxOf(T a, T b)
{
    return a > b ? a : b;
}

// a when a < b, else b.
int MinOf(int a, int b);

// Replaces every find in text by replacement, in place; returns the changed text.
QString ReplaceChar(QString& text, QChar find, const QString& replacement);
QString ReplaceChar(const QString& text, QChar find, const QString& replacement);

// True when ch occurs in "0123456789" (so the empty text and "12" are true, "21" false).
bool IsDigit(const QString& ch);

// Trims the value in place, then returns its last character ("" for Null or blank).
// Null stays Null.
QString LastChar(QVariant& value);
QString LastChar(QString& value);
QString LastChar(const QVariant& value);

// Counts the occurrences of find in text, overlapping ones included. Consumes text:
// it is left holding what follows the last hit's first character (unchanged without
// a hit). An empty find counts nothing.
int CountOccurrences(QString& text, const QString& find);
int CountOccurrences(const QString& text, const QString& find);

// Position of the first character of the last occurrence of find; 0 when none
// (and for an empty find).
int LastPosition(const QString& text, const QString& find);

// Pads the value with blanks to width characters, alternating sides (behind first
// when the length is even, in front when odd); a longer value is not cut. Null
// becomes "", a number its text with a leading blank when not negative. The padded
// text is left in the argument and returned.
QString CenterText(QVariant& value, int width);
QString CenterText(QString& value, int width);
QString CenterText(const QVariant& value, int width);

// Printed lines (1 to 5, or 6 for more) that a Duties text needs: 69 characters on
// the first line, 90 on the others, breaking at CR LF or LF and wrapping at blanks.
int CountDutiesLines(const QVariant& text);

// Lines of width characters that a narrative text needs, breaking at CR LF or LF and
// wrapping at blanks. Consumes text: it is left empty (a Null stays Null).
// A width below 1 counts as 1.
int CountWrappedLines(QVariant& text, int width);
int CountWrappedLines(QString& text, int width);
int CountWrappedLines(const QVariant& text, int width);

} // namespace kt
