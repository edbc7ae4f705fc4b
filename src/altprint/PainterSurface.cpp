#include "altprint/PainterSurface.h"

#include "altprint/FaceFonts.h"

#include <QFontMetricsF>
#include <QPrinter>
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
    return printer_.supportsMultipleCopies() ? 1 : qMax(1, printer_.copyCount());
}

bool PainterSurface::beginDocument(const QString& name)
{
    printer_.setDocName(name);
    pages_ = 0;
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

void PainterSurface::useFont(const DeviceFont& font)
{
    const QString key = QStringLiteral("%1/%2/%3").arg(font.face).arg(font.height).arg(font.weight);
    if (key == currentKey_)
        return;
    auto found = fonts_.find(key);
    if (found == fonts_.end())
        found = fonts_.insert(key, DrawingFont(font.face, std::abs(font.height), font.weight));
    painter_.setFont(*found);
    metrics_ = &MetricsFor(font.face, std::abs(font.height), font.weight);
    currentKey_ = key;
}

void PainterSurface::textOut(int x, int y, const DeviceFont& font, const QString& text)
{
    useFont(font);
    // The character cells, from the whole-unit metrics the layout uses.
    painter_.fillRect(QRect(x, y, metrics_->width(text), metrics_->cellHeight()), Qt::white);
    painter_.setPen(Qt::black);
    painter_.drawText(QPoint(x, y + metrics_->ascent), text);
}

void PainterSurface::textLine(int x, int y, const DeviceFont& font, const QString& text, const TextRect& clip)
{
    painter_.setClipRect(QRect(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top));
    textOut(x, y, font, text);
    painter_.setClipping(false);
}

} // namespace kt::altprint
