/*
 * This maps GDI-style calls onto a DeviceSurface. Coordinates in LogicalUnitsPerInch are scaled to
 * the surface's dots per inch. Fonts are kept as integer handles in fonts_ with one selected_
 * handle, and the stock record stands in when the selected handle is not in the table. Document
 * and page calls return 1 or 0 from the surface's result. DrawText reports the call and then lays
 * the lines out itself, sending each one to the surface.
 */
#include "altprint/DeviceContext.h"

#include <cmath>

namespace kt::altprint {

DeviceContext::DeviceContext(std::shared_ptr<DeviceSurface> surface) : surface_(std::move(surface))
{
    stock_ = LogFont{-42, 400, QString::fromLatin1(DataTextFace)};
}

int DeviceContext::toDevice(int logical) const
{
    const int dpi = surface_->dotsPerInch();
    if (dpi == LogicalUnitsPerInch)
        return logical;
    // For example, with a surface at 1.5 times the logical units, 7 becomes lround(10.5) = 11.
    return static_cast<int>(std::lround(static_cast<double>(logical) * dpi / LogicalUnitsPerInch));
}

int DeviceContext::StartDoc(const QString& documentName) { return surface_->beginDocument(documentName) ? 1 : 0; }
int DeviceContext::StartPage() { return surface_->beginPage() ? 1 : 0; }
int DeviceContext::EndPage() { return surface_->endPage() ? 1 : 0; }
int DeviceContext::EndDoc() { return surface_->endDocument() ? 1 : 0; }
void DeviceContext::AbortDoc() { surface_->abortDocument(); }

int DeviceContext::CreateFontIndirect(const LogFont& font)
{
    try {
        // An unloadable face returns 0 without using up a handle.
        DrawingFamily(font.face);
    } catch (const FontLoadError&) {
        return 0;
    }
    const int handle = nextHandle_++;
    fonts_.insert(handle, font);
    surface_->fontCreated(handle, deviceFont(font));
    return handle;
}

int DeviceContext::SelectObject(int font)
{
    // An unknown handle returns 0 and leaves the selection unchanged.
    if (font != StockFont && !fonts_.contains(font))
        return 0;
    const int previous = selected_;
    selected_ = font;
    surface_->fontSelected(font);
    return previous;
}

bool DeviceContext::DeleteObject(int font)
{
    if (font == StockFont)
        return true;   // stock objects are never deleted
    // Unknown handles and the selected font are both refused.
    if (!fonts_.contains(font) || font == selected_)
        return false;
    fonts_.remove(font);
    surface_->fontDeleted(font);
    return true;
}

const LogFont& DeviceContext::selectedFont() const
{
    const auto found = fonts_.constFind(selected_);
    return found == fonts_.constEnd() ? stock_ : *found;
}

DeviceFont DeviceContext::deviceFont(const LogFont& font) const
{
    return DeviceFont{font.face, toDevice(font.height), font.weight, font.height};
}

void DeviceContext::MoveToEx(int x, int y)
{
    x_ = x;
    y_ = y;
}

void DeviceContext::LineTo(int x, int y)
{
    // The pen is at least one device unit wide, even when a logical unit scales below one.
    surface_->line(toDevice(x_), toDevice(y_), toDevice(x), toDevice(y), qMax(1, toDevice(1)));
    x_ = x;
    y_ = y;
}

void DeviceContext::TextOut(int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    surface_->textOut(toDevice(x), toDevice(y), deviceFont(selectedFont()), text);
}

int DeviceContext::DrawText(const QString& text, const TextRect& rect, int format)
{
    const LogFont& font = selectedFont();
    const DeviceFont device = deviceFont(font);
    const TextRect deviceRect{toDevice(rect.left), toDevice(rect.top), toDevice(rect.right), toDevice(rect.bottom)};
    surface_->drawTextCall(deviceRect, format, device, text);
    const CellMetrics& metrics = MetricsFor(font.face, std::abs(font.height), font.weight);
    const QList<LaidLine> lines = LayoutDrawText(text, rect, format, metrics);
    for (const LaidLine& l : lines)
        surface_->textLine(toDevice(l.x), toDevice(l.y), device, l.text, deviceRect);
    // This is the height of the laid-out text in logical units: the last line's top plus one cell,
    // measured from the rectangle's top. It is 0 when no line was laid out.
    return lines.isEmpty() ? 0 : lines.last().y + metrics.cellHeight() - rect.top;
}

} // namespace kt::altprint
