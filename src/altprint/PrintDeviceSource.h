#pragma once
#include "altprint/DeviceContext.h"
#include "altprint/RecordingSurface.h"

#include <QList>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace kt::altprint {

// What the print dialog gave back: its result (1 a device was chosen, 0 cancelled or
// failed), the extended error code, and the device context to draw on.
struct DialogOutcome {
    int result = 0;
    int extendedError = 0;
    std::unique_ptr<DeviceContext> hDC;
};

// The print dialog of the alternate method: it returns a device context on the chosen printer.
class PrintDeviceSource {
public:
    virtual ~PrintDeviceSource() = default;
    virtual DialogOutcome choose() = 0;
};

// The program's print dialog (through the dialog service, modal to the owner window). The
// printer and settings chosen are kept for the rest of the run, so each later dialog
// opens on them.
class PrinterDialogSource : public PrintDeviceSource {
public:
    explicit PrinterDialogSource(QWidget* owner);
    DialogOutcome choose() override;

    // The printer the dialogs of this run share.
    static QPrinter& runPrinter();

private:
    QWidget* owner_;
};

// A source of PDF files (the benchmark and tests): each dialog "chooses" a PDF printer
// writing to the next path given by pathFor(job number, from 0).
class PdfDeviceSource : public PrintDeviceSource {
public:
    PdfDeviceSource(std::function<QString(int)> pathFor, int dotsPerInch = 1200);
    ~PdfDeviceSource() override;
    DialogOutcome choose() override;

private:
    std::function<QString(int)> pathFor_;
    int dotsPerInch_;
    int jobs_ = 0;
    std::unique_ptr<QPrinter> printer_;
};

// A source of recording devices for tests and the benchmark: each dialog takes the next
// scripted outcome (by default a device is chosen) and records into a surface kept here.
class RecordingDeviceSource : public PrintDeviceSource {
public:
    struct Script {
        int result = 1;
        int extendedError = 0;
        bool failStartDoc = false;
        bool failStartPage = false;
        int dotsPerInch = 300;
        int copies = 1;
    };

    void queue(const Script& script) { scripts_ << script; }
    void setDefault(const Script& script) { default_ = script; }
    DialogOutcome choose() override;

    int dialogsShown() const { return shown_; }
    // The recordings of the devices handed out, in order.
    const QList<std::shared_ptr<RecordingSurface>>& surfaces() const { return surfaces_; }

private:
    QList<Script> scripts_;
    Script default_;
    int shown_ = 0;
    QList<std::shared_ptr<RecordingSurface>> surfaces_;
};

} // namespace kt::altprint
