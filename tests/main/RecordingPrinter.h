#pragma once
// A recording printer for window tests: the command's device forwards every call to a
// recording that the test keeps, so the test can read it after the command.
#include "main/PrintCommand.h"
#include "print/PrintDevice.h"
#include "print/RecordingBackend.h"

#include <QApplication>
#include <QCursor>
#include <functional>
#include <memory>

namespace kt::test {

class ForwardingBackend : public print::PrintBackend {
public:
    explicit ForwardingBackend(print::RecordingBackend& to, std::function<void()> onBegin = {})
        : to_(to), onBegin_(std::move(onBegin)) {}
    void begin() override
    {
        if (onBegin_)
            onBegin_();
        to_.begin();
    }
    void newPage() override { to_.newPage(); }
    void end() override { to_.end(); }
    void abort() override { to_.abort(); }
    void text(double x, double y, const print::TextFont& f, const QString& t) override { to_.text(x, y, f, t); }
    void line(double x1, double y1, double x2, double y2, int w) override { to_.line(x1, y1, x2, y2, w); }
    void box(double x1, double y1, double x2, double y2, int w) override { to_.box(x1, y1, x2, y2, w); }
    void setOrientation(print::Orientation o) override { to_.setOrientation(o); }
    void setPaperSize(int code) override { to_.setPaperSize(code); }
    void setCopies(int copies) override { to_.setCopies(copies); }
    int copies() const override { return to_.copies(); }
    int duplex() const override { return to_.duplex(); }
    QString deviceName() const override { return to_.deviceName(); }
    double printableWidth() const override { return to_.printableWidth(); }
    double printableHeight() const override { return to_.printableHeight(); }

private:
    print::RecordingBackend& to_;
    std::function<void()> onBegin_;
};

// Makes the dialogs' print commands print on a recording: printed() is null until a
// command has made a device (the printer dialog accepted). Restores the printer when
// it goes.
class DialogRecordingPrinter {
public:
    explicit DialogRecordingPrinter(print::RecordingBackend::Faults faults = {})
    {
        recording_.setFaults(faults);
        SetDialogPrintDeviceFactory([this](QPrinter&) {
            used_ = true;
            return std::make_unique<print::PrintDevice>(std::make_unique<ForwardingBackend>(recording_, [this] {
                const QCursor* pointer = QApplication::overrideCursor();
                pointers_ << (pointer ? pointer->shape() : Qt::ArrowCursor);
            }));
        });
    }
    ~DialogRecordingPrinter() { SetDialogPrintDeviceFactory(nullptr); }
    DialogRecordingPrinter(const DialogRecordingPrinter&) = delete;
    DialogRecordingPrinter& operator=(const DialogRecordingPrinter&) = delete;

    print::RecordingBackend* printed() { return used_ ? &recording_ : nullptr; }
    void setFaults(const print::RecordingBackend::Faults& faults) { recording_.setFaults(faults); }
    // The pointer the program showed as each print job began.
    QList<Qt::CursorShape> pointers() const { return pointers_; }

private:
    print::RecordingBackend recording_;
    QList<Qt::CursorShape> pointers_;
    bool used_ = false;
};

} // namespace kt::test
