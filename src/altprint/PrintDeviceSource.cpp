#include "altprint/PrintDeviceSource.h"

#include "altprint/PainterSurface.h"
#include "core/ui/Dialogs.h"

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
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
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
