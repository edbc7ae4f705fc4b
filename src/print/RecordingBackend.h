#pragma once
#include "print/PrintBackend.h"
#include "print/PrintDevice.h"

#include <QStringList>

namespace kt::print {

// A back end that writes one line per operation instead of drawing, for tests and for
// comparing pages with recordings checked by hand. Coordinates are twips after the
// offsets, sizes unrounded, numbers in their shortest form (7.25, 1440):
//   text X Y "FONT" SIZE BOLD "TEXT"     (BOLD 0 or 1; " and \ in FONT or TEXT escaped with \)
//   line X1 Y1 X2 Y2 WIDTH               (WIDTH: the line width in device pixels)
//   box X1 Y1 X2 Y2 WIDTH
//   page                                 (a page ended inside a job)
//   end                                  (the job ended)
// It also stands in for a printer's properties: its duplex mode, and failures that a test
// switches on.
class RecordingBackend : public PrintBackend {
public:
    struct Faults {
        bool begin = false;        // starting a job fails
        bool newPage = false;      // ending a page fails
        bool end = false;          // ending a job fails
        bool draw = false;         // every text, line and box fails
        bool duplexUnreadable = false;
    };

    explicit RecordingBackend(int duplex = 1) : duplex_(duplex) {}

    QStringList lines() const { return lines_; }
    QString text() const;          // the lines, each ended by "\n"
    void clear() { lines_.clear(); }
    void setFaults(const Faults& faults) { faults_ = faults; }
    void setDuplex(int duplex) { duplex_ = duplex; }

    int jobsBegun() const { return jobsBegun_; }
    int jobsEnded() const { return jobsEnded_; }
    int jobsAborted() const { return jobsAborted_; }
    int paperSizeApplied() const { return paperSize_; }   // 0 until one is applied
    Orientation orientation() const { return orientation_; }

    void begin() override;
    void newPage() override;
    void end() override;
    void abort() override;
    void text(double x, double y, const TextFont& font, const QString& text) override;
    void line(double x1, double y1, double x2, double y2, int widthPx) override;
    void box(double x1, double y1, double x2, double y2, int widthPx) override;
    void setOrientation(Orientation orientation) override { orientation_ = orientation; }
    void setPaperSize(int code) override { paper_ = code; paperSize_ = code; }
    void setCopies(int copies) override { copies_ = copies; }
    int copies() const override { return copies_; }
    int duplex() const override;
    QString deviceName() const override { return QStringLiteral("Recording"); }
    double printableWidth() const override;
    double printableHeight() const override;

private:
    QStringList lines_;
    Faults faults_;
    int duplex_ = 1;
    int copies_ = 1;
    int paper_ = PaperLetter;
    int paperSize_ = 0;
    Orientation orientation_ = Orientation::Portrait;
    int jobsBegun_ = 0;
    int jobsEnded_ = 0;
    int jobsAborted_ = 0;
};

// Numbers as the recording writes them: the shortest text that reads back as the value.
QString RecordNumber(double value);
// A text in double quotes with " and \ escaped by \.
QString RecordQuoted(const QString& text);

// A device drawing into a new recording back end, returned through *backend (owned by
// the device).
std::unique_ptr<PrintDevice> MakeRecordingDevice(RecordingBackend** backend, int duplex = 1);

} // namespace kt::print
