#include "altprint/TextLayout.h"

namespace kt::altprint {

namespace {

QStringList Paragraphs(const QString& text)
{
    QStringList out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        out << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    out << text.mid(start);
    return out;
}

} // namespace

QStringList WrapParagraph(const QString& paragraph, int width, const CellMetrics& metrics)
{
    QStringList lines;
    const int n = paragraph.size();
    int pos = 0;
    if (n == 0)
        return {QString()};
    while (pos < n) {
        int used = 0;
        int i = pos;
        int lastBlank = -1;
        bool overflow = false;
        while (i < n) {
            const QChar c = paragraph.at(i);
            const int adv = metrics.advance(c);
            if (c == QLatin1Char(' ')) {
                lastBlank = i;
            } else if (used + adv > width) {
                overflow = true;
                break;
            }
            used += adv;
            ++i;
        }
        if (!overflow) {
            lines << paragraph.mid(pos);
            break;
        }
        if (lastBlank >= pos) {
            // Break at the last run of blanks before the word that does not fit.
            int end = lastBlank;
            while (end > pos && paragraph.at(end - 1) == QLatin1Char(' '))
                --end;
            lines << paragraph.mid(pos, end - pos);
            pos = lastBlank + 1;
        } else {
            // A word wider than the rectangle: break it between characters.
            const int end = qMax(i, pos + 1);
            lines << paragraph.mid(pos, end - pos);
            pos = end;
        }
        while (pos < n && paragraph.at(pos) == QLatin1Char(' '))
            ++pos;
    }
    return lines;
}

QStringList WrapText(const QString& text, int width, const CellMetrics& metrics)
{
    QStringList lines;
    for (const QString& paragraph : Paragraphs(text))
        lines << WrapParagraph(paragraph, width, metrics);
    return lines;
}

bool LinesWhole(const QList<LaidLine>& lines, const TextRect& rect, const CellMetrics& metrics,
                const QString& face, int height, int weight)
{
    for (const LaidLine& line : lines) {
        const double baseLine = line.y + metrics.ascent;
        int first = -1;
        int last = -1;
        for (int i = 0; i < line.text.size(); ++i) {
            const QChar c = line.text.at(i);
            if (c == QLatin1Char(' '))
                continue;
            if (first < 0)
                first = i;
            last = i;
            const GlyphInk ink = InkOf(face, weight, c);
            if (baseLine - ink.above * height < rect.top || baseLine + ink.below * height > rect.bottom)
                return false;
        }
        if (first >= 0 && (line.x + metrics.width(line.text.left(first)) < rect.left ||
                           line.x + metrics.width(line.text.left(last + 1)) > rect.right))
            return false;
    }
    return true;
}

namespace {

// The largest height from `height` down to 2 that passes `fits`, or 1 when none does. A text
// that fits at one height fits at every smaller one, so the heights are halved, not walked:
// a value that must shrink a long way takes a few layouts, not one for each height.
template <typename Fits>
int LargestPassing(int height, Fits fits)
{
    if (height <= 1)
        return 1;
    if (fits(height))
        return height;
    int found = 1;
    int low = 2;
    int high = height - 1;
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        if (fits(mid)) {
            found = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return found;
}

} // namespace

int LargestWholeHeight(const QString& text, const TextRect& rect, int format, const QString& face, int height,
                       int weight)
{
    return LargestPassing(height, [&](int h) {
        const CellMetrics& metrics = MetricsFor(face, h, weight);
        return LinesWhole(LayoutDrawText(text, rect, format, metrics), rect, metrics, face, h, weight);
    });
}

int LargestFittingHeight(const QString& text, const TextRect& rect, const QString& face, int height, int weight)
{
    return LargestPassing(height, [&](int h) {
        const CellMetrics& metrics = MetricsFor(face, h, weight);
        const qsizetype lines = WrapText(text, rect.right - rect.left, metrics).size();
        if (rect.top + (lines - 1) * metrics.cellHeight() >= rect.bottom)
            return false;
        return LinesWhole(LayoutDrawText(text, rect, DT_WORDBREAK, metrics), rect, metrics, face, h, weight);
    });
}

int LargestHeightHolding(int characters, int width, const QString& face, int height, int weight)
{
    return LargestPassing(height, [&](int h) {
        return characters * MetricsFor(face, h, weight).advance(QLatin1Char('0')) <= width;
    });
}

QList<LaidLine> LayoutDrawText(const QString& text, const TextRect& rect, int format, const CellMetrics& metrics)
{
    QList<LaidLine> out;
    if (text.isEmpty())
        return out;
    const bool wordBreak = (format & DT_WORDBREAK) != 0;
    const bool editControl = (format & DT_EDITCONTROL) != 0;
    const bool centre = (format & DT_CENTER) != 0;
    const int width = rect.right - rect.left;
    const int cell = qMax(1, metrics.cellHeight());
    int y = rect.top;
    const QStringList lines = wordBreak ? WrapText(text, width, metrics) : Paragraphs(text);
    for (const QString& line : lines) {
        // A rectangle lower than one line still shows its first line, clipped: a value
        // in a box of the form must not vanish.
        if (y >= rect.bottom || (editControl && y + cell > rect.bottom && y > rect.top))
            return out;
        const int x = centre ? rect.left + (width - metrics.width(line)) / 2 : rect.left;
        if (!line.isEmpty())
            out.append({x, y, line});
        y += cell;
    }
    return out;
}

} // namespace kt::altprint
