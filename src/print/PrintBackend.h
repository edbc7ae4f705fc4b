#pragma once
#include <QString>

namespace kt::print {

// Page orientation as the printer object numbers it.
enum class Orientation { Portrait = 1, Landscape = 2 };

// Paper size codes the program offers (0 leaves the printer's size alone).
constexpr int PaperDefault = 0;
constexpr int PaperLetter = 1;
constexpr int PaperLegal = 5;

// The font of one text as the device holds it when the text is printed.
struct TextFont {
    QString face;      // as the page asks for it ("Times New Roman")
    double size = 10;  // points, fractions kept
    bool bold = false;
    bool transparent = true;
};

// Where a PrintDevice draws. Coordinates are twips from the top left of the printable
// area, offsets already added; line widths are device pixels. The device calls begin()
// before the first output of a job, newPage() when a page is ended inside a job, end()
// to close the job and abort() to drop it. A back end throws PrintError on failure.
class PrintBackend {
public:
    virtual ~PrintBackend() = default;

    virtual void begin() = 0;
    virtual void newPage() = 0;
    virtual void end() = 0;
    virtual void abort() = 0;

    // y is the top of the text cell; the base line lies one ascent of the font below it.
    virtual void text(double x, double y, const TextFont& font, const QString& text) = 0;
    virtual void line(double x1, double y1, double x2, double y2, int widthPx) = 0;
    virtual void box(double x1, double y1, double x2, double y2, int widthPx) = 0;

    // Settings applied to the next job. setPaperSize throws PrintError for a code the
    // printer does not take.
    virtual void setOrientation(Orientation orientation) = 0;
    virtual void setPaperSize(int code) = 0;
    virtual void setCopies(int copies) = 0;
    virtual int copies() const = 0;

    // 1 one-sided, 2 or 3 two-sided; throws PrintError when it cannot be read.
    virtual int duplex() const = 0;
    virtual QString deviceName() const = 0;

    // The printable area in twips.
    virtual double printableWidth() const = 0;
    virtual double printableHeight() const = 0;
};

} // namespace kt::print
