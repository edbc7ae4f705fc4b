#pragma once
#include "altprint/DeviceSurface.h"
#include "altprint/FaceFonts.h"

#include <QFont>
#include <QHash>
#include <QPainter>

class QPrinter;

namespace kt::altprint {

// The printer back end: a QPrinter (a printer of the system or a PDF file) painted with
// QPainter in the printer's own device units, from the top-left of the printable area.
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
    QHash<QString, QFont> fonts_;
    QString currentKey_;
    const CellMetrics* metrics_ = nullptr;
};

} // namespace kt::altprint
