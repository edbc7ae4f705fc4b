#include "main/PrintCommand.h"

#include "core/db/DbError.h"
#include "core/ui/Dialogs.h"
#include "core/ui/WaitCursor.h"
#include "print/PrintDevice.h"
#include "print/PrintError.h"

#include <QPrinter>

namespace kt {

using ui::Dialogs;

namespace {

PrintDeviceMaker& maker()
{
    static PrintDeviceMaker m;
    return m;
}

std::shared_ptr<print::PrintDevice> MakeDevice(QPrinter& printer)
{
    if (maker())
        return maker()(printer);
    return print::MakePrinterDevice(printer);
}

} // namespace

QPrinter& ProgramPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void SetPrintDeviceMaker(PrintDeviceMaker m)
{
    maker() = std::move(m);
}

bool RunPrintCommand(QWidget* parent, const std::function<void(print::PrintDevice&)>& job)
{
    QPrinter& printer = ProgramPrinter();
    if (!Dialogs::choosePrinterAllPages(parent, printer, QStringLiteral("Kestrane Print")))
        return false;
    QString failure;
    bool offsetNotNumber = false;
    {
        ui::WaitCursor wait;
        std::shared_ptr<print::PrintDevice> device;
        try {
            device = MakeDevice(printer);
            job(*device);
            device->endDocument();
        } catch (const print::PrintError& e) {
            failure = QStringLiteral("Printing failed. ") + e.message();
        } catch (const db::DbError& e) {
            failure = QStringLiteral("Cannot read the reports to print. ") + e.description();
        }
        if (device) {
            if (!failure.isEmpty() && device->jobOpen()) {
                try {
                    device->abortDocument();
                } catch (const print::PrintError&) {
                    // The job is dropped however the printer takes it.
                }
            }
            offsetNotNumber = device->offsetNotNumber();
        }
    }
    printer.setCopyCount(1);
    if (!failure.isEmpty())
        Dialogs::message(failure, ui::Critical, QString::fromLatin1(ui::ErrorTitle), parent);
    if (offsetNotNumber)
        Dialogs::message(QStringLiteral("A printer offset in Options is not a number; it was taken as 0."),
                         ui::Exclamation, QString::fromLatin1(ui::ProgramTitle), parent);
    return true;
}

void RunPrintSetup(QWidget* parent)
{
    Dialogs::printerSetup(parent, ProgramPrinter(), QStringLiteral("Kestrane Print Setup"));
}

} // namespace kt
