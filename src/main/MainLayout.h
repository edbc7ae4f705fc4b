#pragma once
#include <array>

namespace kt {

// The main window's layout, worked out in twips as the window was designed: tree, splitter
// bar, report list and the panel of fifteen command buttons in three columns and five rows.
struct TwipRect {
    int left = 0, top = 0, width = 0, height = 0;
    int bottom() const { return top + height; }
    bool operator==(const TwipRect&) const = default;
};

struct MainLayout {
    // Inputs.
    int innerWidth = 5520;     // the client area
    int innerHeight = 5205;
    int windowHeight = 5910;   // the outer height
    bool buttonsShown = true;
    int folderHeight = 0;      // the FolderHeight setting: top of the splitter bar, 0 = automatic

    // The controls, at their design places until laid out.
    TwipRect folders{120, 360, 5415, 1335};
    TwipRect adjustFolders{120, 1680, 5415, 70};
    TwipRect reportsLabel{120, 1800, 675, 195};
    TwipRect reportPanel{120, 2040, 5415, 1455};
    TwipRect reports{120, 240, 5025, 1215};   // within the panel
    TwipRect buttonFrame{120, 3600, 5415, 2175};
    TwipRect dbPath{840, 120, 555, 195};
    std::array<TwipRect, 15> buttons{};       // row by row: index = row * 3 + column

    bool folderHeightChanged = false;   // folderHeight was written and must be stored
};

// Lays out tree, splitter, label, panel and list from folderHeight and the button panel.
void AdjustFormLayout(MainLayout& layout);

// Lays out the button panel, its grid and the path label, keeps the splitter away from the
// bottom of the window, then AdjustFormLayout.
void InitFormLayout(MainLayout& layout);

// The smallest client area (width, height in twips) the layout needs: the three button
// columns wide enough for the widest caption (widestCaption twips), and high enough that
// the tree at its automatic height leaves the list its room, so the splitter is never
// pulled up and the tree grows back with the window.
struct TwipSize {
    int width = 0, height = 0;
    bool operator==(const TwipSize&) const = default;
};
TwipSize MinimumInnerSize(int widestCaption, bool buttonsShown);

// Whether the splitter bar may be dragged so that its top is at p.
bool SplitterMoveAccepted(const MainLayout& layout, int p);

} // namespace kt
