/*
 * Turns report rows into print jobs. Each path draws a form page's rules, boxes, form text and
 * data through DrawPage, and the printer's duplex mode decides where pages and jobs end. One-sided
 * printers get each side as its own job or pass, with an optional pause between so the user can
 * turn the paper; two-sided printers get front and back in one job. Database reads finish and the
 * database closes before anything is printed. Orientation and paper size failures are swallowed,
 * so printing goes on with the printer's own settings.
 */
#include "print/ReportJobs.h"

#include "core/Settings.h"
#include "core/db/Database.h"
#include "print/FormProcedures.h"
#include "print/PageData.h"
#include "print/PrintError.h"

namespace kt::print {

namespace {

// The busy pointer for a scope, restored on every way out.
class Busy {
public:
    // setBusy(true) on construction and setBusy(false) on destruction, so the pointer is reset
    // even when a PrintError leaves the scope.
    explicit Busy(PrintJobHooks& hooks) : hooks_(hooks) { hooks_.setBusy(true); }
    ~Busy() { hooks_.setBusy(false); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    PrintJobHooks& hooks_;
};

const forms::FormPage& PageOf(bool eval, bool front)
{
    if (eval)
        return front ? forms::EvalFrontPage() : forms::EvalBackPage();
    return front ? forms::FitRepFrontPage() : forms::FitRepBackPage();
}

void PrintData(PrintDevice& device, bool eval, bool front, const ReportRow& row)
{
    if (front)
        eval ? PrintEvalFrontData(device, row) : PrintFitRepFrontData(device, row);
    else
        eval ? PrintEvalBackData(device, row) : PrintFitRepBackData(device, row);
}

void SetPortrait(PrintDevice& device)
{
    try {
        device.setOrientation(Orientation::Portrait);
    } catch (const PrintError&) {
    }
}

void ApplyPaperSize(PrintDevice& device)
{
    const int code = PaperSizeSetting();
    // Zero means the setting is absent or unusable, and the printer keeps its own paper.
    if (code == 0)
        return;
    try {
        // A code other than letter or legal, or a call while a job is open, is refused by the
        // device and ignored here.
        device.setPaperSize(code);
    } catch (const PrintError&) {
    }
}

// Rules, boxes and, optionally, data, then form text (the one-page order) or form text,
// then data (the both-pages order); the page looks the same either way.
void DrawPage(PrintDevice& device, bool eval, bool front, const ReportRow* row, bool dataFirst)
{
    const forms::FormPage& page = PageOf(eval, front);
    DrawFormRules(device, page);
    DrawFormBoxes(device, page);
    if (row && dataFirst)
        PrintData(device, eval, front, *row);
    PrintFormText(device, page);
    if (row && !dataFirst)
        PrintData(device, eval, front, *row);
}

} // namespace

QString BackPagePauseMessage() { return QStringLiteral("Pausing to print back page"); }
QString FlipReportsPauseMessage() { return QStringLiteral("Pausing to flip reports"); }

bool PrintPauseOn()
{
    const SettingValue value = ReadSetting(QStringLiteral("KT_Main"), QStringLiteral("PrintPause"));
    if (!value.isValid())
        return false;
    bool ok = false;
    const double number = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok)
                                                               : value.toDouble(&ok);
    // Only the number 1 turns the pause on: " 1 " and "1.0" do, "2" and "yes" do not.
    return ok && number == 1;
}

int PaperSizeSetting()
{
    const SettingValue value = ReadSetting(QStringLiteral("KT_Main"), QStringLiteral("PaperSize"));
    if (!value.isValid())
        return 0;
    bool ok = false;
    const double number = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok)
                                                               : value.toDouble(&ok);
    if (!ok || number < -32768 || number > 32767)
        return 0;
    // Rounds half away from zero: 5.4 gives 5, 4.5 gives 5.
    return static_cast<int>(std::lround(number));
}

void PrintPage(PrintDevice& device, bool eval, bool front, const ReportRow& row, bool endDocument)
{
    SetPortrait(device);
    ApplyPaperSize(device);
    DrawPage(device, eval, front, &row, true);
    // The page is ended even when the job stays open, so the next report's page starts on a new
    // sheet.
    device.newPage();
    if (endDocument)
        device.endDocument();
}

