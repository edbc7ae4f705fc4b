#pragma once
#include "altprint/DeviceSurface.h"

#include <QStringList>

namespace kt::altprint {

// The recording back end: one line per device-context operation, in device units.
//   startdoc "NAME" DPI | startpage | endpage | enddoc | abortdoc
//   font HANDLE HEIGHT WEIGHT "FACE" | select HANDLE | delete HANDLE
//   line X1 Y1 X2 Y2 WIDTH                      (the end point is not painted)
//   textout X Y "FACE" HEIGHT WEIGHT "TEXT"     (top-left of the first cell)
//   drawtext LEFT TOP RIGHT BOTTOM FORMAT "FACE" HEIGHT WEIGHT "TEXT"
//   textline X Y "TEXT"                         (a line the preceding drawtext drew)
// Numbers in their shortest form; inside quotes '"' and '\' are escaped with '\', and a
// CR or LF is written as \r or \n so that every operation stays on one line.
class RecordingSurface : public DeviceSurface {
public:
    explicit RecordingSurface(int dotsPerInch = 300);

    // Failures to script, for the job's error paths.
    void failStartDocument(bool fail) { failStartDoc_ = fail; }
    void failStartPage(bool fail) { failStartPage_ = fail; }
    void setCopies(int copies) { copies_ = copies; }

    const QStringList& lines() const { return lines_; }
    QString text() const;

    int dotsPerInch() const override { return dpi_; }
    int copiesToDraw() const override { return copies_; }
    bool beginDocument(const QString& name) override;
    bool beginPage() override;
    bool endPage() override;
    bool endDocument() override;
    void abortDocument() override;
    void fontCreated(int handle, const DeviceFont& font) override;
    void fontSelected(int handle) override;
    void fontDeleted(int handle) override;
    void line(int x1, int y1, int x2, int y2, int width) override;
    void textOut(int x, int y, const DeviceFont& font, const QString& text) override;
    void drawTextCall(const TextRect& rect, int format, const DeviceFont& font, const QString& text) override;
    void textLine(int x, int y, const DeviceFont& font, const QString& text, const TextRect& clip) override;

private:
    int dpi_;
    int copies_ = 1;
    bool failStartDoc_ = false;
    bool failStartPage_ = false;
    QStringList lines_;
};

// A text in quotes with '"', '\', CR and LF escaped.
QString QuotedText(const QString& text);

} // namespace kt::altprint
