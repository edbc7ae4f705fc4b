#pragma once
#include <QFont>
#include <QString>
#include <array>
#include <stdexcept>

namespace kt::altprint {

// The faces the pages name are drawn with the metric-compatible faces of the Liberation
// fonts, loaded from the package's own files so that every machine lays a page out alike.
// A face that cannot be loaded is an error, never a silent substitute.
struct FontLoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The family to draw a face with ("Times New Roman" gives the serif, "Courier New" the
// monospaced face); loads the font files on first use. Throws FontLoadError.
QString DrawingFamily(const QString& face);

// A font of the face with an em height of pixelSize device units and the given weight
// (0 the regular weight).
QFont DrawingFont(const QString& face, int pixelSize, int weight);

// Whole-unit metrics of a face at one em height: the cell's ascent and descent and the
// advance of every character of the ANSI code page, each rounded to a whole unit, so that
// line breaking counts as the paper form's line counts assume.
struct CellMetrics {
    int ascent = 0;
    int descent = 0;
    std::array<int, 256> advances{};

    int cellHeight() const { return ascent + descent; }
    int advance(QChar c) const { return advances[c.unicode() < 256 ? c.unicode() : '?']; }
    int width(const QString& text) const;
};

// Cached per face, em height and weight.
const CellMetrics& MetricsFor(const QString& face, int pixelSize, int weight);

// How far the ink of a character's glyph reaches above and below the base line, in ems
// (0 for a character without ink).
struct GlyphInk {
    double above = 0;
    double below = 0;
};

// The glyphs of a face's characters of the ANSI code page, which no size changes: each
// one's index in the font and its ink, measured once from the unhinted outlines (the
// outlines a printer and a PDF draw), and the furthest any of them reaches above and
// below the base line, so that a line whose cell leaves room for that needs no glyph
// measured.
struct FaceGlyphs {
    std::array<quint32, 256> index{};
    std::array<GlyphInk, 256> ink{};
    GlyphInk furthest;

    // A character outside the ANSI code page counts as '?'.
    const GlyphInk& inkOf(QChar c) const { return ink[c.unicode() < 256 ? c.unicode() : '?']; }
};

// Cached per face and weight.
const FaceGlyphs& GlyphsOf(const QString& face, int weight);

} // namespace kt::altprint
