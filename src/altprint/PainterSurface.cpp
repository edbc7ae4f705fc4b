/*
 * A QPrinter-backed drawing surface: beginDocument names the job, sets the PDF page, works out the
 * scale from layout units to printer units and opens the painter. Later calls need that painter to
 * be active. beginPage moves to a fresh sheet for every page after the first, and endDocument or
 * abortDocument closes the painter. Lines are drawn as filled rectangles in device units. Text is
 * drawn as glyph runs placed at the layout font's advances, through a cache of faces that useFont
 * keeps and textOut reads.
 */
#include "altprint/PainterSurface.h"

#include "altprint/DeviceContext.h"
#include "altprint/FaceFonts.h"
#include "print/PdfPage.h"

#include <QGlyphRun>
#include <QPrinter>
#include <algorithm>
#include <cstdlib>

namespace kt::altprint {

PainterSurface::PainterSurface(QPrinter& printer) : printer_(printer) {}

PainterSurface::~PainterSurface()
{
    if (painter_.isActive())
        painter_.end();
}

int PainterSurface::dotsPerInch() const { return printer_.resolution(); }

int PainterSurface::copiesToDraw() const
{
    // When the printer makes copies itself, one pass is drawn; otherwise the caller draws the copy
    // count itself, at least once.
    return printer_.supportsMultipleCopies() ? 1 : qMax(1, printer_.copyCount());
}

bool PainterSurface::beginDocument(const QString& name)
{
    printer_.setDocName(name);
    print::UsePdfPage(printer_);
    pages_ = 0;
    // At 600 dots per inch and 300 layout units to the inch this gives 2, which textOut multiplies
    // into every advance, width and ascent.
    scale_ = static_cast<double>(printer_.resolution()) / DeviceContext::LogicalUnitsPerInch;
    return painter_.begin(&printer_);
}

bool PainterSurface::beginPage()
{
    if (!painter_.isActive())
        return false;
    // The first page opens with the document.
    if (pages_++ > 0 && !printer_.newPage())
        return false;
    return true;
}

// Nothing to flush; the page only ends when the next beginPage or endDocument runs.
bool PainterSurface::endPage() { return painter_.isActive(); }

bool PainterSurface::endDocument()
{
    return painter_.isActive() && painter_.end();
}

void PainterSurface::abortDocument()
{
    printer_.abort();
    if (painter_.isActive())
        painter_.end();
}

void PainterSurface::line(int x1, int y1, int x2, int y2, int width)
{
    // As a device pen of the given width: every pixel from the start up to, not
    // including, the end point.
    if (y1 == y2) {
        // Start included, end excluded: x1 10 to x2 4 fills from 5, 6 wide, covering 5 to 10.
        // Equal end points give a zero-sized rectangle and draw nothing.
        painter_.fillRect(x2 >= x1 ? x1 : x2 + 1, y1, std::abs(x2 - x1), width, Qt::black);
    } else if (x1 == x2) {
        painter_.fillRect(x1, y2 >= y1 ? y1 : y2 + 1, width, std::abs(y2 - y1), Qt::black);
    } else {
        QPen pen(Qt::black);
        pen.setWidth(width);
        pen.setCapStyle(Qt::FlatCap);
        painter_.setPen(pen);
        painter_.drawLine(x1, y1, x2, y2);
    }
}

namespace {

bool SameFont(const DeviceFont& a, const DeviceFont& b)
{
    return a.height == b.height && a.layoutHeight == b.layoutHeight && a.weight == b.weight && a.face == b.face;
}

} // namespace

void PainterSurface::useFont(const DeviceFont& font)
{
    // The current face is checked first, then the cached faces in order; a new face is built only
    // when neither matches.
    if (face_ && SameFont(face_->font, font))
        return;
    for (const Face& f : std::as_const(faces_)) {
        if (SameFont(f.font, font)) {
            face_ = &f;
            return;
        }
    }
    // The glyphs are drawn at the font's own height, but the metrics use the layout height when
    // one is set. This keeps the advances those of the layout.
    const int layoutHeight = std::abs(font.layoutHeight != 0 ? font.layoutHeight : font.height);
    faces_.append(Face{font, QRawFont::fromFont(DrawingFont(font.face, std::abs(font.height), font.weight)),
                       &MetricsFor(font.face, layoutHeight, font.weight), &GlyphsOf(font.face, font.weight)});
    face_ = &faces_.last();
}

void PainterSurface::textOut(int x, int y, const DeviceFont& font, const QString& text)
{
    useFont(font);
    const CellMetrics& m = *face_->metrics;
    // The character cells and the glyphs, at the layout's advances.
    painter_.fillRect(QRectF(x, y, m.width(text) * scale_, m.cellHeight() * scale_), Qt::white);
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(text.size());
    positions.reserve(text.size());
    // Characters below 256 use the face's own glyph table. Any other text goes through the raw
    // font, with positions given only to as many characters as there are glyphs.
    const bool ansi = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 256; });
    int advance = 0;
    if (ansi) {
        // A blank has no ink: only the glyphs that show are drawn.
        for (const QChar c : text) {
            if (c != QLatin1Char(' ')) {
                glyphs << face_->glyphs->index[c.unicode()];
                positions << QPointF(advance * scale_, 0);
            }
            advance += m.advance(c);
        }
    } else {
        glyphs = face_->raw.glyphIndexesForString(text);
        for (int i = 0; i < text.size() && positions.size() < glyphs.size(); ++i) {
            positions << QPointF(advance * scale_, 0);
            advance += m.advance(text.at(i));
        }
        glyphs.resize(positions.size());
    }
    if (glyphs.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(face_->raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter_.setPen(Qt::black);
    // The run's origin is the baseline: the cell top plus the scaled ascent.
    painter_.drawGlyphRun(QPointF(x, y + m.ascent * scale_), run);
}

void PainterSurface::textLine(int x, int y, const DeviceFont& font, const QString& text, const TextRect& clip)
{
    // Clipping is switched off afterwards, so that later lines and text are not cut by this
    // rectangle.
    painter_.setClipRect(QRect(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top));
    textOut(x, y, font, text);
    painter_.setClipping(false);
}

} // namespace kt::altprint
