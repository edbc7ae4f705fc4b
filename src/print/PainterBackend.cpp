#include "print/PainterBackend.h"

#include "print/FontFiles.h"
#include "print/PdfPage.h"
#include "print/PrintDevice.h"
#include "print/PrintError.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QTransform>
#include <cmath>

namespace kt::print {

namespace {

// Every printer and PDF is drawn at 288 device pixels to the inch, 4 to the point. Qt
// realises a font in whole device pixels (at 300 to the inch 10 points would print at 42
// pixels, 10.08 points, and a full line would run past its frame); at 4 to the point
// every size in quarter points, as the forms use them, is a whole number of pixels.
constexpr double kDeviceDpi = 288;
// A size between quarter points is drawn in a font of a hundred pixels to the point,
// scaled down to the device, so that it too prints as asked (to 0.005 point).
constexpr double kFinePixelsPerPoint = 100;
// The printer object's line widths are pixels of a 300-per-inch printer: a rule of 3 is
// 0.01 inch wide.
constexpr double kLineWidthPixelsPerInch = 300;

QPageSize PageSizeFor(int code)
{
    switch (code) {
    case PaperLetter: return QPageSize(QPageSize::Letter);
    case PaperLegal: return QPageSize(QPageSize::Legal);
    default: throw PrintError(QStringLiteral("The printer does not take paper size %1.").arg(code));
    }
}

} // namespace

PainterBackend::PainterBackend(QPagedPaintDevice& device, double dpi, bool fileOutput)
    : device_(device), dpi_(dpi), fileOutput_(fileOutput)
{
}

PainterBackend::~PainterBackend() = default;

void PainterBackend::finish()
{
    if (documentOpen_) {
        documentOpen_ = false;
        painter_.end();
    }
}

void PainterBackend::begin()
{
    if (documentOpen_) {
        // A file device keeps its document: the new job starts on a new page.
        pagePending_ = true;
        return;
    }
    if (!painter_.begin(&device_))
        throw PrintError(QStringLiteral("The printer could not start the job (no printer, or the printer "
                                        "cannot be used)."));
    documentOpen_ = true;
    pagePending_ = false;
    fonts_.clear();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setBrush(Qt::NoBrush);
}

void PainterBackend::startPageIfPending()
{
    if (!pagePending_)
        return;
    if (!device_.newPage())
        throw PrintError(QStringLiteral("The printer could not start a new page."));
    pagePending_ = false;
}

void PainterBackend::newPage()
{
    // A second page end in a row gives an empty page, as asked.
    startPageIfPending();
    pagePending_ = true;
}

void PainterBackend::end()
{
    if (fileOutput_)
        return;   // the file stays open for the next job; finish() closes it
    finish();
    pagePending_ = false;
}

void PainterBackend::abort()
{
    pagePending_ = false;
    if (fileOutput_)
        return;
    abortDevice();
    finish();
}

// The pixels to the point a text of the size is drawn at: the device's when the size is a
// whole number of device pixels, otherwise the fine size under a scale.
double PainterBackend::pixelsPerPoint(double size) const
{
    const double devicePixels = size * dpi_ / 72.0;
    return std::abs(devicePixels - std::round(devicePixels)) < 1e-6 ? dpi_ / 72.0 : kFinePixelsPerPoint;
}

const QFont& PainterBackend::fontFor(const TextFont& f)
{
    const QString key = f.face.toLower() + QLatin1Char('|') + QString::number(f.size, 'g', 17) +
                        (f.bold ? QStringLiteral("|b") : QStringLiteral("|r"));
    auto it = fonts_.find(key);
    if (it != fonts_.end())
        return *it;
    QFont font(LoadedFamily(f.face, f.bold));
    font.setPixelSize(qMax(1, static_cast<int>(std::lround(f.size * pixelsPerPoint(f.size)))));
    font.setWeight(f.bold ? QFont::Bold : QFont::Normal);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return *fonts_.insert(key, font);
}

void PainterBackend::text(double x, double y, const TextFont& f, const QString& text)
{
    startPageIfPending();
    if (text.isEmpty())
        return;
    const double ascent = MetricsTw(f.face, f.bold, f.size).ascent;
    painter_.setFont(fontFor(f));
    painter_.setPen(Qt::black);
    if (f.transparent) {
        painter_.setBackgroundMode(Qt::TransparentMode);
    } else {
        painter_.setBackgroundMode(Qt::OpaqueMode);
        painter_.setBackground(Qt::white);
    }
    const double perPoint = pixelsPerPoint(f.size);
    if (perPoint == dpi_ / 72.0) {
        painter_.drawText(QPointF(px(x), px(y + ascent)), text);
        return;
    }
    const double scale = dpi_ / 72.0 / perPoint;
    painter_.setWorldTransform(QTransform(scale, 0, 0, scale, px(x), px(y + ascent)));
    painter_.drawText(QPointF(0, 0), text);
    painter_.resetTransform();
}

double PainterBackend::lineWidth(int widthPx) const
{
    return widthPx * dpi_ / kLineWidthPixelsPerInch;
}

void PainterBackend::line(double x1, double y1, double x2, double y2, int widthPx)
{
    startPageIfPending();
    painter_.setPen(QPen(Qt::black, lineWidth(widthPx), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.drawLine(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2)));
}

void PainterBackend::box(double x1, double y1, double x2, double y2, int widthPx)
{
    startPageIfPending();
    painter_.setPen(QPen(Qt::black, lineWidth(widthPx), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2))).normalized());
}

