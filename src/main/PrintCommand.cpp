#include "main/PrintCommand.h"

#include "core/ui/Dialogs.h"
#include "print/PdfPage.h"
#include "print/PrintDevice.h"

#include <QPrinter>

namespace kt {

namespace {

PrintDeviceFactory& factory()
{
    static PrintDeviceFactory f = DefaultPrintDeviceFactory();
    return f;
}

} // namespace

QPrinter& ProgramPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    // The dialog opens on the forms' paper when the printer writes a PDF.
    [[maybe_unused]] static const bool onPdfPage = [] {
        print::UsePdfPage(printer);
        return true;
    }();
    return printer;
}

void SetDialogPrintDeviceFactory(PrintDeviceFactory f)
{
    factory() = f ? std::move(f) : DefaultPrintDeviceFactory();
}

void PrintFromDialog(QWidget* parent, const std::function<void(print::PrintDevice&)>& job)
{
    RunPrintCommand(parent, ProgramPrinter(), factory(), [&](print::PrintDevice& device, print::PrintJobHooks& hooks) {
        // The hourglass from the end of the printer dialog to the end of the job.
        hooks.setBusy(true);
        job(device);
        hooks.setBusy(false);
    });
}

void RunPrintSetup(QWidget* parent)
{
    ui::Dialogs::printerSetup(parent, ProgramPrinter(), QStringLiteral("Kestrane Print Setup"));
}

} // namespace kt
