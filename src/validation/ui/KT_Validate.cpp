/*
 * Runs a validation from a tool window and shows its log. The heading, set by Open after the
 * window appears, picks the run through RunForCaption. Start clears the log, runs under a wait
 * cursor, turns a RunStopped, database or other std::exception into a closing "Validation
 * stopped:" line, then renders the log and sets the hidden Errors label. The opener stays disabled
 * from Open until done(), which saves the position and re-enables the window named in ControlName;
 * Print sends the log's plain text to a device from the replaceable factory.
 */
#include "validation/ui/KT_Validate.h"

#include "core/db/DbError.h"
#include "core/ui/Dialogs.h"
#include "core/ui/Twips.h"
#include "core/ui/WaitCursor.h"
#include "core/ui/WindowPosition.h"
#include "core/ui/WindowShow.h"
#include "validation/RunChoice.h"
#include "validation/ValidationContext.h"
#include "validation/ui/LogRendering.h"
#include "validation/ui/LogView.h"
#include "print/PdfPage.h"
#include "print/PrintDevice.h"
#include "print/PrintError.h"
#include "validation/LogPrinting.h"
#include "validation/ui/LogOnPrintDevice.h"

#include <QApplication>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <stdexcept>

namespace kt {

using ui::PixelsToTwipsX;
using ui::PixelsToTwipsY;
using ui::TwipsToPixelsX;
using ui::TwipsToPixelsY;

namespace {

// Used as the object name and as the key under which the window position is restored and saved.
const QString kWindowName = QStringLiteral("KT_Validate");

// A run that cannot go on: the reason is written into the log.
struct RunStopped : std::runtime_error {
    // Thrown by RunChosen when a run cannot start; StartClicked writes its reason as the last log
    // line.
    explicit RunStopped(const QString& reason) : std::runtime_error(reason.toStdString()), reason(reason) {}
    QString reason;
};

// Empty until SetPrintDeviceFactory is called, in which case Print falls back to
// MakePrinterDevice.
KT_Validate::PrintDeviceFactory& printDeviceFactory()
{
    static KT_Validate::PrintDeviceFactory factory;
    return factory;
}

// Only "KT_Main", "KT_Eval" and "KT_FitRep", compared exactly, name a window to enable.
void EnableOpenerNamed(const QString& name)
{
    static const QStringList openers{QStringLiteral("KT_Main"), QStringLiteral("KT_Eval"), QStringLiteral("KT_FitRep")};
    if (!openers.contains(name))
        return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            w->setEnabled(true);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    b->setFont(f);
    b->resize(TwipsToPixelsX(1095), TwipsToPixelsY(375));
    return b;
}

QLabel* HiddenLabel(QWidget* parent, const char* name)
{
    // The label's text starts as its own name, so Errors() returns "Errors" until the first Start
    // sets "Yes" or "No".
    auto* label = new QLabel(QLatin1String(name), parent);
    label->setObjectName(QLatin1String(name));
    label->hide();
    return label;
}

} // namespace

void KT_Validate::SetPrintDeviceFactory(PrintDeviceFactory factory)
{
    printDeviceFactory() = std::move(factory);
}

KT_Validate* KT_Validate::Open(QWidget* opener, const QString& heading, ValidationSource* source)
{
    // The opener is disabled before the window is shown, and the heading and ControlName are set
    // only after showing, replacing the constructor's "Validating Folder" caption.
    ui::WaitCursor wait;
    opener->setEnabled(false);
    // No parent: a child of the disabled opener would be disabled with it.
    auto* window = new KT_Validate(source, nullptr);
    ui::ShowActivated(window);
    window->SetValidateLabel(heading);
    window->SetControlName(opener->objectName());
    return window;
}

KT_Validate::KT_Validate(ValidationSource* source, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinMaxButtonsHint),
      source_(source)
{
    setObjectName(kWindowName);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Kestrane - Validate Reports"));
    setGeometry(TwipsToPixelsX(2205), TwipsToPixelsY(1530), TwipsToPixelsX(6750), TwipsToPixelsY(6210));

    validateLabel_ = new QLabel(QStringLiteral("Validating Folder"), this);
    validateLabel_->setObjectName(QStringLiteral("ValidateLabel"));
    QFont heading(QStringLiteral("MS Sans Serif"));
    heading.setPointSize(12);
    heading.setBold(true);
    validateLabel_->setFont(heading);
    validateLabel_->move(TwipsToPixelsX(120), TwipsToPixelsY(120));
    validateLabel_->adjustSize();

    controlName_ = HiddenLabel(this, "ControlName");
    errors_ = HiddenLabel(this, "Errors");

    problems_ = new LogView(this);
    problems_->setObjectName(QStringLiteral("Problems"));

    start_ = MakeButton(this, "StartButton", QStringLiteral("&Start"));
    print_ = MakeButton(this, "PrintButton", QStringLiteral("&Print"));
    done_ = MakeButton(this, "DoneButton", QStringLiteral("&Done"));
    start_->setDefault(true);
    connect(start_, &QPushButton::clicked, this, &KT_Validate::StartClicked);
    connect(print_, &QPushButton::clicked, this, &KT_Validate::PrintClicked);
    connect(done_, &QPushButton::clicked, this, &KT_Validate::DoneClicked);

    // InitForm runs last so it lays out for whatever geometry RestoreWindowPosition left.
    ui::RestoreWindowPosition(this, kWindowName);
    InitForm();
}

QString KT_Validate::ValidateLabel() const { return validateLabel_->text(); }

void KT_Validate::SetValidateLabel(const QString& caption)
{
    validateLabel_->setText(caption);
    validateLabel_->adjustSize();
}

QString KT_Validate::ControlName() const { return controlName_->text(); }
void KT_Validate::SetControlName(const QString& name) { controlName_->setText(name); }
QString KT_Validate::Errors() const { return errors_->text(); }

void KT_Validate::InitForm()
{
    // Sizes that would come out negative in a very small window are held at 0.
    const int w = PixelsToTwipsX(width());
    const int h = PixelsToTwipsY(height());
    // For the default 6750 by 6210 twip window: log about 6495 by 5175 twips, buttons at x 3120,
    // 4320 and 5520 and y 5770.
    const int logWidth = std::max(0, w - 255);
    problems_->setGeometry(TwipsToPixelsX(120), TwipsToPixelsY(480), TwipsToPixelsX(logWidth),
                           TwipsToPixelsY(std::max(0, h - 1035)));
    // Lines wrap at the log's width less 300 twips.
    problems_->SetRightMargin(TwipsToPixelsX(std::min(300, logWidth)));
    const int top = TwipsToPixelsY(h - 440);
    start_->move(TwipsToPixelsX(w - 3630), top);
    print_->move(TwipsToPixelsX(w - 2430), top);
    done_->move(TwipsToPixelsX(w - 1230), top);
    // resizeEvent calls InitForm too, so any resize turns Print off until the next Start
    // re-enables the buttons.
    print_->setEnabled(false);
}

void KT_Validate::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    InitForm();
}

