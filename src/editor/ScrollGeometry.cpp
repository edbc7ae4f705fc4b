/*
 * Computes scroll moves and the page frame in twips. AdjustReportFrame decides, per axis, whether
 * a point lies outside the view and where the bar goes, with BarValueFor clamping the value.
 * LayOutPageFrame decides which bars the window needs, their maxima, and where a page that fits is
 * centred.
 */
#include "editor/ScrollGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace kt::editor {

namespace {
// The vertical move leaves this many twips of the page showing above the point.
constexpr int TopMargin = 120;
}

int BarValueFor(int coordinate, int max)
{
    // A point within the top margin of the page scrolls to the page's top, not past it.
    return std::clamp(coordinate, 0, std::max(max, 0));
}

ScrollMove AdjustReportFrame(const ScrollView& view, int x, int y)
{
    ScrollMove move;
    const int l = view.pageLeft;
    const int w = view.pageWidth;
    const int sw = view.viewWidth;
    if (x + l < 0) {
        move.h = BarValueFor(x, view.hMax);
    } else if (w - sw > x) {
        // Away from the page's end, the bar moves only when the point lies past the view's right
        // edge.
        if (std::abs(l) + sw < x)
            move.h = BarValueFor(x, view.hMax);
    } else if (x + l > sw) {
        move.h = std::max(view.hMax, 0);
    }

    const int t = view.pageTop;
    const int h = view.pageHeight;
    const int sh = view.viewHeight;
    if (t + TopMargin + y < 0) {
        move.v = BarValueFor(y - TopMargin, view.vMax);
    } else if (h - sh > y) {
        if (std::abs(t) + sh - TopMargin < y)
            move.v = BarValueFor(y - TopMargin, view.vMax);
    } else if (t + TopMargin + y > sh) {
        move.v = std::max(view.vMax, 0);
    }
    return move;
}

} // namespace kt::editor

namespace kt::editor {

PageFrame LayOutPageFrame(int pageWidth, int pageHeight, const WindowMeasures& m)
{
    // Reserves for the vertical bar across and for the status bar down.
    const int c = m.vBarWidth + 120;
    const int d = m.statusHeight - 90;
    PageFrame f;
    f.vBar = pageHeight + d > m.height;
    f.height = f.vBar ? m.scaleHeight - d : pageHeight;
    f.vMax = f.vBar ? std::max(pageHeight - m.scaleHeight + d, 0) : 0;
    f.hBar = pageWidth + c > m.width;
    f.width = f.hBar ? m.width - c : pageWidth;
    f.hMax = f.hBar ? std::max(pageWidth - m.width + c, 0) : 0;
    // For example, a page 8000 wide in a window 12000 wide with c = 360 gives left = 5820 - 4000 =
    // 1820.
    f.left = pageWidth + c >= m.width ? 0 : (m.width - c) / 2 - f.width / 2;
    f.top = pageHeight + d >= m.height ? -90 : (m.height - d) / 2 - f.height / 2;
    return f;
}

} // namespace kt::editor
