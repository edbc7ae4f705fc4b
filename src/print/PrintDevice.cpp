/*
 * Keeps the drawing state (font, line width, current position, open job) in front of one
 * PrintBackend and forwards output to it. Every text, line, box and newPage goes through
 * startOutput, which opens the job on first use. endDocument and abortDocument close the job and
 * reset the position to (0, 0). Orientation and paper size reach the back end first and are stored
 * only when it accepts them, so a failing call leaves the stored value as it was.
 */
#include "print/PrintDevice.h"

#include "print/FontFiles.h"
#include "print/PrintError.h"

namespace kt::print {

PrintDevice::PrintDevice(std::unique_ptr<PrintBackend> backend) : backend_(std::move(backend))
{
    font_.face = QStringLiteral("Arial");
    font_.size = 10;
}

PrintDevice::~PrintDevice()
{
    // A job left open by a caller is closed, so that what was drawn is not lost.
    if (jobOpen_) {
        try {
            endDocument();
        } catch (const PrintError&) {
        }
    }
}

void PrintDevice::setFontName(const QString& face)
{
    CheckFace(face);
    font_.face = face;
}

void PrintDevice::setFontSize(double points)
{
    // Written as !(points > 0) so that NaN is refused along with zero and negative sizes.
    if (!(points > 0))
        throw PrintError(QStringLiteral("Invalid font size."));
    font_.size = points;
}

void PrintDevice::startOutput()
{
    // jobOpen_ is set only after begin() returns, so a failed start leaves no job open and the
    // next output tries again.
    if (!jobOpen_) {
        backend_->begin();
        jobOpen_ = true;
    }
}

void PrintDevice::printLine(const QString& text)
{
    startOutput();
    backend_->text(x_, y_, font_, text);
    x_ = 0;
    // The cursor moves by the line height of the font just printed in; changing the font
    // afterwards does not change this step.
    y_ += textHeight();
}

double PrintDevice::textWidth(const QString& text) const
{
    return TextWidthTw(font_.face, font_.bold, font_.size, text);
}

double PrintDevice::textHeight() const
{
    return MetricsTw(font_.face, font_.bold, font_.size).height();
}

void PrintDevice::line(double x1, double y1, double x2, double y2)
{
    startOutput();
    backend_->line(x1, y1, x2, y2, drawWidth_);
    x_ = x2;
    y_ = y2;
}

void PrintDevice::box(double x1, double y1, double x2, double y2)
{
    startOutput();
    backend_->box(x1, y1, x2, y2, drawWidth_);
    x_ = x2;
    y_ = y2;
}

void PrintDevice::newPage()
{
    // A page ended before anything was drawn still counts: the job starts with it.
    startOutput();
    backend_->newPage();
}

void PrintDevice::endDocument()
{
    if (!jobOpen_)
        return;
    // Cleared before calling end(), so a back end that throws still leaves the device closed and
    // the destructor does not try again.
    jobOpen_ = false;
    x_ = 0;
    y_ = 0;
    backend_->end();
}

void PrintDevice::abortDocument()
{
    if (!jobOpen_)
        return;
    jobOpen_ = false;
    x_ = 0;
    y_ = 0;
    backend_->abort();
}

void PrintDevice::setOrientation(Orientation orientation)
{
    backend_->setOrientation(orientation);
    orientation_ = orientation;
}

void PrintDevice::setPaperSize(int code)
{
    if (jobOpen_)
        throw PrintError(QStringLiteral("The paper size cannot be changed while a job is printing."));
    if (code != PaperLetter && code != PaperLegal)
        throw PrintError(QStringLiteral("The printer does not take paper size %1.").arg(code));
    backend_->setPaperSize(code);
    paperSize_ = code;
}

int PrintDevice::duplex() const
{
    try {
        const int mode = backend_->duplex();
        return mode >= 1 && mode <= 3 ? mode : 1;
    } catch (const PrintError&) {
        return 1;
    }
}

QString PrintDevice::deviceName() const { return backend_->deviceName(); }
void PrintDevice::setCopies(int copies) { backend_->setCopies(copies); }
int PrintDevice::copies() const { return backend_->copies(); }
double PrintDevice::printableWidth() const { return backend_->printableWidth(); }
double PrintDevice::printableHeight() const { return backend_->printableHeight(); }

} // namespace kt::print
