#include "main/ReportEditorCommands.h"

#include "core/db/DbError.h"
#include "core/ui/Dialogs.h"
#include "core/ui/WaitCursor.h"
#include "core/ui/WindowShow.h"
#include "editor/FolderReports.h"
#include "editor/KindRepair.h"
#include "eval/KT_Eval.h"
#include "fitrep/KT_FitRep.h"
#include "main/CommandHost.h"
#include "main/KT_About.h"
#include "main/KT_Options.h"
#include "main/MainPrintCommands.h"
#include "altprint/PrintJob.h"
#include "print/PdfPage.h"
#include "print/ReportRow.h"

#include <QPrinter>

#include <QPointer>
#include <QWidget>

namespace kt {

using ui::Dialogs;

namespace {


// The editors' printing: the program's standard print command and the alternate method,
// with one printer kept for the run so that choices carry over.
class EditorPrinting : public editor::ReportPrinting {
public:
    // The dialog opens on the forms' paper when the printer writes a PDF.
    EditorPrinting() { print::UsePdfPage(printer_); }
    void PrintStandard(QWidget* window, const db::Recordset& report, const QString& kind,
                       editor::PrintPart part) override
    {
        print::ReportRow row = print::ReportRow::FromRecordset(report);
        row.set(QStringLiteral("ReportType"), kind);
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
        altprint::PrintReport_Alt(kind.toUpper(), request, altprint::RecordValues(report), devices, window);
    }

private:
    QPrinter printer_;
};

// Shows the main window again when an editor closes: enabled, its list read again (the
// edited report's new name, a repaired kind), the edited report's row selected and the
// folder tree holding the focus.
void ReturnToMain(CommandHost& host)
{
    MainWindowContext& main = host.Context();
    main.SetWindowEnabled(true);
    if (const QString folder = main.SelectedFolderKey(); !folder.isEmpty())
        main.DisplayReports(folder);
    bool ok = false;
    const int id = main.RecordID().toInt(&ok);
    if (ok)
        main.SelectReport(id);
    if (QWidget* w = host.Window())
        ui::ShowActivated(w);
    main.FocusFolders();
}

// Opens the editor of a kind ("FitRep", "Eval") on the editing context; when it closes
// the main window shows itself again. Null when the editor could not load its report.
editor::ui::ReportEditor* OpenEditor(CommandHost& host, const QString& kind)
{
    MainWindowContext& main = host.Context();
    editor::ui::ReportEditor* editor = nullptr;
    if (kind == QLatin1String("Eval"))
        editor = KT_Eval::Open(main);
    else
        editor = KT_FitRep::Open(main);
    if (!editor)
        return nullptr;
    CommandHost* h = &host;
    QObject::connect(editor, &editor::ui::ReportEditor::closed, editor, [h] { ReturnToMain(*h); });
    return editor;
}

// From the main window: the main window hides while the editor is open.
void OpenFromMain(CommandHost& host, const QString& kind)
{
    if (!OpenEditor(host, kind)) {
        ReturnToMain(host);
        return;
    }
    if (QWidget* w = host.Window())
        w->hide();
}

void CreateCommand(CommandHost& host, const QString& kind)
{
    ui::WaitCursor wait;
    MainWindowContext& main = host.Context();
    main.SetWindowEnabled(false);
    main.SetReportType(QStringLiteral("Add ") + kind);
    OpenFromMain(host, kind);
}

} // namespace

void CreateFitRepCommand(CommandHost& host) { CreateCommand(host, QStringLiteral("FitRep")); }

void CreateEvalCommand(CommandHost& host) { CreateCommand(host, QStringLiteral("Eval")); }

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
            // The question proposes the rate as the list shows it.
            QString rate = k.rateCell;
            while (k.kind == QLatin1String("???")) {
                const bool answered =
                    Dialogs::input(editor::KindRepairPrompt(), QString::fromLatin1(ui::ErrorTitle), rate, host.Window());
                const editor::KindRepair repair = editor::RepairKind(rate, !answered);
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
    if (kind == QLatin1String("FitRep") || kind == QLatin1String("Eval")) {
        main.SetRecordID(QString::number(chosen));
        main.SetReportType(QStringLiteral("Edit ") + kind);
        OpenFromMain(host, kind);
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
    host.OnCommand({QStringLiteral("AddEval"), QStringLiteral("AddEvalMenu"), QStringLiteral("PUNewFEval"),
                    QStringLiteral("PUNewREval")},
                   [h] { CreateEvalCommand(*h); });
    host.OnCommand({QStringLiteral("EditReport"), QStringLiteral("EditReportMenu"), QStringLiteral("PUEditReport")},
                   [h] {
                       ui::WaitCursor wait;
                       EditReportCode(*h);
                   });
    static EditorPrinting printing;
    editor::ui::ReportEditor::SetPrinting(&printing);
    MainWindowContext* main = &host.Context();
    editor::ui::ReportEditor::SetDialogOpeners([main](QWidget* w) { KT_Options::Open(w, main); },
                                               [](QWidget* w) { KT_About::Open(w); });
    // An editor's report menu hands a report of the other kind over to that kind's editor,
    // which opens beside the main window, shown and enabled again by the closed editor.
    for (const QString& kind : {QStringLiteral("FitRep"), QStringLiteral("Eval")})
        editor::ui::ReportEditor::SetOpener(kind, [h, kind](MainWindowContext&) { OpenEditor(*h, kind); });
}

} // namespace kt
