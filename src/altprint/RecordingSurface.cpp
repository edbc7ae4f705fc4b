/*
 * Records each device operation as one text line in lines_, in the format the header lays out, so
 * that a whole print job can be compared as text. The start of a document or a page can be
 * scripted to fail, and then nothing is recorded for it. Every face and text goes through
 * QuotedText, so a value holding quotes or line breaks still stays on one line.
 */
#include "altprint/RecordingSurface.h"

namespace kt::altprint {

namespace {

QString N(int v) { return QString::number(v); }

// How a character that would break the recording's line or quotes is written, else nullptr.
const char* Escape(QChar c)
{
    switch (c.unicode()) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\r':
        return "\\r";
    case '\n':
        return "\\n";
    default:
        return nullptr;
    }
}

} // namespace

QString QuotedText(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    // The runs between the characters that need escaping are copied whole.
    const QChar* const chars = text.constData();
    qsizetype copied = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char* escape = Escape(chars[i]);
        if (!escape)
            continue;
        out.append(chars + copied, i - copied);
        out += QLatin1String(escape);
        copied = i + 1;
    }
    // The tail after the last escaped character, or the whole text when none needed escaping.
    out.append(chars + copied, text.size() - copied);
    out += QLatin1Char('"');
    return out;
}

RecordingSurface::RecordingSurface(int dotsPerInch) : dpi_(dotsPerInch) {}

QString RecordingSurface::text() const
{
    // Every line ends with a newline, the last one too; an empty recording gives an empty string
    // rather than a lone newline.
    return lines_.isEmpty() ? QString() : lines_.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool RecordingSurface::beginDocument(const QString& name)
{
    // A scripted failure returns false before anything is written, so the recording then holds no
    // startdoc line.
    if (failStartDoc_)
        return false;
    lines_ << QStringLiteral("startdoc %1 %2").arg(QuotedText(name), N(dpi_));
    return true;
}

bool RecordingSurface::beginPage()
{
    if (failStartPage_)
        return false;
    lines_ << QStringLiteral("startpage");
    return true;
}

bool RecordingSurface::endPage()
{
    lines_ << QStringLiteral("endpage");
    return true;
}

bool RecordingSurface::endDocument()
{
    lines_ << QStringLiteral("enddoc");
    return true;
}

void RecordingSurface::abortDocument() { lines_ << QStringLiteral("abortdoc"); }

void RecordingSurface::fontCreated(int handle, const DeviceFont& font)
{
    lines_ << QStringLiteral("font %1 %2 %3 %4").arg(N(handle), N(font.height), N(font.weight), QuotedText(font.face));
}

void RecordingSurface::fontSelected(int handle) { lines_ << QStringLiteral("select ") + N(handle); }
void RecordingSurface::fontDeleted(int handle) { lines_ << QStringLiteral("delete ") + N(handle); }

void RecordingSurface::line(int x1, int y1, int x2, int y2, int width)
{
    lines_ << QStringLiteral("line %1 %2 %3 %4 %5").arg(N(x1), N(y1), N(x2), N(y2), N(width));
}

void RecordingSurface::textOut(int x, int y, const DeviceFont& font, const QString& text)
{
    lines_ << QStringLiteral("textout %1 %2 %3 %4 %5 %6")
                  .arg(N(x), N(y), QuotedText(font.face), N(font.height), N(font.weight), QuotedText(text));
}

void RecordingSurface::drawTextCall(const TextRect& rect, int format, const DeviceFont& font, const QString& text)
{
    lines_ << QStringLiteral("drawtext %1 %2 %3 %4 %5 %6 %7 %8 %9")
                  .arg(N(rect.left), N(rect.top), N(rect.right), N(rect.bottom), N(format), QuotedText(font.face),
                       N(font.height), N(font.weight), QuotedText(text));
}

// Only the position and the text are recorded: the preceding drawtext line already carries the
// font, and the clip is left out.
void RecordingSurface::textLine(int x, int y, const DeviceFont&, const QString& text, const TextRect&)
{
    lines_ << QStringLiteral("textline %1 %2 %3").arg(N(x), N(y), QuotedText(text));
}

} // namespace kt::altprint