void KT_Validate::SetButtonsEnabled(bool on)
{
    start_->setEnabled(on);
    print_->setEnabled(on);
    done_->setEnabled(on);
}

void KT_Validate::StartClicked()
{
    // All three buttons stay off while the run executes, so Start cannot be pressed again and Done
    // cannot be pressed mid-run.
    SetButtonsEnabled(false);
    state_ = State::Running;
    // The runs expect an emptied log and a lowered Errors flag; both are reset here before each
    // run.
    log_.Clear();
    log_.SetErrors(false);
    {
        ui::WaitCursor wait;
        try {
            RunChosen();
        } catch (const RunStopped& stop) {
            // Each handler drops to regular weight, since a run may stop while bold header lines
            // are being written.
            log_.SetBold(false);
            log_.WriteProblemLine(QStringLiteral("Validation stopped: ") + stop.reason);
        } catch (const db::DbError& e) {
            log_.SetBold(false);
            log_.WriteProblemLine(QStringLiteral("Validation stopped: ") + e.description());
        } catch (const std::exception& e) {
            log_.SetBold(false);
            log_.WriteProblemLine(QStringLiteral("Validation stopped: ") + QString::fromLocal8Bit(e.what()));
        }
        // The log is shown whether the run completed or stopped, so partial output stays visible
        // above the stop reason.
        ShowLog(log_, problems_);
        errors_->setText(log_.Errors() ? QStringLiteral("Yes") : QStringLiteral("No"));
    }
    SetButtonsEnabled(true);
    start_->setDefault(false);
    done_->setDefault(true);
    done_->setFocus();
    state_ = State::Finished;
}

