#pragma once
#include "validation/LogPrinting.h"

namespace kt::print { class PrintDevice; }

namespace kt {

// The log's lines on the program's printer object, in the font it already has, from the
// top left of the printable area.
class LogOnPrintDevice : public LogPrintDevice {
public:
    explicit LogOnPrintDevice(print::PrintDevice& device);
    int CurrentY() const override;
    void PrintLine(const QString& line) override;
    void NewPage() override;
    void EndDoc() override;

private:
    print::PrintDevice& device_;
};

} // namespace kt
