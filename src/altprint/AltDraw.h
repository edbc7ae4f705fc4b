#pragma once
#include "altprint/DeviceContext.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace kt::altprint {

// The state the print job sets for the page printers of one job.
struct AltJob {
    DeviceContext* hDC = nullptr;
    qint16 XOffset = 0;
    qint16 YOffset = 0;
    qint16 PageFrameWidth = 2280;
    qint16 PageFrameHeight = 3015;
    // Called when a font release fails; the job reports it and drawing goes on.
    std::function<void()> deleteObjectFailed;
};

// A report's values by field name (letter case ignored by the source); Null is an invalid QVariant.
using ReportValues = std::function<QVariant(const QString&)>;

// The drawing operations every page printer draws with, on the job's device context.
// Frame-relative operations add XOffset and YOffset themselves; PrintTextLines_Alt and
// PrintTextBox_Alt take device coordinates. One object per page-printer call: it holds the
// page's font record (face set by the header step), its pixels per inch and the handles
// of a text group's font.
class AltDraw {
public:
    explicit AltDraw(AltJob& job);
    ~AltDraw();

    AltJob& job() { return job_; }
    DeviceContext& hDC() { return *job_.hDC; }
    int XOffset() const { return job_.XOffset; }
    int YOffset() const { return job_.YOffset; }
    int PageFrameWidth() const { return job_.PageFrameWidth; }
    int PageFrameHeight() const { return job_.PageFrameHeight; }

    // The header step's set-up: the form face into the page's font record and the
    // device's pixels per inch for every form text of the page.
    void SetUpFormFont();
    // The weight of every later form-text font of the page (0 the regular weight).
    void SetFormWeight(int weight) { fontRecord_.weight = weight; }
    int pixelsPerInch() const { return pixelsPerInch_; }

    void DrawRule(int x1, int y1, int x2, int y2);
    void DrawBox(int left, int top, int width, int height);
    void DrawFrame();
    void DrawRowRules(const QList<int>& heights, int x1, int x2);
    void DrawColumnRules(const QList<int>& widths, int top, int bottom);
    // One form text at frame-relative (x, y); x and y are 16-bit sums with the offsets
    // when sum16 is set (the header and a few captions).
    void DrawFormText(const QString& text, int x, int y, double points, bool sum16 = false);
    void PrintTextLines_Alt(const QStringList& lines, int x, int y, const QList<int>& dx, const QList<int>& dy);
    // Edges in device coordinates (offsets added by the caller); nothing for an empty text.
    // The text is drawn at the size asked for when every line drawn stands whole inside the
    // rectangle, else at the largest smaller size at which they do (LargestWholeHeight):
    // the rectangle's edge never cuts a glyph of a value.
    void PrintTextBox_Alt(const QString& text, int left, int right, int top, int bottom, int format, double points,
                          int pixelsPerInch);
    // A value word-wrapped into a box that must show all of it (the career recommendations,
    // the comments): as PrintTextBox_Alt with DT_WORDBREAK | DT_EDITCONTROL when every line
    // fits wholly. Otherwise it prints with DT_WORDBREAK at the largest size at which every
    // line is drawn whole (LargestFittingHeight): a last line whose cell the box cuts below
    // its glyphs prints too, and a value needing more lines than the box holds at the size
    // asked for prints smaller.
    void PrintFittedTextBox_Alt(const QString& text, int left, int right, int top, int bottom, double points,
                                int pixelsPerInch);
    // x and y with the offsets added by the caller.
    void DrawTextGroup(const QStringList& lines, int x, int y, const QList<int>& dx, const QList<int>& dy,
                       double points, bool makeFont, bool releaseFont);

private:
    int makeFormFont(double points);
    void release(int font, int previous, bool report);
    // The text in the data face at a font height (negative: an em height), as it stands.
    void drawTextAt(const QString& text, const TextRect& rect, int format, int height);

    AltJob& job_;
    LogFont fontRecord_;
    int pixelsPerInch_ = DeviceContext::LogicalUnitsPerInch;
    int groupFont_ = 0;
    int groupPrevious_ = 0;
};

// Running sums of a table: entry k is the sum of entries 0 to k.
QList<int> RunningSums(const QList<int>& entries);
// The sum of entries 0 to last (inclusive); 0 when last < 0.
int SumTo(const QList<int>& entries, int last);

} // namespace kt::altprint