void KT_Validate::RunChosen()
{
    // The heading text decides the run; the two editor runs delegate to the registered editor, the
    // rest read the database.
    const ValidationRun run = RunForCaption(ValidateLabel());
    if (run == ValidationRun::Evaluation || run == ValidationRun::FitnessReport) {
        const QString editorName = run == ValidationRun::Evaluation ? QStringLiteral("KT_Eval") : QStringLiteral("KT_FitRep");
        ReportEditorValidation* editor = ReportEditorValidationFor(editorName);
        if (!editor)
            throw RunStopped(QStringLiteral("The report is no longer open"));
        // A false result shows a message box but still returns, leaving whatever the editor wrote
        // in the log.
        if (!editor->KT_ValidateReport(log_))
            ui::Dialogs::message(QStringLiteral("Error Received Attempting to Save Report, Cancel Validation (Done) and "
                                                "Try to Save Report"),
                                 ui::OKOnly, QStringLiteral("Fitness Report"), this);
        return;
    }
    // A missing source is treated like no folder selected; both the folder and selected-report
    // runs need a folder.
    const std::optional<QString> folderKey = source_ ? source_->SelectedFolderKey() : std::nullopt;
    if (!folderKey)
        throw RunStopped(QStringLiteral("No folder is selected"));
    if (run == ValidationRun::Folder) {
        ValidateFolderReports(log_, source_->DBPath(), *folderKey, source_->SelectedFolderPath());
        return;
    }
    // Any run other than Folder is handled as the selected-report run, which needs both a folder
    // and a report row.
    const std::optional<ReportSelection> report = source_->SelectedReport();
    if (!report)
        throw RunStopped(QStringLiteral("No report is selected"));
    ValidateSelectedReport(log_, source_->DBPath(), source_->SelectedFolderPath(), *report);
}

void KT_Validate::PrintClicked()
{
    QPrinter printer;
    print::UsePdfPage(printer);   // the dialog opens on the forms' paper when it writes a PDF
    if (!ui::Dialogs::choosePrinter(this, printer, QStringLiteral("Kestrane Print")))
        return;
    ui::WaitCursor wait;
    const std::shared_ptr<print::PrintDevice> device =
        printDeviceFactory() ? printDeviceFactory()(printer) : print::MakePrinterDevice(printer);
    try {
        LogOnPrintDevice lines(*device);
        // Only the plain text is printed; the log's colours and bold runs are not passed on.
        PrintLog(log_.PlainText(), lines);
    } catch (const print::PrintError& e) {
        // The printer failed: drop the job and say why, as the print commands do.
        device->abortDocument();
        ui::Dialogs::message(e.message(), ui::OKOnly | ui::Critical, QString::fromLatin1(ui::ErrorTitle), this);
    }
}

void KT_Validate::DoneClicked()
{
    close();
}

void KT_Validate::done(int result)
{
    // Every way of closing passes here once: Done, the close box, Esc.
    if (!unloaded_) {
        unloaded_ = true;
        // A minimized window's geometry is not saved, keeping the last normal position for the
        // next open.
        if (!isMinimized())
            ui::SaveWindowPosition(this, kWindowName);
        EnableOpenerNamed(ControlName());
    }
    QDialog::done(result);
}

} // namespace kt