void PrintBothPages(PrintDevice& device, bool eval, const ReportRow& row)
{
    SetPortrait(device);
    DrawPage(device, eval, true, &row, false);
    device.newPage();
    DrawPage(device, eval, false, &row, false);
    device.endDocument();
}

void PrintWholeReport(PrintDevice& device, PrintJobHooks& hooks, bool eval, const ReportRow& row)
{
    Busy busy(hooks);
    const int duplex = device.duplex();
    SetPortrait(device);
    // One-sided: the front is closed as a job of its own before the pause, so it is out of the
    // printer before the user turns the sheet.
    if (duplex == 1) {
        PrintPage(device, eval, true, row, true);
        if (PrintPauseOn())
            hooks.pause(BackPagePauseMessage());
        PrintPage(device, eval, false, row, true);
    } else {
        PrintBothPages(device, eval, row);
    }
}

void PrintBlankForm(PrintDevice& device, PrintJobHooks& hooks, bool eval)
{
    const int duplex = device.duplex();
    SetPortrait(device);
    ApplyPaperSize(device);
    Busy busy(hooks);
    DrawPage(device, eval, true, nullptr, false);
    if (duplex == 1) {
        device.endDocument();
        if (PrintPauseOn())
            hooks.pause(BackPagePauseMessage());
    } else {
        device.newPage();
    }
    DrawPage(device, eval, false, nullptr, false);
    device.endDocument();
}

void PrintReportInMode(PrintDevice& device, PrintJobHooks& hooks, const ReportRow& row, PrintMode mode,
                       bool endDocument)
{
    switch (mode) {
    // Both ignores endDocument: the whole report always ends its own job.
    case PrintMode::Both: PrintWholeReport(device, hooks, row.isEval(), row); break;
    case PrintMode::Front: PrintPage(device, row.isEval(), true, row, endDocument); break;
    case PrintMode::Back: PrintPage(device, row.isEval(), false, row, endDocument); break;
    }
}

int PrintReportsById(PrintDevice& device, PrintJobHooks& hooks, const QString& dbPath, const QList<int>& reportIds,
                     PrintMode mode)
{
    QList<ReportRow> rows;
    {
        db::Database db = db::Database::open(dbPath, db::OpenMode::ReadOnly);
        for (int id : reportIds) {
            if (std::optional<ReportRow> row = LoadReportRow(db, id))
                rows << *row;
        }
        db.close();
    }
    // Only the last row ends the job; ids without a row are skipped, and the return counts loaded
    // rows, not ids.
    for (qsizetype i = 0; i < rows.size(); ++i)
        PrintReportInMode(device, hooks, rows.at(i), mode, i == rows.size() - 1);
    // Closes nothing when the last page already ended the job or no row was loaded.
    device.endDocument();
    return int(rows.size());
}

FolderPrintResult PrintFolderReports(PrintDevice& device, PrintJobHooks& hooks, const QString& dbPath,
                                     const QString& folderKey)
{
    const int duplex = device.duplex();
    QList<ReportRow> rows;
    {
        db::Database db = db::Database::open(dbPath, db::OpenMode::ReadOnly);
        rows = LoadFolderRows(db, folderKey);
        db.close();
    }
    FolderPrintResult result;
    result.reports = int(rows.size());
    QList<ReportRow> printable;
    for (const ReportRow& row : rows) {
        if (row[QStringLiteral("ReportType")].toString() == QLatin1String("???"))
            ++result.skipped;
        else
            printable << row;
    }
    result.printed = int(printable.size());
    // Returns before the device is touched, so no job opens when every report is skipped or the
    // folder is empty.
    if (printable.isEmpty())
        return result;
    if (duplex == 1) {
        // One-sided: all fronts go out as one job, then all backs as another; the Busy of each
        // pass ends before the pause, so the pointer is normal while the user turns the stack.
        for (bool front : {true, false}) {
            if (!front && PrintPauseOn())
                hooks.pause(FlipReportsPauseMessage());
            Busy busy(hooks);
            for (qsizetype i = 0; i < printable.size(); ++i)
                PrintPage(device, printable.at(i).isEval(), front, printable.at(i), i == printable.size() - 1);
        }
    } else {
        Busy busy(hooks);
        for (const ReportRow& row : printable)
            PrintWholeReport(device, hooks, row.isEval(), row);
    }
    device.endDocument();
    return result;
}

} // namespace kt::print
