#pragma once
#include <QString>

namespace kt::altprint {

// What a logical font is made from: a character height (negative: without internal
// leading, in the device context's logical units), a weight (0 the regular weight) and a face.
struct LogFont {
    int height = 0;
    int weight = 0;
    QString face;
};

inline const char* const FormTextFace = "Times New Roman";
inline const char* const DataTextFace = "Courier New";

// -(points x pixels per inch) / 72, rounded to the nearest whole number, a half to the
// even neighbour (7.5 points at 300 per inch: -31; 9 points: -38).
int FontHeight(double points, int pixelsPerInch);

} // namespace kt::altprint
