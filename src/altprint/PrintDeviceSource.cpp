#include "altprint/PrintDeviceSource.h"

#include "altprint/PainterSurface.h"
#include "core/ui/Dialogs.h"
#include "print/PdfPage.h"

#include <QPrinter>

namespace kt::altprint {

namespace {

// Keeps the run's printer: the device context draws on it and the next dialog opens on it.
class RunPrinterSurface : public PainterSurface {
public:
    RunPrinterSurface() : PainterSurface(PrinterDialogSource::runPrinter()) {}
};

} // namespace

PrinterDialogSource::PrinterDialogSource(QWidget* owner) : owner_(owner) {}

QPrinter& PrinterDialogSource::runPrinter()
{
    // Made on first use and kept until the process ends (never destroyed after the
    // application object, which the print system relies on).
    static QPrinter* printer = [] {
        auto* p = new QPrinter(QPrinter::HighResolution);
        print::UsePdfPage(*p);   // the dialog opens on the forms' paper when it writes a PDF
        return p;
    }();
    return *printer;
}

DialogOutcome PrinterDialogSource::choose()
{
    DialogOutcome out;
    if (!ui::Dialogs::choosePrinter(owner_, runPrinter(), QStringLiteral("Print")))
        return out;
    out.result = 1;
    out.hDC = std::make_unique<DeviceContext>(std::make_shared<RunPrinterSurface>());
    return out;
}

PdfDeviceSource::PdfDeviceSource(std::function<QString(int)> pathFor, int dotsPerInch)
    : pathFor_(std::move(pathFor)), dotsPerInch_(dotsPerInch)
{
}

PdfDeviceSource::~PdfDeviceSource() = default;

DialogOutcome PdfDeviceSource::choose()
{
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setResolution(dotsPerInch_);
    printer_->setPageLayout(print::PdfPageLayout());
    printer_->setOutputFileName(pathFor_(jobs_++));
    DialogOutcome out;
    out.result = 1;
    out.hDC = std::make_unique<DeviceContext>(std::make_shared<PainterSurface>(*printer_));
    return out;
}

DialogOutcome RecordingDeviceSource::choose()
{
    ++shown_;
    const Script script = scripts_.isEmpty() ? default_ : scripts_.takeFirst();
    DialogOutcome out;
    out.result = script.result;
    out.extendedError = script.extendedError;
    if (script.result != 1)
        return out;
    auto surface = std::make_shared<RecordingSurface>(script.dotsPerInch);
    surface->failStartDocument(script.failStartDoc);
    surface->failStartPage(script.failStartPage);
    surface->setCopies(script.copies);
    surfaces_ << surface;
    out.hDC = std::make_unique<DeviceContext>(surface);
    return out;
}

} // namespace kt::altprint
