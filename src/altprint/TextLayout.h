#pragma once
#include "altprint/FaceFonts.h"

#include <QList>
#include <QString>

namespace kt::altprint {

// The draw-text formats the pages use.
constexpr int DT_LEFT = 0;
constexpr int DT_TOP = 0;
constexpr int DT_CENTER = 1;
constexpr int DT_WORDBREAK = 16;
constexpr int DT_EDITCONTROL = 8192;

struct TextRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct LaidLine {
    int x = 0;
    int y = 0;   // top of the line's cell
    QString text;
};

// Lays a text out in a rectangle as the draw-text call does, with whole-unit advances:
// lines break at CR LF (and a lone CR or LF); with DT_WORDBREAK also at the last blank
// before the right edge (the blanks at the break are dropped), and a word wider than the
// rectangle is broken between characters; DT_CENTER centres each line between left and
// right. Lines follow each other at the cell height from the top. Lines whose top lies at
// or below the bottom are not drawn; with DT_EDITCONTROL a last line that would be only
// partly visible is left out as well, unless it is the first line (a rectangle lower than
// one line shows that line clipped). The texts are taken literally: an ampersand is drawn,
// never turned into an underline prefix.
QList<LaidLine> LayoutDrawText(const QString& text, const TextRect& rect, int format, const CellMetrics& metrics);

// The lines a paragraph (a text without line breaks) wraps into at the given width.
QStringList WrapParagraph(const QString& paragraph, int width, const CellMetrics& metrics);

// The lines a text wraps into at the given width: its paragraphs, each wrapped.
QStringList WrapText(const QString& text, int width, const CellMetrics& metrics);

// True when the text wraps into at most maxLines lines at the given width; the wrapping
// stops at the line after those.
bool WrapsInto(const QString& text, int width, const CellMetrics& metrics, int maxLines);

// True when every laid-out line stands whole inside the rectangle, so that clipping to it
// cuts nothing of the text: the ink of each glyph between the rectangle's top and bottom
// (a line's cell may reach further, below a box lower than the cell), and the cells of
// its characters between left and right (blanks aside). metrics are the face's at height.
bool LinesWhole(const QList<LaidLine>& lines, const TextRect& rect, const CellMetrics& metrics,
                const QString& face, int height, int weight);

// The largest em height, from height down, at which every line that the draw-text call
// lays out with this format stands whole inside the rectangle; 1 when no height does.
int LargestWholeHeight(const QString& text, const TextRect& rect, int format, const QString& face, int height,
                       int weight);

// The largest em height, from height down, at which every line of the text, word-wrapped to
// the rectangle's width, is drawn (its top inside the rectangle, DT_WORDBREAK) and stands
// whole inside it; 1 when no height does.
int LargestFittingHeight(const QString& text, const TextRect& rect, const QString& face, int height, int weight);

// The largest em height, from height down, at which a line of the given number of
// characters fits the width; 1 when no height does.
int LargestHeightHolding(int characters, int width, const QString& face, int height, int weight);

} // namespace kt::altprint
