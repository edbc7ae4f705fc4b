#pragma once
// The summary boxes (the folder's counts per promotion recommendation) take typed text;
// what stands in them is kept as the plain decimal text of the number it begins with.
#include <QString>

namespace kt::editor {

// The text a summary box shows for a typed text: a blank text stays; otherwise the
// number the text begins with, without leading zeros or trailing decimal zeros
// ("05" -> "5", "abc" -> "0", "1 2" -> "12", "2.50" -> "2.5").
QString NormalisedCount(const QString& text);

} // namespace kt::editor
