/*
 * Draws log lines on a printer through one painter that is held open from construction until
 * EndDoc. A pixel cursor moves down by one line per line printed and is reported in twips.
 */
#include "validation/ui/PrinterLogDevice.h"

#include <QPrinter>

namespace kt {

PrinterLogDevice::PrinterLogDevice(QPrinter& printer) : printer_(printer)
{
    painter_.begin(&printer_);
}

int PrinterLogDevice::CurrentY() const
{
    // A zero resolution falls back to 1440, where pixels equal twips. E.g. y 600 at 300 dpi gives
    // 600 × 1440 / 300 = 2880.
    const int dpi = printer_.resolution() > 0 ? printer_.resolution() : 1440;
    return static_cast<int>(static_cast<qint64>(y_) * 1440 / dpi);
}

void PrinterLogDevice::PrintLine(const QString& line)
{
    if (!painter_.isActive())
        return;
    const QFontMetrics fm = painter_.fontMetrics();
    // drawText takes a base line, so the ascent is added to the line's top.
    painter_.drawText(0, y_ + fm.ascent(), line);
    y_ += fm.lineSpacing();
}

void PrinterLogDevice::NewPage()
{
    printer_.newPage();
    y_ = 0;
}

void PrinterLogDevice::EndDoc()
{
    if (painter_.isActive())
        painter_.end();
}

} // namespace kt
