#pragma once
// The summary boxes (the folder's counts per promotion recommendation) take typed text;
// what stands in them is kept as the plain decimal text of the number it begins with.
#include <QString>

namespace kt::editor {

// The text a summary box (a count of reports) shows for a typed text: only the whole
// number 0 to 999 its digits begin with. Blanks anywhere are ignored; a sign, a decimal
// point or an exponent ends the number, so "1e5" is 1 and "-3" is 0; a number over 999 is
// cut to 999, the most the three-character field holds. A blank text stays.
QString WholeCount(const QString& text);

} // namespace kt::editor
