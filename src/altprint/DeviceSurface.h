#pragma once
#include "altprint/TextLayout.h"

#include <QString>

namespace kt::altprint {

// A font as a back end draws it: the logical font scaled to device units.
struct DeviceFont {
    QString face;
    int height = 0;   // negative: the em height in device units
    int weight = 0;
    // The em height in the layout's units (300 to the inch): the page is laid out with the
    // whole-unit advances of the face at this height, and a printer places the glyphs there.
    int layoutHeight = 0;
};

// A back end of the device context (a printer or PDF, or the recorder). Everything is in
// device units of the back end's own resolution; the device context has already scaled
// the page's 300-per-inch layout to it.
class DeviceSurface {
public:
    virtual ~DeviceSurface() = default;

    virtual int dotsPerInch() const = 0;
    // Copies of the document the job must draw itself (1 when the device makes the copies).
    virtual int copiesToDraw() const { return 1; }

    // Results: false when the device refused.
    virtual bool beginDocument(const QString& name) = 0;
    virtual bool beginPage() = 0;
    virtual bool endPage() = 0;
    virtual bool endDocument() = 0;
    virtual void abortDocument() = 0;

    // Font lifetime, for back ends that show it (the recorder).
    virtual void fontCreated(int /*handle*/, const DeviceFont& /*font*/) {}
    virtual void fontSelected(int /*handle*/) {}
    virtual void fontDeleted(int /*handle*/) {}

    // A line from the current position to the end point, which is not painted.
    virtual void line(int x1, int y1, int x2, int y2, int width) = 0;
    // One text with the top-left of its first character cell at (x, y), on opaque white cells.
    virtual void textOut(int x, int y, const DeviceFont& font, const QString& text) = 0;
    // A draw-text call and then each of its laid-out lines, clipped to the rectangle.
    virtual void drawTextCall(const TextRect& /*rect*/, int /*format*/, const DeviceFont& /*font*/,
                              const QString& /*text*/) {}
    virtual void textLine(int x, int y, const DeviceFont& font, const QString& text, const TextRect& clip) = 0;
};

} // namespace kt::altprint
