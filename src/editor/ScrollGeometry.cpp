#include "editor/ScrollGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace kt::editor {

namespace {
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
