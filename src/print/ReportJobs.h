#pragma once
#include "print/PrintDevice.h"
#include "print/ReportRow.h"

#include <QList>
#include <QString>

namespace kt::print {

// What the print jobs need of the window that runs them: the busy pointer, and a pause
// that shows a message with an OK button and waits for the user. The default does
// neither (for tests and the benchmark).
class PrintJobHooks {
public:
    virtual ~PrintJobHooks() = default;
    virtual void setBusy(bool busy) { (void)busy; }
    virtual void pause(const QString& message) { (void)message; }
};

// Which pages of a report a command prints.
enum class PrintMode { Both, Front, Back };

// The pause between the two jobs of a whole report or a blank form on a one-sided printer.
QString BackPagePauseMessage();   // "Pausing to print back page"
// The pause between the two passes of a folder on a one-sided printer.
QString FlipReportsPauseMessage();   // "Pausing to flip reports"

// Print settings of KT_Main, read afresh at each call: PrintPause is on when it reads as
// the number 1; PaperSize is the code to apply, 0 when absent or not a number.
bool PrintPauseOn();
int PaperSizeSetting();

// The pages of a report. The form is the evaluation's when eval is set, else the
// fitness report's.
//
// One page: portrait and the PaperSize setting (either refused leaves the printer as it
// is), rules, boxes, data and form text, then the page is ended and, with endDocument,
// the job. Both pages: portrait, each page drawn and ended, the job ended. Whole report:
// both pages as one job on a two-sided printer; otherwise the front page and the back
// page as two jobs, with the pause between them when PrintPause is on. Printer failures
// (PrintError) reach the caller with the job still open; the command aborts it.
void PrintPage(PrintDevice& device, bool eval, bool front, const ReportRow& row, bool endDocument);
void PrintBothPages(PrintDevice& device, bool eval, const ReportRow& row);
void PrintWholeReport(PrintDevice& device, PrintJobHooks& hooks, bool eval, const ReportRow& row);

// The blank form, both pages without data: one job on a two-sided printer, else two
// jobs with the pause between them when PrintPause is on.
void PrintBlankForm(PrintDevice& device, PrintJobHooks& hooks, bool eval);

// A report in a mode, on the form its ReportType names: the whole report, or one page
// that ends the job when endDocument is set.
void PrintReportInMode(PrintDevice& device, PrintJobHooks& hooks, const ReportRow& row, PrintMode mode,
                       bool endDocument);

// The selected reports, by ReportID in list order, from the database at dbPath (opened
// read-only, each report read once by its key). Reports that no longer exist are
// skipped; in Front and Back mode the pages of all printed reports form one job, ended
// with the last report printed. Returns the number of reports printed.
int PrintReportsById(PrintDevice& device, PrintJobHooks& hooks, const QString& dbPath, const QList<int>& reportIds,
                     PrintMode mode);

// Every report of a folder. On a one-sided printer all front pages as one job, the
// pause "Pausing to flip reports" when PrintPause is on, then all back pages as a second
// job in the same order; on a two-sided printer each report whole. Reports whose
// ReportType is "???" are skipped and counted.
struct FolderPrintResult {
    int reports = 0;   // in the folder
    int printed = 0;
    int skipped = 0;   // paygrade unknown
};
FolderPrintResult PrintFolderReports(PrintDevice& device, PrintJobHooks& hooks, const QString& dbPath,
                                     const QString& folderKey);

} // namespace kt::print
