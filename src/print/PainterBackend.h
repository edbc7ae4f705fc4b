#pragma once
#include "print/PrintBackend.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QPrinter;
class QPdfWriter;

namespace kt::print {

// Draws with a QPainter on a paged device (a printer or a PDF writer). The painter's unit
// is the device pixel; twips are converted with the device's resolution. A page is
// started only when something is drawn on it, so a job never ends with a blank page.
//
// A device that writes a file (a PDF, or a printer set to print to a file) keeps one
// document across jobs: ending a job only ends its page, and the file is closed when the
// back end is destroyed, so a command's jobs land in one file in order.
class PainterBackend : public PrintBackend {
public:
    ~PainterBackend() override;

    void begin() override;
    void newPage() override;
    void end() override;
    void abort() override;
    void text(double x, double y, const TextFont& font, const QString& text) override;
    void line(double x1, double y1, double x2, double y2, int widthPx) override;
    void box(double x1, double y1, double x2, double y2, int widthPx) override;
    void setOrientation(Orientation orientation) override;
    void setPaperSize(int code) override;
    double printableWidth() const override;
    double printableHeight() const override;

protected:
    PainterBackend(QPagedPaintDevice& device, double dpi, bool fileOutput);
    // Closes the file of a file device (called by the destructors of the subclasses).
    void finish();
    virtual void abortDevice() {}

private:
    double px(double twips) const { return twips * dpi_ / 1440.0; }
    double pixelsPerPoint(double size) const;
    double lineWidth(int widthPx) const;
    void startPageIfPending();
    const QFont& fontFor(const TextFont& font);

    QPagedPaintDevice& device_;
    double dpi_;
    bool fileOutput_;
    QPainter painter_;
    bool pagePending_ = false;   // a page was ended; the next output starts a new one
    bool documentOpen_ = false;  // the painter is active
    QHash<QString, QFont> fonts_;
};

// The printer chosen in the print dialog (owned by the caller).
class QtPrinterBackend : public PainterBackend {
public:
    explicit QtPrinterBackend(QPrinter& printer);
    ~QtPrinterBackend() override;
    void setCopies(int copies) override;
    int copies() const override;
    int duplex() const override;
    QString deviceName() const override;

protected:
    void abortDevice() override;

private:
    QPrinter& printer_;
};

// A PDF file written directly.
class PdfBackend : public PainterBackend {
public:
    explicit PdfBackend(const QString& filePath);
    ~PdfBackend() override;
    void setCopies(int) override {}
    int copies() const override { return 1; }
    int duplex() const override { return 1; }
    QString deviceName() const override;

private:
    PdfBackend(std::unique_ptr<QPdfWriter> writer, const QString& filePath);
    std::unique_ptr<QPdfWriter> writer_;
    QString filePath_;
};

} // namespace kt::print
