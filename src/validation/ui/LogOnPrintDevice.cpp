/*
 * Adapts the program's print device to the log-printing interface. Construction and each new page
 * put the pen back at the top left of the printable area.
 */
#include "validation/ui/LogOnPrintDevice.h"

#include "print/PrintDevice.h"

#include <cmath>

namespace kt {

LogOnPrintDevice::LogOnPrintDevice(print::PrintDevice& device) : device_(device)
{
    device_.setCurrentX(0);
    device_.setCurrentY(0);
}

int LogOnPrintDevice::CurrentY() const
{
    // The position is floored, not rounded: 12.7 gives 12.
    return static_cast<int>(std::floor(device_.currentY()));
}

void LogOnPrintDevice::PrintLine(const QString& line)
{
    device_.printLine(line);
}

void LogOnPrintDevice::NewPage()
{
    device_.newPage();
    device_.setCurrentX(0);
    device_.setCurrentY(0);
}

void LogOnPrintDevice::EndDoc()
{
    device_.endDocument();
}

} // namespace kt
