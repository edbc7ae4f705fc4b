/*
 * Breaks a log text into printed lines of a fixed width and sends them to a print device, starting
 * new pages as the position runs down the page.
 */
#include "validation/LogPrinting.h"

namespace kt {

QStringList PrintLines(QString text, int width)
{
    QStringList lines;
    while (!text.isEmpty()) {
        QString line = text.left(width);
        int taken = width;
        // A CR in the last column takes its LF along, so the pair is never split across lines.
        if (line.size() == width && line.endsWith(QLatin1Char('\r'))) {
            line += QLatin1Char('\n');
            taken = width + 1;
        }
        text.remove(0, taken);
        const qsizetype cr = line.indexOf(QLatin1Char('\r'));
        if (cr >= 0) {
            // Skipping cr + 2 drops the CR and the LF after it. For example, at width 10 "ab
            // cd\r\nefghij" prints "ab cd " and then "efghij".
            text.prepend(line.mid(cr + 2));
            line = line.left(cr) + QLatin1Char(' ');
        }
        if (line.size() == width && line.contains(QLatin1Char(' '))) {
            // Characters move back one at a time from the end, so their order is kept. At width
            // 10, "abc defghijk" prints "abc " and then "defghijk".
            while (!line.endsWith(QLatin1Char(' '))) {
                text.prepend(line.right(1));
                line.chop(1);
            }
        }
        lines << line;
    }
    return lines;
}

void PrintLog(const QString& text, LogPrintDevice& device)
{
    for (const QString& line : PrintLines(text)) {
        // The page test runs before each line, so a line is never printed at a position past the
        // limit.
        if (device.CurrentY() > 15000)
            device.NewPage();
        device.PrintLine(line);
    }
    device.EndDoc();
}

} // namespace kt
