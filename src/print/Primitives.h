#pragma once
#include "print/PrintDevice.h"
#include "print/PrintError.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace kt::print {

// The four drawing primitives that place everything on a printed page, and the page
// prologue that every page procedure begins with. Coordinates are twips before the
// user's offsets; each primitive reads the offsets (ReadPrintOffsets) at every call,
// before anything else, and adds them. An offset that does not read as a number counts
// as 0 and is noted on the device (PrintDevice::offsetNotNumber).
//
// A y that leaves the 16-bit range once the offset is added (32-bit for y2 of DrawLine)
// throws ElementError: that element is not drawn. Printer failures are PrintErrors.

// Line step of the primitives that print several lines: six lines to the inch.
constexpr int LineStep = 240;

// The text a field value prints as ("" for Null).
QString PrintedText(const QVariant& value);

// Prints the value's text once with its top left at (x, y) at the size in points
// (fractions kept); nothing for Null, which also leaves the font size alone.
void PrintTextAt(PrintDevice& device, int x, int y, const QVariant& value, double size);

// Prints the text word-wrapped into at most maxLines lines of at most width characters,
// LineStep apart (see WrapTextBlock). Nothing for Null.
void PrintTextBlock(PrintDevice& device, int x, int y, const QVariant& text, double size, int width,
                    int maxLines);

// Prints the text in at most three lines of at most 90 characters, LineStep apart (see
// WrapLines90).
void PrintWrappedLines(PrintDevice& device, int x, int y, const QVariant& text, double size);

// Flag exactly "B": the outline of the rectangle with corners (x1, y1) and (x2, y2);
// any other flag: a straight line between the two points.
void DrawLine(PrintDevice& device, int x1, int y1, double x2, qint64 y2, const QString& flag = QString());

// The lines PrintTextBlock cuts from a text. Each line is at most width characters:
// a CR ends a line (it and the character after it are dropped), else an LF does; a
// full line that holds a blank gives back the word it cut (even one that ends exactly
// at the line's end) and ends with its last blank; a full line without blank is cut
// hard. At least one line when the text is not empty (also for maxLines 0); what is
// left after maxLines lines is dropped. A width below 1 counts as 1.
QStringList WrapTextBlock(QString text, int width, int maxLines);

// The lines PrintWrappedLines cuts: at most three, breaking at the first CR LF pair (or
// else LF), each at most 90 characters; a longer line breaks after the last blank among
// its first 90 characters, or after 90 characters when there is none. Stops when the
// rest is blank. A break at the start of the rest gives an empty line.
QStringList WrapLines90(const QVariant& text);

// The page prologue, after which the page's own elements follow.
// Text procedures: a blank at (0, 0) in 10 points, then the face, bold off, transparent
// text and an empty line.
void TextPrologue(PrintDevice& device, const QString& face);
// Rule procedures: called after their first rule (which they draw again afterwards):
// line width 3, transparent text, an empty line.
void RulesPrologue(PrintDevice& device);
// Mark-box procedures: line width 2, transparent text, an empty line.
void BoxesPrologue(PrintDevice& device);

// Runs one element of a page: an element whose coordinates fail is left out and the page
// goes on. Printer failures are not caught here.
template <typename Element>
void Guarded(Element&& element)
{
    try {
        element();
    } catch (const ElementError&) {
    }
}

} // namespace kt::print
