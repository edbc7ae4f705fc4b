#pragma once
// Scrolling an editor's page so that a point of it comes into view, as the focus moves
// from block to block. Pure geometry in twips; the window applies the results to its
// scroll bars.
#include <optional>

namespace kt::editor {

// The page and the view it is seen through.
struct ScrollView {
    int pageLeft = 0;     // 0 or negative: the page's offset in the view
    int pageTop = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    int viewWidth = 0;    // the visible part of the window
    int viewHeight = 0;
    int hMax = 0;         // the scroll bars' maxima
    int vMax = 0;
};

// The scroll bar values that bring the point (x, y) of the page into view, each one only
// when that bar must move: a point left of or right of the view goes to its left edge
// (or the bar goes fully right near the page's end); vertically the point goes 120 twips
// below the top edge (or the bar fully down near the page's end).
struct ScrollMove {
    std::optional<int> h;
    std::optional<int> v;
};
ScrollMove AdjustReportFrame(const ScrollView& view, int x, int y);

// The bar's value for a move to a coordinate, within 0 and max.
int BarValueFor(int coordinate, int max);

} // namespace kt::editor
