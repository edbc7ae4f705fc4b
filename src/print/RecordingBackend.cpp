/*
 * Implements the recording back end: each text, line, box and newPage call appends one line to
 * lines_, and end appends one as well, while begin and abort only count jobs. A switched-on fault
 * in faults_ makes the matching call throw PrintError before anything is recorded or counted.
 * Numbers pass through RecordNumber and texts through RecordQuoted, so a recording compares as
 * plain text.
 */
#include "print/RecordingBackend.h"

#include "print/PrintError.h"

#include <QLocale>

namespace kt::print {

QString RecordNumber(double value)
{
    // -0.0 compares equal to 0 as well, so both print as 0.
    if (value == 0)
        return QStringLiteral("0");   // no "-0"
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString RecordQuoted(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (QChar c : text) {
        // Example: the text a"b is written as "a\"b".
        if (c == u'"' || c == u'\\')
            out += QLatin1Char('\\');
        out += c;
    }
    out += QLatin1Char('"');
    return out;
}

QString RecordingBackend::text() const
{
    QString all;
    for (const QString& l : lines_) {
        all += l;
        all += QLatin1Char('\n');
    }
    return all;
}

void RecordingBackend::begin()
{
    if (faults_.begin)
        throw PrintError(QStringLiteral("The printer could not start the job."));
    ++jobsBegun_;
}

void RecordingBackend::newPage()
{
    if (faults_.newPage)
        throw PrintError(QStringLiteral("The printer could not start a new page."));
    lines_ << QStringLiteral("page");
}

void RecordingBackend::end()
{
    if (faults_.end)
        throw PrintError(QStringLiteral("The printer could not end the job."));
    lines_ << QStringLiteral("end");
    ++jobsEnded_;
}

void RecordingBackend::abort()
{
    // Aborting never fails and writes no line, so a dropped job shows only in jobsAborted().
    ++jobsAborted_;
}

void RecordingBackend::text(double x, double y, const TextFont& font, const QString& text)
{
    if (faults_.draw)
        throw PrintError(QStringLiteral("The printer could not print."));
    lines_ << QStringLiteral("text %1 %2 %3 %4 %5 %6")
                  .arg(RecordNumber(x), RecordNumber(y), RecordQuoted(font.face), RecordNumber(font.size),
                       font.bold ? QStringLiteral("1") : QStringLiteral("0"), RecordQuoted(text));
}

void RecordingBackend::line(double x1, double y1, double x2, double y2, int widthPx)
{
    if (faults_.draw)
        throw PrintError(QStringLiteral("The printer could not print."));
    // The second arg() fills %5, the lowest placeholder left after the four coordinates.
    lines_ << QStringLiteral("line %1 %2 %3 %4 %5")
                  .arg(RecordNumber(x1), RecordNumber(y1), RecordNumber(x2), RecordNumber(y2))
                  .arg(widthPx);
}

void RecordingBackend::box(double x1, double y1, double x2, double y2, int widthPx)
{
    if (faults_.draw)
        throw PrintError(QStringLiteral("The printer could not print."));
    lines_ << QStringLiteral("box %1 %2 %3 %4 %5")
                  .arg(RecordNumber(x1), RecordNumber(y1), RecordNumber(x2), RecordNumber(y2))
                  .arg(widthPx);
}

int RecordingBackend::duplex() const
{
    if (faults_.duplexUnreadable)
        throw PrintError(QStringLiteral("The duplex mode cannot be read."));
    return duplex_;
}

// Letter or legal paper less 1/4 inch on every side, as MakePdfDevice has it.
double RecordingBackend::printableWidth() const { return 8.5 * 1440 - 720; }
// Example: letter gives 11 × 1440 − 720 = 15120 twips and legal 20160 − 720 = 19440; any other
// code counts as letter. The width is 12240 − 720 = 11520 for both.
double RecordingBackend::printableHeight() const { return (paper_ == PaperLegal ? 14 : 11) * 1440 - 720; }

std::unique_ptr<PrintDevice> MakeRecordingDevice(RecordingBackend** backend, int duplex)
{
    auto owned = std::make_unique<RecordingBackend>(duplex);
    // The raw pointer is taken before ownership moves into the device and stays valid only as long
    // as that device lives.
    if (backend)
        *backend = owned.get();
    return std::make_unique<PrintDevice>(std::move(owned));
}

} // namespace kt::print
