#include "main/ReportEditorCommands.h"

#include "core/db/DbError.h"
#include "core/ui/Dialogs.h"
#include "core/ui/WaitCursor.h"
#include "editor/FolderReports.h"
#include "editor/KindRepair.h"
#include "fitrep/KT_FitRep.h"
#include "main/CommandHost.h"
#include "main/KT_About.h"
#include "main/KT_Options.h"
#include "main/MainPrintCommands.h"
#include "altprint/PrintJob.h"
#include "print/ReportRow.h"

#include <QPrinter>

#include <QPointer>
#include <QWidget>

namespace kt {

using ui::Dialogs;

namespace {

std::function<void(MainWindowContext&)> g_evalOpener;

// The editors' printing: the program's standard print command and the alternate method,
// with one printer kept for the run so that choices carry over.
class EditorPrinting : public editor::ReportPrinting {
public:
    void PrintStandard(QWidget* window, const db::Recordset& report, editor::PrintPart part) override
    {
        const print::ReportRow row = print::ReportRow::FromRecordset(report);
        const print::PrintMode mode = part == editor::PrintPart::Whole   ? print::PrintMode::Both
                                      : part == editor::PrintPart::Front ? print::PrintMode::Front
                                                                         : print::PrintMode::Back;
        RunPrintCommand(window, printer_, DefaultPrintDeviceFactory(),
                        [&](print::PrintDevice& device, print::PrintJobHooks& hooks) {
                            print::PrintReportInMode(device, hooks, row, mode, true);
                        });
    }
    void PrintSetup(QWidget* window) override
    {
        Dialogs::printerSetup(window, printer_, QStringLiteral("Kestrane Print Setup"));
    }
    void PrintAlternate(QWidget* window, const db::Recordset& report, const QString& kind,
                        const QString& request) override
    {
        altprint::PrinterDialogSource devices(window);
        altprint::PrintReport_Alt(kind, request, altprint::RecordValues(report), devices, window);
    }

private:
    QPrinter printer_;
};

// Shows the main window again when an editor closes: enabled, its list read again and
// the edited report's row selected.
void ReturnToMain(CommandHost& host)
{
    MainWindowContext& main = host.Context();
    main.SetWindowEnabled(true);
    main.RefreshReports();
    bool ok = false;
    const int id = main.RecordID().toInt(&ok);
    if (ok)
        main.SelectReport(id);
    if (QWidget* w = host.Window())
        w->show();
}

void OpenFitRep(CommandHost& host)
{
    KT_FitRep* editor = KT_FitRep::Open(host.Context());
    if (!editor) {
        ReturnToMain(host);
        return;
    }
    CommandHost* h = &host;
    QObject::connect(editor, &KT_FitRep::closed, editor, [h] { ReturnToMain(*h); });
    if (QWidget* w = host.Window())
        w->hide();
}

void OpenEval(CommandHost& host)
{
    if (!g_evalOpener) {
        host.Context().SetWindowEnabled(true);
        return;
    }
    if (QWidget* w = host.Window())
        w->hide();
    g_evalOpener(host.Context());
}

} // namespace

void SetEvalEditorOpener(std::function<void(MainWindowContext&)> opener)
{
    g_evalOpener = std::move(opener);
}

void CreateFitRepCommand(CommandHost& host)
{
    ui::WaitCursor wait;
    MainWindowContext& main = host.Context();
    main.SetWindowEnabled(false);
    main.SetReportType(QStringLiteral("Add FitRep"));
    OpenFitRep(host);
}

void EditReportCode(CommandHost& host)
{
    MainWindowContext& main = host.Context();
    main.SetWindowEnabled(false);
    QString kind;
    int chosen = 0;
    try {
        for (int id : main.SelectedReportIds()) {
            editor::StoredKind k = editor::ReadReportKind(main.DBPath(), id);
            if (k.kind.isEmpty()) {
                Dialogs::message(QStringLiteral("That record has been deleted by another user."), ui::Critical,
                                 QString::fromLatin1(ui::ErrorTitle), host.Window());
                main.RefreshReports();
                continue;
            }
            QString rate = k.rate;
            while (k.kind == QLatin1String("???")) {
                const bool answered =
                    Dialogs::input(editor::KindRepairPrompt(), QString::fromLatin1(ui::ErrorTitle), rate, host.Window());
                const editor::KindRepair repair = editor::RepairKind(rate, !answered, 5);
                if (repair.outcome == editor::KindRepair::Cancelled) {
                    main.SetWindowEnabled(true);
                    return;
                }
                rate = repair.rate;
                if (repair.outcome == editor::KindRepair::Store) {
                    editor::WriteReportKind(main.DBPath(), id, repair.rate, repair.kind);
                    k.kind = repair.kind;
                }
            }
            kind = k.kind;
            chosen = id;
            break;
        }
    } catch (const db::DbError& e) {
        Dialogs::message(QString::fromStdString(e.what()), ui::Critical, QString::fromLatin1(ui::ErrorTitle),
                         host.Window());
        main.SetWindowEnabled(true);
        return;
    }
    if (kind == QLatin1String("FitRep")) {
        main.SetRecordID(QString::number(chosen));
        main.SetReportType(QStringLiteral("Edit FitRep"));
        OpenFitRep(host);
    } else if (kind == QLatin1String("Eval")) {
        main.SetRecordID(QString::number(chosen));
        main.SetReportType(QStringLiteral("Edit Eval"));
        OpenEval(host);
    } else {
        main.SetWindowEnabled(true);
    }
}

void ConnectReportEditorCommands(CommandHost& host)
{
    CommandHost* h = &host;
    host.OnCommand({QStringLiteral("AddFitRep"), QStringLiteral("AddFitRepMenu"), QStringLiteral("PUNewFFitRep"),
                    QStringLiteral("PUNewRFitRep")},
                   [h] { CreateFitRepCommand(*h); });
    host.OnCommand({QStringLiteral("EditReport"), QStringLiteral("EditReportMenu"), QStringLiteral("PUEditReport")},
                   [h] {
                       ui::WaitCursor wait;
                       EditReportCode(*h);
                   });
    static EditorPrinting printing;
    KT_FitRep::SetPrinting(&printing);
    MainWindowContext* main = &host.Context();
    KT_FitRep::SetDialogOpeners([main](QWidget* w) { KT_Options::Open(w, main); }, [](QWidget* w) { KT_About::Open(w); });
    // The evaluation editor's own reports menu hands a fitness report over to this one.
    KT_FitRep::SetEvalOpener([h](MainWindowContext&) { OpenEval(*h); });
}

} // namespace kt
