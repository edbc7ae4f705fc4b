/*
 * Runs every print command of the main window through one routine. That routine shows the printer
 * dialog and asks a factory for a device for the chosen printer. It then runs the job with hooks
 * that turn busy states into the wait cursor and pauses into message boxes, and reports failures
 * afterwards. MainPrintCommands keeps the window, the program's shared printer and the factory.
 * ConnectPrintCommands makes one instance parented to the window and wires each button and menu
 * name to a method. Each method reads the database path and the selection when the command fires,
 * not when it is wired.
 */
#include "main/MainPrintCommands.h"

#include "core/db/DbError.h"
#include "core/ui/Dialogs.h"
#include "main/CommandHost.h"
#include "main/PrintCommand.h"
#include "print/PrintError.h"

#include <QApplication>
#include <QWidget>
#include <QPrinter>

namespace kt {

using ui::Dialogs;

namespace {

const QString kPrintTitle = QStringLiteral("Kestrane Print");
constexpr int kKindColumn = 3;

QString ErrorTitle() { return QString::fromLatin1(ui::ErrorTitle); }
QString ProgramTitle() { return QString::fromLatin1(ui::ProgramTitle); }

// The hourglass while the jobs print, and their pauses as message boxes.
class WindowHooks : public print::PrintJobHooks {
public:
    explicit WindowHooks(QWidget* window) : window_(window) {}
    // Restores one cursor for each setBusy(true) that was not matched, so a job that throws while
    // busy does not leave the hourglass behind.
    ~WindowHooks() override
    {
        for (; busy_ > 0; --busy_)
            QApplication::restoreOverrideCursor();
    }
    // busy_ counts the cursors this object pushed. An unmatched setBusy(false) is ignored, so the
    // cursor stack is never popped below what was pushed here. For example, true, true, false
    // leaves busy_ at 1, and the destructor restores that last cursor.
    void setBusy(bool busy) override
    {
        if (busy) {
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            ++busy_;
        } else if (busy_ > 0) {
            QApplication::restoreOverrideCursor();
            --busy_;
        }
    }
    // The pause box shows the ordinary pointer, also while the jobs have the hourglass.
    void pause(const QString& message) override
    {
        // The arrow is pushed on top of any wait cursors and popped after the box closes, which
        // puts the hourglass back.
        QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
        Dialogs::message(message, ui::OKOnly, ProgramTitle(), window_);
        QApplication::restoreOverrideCursor();
    }

private:
    QWidget* window_;
    int busy_ = 0;
};

} // namespace

// Parented to the window, so Qt deletes it with the window. printer_ points at the program's
// single printer rather than at a copy.
MainPrintCommands::MainPrintCommands(QWidget* window)
    : QObject(window), window_(window), printer_(&ProgramPrinter()), factory_(DefaultPrintDeviceFactory())
{
    setObjectName(QStringLiteral("MainPrintCommands"));
}

MainPrintCommands::~MainPrintCommands() = default;

PrintDeviceFactory DefaultPrintDeviceFactory()
{
    // The printer is taken by reference, and a fresh device is built on every run.
    return [](QPrinter& printer) { return print::MakePrinterDevice(printer); };
}

bool RunPrintCommand(QWidget* window, QPrinter& printer, const PrintDeviceFactory& factory,
                     const std::function<void(print::PrintDevice&, print::PrintJobHooks&)>& printing)
{
    // A cancelled dialog returns false before any device is made, so the copy count is not reset
    // on that path.
    if (!Dialogs::choosePrinterAllPages(window, printer, kPrintTitle))
        return false;
    QString failure;
    bool offsetNotNumber = false;
    {
        WindowHooks hooks(window);
        std::unique_ptr<print::PrintDevice> device;
        try {
            // If the factory throws, device stays null and the abort below is skipped.
            device = factory(printer);
            printing(*device, hooks);
            // A job still open when the command ends is ended.
            device->endDocument();
        } catch (const print::PrintError& e) {
            failure = QStringLiteral("Printing stopped: ") + e.message();
        } catch (const db::DbError& e) {
            failure = QStringLiteral("Could not read the reports to print. ") + e.description();
        }
        // offsetNotNumber is read before abortDocument. abortDocument also runs after a successful
        // endDocument.
        if (device) {
            offsetNotNumber = device->offsetNotNumber();
            // Nothing is left open after a failure: the job is dropped.
            device->abortDocument();
        }
    }   // the pointer is restored and the device closed here
    if (!failure.isEmpty())
        Dialogs::message(failure, ui::Critical, ErrorTitle(), window);
    if (offsetNotNumber)
        Dialogs::message(QStringLiteral("The printer offset setting is not a number; it was taken as 0."),
                         ui::Exclamation, ProgramTitle(), window);
    // Reset after both success and failure, so a copy count chosen in the dialog applies to one
    // command only.
    printer.setCopyCount(1);
    return failure.isEmpty();
}

bool MainPrintCommands::Run(const std::function<void(print::PrintDevice&, print::PrintJobHooks&)>& printing)
{
    return RunPrintCommand(window_, *printer_, factory_, printing);
}

void MainPrintCommands::PrintReport(const QString& dbPath, const QList<int>& selectedIds, const QString& currentKind)
{
    // Checked before the printer dialog, so the user is not asked for a printer for a report that
    // cannot be printed.
    if (currentKind == QLatin1String("???")) {
        Dialogs::message(QStringLiteral("Cannot determine paygrade, report not printed."), ui::Critical, ErrorTitle(),
                         window_);
        return;
    }
    // Run calls the lambda before it returns, so the captured references are used only during this
    // call.
    Run([&](print::PrintDevice& device, print::PrintJobHooks& hooks) {
        print::PrintReportsById(device, hooks, dbPath, selectedIds, print::PrintMode::Both);
    });
}

void MainPrintCommands::PrintPages(const QString& dbPath, const QList<int>& selectedIds, print::PrintMode mode)
{
    Run([&](print::PrintDevice& device, print::PrintJobHooks& hooks) {
        print::PrintReportsById(device, hooks, dbPath, selectedIds, mode);
    });
}

void MainPrintCommands::PrintFolder(const QString& dbPath, const QString& folderKey)
{
    print::FolderPrintResult result;
    // If the run is cancelled or fails, no message about the result is shown.
    if (!Run([&](print::PrintDevice& device, print::PrintJobHooks& hooks) {
            result = print::PrintFolderReports(device, hooks, dbPath, folderKey);
        }))
        return;
    // Zero reports gives a plain notice. Otherwise any skipped records are reported as an error,
    // but only after the run has succeeded.
    if (result.reports == 0)
        Dialogs::message(QStringLiteral("No reports to print"), ui::OKOnly, ProgramTitle(), window_);
    else if (result.skipped > 0)
        Dialogs::message(QStringLiteral("Records where the paygrade could not be determined were not printed"),
                         ui::Critical, ErrorTitle(), window_);
}

void MainPrintCommands::PrintBlankEval()
{
    // true selects the evaluation form, and false the fitness report form below.
    Run([](print::PrintDevice& device, print::PrintJobHooks& hooks) { print::PrintBlankForm(device, hooks, true); });
}

void MainPrintCommands::PrintBlankFitRep()
{
    Run([](print::PrintDevice& device, print::PrintJobHooks& hooks) { print::PrintBlankForm(device, hooks, false); });
}

void MainPrintCommands::PrinterSetup()
{
    Dialogs::printerSetup(window_, *printer_, QStringLiteral("Kestrane Print Setup"));
}

void ConnectPrintCommands(CommandHost& host)
{
    // Owned by the window through its Qt parent. Every lambda copies the raw pointer.
    auto* commands = new MainPrintCommands(host.Window());
    MainWindowContext* w = &host.Context();
    auto currentKind = [w] {
        const QStringList cells = w->CurrentReportCells();
        return cells.size() > kKindColumn ? cells[kKindColumn] : QString();
    };
    // Each call binds several object names, such as the button, the menu item and the pop-up item,
    // to the same action.
    host.OnCommand({QStringLiteral("PrintReport"), QStringLiteral("PrintReportMenu"), QStringLiteral("PUPrintReport")},
                   [=] { commands->PrintReport(w->DBPath(), w->SelectedReportIds(), currentKind()); });
    host.OnCommand({QStringLiteral("FrontPageMenu")},
                   [=] { commands->PrintPages(w->DBPath(), w->SelectedReportIds(), print::PrintMode::Front); });
    host.OnCommand({QStringLiteral("BackPageMenu")},
                   [=] { commands->PrintPages(w->DBPath(), w->SelectedReportIds(), print::PrintMode::Back); });
    host.OnCommand({QStringLiteral("PrintFolder"), QStringLiteral("PrintFolderMenu"), QStringLiteral("PUPrintFolder")},
                   [=] { commands->PrintFolder(w->DBPath(), w->SelectedFolderKey()); });
    host.OnCommand({QStringLiteral("PrintPBE")}, [=] { commands->PrintBlankEval(); });
    host.OnCommand({QStringLiteral("PrintPBFR")}, [=] { commands->PrintBlankFitRep(); });
    host.OnCommand({QStringLiteral("PrintSetup")}, [=] { commands->PrinterSetup(); });
}

} // namespace kt
