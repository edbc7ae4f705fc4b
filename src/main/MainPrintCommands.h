#pragma once
#include "print/ReportJobs.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace kt {

class CommandHost;

// Where a print command prints: a device for the printer the dialog chose.
using PrintDeviceFactory = std::function<std::unique_ptr<print::PrintDevice>(QPrinter&)>;
PrintDeviceFactory DefaultPrintDeviceFactory();

// One standard print command, for any window: the printer dialog ("Kestrane Print";
// cancel prints nothing), then the printing on a device for the chosen printer with the
// hourglass and the jobs' pauses as message boxes. A printer or database failure is
// caught here: the open job is dropped and the user told what failed. Any job still open
// afterwards is ended; an offset setting that was not a number is warned about once; the
// copies go back to 1. Returns false when cancelled or failed.
bool RunPrintCommand(QWidget* window, QPrinter& printer, const PrintDeviceFactory& factory,
                     const std::function<void(print::PrintDevice&, print::PrintJobHooks&)>& printing);

// The main window's print commands: Print Report, its front and back pages, Print
// Folder, the blank forms and Printer Setup. Each takes its inputs (the database path,
// the selected ReportIDs, the folder key) explicitly, shows the printer dialog, prints
// through the report print jobs and says what went wrong. It keeps the window's printer,
// so that the printer, its settings and the set-up choices carry over to later commands.
class MainPrintCommands : public QObject {
    Q_OBJECT
public:
    explicit MainPrintCommands(QWidget* window);
    ~MainPrintCommands() override;

    // Print Report: refuses a current row whose kind cell reads "???" before the dialog.
    void PrintReport(const QString& dbPath, const QList<int>& selectedIds, const QString& currentKind);
    // Print Report Front Page / Back Page (mode Front or Back).
    void PrintPages(const QString& dbPath, const QList<int>& selectedIds, print::PrintMode mode);
    void PrintFolder(const QString& dbPath, const QString& folderKey);
    void PrintBlankEval();
    void PrintBlankFitRep();
    void PrinterSetup();

    QPrinter& Printer() { return *printer_; }

    // Where the commands print: by default the printer the dialog chose. Tests put a
    // recording device here.
    void SetDeviceFactory(PrintDeviceFactory factory) { factory_ = std::move(factory); }

private:
    bool Run(const std::function<void(print::PrintDevice&, print::PrintJobHooks&)>& printing);

    QWidget* window_;
    QPrinter* printer_;   // the program's one printer: every window prints where Printer Setup chose
    PrintDeviceFactory factory_;
};

// Wires the print buttons and menu items of the main window to the commands.
void ConnectPrintCommands(CommandHost& host);

} // namespace kt
