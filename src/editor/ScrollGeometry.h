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

namespace kt::editor {

// The window's measures in twips that decide the page frame and its scroll bars: the outer
// size (frame, title and menu bar included), the inner size, and the thickness of the
// vertical bar, the horizontal bar and the status bar.
struct WindowMeasures {
    int width = 0;
    int height = 0;
    int scaleWidth = 0;
    int scaleHeight = 0;
    int vBarWidth = 0;
    int hBarHeight = 0;
    int statusHeight = 0;
};

// Where the page's frame sits and which bars it needs: a bar only when the page with the
// window's reserves does not fit; a page that fits is centred across (or down) the window.
struct PageFrame {
    bool vBar = false;
    bool hBar = false;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int hMax = 0;
    int vMax = 0;
};
PageFrame LayOutPageFrame(int pageWidth, int pageHeight, const WindowMeasures& window);

} // namespace kt::editor
