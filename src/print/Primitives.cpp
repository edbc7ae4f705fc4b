/*
 * Holds the drawing steps the form and data procedures share. Each one reads the print offsets,
 * shifts its coordinates by them, and positions the device before printing or drawing. Vertical
 * sums are range-checked and throw ElementError on overflow. Two wrappers split text into lines: a
 * fixed-width block with a line cap, and up to three lines of at most 90 characters. The prologues
 * set the face or draw width and transparency, then print an empty line.
 */
#include "print/Primitives.h"

#include "core/TextHelpers.h"
#include "print/PrintError.h"
#include "print/PrintOffsets.h"

#include <QDate>
#include <QDateTime>
#include <limits>

namespace kt::print {

namespace {

// The offsets are read anew on every call; a setting that is not a number is reported to the
// device, and the offsets are still returned as read.
PrintOffsets Offsets(PrintDevice& device)
{
    const PrintOffsets offsets = ReadPrintOffsets();
    if (offsets.notNumber)
        device.noteOffsetNotNumber();
    return offsets;
}

// y + offset as a 16-bit sum; an element beyond the range is not drawn.
int Sum16(qint64 a, qint64 b)
{
    const qint64 sum = a + b;
    if (sum < -32768 || sum > 32767)
        throw ElementError(QStringLiteral("Overflow"));
    return static_cast<int>(sum);
}

// A line's bottom may pass 16 bits but must stay within a 32-bit integer; for example, 2147483647
// plus an offset of 1 throws.
qint64 Sum32(qint64 a, qint64 b)
{
    const qint64 sum = a + b;
    if (sum < std::numeric_limits<qint32>::min() || sum > std::numeric_limits<qint32>::max())
        throw ElementError(QStringLiteral("Overflow"));
    return sum;
}

void PrintAt(PrintDevice& device, double x, double y, const QString& text)
{
    device.setCurrentX(x);
    device.setCurrentY(y);
    device.printLine(text);
}

} // namespace

QString PrintedText(const QVariant& value)
{
    if (IsNullValue(value))
        return QString();
    // A date prints as month/day/four-digit year without leading zeros, and a bool as True or
    // False; anything else goes through toString.
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("M/d/yyyy"));
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return value.toString();
}

void PrintTextAt(PrintDevice& device, int x, int y, const QVariant& value, double size)
{
    // The offsets are read before the Null check, so a non-numeric offset is noted even when
    // nothing prints.
    const PrintOffsets offsets = Offsets(device);
    if (IsNullValue(value))
        return;
    device.setFontSize(size);
    // Only y is range-checked; x is added to its offset unchecked.
    PrintAt(device, x + offsets.x, Sum16(y, offsets.y), PrintedText(value));
}

QStringList WrapTextBlock(QString text, int width, int maxLines)
{
    // A width below 1 is raised to 1, so each pass removes at least one character.
    if (width < 1)
        width = 1;
    QStringList lines;
    while (!text.isEmpty()) {
        QString line = text.left(width);
        text.remove(0, line.size());
        // A chunk ending in CR takes one more character, so a CR LF pair split at the width stays
        // together.
        if (line.size() == width && line.endsWith(u'\r') && !text.isEmpty()) {
            line += text.at(0);
            text.remove(0, 1);
        }
        bool broken = false;
        const qsizetype cr = line.indexOf(u'\r');
        if (cr >= 0) {
            // At a CR the line stops, and the CR and the one character after it are dropped; the
            // rest goes back for the next line.
            text.prepend(line.mid(cr + 2));
            line.truncate(cr);
            broken = true;
        } else {
            const qsizetype lf = line.indexOf(u'\n');
            if (lf >= 0) {
                text.prepend(line.mid(lf + 1));
                line.truncate(lf);
                broken = true;
            }
        }
        // A full-width line with no break is cut after its last blank. For example, width 10 and
        // "abcd efghij" give "abcd " and then "efghij".
        if (!broken && line.size() == width && line.contains(u' ')) {
            qsizetype keep = line.size();
            while (line.at(keep - 1) != u' ')
                --keep;
            text.prepend(line.mid(keep));
            line.truncate(keep);
        }
        lines << line;
        // The rest of the text is dropped once maxLines lines are collected; a maxLines of zero or
        // less still yields the first line.
        if (lines.size() >= maxLines)
            break;
    }
    return lines;
}

