#pragma once
#include <QRawFont>
#include <QString>

namespace kt::print {

// The faces the pages ask for, mapped to the metric-compatible faces of the
// fonts-liberation2 package, loaded from that package's files so that a page comes out
// the same on every machine:
//   "Times New Roman" -> Liberation Serif     "Arial", "MS Sans Serif" -> Liberation Sans
//   "Courier New", "LinePrinter" -> Liberation Mono
// The face name matches without regard to letter case. Nothing is ever substituted: a
// face that is not in the list, or whose file cannot be loaded, is a PrintError.

// The folder the files are read from ("/usr/share/fonts/truetype/liberation2").
QString FontFolder();

// The file name (in FontFolder) for the face and weight; throws PrintError for a face
// that is not mapped.
QString FontFileName(const QString& face, bool bold);

// Throws PrintError when the face is not mapped.
void CheckFace(const QString& face);

// The family name under which the face's files are registered with Qt's font database
// (loaded on first use); throws PrintError when a file cannot be loaded.
QString LoadedFamily(const QString& face, bool bold);

// Design metrics of a face at a size, in twips (1/1440 inch), unhinted and the same on
// every device. Cached: cheap after the first call for a face, weight and size.
struct FontMetricsTw {
    double ascent = 0;
    double descent = 0;
    double height() const { return ascent + descent; }
};
FontMetricsTw MetricsTw(const QString& face, bool bold, double points);
double TextWidthTw(const QString& face, bool bold, double points, const QString& text);

// How far the glyphs of a text reach above and below the baseline, in twips (its ink,
// which the face's ascent and descent bound).
struct InkReachTw {
    double above = 0;
    double below = 0;
};
InkReachTw TextInkTw(const QString& face, bool bold, double points, const QString& text);

} // namespace kt::print
