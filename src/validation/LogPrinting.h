#pragma once
// Printing the validation log as plain text, 80 characters to a line.
#include <QString>
#include <QStringList>

namespace kt {

// The printed lines of a log text (line breaks CR LF): each line takes the next width
// characters (with a CR that ends them, its LF too); a CR inside them ends the line there,
// the line getting one blank in place of the break; a full line holding a blank is broken
// after its last blank, the rest going to the next line; a full line without a blank is
// cut hard.
QStringList PrintLines(QString text, int width = 80);

// What printing the log needs of a printer: its vertical position in twips, one line
// printed (the position moves to the next line), a new page and the end of the document.
class LogPrintDevice {
public:
    virtual ~LogPrintDevice() = default;
    virtual int CurrentY() const = 0;
    virtual void PrintLine(const QString& line) = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
};

// Prints the lines from the top of the page, starting a new page before a line whenever
// the position is below 15000 twips, and ends the document.
void PrintLog(const QString& text, LogPrintDevice& device);

} // namespace kt
