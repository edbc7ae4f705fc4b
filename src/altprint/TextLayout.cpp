#include "altprint/TextLayout.h"

#include <algorithm>
#include <array>

namespace kt::altprint {

namespace {

// Calls paragraph(start, end) for each paragraph of the text (the text between line breaks:
// CR LF, a lone CR or LF), in order, until it returns false; false then.
template <typename Paragraph>
bool ForEachParagraph(QStringView text, Paragraph paragraph)
{
    // The next CR and the next LF from the paragraph's start on, each found by a search
    // that skips ahead rather than by looking at every character here.
    qsizetype start = 0;
    qsizetype cr = text.indexOf(QLatin1Char('\r'));
    qsizetype lf = text.indexOf(QLatin1Char('\n'));
    while (cr >= 0 || lf >= 0) {
        const qsizetype end = cr < 0 ? lf : lf < 0 ? cr : qMin(cr, lf);
        if (!paragraph(start, end))
            return false;
        start = end + 1;
        if (end == cr && lf == start)
            ++start;
        if (cr >= 0 && cr < start)
            cr = text.indexOf(QLatin1Char('\r'), start);
        if (lf >= 0 && lf < start)
            lf = text.indexOf(QLatin1Char('\n'), start);
    }
    return paragraph(start, text.size());
}

QStringList Paragraphs(const QString& text)
{
    QStringList out;
    ForEachParagraph(text, [&](qsizetype start, qsizetype end) {
        out << text.mid(start, end - start);
        return true;
    });
    return out;
}

// Calls line(start, end, withinWidth) for each line a paragraph (a text without line
// breaks) wraps into at the given width, in order, until it returns false; false then. An
// empty paragraph is one empty line. withinWidth is false only for a line of one character
// wider than the width: the cells of every other line's characters that are not blanks end
// within it.
template <typename Line>
bool ForEachWrappedLine(QStringView paragraph, int width, const CellMetrics& metrics, Line line)
{
    const qsizetype n = paragraph.size();
    if (n == 0)
        return line(0, 0, true);
    qsizetype pos = 0;
    while (pos < n) {
        int used = 0;
        qsizetype i = pos;
        qsizetype lastBlank = -1;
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
        if (!overflow)
            return line(pos, n, true);
        if (lastBlank >= pos) {
            // Break at the last run of blanks before the word that does not fit.
            qsizetype end = lastBlank;
            while (end > pos && paragraph.at(end - 1) == QLatin1Char(' '))
                --end;
            if (!line(pos, end, true))
                return false;
            pos = lastBlank + 1;
        } else {
            // A word wider than the rectangle: break it between characters.
            const qsizetype end = qMax(i, pos + 1);
            if (!line(pos, end, i > pos))
                return false;
            pos = end;
        }
        while (pos < n && paragraph.at(pos) == QLatin1Char(' '))
            ++pos;
    }
    return true;
}

// Calls line(text of the line, withinWidth) for each line the text wraps into at the
// given width: its paragraphs, each wrapped (see ForEachWrappedLine); false when line
// stopped it.
template <typename Line>
bool ForEachWrappedTextLine(QStringView text, int width, const CellMetrics& metrics, Line line)
{
    return ForEachParagraph(text, [&](qsizetype start, qsizetype end) {
        const QStringView paragraph = text.mid(start, end - start);
        return ForEachWrappedLine(paragraph, width, metrics, [&](qsizetype from, qsizetype to, bool withinWidth) {
            return line(paragraph.mid(from, to - from), withinWidth);
        });
    });
}

// Whether a line's cell, its top at y, leaves room above and below the base line for the
// furthest reaching glyph of the face inside the rectangle: then no glyph of the line
// needs measuring.
bool RoomForAnyGlyph(int y, const TextRect& rect, const CellMetrics& metrics, const FaceGlyphs& glyphs, int height)
{
    const double baseLine = y + metrics.ascent;
    return baseLine - glyphs.furthest.above * height >= rect.top &&
           baseLine + glyphs.furthest.below * height <= rect.bottom;
}

// Whether one line of text, its cells' top-left at (x, y), stands whole inside the
// rectangle (see LinesWhole).
bool LineWhole(QStringView text, int x, int y, const TextRect& rect, const CellMetrics& metrics,
               const FaceGlyphs& glyphs, int height)
{
    const bool roomForAnyGlyph = RoomForAnyGlyph(y, rect, metrics, glyphs, height);
    int inkLeft = -1;   // the cells of the first and the last character that is not a blank
    int inkRight = 0;
    int at = 0;
    for (const QChar c : text) {
        const int advance = metrics.advance(c);
        if (c != QLatin1Char(' ')) {
            if (inkLeft < 0)
                inkLeft = at;
            inkRight = at + advance;
            if (!roomForAnyGlyph) {
                const double baseLine = y + metrics.ascent;
                const GlyphInk& ink = glyphs.inkOf(c);
                if (baseLine - ink.above * height < rect.top || baseLine + ink.below * height > rect.bottom)
                    return false;
            }
        }
        at += advance;
    }
    return inkLeft < 0 || (x + inkLeft >= rect.left && x + inkRight <= rect.right);
}

// The lines of a text, already split (and wrapped with DT_WORDBREAK), placed in the rectangle.
QList<LaidLine> LayOutLines(const QStringList& lines, const TextRect& rect, int format, const CellMetrics& metrics)
{
    QList<LaidLine> out;
    const bool editControl = (format & DT_EDITCONTROL) != 0;
    const bool centre = (format & DT_CENTER) != 0;
    const int width = rect.right - rect.left;
    const int cell = qMax(1, metrics.cellHeight());
    int y = rect.top;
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

} // namespace

QStringList WrapParagraph(const QString& paragraph, int width, const CellMetrics& metrics)
{
    QStringList lines;
    ForEachWrappedLine(paragraph, width, metrics, [&](qsizetype start, qsizetype end, bool) {
        lines << paragraph.mid(start, end - start);
        return true;
    });
    return lines;
}

QStringList WrapText(const QString& text, int width, const CellMetrics& metrics)
{
    QStringList lines;
    ForEachWrappedTextLine(text, width, metrics, [&](QStringView line, bool) {
        lines << line.toString();
        return true;
    });
    return lines;
}

bool WrapsInto(const QString& text, int width, const CellMetrics& metrics, int maxLines)
{
    int lines = 0;
    return ForEachWrappedTextLine(text, width, metrics, [&](QStringView, bool) { return ++lines <= maxLines; });
}

bool LinesWhole(const QList<LaidLine>& lines, const TextRect& rect, const CellMetrics& metrics,
                const QString& face, int height, int weight)
{
    const FaceGlyphs& glyphs = GlyphsOf(face, weight);
    return std::all_of(lines.cbegin(), lines.cend(), [&](const LaidLine& line) {
        return LineWhole(line.text, line.x, line.y, rect, metrics, glyphs, height);
    });
}

namespace {

// The largest height from `low` to `high` that passes `fits`, found by halving the span, or
// `found` when none does.
template <typename Fits>
int LargestPassingBetween(int low, int high, int found, Fits fits)
{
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

// The largest height from `high` down to 2 that passes `fits`, or 1 when none does, when
// `high` is a close first guess: the steps down from it double, then the last step's gap
// is halved, so that a guess one or two too high costs a layout or two.
template <typename Fits>
int LargestPassingFrom(int high, Fits fits)
{
    int failed = high + 1;   // the lowest height known to fail
    int step = 1;
    int probe = high;
    while (probe >= 2 && !fits(probe)) {
        failed = probe;
        probe -= step;
        step *= 2;
    }
    const int found = probe >= 2 ? probe : 1;
    return LargestPassingBetween(std::max(found + 1, 2), failed - 1, found, fits);
}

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
    return LargestPassingBetween(2, height - 1, 1, fits);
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
    const int width = rect.right - rect.left;
    const FaceGlyphs& glyphs = GlyphsOf(face, weight);
    // Every line laid out is drawn (its top inside the rectangle) and whole.
    const auto fits = [&](int h) {
        const CellMetrics& metrics = MetricsFor(face, h, weight);
        const int cell = qMax(1, metrics.cellHeight());
        int y = rect.top;
        return ForEachWrappedTextLine(text, width, metrics, [&](QStringView line, bool withinWidth) {
            if (y >= rect.bottom)
                return false;
            // A line the wrapping keeps within the width, with room for any glyph, is whole
            // without a look at its characters.
            if (!(withinWidth && RoomForAnyGlyph(y, rect, metrics, glyphs, h)) &&
                !LineWhole(line, rect.left, y, rect, metrics, glyphs, h))
                return false;
            y += cell;
            return true;
        });
    };
    if (height <= 1)
        return 1;
    if (fits(height))
        return height;
    // The characters that are not blanks take a line's width at most on each line the
    // rectangle holds: no height at which their advances add up to more fits, and that
    // needs no layout. The largest height that passes this is the first one laid out.
    std::array<int, 256> counts{};
    for (const QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            ++counts[c.unicode() < 256 ? c.unicode() : '?'];
    const auto mayFit = [&](int h) {
        const CellMetrics& metrics = MetricsFor(face, h, weight);
        const qint64 cell = qMax(1, metrics.cellHeight());
        const qint64 lines = rect.bottom > rect.top ? (rect.bottom - rect.top + cell - 1) / cell : 0;
        qint64 advances = 0;
        for (int c = 0; c < 256; ++c)
            advances += qint64(counts[c]) * metrics.advances[c];
        return advances <= lines * width;
    };
    int high = height - 1;
    while (high >= 2 && !mayFit(high))
        --high;
    return LargestPassingFrom(high, fits);
}

int LargestHeightHolding(int characters, int width, const QString& face, int height, int weight)
{
    return LargestPassing(height, [&](int h) {
        return characters * MetricsFor(face, h, weight).advance(QLatin1Char('0')) <= width;
    });
}

QList<LaidLine> LayoutDrawText(const QString& text, const TextRect& rect, int format, const CellMetrics& metrics)
{
    if (text.isEmpty())
        return {};
    const bool wordBreak = (format & DT_WORDBREAK) != 0;
    return LayOutLines(wordBreak ? WrapText(text, rect.right - rect.left, metrics) : Paragraphs(text), rect, format,
                       metrics);
}

} // namespace kt::altprint
