#pragma once
#include <QVariant>

namespace kt::print {

// The user's printer offsets (settings XOffset and YOffset of KT_Main), in twips, that
// the primitives add to every coordinate. XOffset is added as the number it holds,
// fractions included; YOffset is rounded to whole twips (half to even). An absent or
// empty value counts as 0; so does a value that does not read as a number, which sets
// notNumber so that the command can warn about it.
struct PrintOffsets {
    double x = 0;
    int y = 0;
    bool notNumber = false;
};

// Converts the two stored values.
PrintOffsets OffsetsFromValues(const QVariant& xValue, const QVariant& yValue);

// Reads the offsets from the settings. They are read afresh whenever the settings file
// has changed since the last call, so a change applies from the next call on; in between
// the values of the last read are returned without opening the file again.
PrintOffsets ReadPrintOffsets();

} // namespace kt::print
