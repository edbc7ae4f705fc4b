#pragma once
#include "altprint/DeviceSurface.h"
#include "altprint/FaceFonts.h"

#include <QFont>
#include <QList>
#include <QPainter>
#include <QRawFont>

class QPrinter;

namespace kt::altprint {

// The printer back end: a QPrinter (a printer of the system or a PDF file) painted with
// QPainter in the printer's own device units, from the top-left of the printable area.
// Every glyph stands where the layout put it: at the whole-unit advances of the layout's
// font height (300 units to the inch), scaled to the printer, never at the printer font's
// own advances (10-point Courier New is 25 layout units a character, the font 25.2), so
// that a line ends where the layout ended it.
class PainterSurface : public DeviceSurface {
public:
    explicit PainterSurface(QPrinter& printer);
    ~PainterSurface() override;

    int dotsPerInch() const override;
    int copiesToDraw() const override;
    bool beginDocument(const QString& name) override;
    bool beginPage() override;
    bool endPage() override;
    bool endDocument() override;
    void abortDocument() override;
    void line(int x1, int y1, int x2, int y2, int width) override;
    void textOut(int x, int y, const DeviceFont& font, const QString& text) override;
    void textLine(int x, int y, const DeviceFont& font, const QString& text, const TextRect& clip) override;

private:
    void useFont(const DeviceFont& font);

    QPrinter& printer_;
    QPainter painter_;
    int pages_ = 0;
    struct Face {
        DeviceFont font;
        QRawFont raw;
        const CellMetrics* metrics = nullptr;   // of the layout's font height
        const FaceGlyphs* glyphs = nullptr;
    };
    // Few fonts a page: looked up in order, the last one used first.
    QList<Face> faces_;
    const Face* face_ = nullptr;
    double scale_ = 1;   // device units to a layout unit
};

} // namespace kt::altprint
