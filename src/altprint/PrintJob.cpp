/*
 * Runs one print job by the alternate method, from the request to the closed document.
 * PrintReport_Alt checks the print code, reads both offset settings through ReadOffsets and loads
 * both faces before it asks the device source for a dialog, so a bad setup never shows one. It
 * then opens the document, calls DrawPages once for each copy the surface asks for, and aborts the
 * document on a page that fails or an error that is thrown. gJobRunning is the only shared state,
 * and every failure ends in a message box through Say.
 */
#include "altprint/PrintJob.h"

#include "altprint/AltPrintError.h"
#include "altprint/FormPages.h"
#include "altprint/FaceFonts.h"
#include "altprint/PrintCode.h"
#include "core/Settings.h"
#include "core/db/DbError.h"
#include "core/db/Recordset.h"
#include "core/ui/Dialogs.h"

namespace kt::altprint {

namespace {

// True only while PrintReport_Alt runs; its Running guard clears the flag on every way out of the
// function, thrown exceptions included.
bool gJobRunning = false;

void Say(const QString& text, QWidget* owner)
{
    ui::Dialogs::message(text, ui::OKOnly, QString::fromLatin1(ui::ProgramTitle), owner);
}

QString RunTimeErrorText(const AltPrintError& e)
{
    return QStringLiteral("Attention CD Error: #%1:%2").arg(e.number).arg(e.description);
}

// Reads both offsets; false (after a message) when one is out of range.
bool ReadOffsets(AltJob& job, QWidget* owner)
{
    const OffsetValue x = ConvertOffset(ReadSetting(QStringLiteral("KT_Main"), QStringLiteral("XOffset")));
    const OffsetValue y = ConvertOffset(ReadSetting(QStringLiteral("KT_Main"), QStringLiteral("YOffset")));
    // Overflow is checked first and stops the job, while a text that is no number only warns and
    // goes on with 0.
    if (x.overflow || y.overflow) {
        Say(RunTimeErrorText(OverflowError()), owner);
        return false;
    }
    QStringList bad;
    if (x.notANumber)
        bad << QStringLiteral("XOffset");
    if (y.notANumber)
        bad << QStringLiteral("YOffset");
    if (!bad.isEmpty())
        Say(QStringLiteral("The printer offset %1 is not a number; 0 is used.").arg(bad.join(QStringLiteral(" and "))),
            owner);
    job.XOffset = x.value;
    job.YOffset = y.value;
    return true;
}

// Draws the pages of one copy; false (after a message) when a page could not be started.
bool DrawPages(AltJob& job, const QString& code, const ReportValues& source, QWidget* owner)
{
    using PagePrinter = void (*)(AltJob&, const QString&, const ReportValues&);
    PagePrinter front = nullptr;
    PagePrinter back = nullptr;
    if (code.at(0) == QLatin1Char('E')) {
        front = PrintEvalFrontPage_Alt;
        back = PrintEvalBackPage_Alt;
    } else if (code.at(0) == QLatin1Char('F')) {
        front = PrintFitRepFrontPage_Alt;
        back = PrintFitRepBackPage_Alt;
    }
    const QChar pages = code.at(1);
    if (job.hDC->StartPage() <= 0) {
        Say(QStringLiteral("<PRINT_RTN><STARTPAGE ERROR>"), owner);
        return false;
    }
    // "X" draws the front on this page and the back on a second one, "F" draws the front only and
    // "B" the back only; with any other pages character one page is still started and ended.
    if (front && (pages == QLatin1Char('F') || pages == QLatin1Char('X')))
        front(job, code, source);
    else if (back && pages == QLatin1Char('B'))
        back(job, code, source);
    if (back && pages == QLatin1Char('X')) {
        // The front page is closed before the back page is started, so each copy of "X" gives two
        // device pages: 2 copies give 4.
        job.hDC->EndPage();
        if (job.hDC->StartPage() <= 0) {
            Say(QStringLiteral("<PRINT_RTN><STARTPAGE ERROR>"), owner);
            return false;
        }
        back(job, code, source);
    }
    job.hDC->EndPage();
    return true;
}

} // namespace

ReportValues RecordValues(const db::Recordset& rs)
{
    return [&rs](const QString& field) { return rs.value(field); };
}

bool PrintReport_Alt(const QString& REPORT_TYPE, const QString& PRINT_REQUEST, const ReportValues& Source,
                     PrintDeviceSource& devices, QWidget* owner)
{
    if (gJobRunning)
        return false;
    gJobRunning = true;
    struct Running {
        ~Running() { gJobRunning = false; }
    } running;

    // Everything the job needs is checked before the dialog is shown.
    const QString code = BuildPrintCode(REPORT_TYPE, PRINT_REQUEST);
    // BuildPrintCode always gives three characters, so at(0) here and at(1) in DrawPages are in
    // range; a blank form character means the report kind was not recognised.
    if (code.at(0) == QLatin1Char(' ')) {
        Say(QStringLiteral("Report kind undetermined: %1").arg(REPORT_TYPE), owner);
        return false;
    }
    AltJob job;
    if (!ReadOffsets(job, owner))
        return false;
    try {
        DrawingFamily(QString::fromLatin1(FormTextFace));
        DrawingFamily(QString::fromLatin1(DataTextFace));
    } catch (const FontLoadError& e) {
        Say(QString::fromStdString(e.what()), owner);
        return false;
    }

    // Result 0 with extended error 0 is a cancel, and with a nonzero error a dialog failure. Any
    // result other than 0 or 1, or a 1 without a device context, is also treated as a failure.
    DialogOutcome dialog = devices.choose();
    if (dialog.result == 0) {
        if (dialog.extendedError == 0)
            Say(QStringLiteral("User Cancelled Print Request"), owner);
        else
            Say(QStringLiteral("PrintDlg Extended Error: ApiReturn=0 Code=%1").arg(dialog.extendedError), owner);
        return false;
    }
    if (dialog.result != 1 || !dialog.hDC) {
        Say(QStringLiteral("PrintDlg Extended Error: ApiReturn<>(0,1) Code=%1").arg(dialog.extendedError), owner);
        return false;
    }
    // The local hDC owns the device context until this function returns; job.hDC only borrows it.
    std::unique_ptr<DeviceContext> hDC = std::move(dialog.hDC);
    job.hDC = hDC.get();
    job.deleteObjectFailed = [owner] { Say(QStringLiteral("DELETEOBJECT Error"), owner); };

    if (hDC->StartDoc(QStringLiteral("MyDoc")) <= 0) {
        Say(QStringLiteral("<PRINT_RTN><STARTDOC ERROR>"), owner);
        return false;
    }
    try {
        const int copies = qMax(1, hDC->surface().copiesToDraw());
        for (int copy = 0; copy < copies; ++copy) {
            if (!DrawPages(job, code, Source, owner)) {
                hDC->AbortDoc();
                return false;
            }
        }
    } catch (const AltPrintError& e) {
        // Each handler aborts the open document before its message, so the device discards what
        // was drawn. A database error is shown in the same numbered form as a print error.
        hDC->AbortDoc();
        Say(RunTimeErrorText(e), owner);
        return false;
    } catch (const db::DbError& e) {
        // A report that cannot be read (no current row, a missing field).
        hDC->AbortDoc();
        Say(RunTimeErrorText({e.number(), e.description()}), owner);
        return false;
    } catch (const std::exception& e) {
        hDC->AbortDoc();
        Say(QStringLiteral("Attention CD Error: %1").arg(QString::fromLocal8Bit(e.what())), owner);
        return false;
    }
    hDC->EndDoc();
    return true;
}

} // namespace kt::altprint
