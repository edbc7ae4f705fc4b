#pragma once
#include "validation/LogPrinting.h"

#include <QPainter>

class QPrinter;

namespace kt {

// Prints the log's lines on a printer in the printer's own font, from the top left of the
// printable area, one line under the other; positions are kept in twips.
class PrinterLogDevice : public LogPrintDevice {
public:
    explicit PrinterLogDevice(QPrinter& printer);
    int CurrentY() const override;
    void PrintLine(const QString& line) override;
    void NewPage() override;
    void EndDoc() override;

private:
    QPrinter& printer_;
    QPainter painter_;
    int y_ = 0;   // device pixels from the top of the page
};

} // namespace kt
