/*
 * Implements the main window's alternate-method print commands. WireAltPrintMenu connects the
 * named menu actions; each trigger makes a printer-dialog device source and calls
 * MenuPrintReport_Alt for saved reports or MenuPrintReportBlank_Alt for a blank form, both ending
 * in altprint::PrintReport_Alt.
 */
#include "main/AltPrintCommands.h"

#include "altprint/PrintJob.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/ui/Dialogs.h"

#include <QAction>
#include <QWidget>

namespace kt {

void MenuPrintReport_Alt(QWidget* owner, const QString& dbPath, const QList<int>& reportIds,
                         const QString& PRINT_REQUEST, altprint::PrintDeviceSource& devices)
{
    // An empty selection returns before the database is opened.
    if (reportIds.isEmpty())
        return;
    const QString request =
        PRINT_REQUEST.compare(QLatin1String("PF"), Qt::CaseInsensitive) == 0 ? QStringLiteral("PR") : PRINT_REQUEST;
    try {
        // One read-only connection serves every id; a DbError thrown anywhere in the loop stops
        // the remaining reports and shows a single error message.
        db::Database db = db::Database::open(dbPath, db::OpenMode::ReadOnly);
        for (int id : reportIds) {
            db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Reports WHERE ReportID = ?"), {id},
                                                db::RecordsetType::Snapshot, db::ReadOnlyOption);
            if (rs.isEOF())
                continue;
            // The record's ReportType picks the form; its field values travel with the request.
            altprint::PrintReport_Alt(rs.value(QStringLiteral("ReportType")).toString(), request,
                                      altprint::RecordValues(rs), devices, owner);
        }
    } catch (const db::DbError& e) {
        ui::Dialogs::message(e.description(), ui::OKOnly | ui::Critical, QString::fromLatin1(ui::ErrorTitle), owner);
    }
}

void MenuPrintReportBlank_Alt(QWidget* owner, const QString& REPORT_TYPE, const QString& PRINT_REQUEST,
                              altprint::PrintDeviceSource& devices)
{
    // Empty record values give an unfilled form of REPORT_TYPE.
    altprint::PrintReport_Alt(REPORT_TYPE, PRINT_REQUEST, {}, devices, owner);
}

void WireAltPrintMenu(QWidget* owner, const QHash<QString, QAction*>& actions, std::function<QString()> dbPath,
                      std::function<QList<int>()> selectedReports)
{
    const struct {
        const char* action;
        const char* request;
    } reports[] = {{"Print_Alternate_Method_PR_Menu", "PR"},
                   {"Print_Alternate_Method_PRFP_Menu", "PRFP"},
                   {"Print_Alternate_Method_PRBP_Menu", "PRBP"},
                   {"Print_Alternate_Method_Folder_Menu", "PF"}};
    for (const auto& r : reports) {
        // An action name absent from actions is skipped without error.
        if (QAction* a = actions.value(QString::fromLatin1(r.action))) {
            const QString request = QString::fromLatin1(r.request);
            // With owner as context the connection ends when owner is destroyed; dbPath and
            // selectedReports run at trigger time, so the current database and selection are
            // printed.
            QObject::connect(a, &QAction::triggered, owner, [=] {
                // Made anew on each trigger and destroyed when the handler returns.
                altprint::PrinterDialogSource devices(owner);
                MenuPrintReport_Alt(owner, dbPath(), selectedReports(), request, devices);
            });
        }
    }
    const struct {
        const char* action;
        const char* kind;
        const char* request;
    } blanks[] = {{"Print_Alternate_Method_Blank_Eval_Menu", "EVAL", "PBE"},
                  {"Print_Alternate_Method_Blank_Fitrep_Menu", "FITREP", "PBF"}};
    for (const auto& b : blanks) {
        if (QAction* a = actions.value(QString::fromLatin1(b.action))) {
            const QString kind = QString::fromLatin1(b.kind);
            const QString request = QString::fromLatin1(b.request);
            QObject::connect(a, &QAction::triggered, owner, [=] {
                altprint::PrinterDialogSource devices(owner);
                MenuPrintReportBlank_Alt(owner, kind, request, devices);
            });
        }
    }
}

} // namespace kt
