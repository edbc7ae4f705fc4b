#pragma once
#include <QString>
#include <QVariant>

namespace kt {

// Small text and value helpers used by every window and module.
//
// A "value" is a field or control value held in a QVariant: Null is an invalid
// QVariant, anything else is read through its text. A "blank" is the space
// character only; tabs, CR and LF are not blanks. Positions are 1-based.
//
// No helper changes its argument: each returns what it computes.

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

// The text with every find replaced by replacement.
QString ReplaceChar(const QString& text, QChar find, const QString& replacement);

// True when ch occurs in "0123456789" (so the empty text and "12" are true, "21" false).
bool IsDigit(const QString& ch);

// The last character of the trimmed value ("" for Null or blank).
QString LastChar(const QVariant& value);

// Counts the occurrences of find in text, overlapping ones included. An empty find
// counts nothing.
int CountOccurrences(const QString& text, const QString& find);

// Position of the first character of the last occurrence of find; 0 when none
// (and for an empty find).
int LastPosition(const QString& text, const QString& find);

// Pads the value with blanks to width characters, alternating sides (behind first
// when the length is even, in front when odd); a longer value is not cut. Null
// becomes "", a number its text with a leading blank when not negative. The padded
// text is returned.
QString CenterText(const QVariant& value, int width);

// Printed lines (1 to 5, or 6 for more) that a Duties text needs: 69 characters on
// the first line, 90 on the others, breaking at CR LF or LF and wrapping at blanks.
int CountDutiesLines(const QVariant& text);

// Lines of width characters that a narrative text needs, breaking at CR LF or LF and
// wrapping at blanks; 0 for Null. A width below 1 counts as 1.
int CountWrappedLines(const QVariant& text, int width);

} // namespace kt