void PainterBackend::setOrientation(Orientation orientation)
{
    device_.setPageOrientation(orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
}

void PainterBackend::setPaperSize(int code)
{
    if (!device_.setPageSize(PageSizeFor(code)))
        throw PrintError(QStringLiteral("The printer does not take paper size %1.").arg(code));
}

double PainterBackend::printableWidth() const
{
    return device_.pageLayout().paintRect(QPageLayout::Point).width() * 20.0;
}

double PainterBackend::printableHeight() const
{
    return device_.pageLayout().paintRect(QPageLayout::Point).height() * 20.0;
}

// --- printer

// Every printer, and a PDF file the print dialog writes, is drawn at the device
// resolution; a PDF gets a printer's printable area.
static QPrinter& AtDeviceDpi(QPrinter& printer)
{
    printer.setResolution(static_cast<int>(kDeviceDpi));
    UsePdfPage(printer);
    return printer;
}

QtPrinterBackend::QtPrinterBackend(QPrinter& printer)
    : PainterBackend(AtDeviceDpi(printer), kDeviceDpi, !printer.outputFileName().isEmpty()), printer_(printer)
{
}

QtPrinterBackend::~QtPrinterBackend() { finish(); }

void QtPrinterBackend::setCopies(int copies) { printer_.setCopyCount(copies); }
int QtPrinterBackend::copies() const { return printer_.copyCount(); }

int QtPrinterBackend::duplex() const
{
    switch (printer_.duplex()) {
    case QPrinter::DuplexNone: return 1;
    case QPrinter::DuplexLongSide: return 2;
    case QPrinter::DuplexShortSide: return 3;
    case QPrinter::DuplexAuto: return 2;
    }
    return 1;
}

QString QtPrinterBackend::deviceName() const
{
    return printer_.outputFileName().isEmpty() ? printer_.printerName() : printer_.outputFileName();
}

void QtPrinterBackend::abortDevice() { printer_.abort(); }

// --- PDF

PdfBackend::PdfBackend(const QString& filePath)
    : PdfBackend(std::make_unique<QPdfWriter>(filePath), filePath)
{
}

PdfBackend::PdfBackend(std::unique_ptr<QPdfWriter> writer, const QString& filePath)
    : PainterBackend(*writer, kDeviceDpi, true), writer_(std::move(writer)), filePath_(filePath)
{
    writer_->setResolution(static_cast<int>(kDeviceDpi));
    writer_->setCreator(QStringLiteral("Kestrane"));
    writer_->setPageLayout(PdfPageLayout());
}

PdfBackend::~PdfBackend() { finish(); }

QString PdfBackend::deviceName() const { return filePath_; }

// --- factories

std::unique_ptr<PrintDevice> MakePrinterDevice(QPrinter& printer)
{
    return std::make_unique<PrintDevice>(std::make_unique<QtPrinterBackend>(printer));
}

std::unique_ptr<PrintDevice> MakePdfDevice(const QString& filePath)
{
    return std::make_unique<PrintDevice>(std::make_unique<PdfBackend>(filePath));
}

} // namespace kt::print
