#pragma once
#include "print/PrintBackend.h"

#include <QString>
#include <memory>

class QPrinter;

namespace kt::print {

// The printer object that every page procedure draws on: twips from the top left of the
// printable area, a current position that is the top of the text cell, a current font
// (face, size, bold, transparent) and line width, lines and boxes, pages and jobs. What
// it draws goes to one back end: a printer, a PDF file or a recording (see the Make...
// functions below). Failures are PrintErrors.
//
// A job begins with the first output (text, line or box) and ends with endDocument().
// newPage() ends the current page; the next output starts a new one, and ending the job
// right after newPage() adds no blank page (the back ends start a page only when
// something is drawn on it).
class PrintDevice {
public:
    explicit PrintDevice(std::unique_ptr<PrintBackend> backend);
    ~PrintDevice();
    PrintDevice(const PrintDevice&) = delete;
    PrintDevice& operator=(const PrintDevice&) = delete;

    // Font. The face must be one of the mapped faces (FontFiles.h): another throws PrintError.
    void setFontName(const QString& face);
    QString fontName() const { return font_.face; }
    void setFontSize(double points);
    double fontSize() const { return font_.size; }
    void setFontBold(bool bold) { font_.bold = bold; }
    bool fontBold() const { return font_.bold; }
    void setFontTransparent(bool transparent) { font_.transparent = transparent; }
    bool fontTransparent() const { return font_.transparent; }

    // Line width of lines and boxes, in device pixels (1 at start).
    void setDrawWidth(int pixels) { drawWidth_ = pixels; }
    int drawWidth() const { return drawWidth_; }

    // Current position in twips: the top left of the next text.
    void setCurrentX(double x) { x_ = x; }
    void setCurrentY(double y) { y_ = y; }
    double currentX() const { return x_; }
    double currentY() const { return y_; }

    // Prints the text at the current position in the current font and moves to the start
    // of the next line (x 0, y one text height lower).
    void printLine(const QString& text = QString());

    // Width of a text and height of a line in the current font, in twips.
    double textWidth(const QString& text) const;
    double textHeight() const;

    // A line, and the outline of a rectangle with the two corners, in the current
    // line width. Both leave the current position at (x2, y2).
    void line(double x1, double y1, double x2, double y2);
    void box(double x1, double y1, double x2, double y2);

    void newPage();
    // Ends the job; nothing happens when no job is open.
    void endDocument();
    // Drops the open job (after a failure), so that nothing is left open.
    void abortDocument();
    bool jobOpen() const { return jobOpen_; }

    void setOrientation(Orientation orientation);
    Orientation orientation() const { return orientation_; }
    // Letter (1) or legal (5); refused (PrintError) while a job is open, or for another code.
    void setPaperSize(int code);
    int paperSize() const { return paperSize_; }
    // 1 one-sided, 2 or 3 two-sided; 1 when the printer cannot tell.
    int duplex() const;
    QString deviceName() const;
    void setCopies(int copies);
    int copies() const;

    double printableWidth() const;
    double printableHeight() const;

    // Offsets that did not read as numbers while printing (the primitives note it, the
    // command warns once and clears it).
    void noteOffsetNotNumber() { offsetNotNumber_ = true; }
    bool offsetNotNumber() const { return offsetNotNumber_; }
    void clearOffsetNotNumber() { offsetNotNumber_ = false; }

    PrintBackend& backend() { return *backend_; }

private:
    void startOutput();

    std::unique_ptr<PrintBackend> backend_;
    TextFont font_;
    // The line height of the font last measured (a line is printed hundreds of times a page).
    mutable TextFont heightFont_;
    mutable double height_ = -1;
    int drawWidth_ = 1;
    double x_ = 0;
    double y_ = 0;
    bool jobOpen_ = false;
    Orientation orientation_ = Orientation::Portrait;
    int paperSize_ = PaperDefault;
    bool offsetNotNumber_ = false;
};

// A device printing to the printer the user chose in the print dialog (the printer stays
// the caller's and must outlive the device). A printer set to print to a PDF file writes
// that file.
std::unique_ptr<PrintDevice> MakePrinterDevice(QPrinter& printer);

// A device writing a PDF file, on letter paper unless the paper size is changed, with a
// printable area 1/4 inch in from every edge as on a typical laser printer.
std::unique_ptr<PrintDevice> MakePdfDevice(const QString& filePath);

} // namespace kt::print
