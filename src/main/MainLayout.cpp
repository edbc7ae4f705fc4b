#include "main/MainLayout.h"

#include <algorithm>
#include <cmath>

namespace kt {

namespace {

// Layout steps that would give a negative size are skipped, leaving the control as it was.
void setWidth(TwipRect& r, int w) { if (w >= 0) r.width = w; }
void setHeight(TwipRect& r, int h) { if (h >= 0) r.height = h; }

int automaticTreeHeight(const MainLayout& l)
{
    return l.buttonsShown ? (l.innerHeight - l.buttonFrame.height) / 2 - 450 : l.innerHeight / 2 - 450;
}

} // namespace

void AdjustFormLayout(MainLayout& l)
{
    const int f = l.folderHeight;
    l.folders.left = 120;
    l.folders.top = 360;
    setWidth(l.folders, l.innerWidth - 240);

    const auto automatic = [&] {
        setHeight(l.folders, automaticTreeHeight(l));
        if (l.folderHeight != 0) {
            l.folderHeight = 0;
            l.folderHeightChanged = true;
        }
    };
    if (f != 0 && l.buttonsShown && f > l.reportPanel.bottom())
        automatic();
    else if (f != 0)
        setHeight(l.folders, std::max(f - l.folders.top, 290));
    else
        automatic();

    l.adjustFolders.top = l.folders.bottom();
    l.adjustFolders.width = l.folders.width;
    l.reportsLabel.top = l.folders.bottom() + l.adjustFolders.height;
    l.reportPanel.left = 120;
    l.reportPanel.top = l.folders.bottom() + 300;
    setWidth(l.reportPanel, l.innerWidth - 240);
    setHeight(l.reportPanel, l.buttonsShown ? l.buttonFrame.top - l.reportPanel.top - 105
                                            : l.buttonFrame.bottom() - l.reportPanel.top);
    l.reports = TwipRect{0, 0, l.reportPanel.width, l.reportPanel.height};
}

void InitFormLayout(MainLayout& l)
{
    l.buttonFrame.left = 120;
    l.buttonFrame.top = l.innerHeight - l.buttonFrame.height - 130;
    setWidth(l.buttonFrame, l.innerWidth - 240);

    const int w = int(std::lround((l.buttonFrame.width - 690) / 3.0));
    const int h = int(std::lround((l.buttonFrame.height - 360) / 5.0));
    if (w >= 0 && h >= 0) {
        const int lefts[3] = {120, 120 + w + 225, 120 + 2 * (w + 225)};
        // Rows 4 and 5 sit 10 twips higher than the pattern of the first three.
        const int tops[5] = {240, h + 240, 2 * h + 240, 3 * h + 230, 4 * h + 230};
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                l.buttons[row * 3 + col] = TwipRect{lefts[col], tops[row], w, h};
    }
    setWidth(l.dbPath, l.innerWidth - (l.dbPath.left + 240));

    // Keep the splitter away from the bottom of the window.
    if (l.buttonsShown) {
        if (l.buttonFrame.top - l.reportPanel.top < 900) {
            l.folderHeight = l.buttonFrame.top - 1185;
            l.folderHeightChanged = true;
        }
    } else if (l.windowHeight - l.adjustFolders.top < 1885) {
        l.folderHeight = l.windowHeight - 1885;
        l.folderHeightChanged = true;
    }
    AdjustFormLayout(l);
}

bool SplitterMoveAccepted(const MainLayout& l, int p)
{
    if (p < l.folders.top + 290)
        return false;
    return l.buttonsShown ? p < l.buttonFrame.top - 1185 : p < l.buttonFrame.bottom() - 1060;
}

TwipSize MinimumInnerSize(int widestCaption, bool buttonsShown)
{
    constexpr int kButtonPadding = 240;   // room around a caption inside its button
    constexpr int kFrame = 2175;          // the button panel's height
    const int width = 3 * (widestCaption + kButtonPadding) + 690 + 240;
    // Automatic tree height (inner - frame) / 2 - 450 (buttons shown) or inner / 2 - 450;
    // the list below it needs 900 twips above the panel (shown) or the bar 1885 twips
    // above the window's bottom (hidden).
    const int height = buttonsShown ? 2 * (900 + (kFrame + 130) + 300 + 360 - 450) - kFrame
                                    : 2 * (1885 + 360 - 450);
    return {width, height};
}

} // namespace kt
