/*
 * These are the drawing primitives the page printers call on the job's device context. Rules,
 * boxes and the frame add the job's offsets. Form text uses a per-page font record, and data text
 * in boxes shrinks to a size at which it shows whole. Each font made for a single text is
 * selected, drawn with, and released by reselecting the previous font and then deleting it. A text
 * group's font instead stays open in groupFont_ and groupPrevious_ across calls until a call or
 * the destructor releases it. SetUpFormFont resets the font record's weight to 0, so SetFormWeight
 * has to follow it.
 */
#include "altprint/AltDraw.h"

#include "altprint/AltPrintError.h"

namespace kt::altprint {

AltDraw::AltDraw(AltJob& job) : job_(job) {}

AltDraw::~AltDraw()
{
    // A page that ended on an error still gives back the font of an open group.
    if (groupFont_ != 0)
        release(groupFont_, groupPrevious_, false);
}

void AltDraw::SetUpFormFont()
{
    fontRecord_ = LogFont{0, 0, QString::fromLatin1(FormTextFace)};
    pixelsPerInch_ = hDC().LogPixelsX();
}

void AltDraw::DrawRule(int x1, int y1, int x2, int y2)
{
    hDC().MoveToEx(XOffset() + x1, YOffset() + y1);
    hDC().LineTo(XOffset() + x2, YOffset() + y2);
}

void AltDraw::DrawBox(int left, int top, int width, int height)
{
    DrawRule(left, top, left + width, top);
    DrawRule(left, top, left, top + height);
    DrawRule(left + width, top, left + width, top + height);
    DrawRule(left, top + height, left + width, top + height);
}

// The two sums are computed only to be checked. For example, XOffset 31000 plus width 2280 is
// 33280, which throws Overflow before any rule is drawn.
void AltDraw::DrawFrame()
{
    // The frame's far edges are 16-bit sums of an offset and a frame dimension.
    Add16(XOffset(), PageFrameWidth());
    Add16(YOffset(), PageFrameHeight());
    DrawBox(0, 0, PageFrameWidth(), PageFrameHeight());
}

void AltDraw::DrawRowRules(const QList<int>& heights, int x1, int x2)
{
    // The overflow check applies only to rules that reach the frame's right edge.
    if (x2 == PageFrameWidth())
        Add16(XOffset(), x2);
    // Heights accumulate, so {100, 50} draws rules at y 100 and 150.
    int y = 0;
    for (int h : heights) {
        y += h;
        DrawRule(x1, y, x2, y);
    }
}

void AltDraw::DrawColumnRules(const QList<int>& widths, int top, int bottom)
{
    // Widths accumulate in the same way, with each rule placed at the running x.
    int x = 0;
    for (int w : widths) {
        x += w;
        DrawRule(x, top, x, bottom);
    }
}

int AltDraw::makeFormFont(double points)
{
    // The height uses the page's pixels per inch, so sizes change with whether SetUpFormFont ran.
    fontRecord_.height = FontHeight(points, pixelsPerInch_);
    if (fontRecord_.face.isEmpty())
        fontRecord_.face = QString::fromLatin1(FormTextFace);
    // This returns 0 when the face cannot be loaded. Callers then draw in whatever font is already
    // selected.
    return hDC().CreateFontIndirect(fontRecord_);
}

void AltDraw::release(int font, int previous, bool report)
{
    if (font == 0)
        return;
    // The previous font is reselected first, because DeleteObject refuses the currently selected
    // font.
    hDC().SelectObject(previous);
    if (!hDC().DeleteObject(font) && report && job_.deleteObjectFailed)
        job_.deleteObjectFailed();
}

void AltDraw::DrawFormText(const QString& text, int x, int y, double points, bool sum16)
{
    const int dx = sum16 ? Add16(XOffset(), x) : XOffset() + x;
    const int dy = sum16 ? Add16(YOffset(), y) : YOffset() + y;
    const int font = makeFormFont(points);
    // With no font there is nothing to select or release, and the text uses the current font.
    const int previous = font ? hDC().SelectObject(font) : 0;
    hDC().TextOut(dx, dy, text);
    if (font)
        release(font, previous, false);
}

void AltDraw::PrintTextLines_Alt(const QStringList& lines, int x, int y, const QList<int>& dx, const QList<int>& dy)
{
    for (int i = 0; i < lines.size(); ++i) {
        // Lines before the short offset list are already drawn when error 9 is thrown.
        if (i >= dx.size() || i >= dy.size())
            throw AltPrintError{9, QStringLiteral("Subscript out of range")};
        hDC().TextOut(x + dx.at(i), y + dy.at(i), lines.at(i));
    }
}

void AltDraw::PrintTextBox_Alt(const QString& text, int left, int right, int top, int bottom, int format,
                               double points, int pixelsPerInch)
{
    if (text.isEmpty())
        return;
    const TextRect rect{left, top, right, bottom};
    // A negative result is an em height. LargestWholeHeight returns a positive size, which is
    // negated back.
    int height = FontHeight(points, pixelsPerInch);
    // Several boxes of the forms are lower than a line at the size they ask for: a value
    // that would be cut by its box's edge is drawn at the largest size it shows whole at.
    if (height < 0)
        height = -LargestWholeHeight(text, rect, format, QString::fromLatin1(DataTextFace), -height, 400);
    drawTextAt(text, rect, format, height);
}

void AltDraw::drawTextAt(const QString& text, const TextRect& rect, int format, int height)
{
    const int font = hDC().CreateFontIndirect(LogFont{height, 400, QString::fromLatin1(DataTextFace)});
    const int previous = font ? hDC().SelectObject(font) : 0;
    hDC().DrawText(text, rect, format);
    if (font)
        release(font, previous, false);
}

void AltDraw::PrintFittedTextBox_Alt(const QString& text, int left, int right, int top, int bottom, double points,
                                     int pixelsPerInch)
{
    if (text.isEmpty())
        return;
    const QString face = QString::fromLatin1(DataTextFace);
    const int height = -FontHeight(points, pixelsPerInch);
    // A non-negative FontHeight skips the measuring and uses the plain box path.
    if (height <= 0)
        return PrintTextBox_Alt(text, left, right, top, bottom, DT_WORDBREAK | DT_EDITCONTROL, points, pixelsPerInch);
    const CellMetrics& metrics = MetricsFor(face, height, 400);
    // One line, or as many as the box holds whole.
    const int boxLines = metrics.cellHeight() > 0 ? (bottom - top) / metrics.cellHeight() : 0;
    if (WrapsInto(text, right - left, metrics, qMax(1, boxLines))) {
        PrintTextBox_Alt(text, left, right, top, bottom, DT_WORDBREAK | DT_EDITCONTROL, points, pixelsPerInch);
        return;
    }
    // Every line at that size is whole already: drawn at it without measuring it again.
    const TextRect rect{left, top, right, bottom};
    // DT_EDITCONTROL is left out of this path.
    drawTextAt(text, rect, DT_WORDBREAK, -LargestFittingHeight(text, rect, face, height, 400));
}

void AltDraw::DrawTextGroup(const QStringList& lines, int x, int y, const QList<int>& dx, const QList<int>& dy,
                            double points, bool makeFont, bool releaseFont)
{
    if (makeFont) {
        // Opening a group while one is still open releases the old font and reports a failed
        // delete.
        if (groupFont_ != 0)
            release(groupFont_, groupPrevious_, true);
        groupFont_ = makeFormFont(points);
        groupPrevious_ = groupFont_ ? hDC().SelectObject(groupFont_) : 0;
    }
    PrintTextLines_Alt(lines, x, y, dx, dy);
    if (releaseFont && groupFont_ != 0) {
        // The handle is cleared before the release so the destructor does not release it again.
        const int font = groupFont_;
        groupFont_ = 0;
        release(font, groupPrevious_, true);
    }
}

// For example, {3, 4, 5} gives {3, 7, 12}.
QList<int> RunningSums(const QList<int>& entries)
{
    QList<int> out;
    out.reserve(entries.size());
    int sum = 0;
    for (int e : entries)
        out << (sum += e);
    return out;
}

int SumTo(const QList<int>& entries, int last)
{
    int sum = 0;
    // With {3, 4, 5}, a last of 1 gives 7, a last past the end stops at the table's end and gives
    // 12, and a last of -1 gives 0.
    for (int k = 0; k <= last && k < entries.size(); ++k)
        sum += entries.at(k);
    return sum;
}

} // namespace kt::altprint