void PrintTextBlock(PrintDevice& device, int x, int y, const QVariant& text, double size, int width,
                    int maxLines)
{
    const PrintOffsets offsets = Offsets(device);
    if (IsNullValue(text))
        return;
    device.setFontSize(size);
    const QStringList lines = WrapTextBlock(PrintedText(text), width, maxLines);
    // Each line sits LineStep below the last, and every line's y is range-checked separately.
    const int top = Sum16(y, offsets.y);
    for (int i = 0; i < lines.size(); ++i)
        PrintAt(device, x + offsets.x, Sum16(top, qint64(LineStep) * i), lines.at(i));
}

QStringList WrapLines90(const QVariant& value)
{
    QString text = PrintedText(value);
    QStringList lines;
    // At most three lines are taken. Each ends at the first line break if it comes within 90
    // characters, otherwise after the last blank in the first 90.
    for (int i = 1; i <= 3; ++i) {
        if (IsBlank(text))
            break;
        qsizetype breakAt = text.indexOf(QStringLiteral("\r\n"));
        qsizetype breakLength = 2;
        if (breakAt < 0) {
            breakAt = text.indexOf(u'\n');
            breakLength = 1;
        }
        const QString candidate = breakAt < 0 ? text : text.left(breakAt);
        QString line;
        if (candidate.size() <= 90) {
            line = candidate;
            text = breakAt < 0 ? QString() : text.mid(breakAt + breakLength);
        } else {
            const qsizetype blank = text.left(90).lastIndexOf(u' ');
            // Without a blank the line is cut after 90 characters.
            const qsizetype cut = blank >= 0 ? blank + 1 : 90;
            line = text.left(cut);
            text = text.mid(cut);
        }
        lines << line;
    }
    return lines;
}

void PrintWrappedLines(PrintDevice& device, int x, int y, const QVariant& text, double size)
{
    const PrintOffsets offsets = Offsets(device);
    // There is no Null check here; the size is set and the value goes straight to WrapLines90.
    device.setFontSize(size);
    const QStringList lines = WrapLines90(text);
    const int top = Sum16(y, offsets.y);
    for (int i = 0; i < lines.size(); ++i)
        PrintAt(device, x + offsets.x, Sum16(top, qint64(LineStep) * i), lines.at(i));
}

void DrawLine(PrintDevice& device, int x1, int y1, double x2, qint64 y2, const QString& flag)
{
    const PrintOffsets offsets = Offsets(device);
    // The top is checked as 16 bits, but the bottom only as 32 bits.
    const int top = Sum16(y1, offsets.y);
    const qint64 bottom = Sum32(y2, offsets.y);
    if (flag == QLatin1String("B"))
        device.box(x1 + offsets.x, top, x2 + offsets.x, double(bottom));
    else
        device.line(x1 + offsets.x, top, x2 + offsets.x, double(bottom));
}

void TextPrologue(PrintDevice& device, const QString& face)
{
    // A size-10 blank is printed at the top-left corner before the prologue's face takes over.
    Guarded([&] { PrintTextAt(device, 0, 0, QStringLiteral(" "), 10); });
    device.setFontName(face);
    device.setFontBold(false);
    device.setFontTransparent(true);
    device.printLine();
}

void RulesPrologue(PrintDevice& device)
{
    device.setDrawWidth(3);
    device.setFontTransparent(true);
    device.printLine();
}

void BoxesPrologue(PrintDevice& device)
{
    device.setDrawWidth(2);
    device.setFontTransparent(true);
    device.printLine();
}

} // namespace kt::print
