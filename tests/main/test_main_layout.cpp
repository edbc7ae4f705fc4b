// The main window's layout in twips: tree height, splitter limits and the button grid.
#include "main/CommandStates.h"
#include "main/MainLayout.h"

#include <gtest/gtest.h>

using namespace kt;

TEST(MainLayout, TreeHeightFollowsTheSplitterSetting)
{
    MainLayout l;   // buttons shown
    l.innerHeight = 7000;
    InitFormLayout(l);
    // With the buttons shown, the automatic tree gets half of the height left above the button
    // frame, minus 450 twips, and a folderHeight of 0 marks the splitter as automatic.
    EXPECT_EQ(l.folders.height, (l.innerHeight - l.buttonFrame.height) / 2 - 450);
    EXPECT_EQ(l.folderHeight, 0);

    l.buttonsShown = false;
    // AdjustFormLayout recomputes from the current flags without a new InitFormLayout; with the
    // buttons hidden the tree gets half the full inner height minus 450, so 7000 / 2 - 450 = 3050.
    AdjustFormLayout(l);
    EXPECT_EQ(l.folders.height, l.innerHeight / 2 - 450);

    // A stored top too close to the tree's own top gives the smallest tree, 290 twips.
    MainLayout small;
    small.folderHeight = 500;
    AdjustFormLayout(small);
    EXPECT_EQ(small.folders.height, 290);
    // The splitter sits right at the bottom of the shortest tree at 650, and the report panel
    // starts 300 twips below it at 950.
    EXPECT_EQ(small.adjustFolders.top, 650);
    EXPECT_EQ(small.reportPanel.top, 950);

    // A stored top below the list's bottom edge goes back to automatic, and is stored as 0.
    MainLayout below;
    // 9000 lies past the list's bottom in a default layout, so the stored top is dropped and
    // folderHeightChanged reports that the stored value moved.
    below.folderHeight = 9000;
    AdjustFormLayout(below);
    EXPECT_EQ(below.folderHeight, 0);
    EXPECT_TRUE(below.folderHeightChanged);
}

TEST(MainLayout, SplitterStaysClearOfTheTreeTopAndTheButtons)
{
    MainLayout l;
    InitFormLayout(l);
    // The lower bound is inclusive at 290 twips below the tree top; the upper bound needs at least
    // 1186 twips above the button frame, so 1185 is still refused.
    EXPECT_FALSE(SplitterMoveAccepted(l, l.folders.top + 289));
    EXPECT_TRUE(SplitterMoveAccepted(l, l.folders.top + 290));
    EXPECT_FALSE(SplitterMoveAccepted(l, l.buttonFrame.top - 1185));
    EXPECT_TRUE(SplitterMoveAccepted(l, l.buttonFrame.top - 1186));
}

TEST(MainLayout, ASmallWindowPullsTheSplitterUp)
{
    MainLayout l;
    // A 3000 twip window cannot keep a stored top of 1500, so InitFormLayout moves it to 1185
    // above the button frame and flags the change.
    l.innerHeight = 3000;
    l.folderHeight = 1500;
    InitFormLayout(l);
    EXPECT_TRUE(l.folderHeightChanged);
    EXPECT_EQ(l.folderHeight, l.buttonFrame.top - 1185);
}

TEST(MainLayout, ButtonGridOfTheDesignPanel)
{
    MainLayout l;
    // The extra 240 twips of inner width are outside the button frame, which is asserted to be
    // exactly 5415.
    l.innerWidth = 5415 + 240;   // a panel 5415 twips wide
    InitFormLayout(l);
    ASSERT_EQ(l.buttonFrame.width, 5415);
    const int lefts[3] = {120, 1920, 3720};
    // The columns step by 1800, a 1575 button plus a 225 gap. The rows mostly step by 363, but the
    // fourth row is only 353 below the third (966 to 1319).
    const int tops[5] = {240, 603, 966, 1319, 1682};
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) {
            // Buttons are stored row by row, so row 1, column 2 is index 1 * 3 + 2 = 5.
            const TwipRect& b = l.buttons[row * 3 + col];
            EXPECT_EQ(b.left, lefts[col]);
            EXPECT_EQ(b.top, tops[row]);
            EXPECT_EQ(b.width, 1575);
            EXPECT_EQ(b.height, 363);
        }
}

TEST(CommandStates, FollowTheSelection)
{
    // Each case gives the folder, report and rows flags and the expected state of one command. For
    // example, PrintFolder needs a folder with rows, and ValidateReportMenu needs both a folder
    // and a report.
    struct Case { bool folder, report, rows; const char* command; bool on; };
    const Case cases[] = {
        {false, false, false, "AddFolder", false}, {true, false, false, "AddFolder", true},
        {true, false, false, "PrintFolder", false}, {true, false, true, "PrintFolder", true},
        {true, false, false, "AddEval", true},      {false, true, true, "EditReport", true},
        {true, false, true, "EditReport", false},   {false, true, true, "ValidateReportMenu", false},
        {true, true, true, "ValidateReportMenu", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandStates(c.folder, c.report, c.rows, true).value(QString::fromLatin1(c.command)), c.on)
            << c.command << " folder=" << c.folder << " report=" << c.report << " rows=" << c.rows;
    // FindReport depends only on the fourth argument, even with nothing selected.
    EXPECT_FALSE(CommandStates(false, false, false, false).value(QStringLiteral("FindReport")));
    EXPECT_TRUE(CommandStates(false, false, false, true).value(QStringLiteral("FindReport")));
}

TEST(MainLayout, AtTheMinimumSizeTheAutomaticTreeNeedsNoClamp)
{
    // The minimum width is three 1240 twip buttons plus 930, giving 4650. Showing the buttons adds
    // 4655 - 3590 = 1065 twips of height.
    const TwipSize shown = MinimumInnerSize(1000, true);
    EXPECT_EQ(shown, (TwipSize{3 * 1240 + 930, 4655}));
    EXPECT_EQ(MinimumInnerSize(1000, false).height, 3590);
    MainLayout l;
    l.innerWidth = shown.width;
    l.innerHeight = shown.height;
    // The outer window is set 700 twips taller than its inner area.
    l.windowHeight = shown.height + 700;
    AdjustFormLayout(l);   // as the last resize left it
    InitFormLayout(l);
    EXPECT_EQ(l.folderHeight, 0) << "the splitter stays automatic";
    // At the minimum size the report panel still keeps at least 900 twips above the buttons, and
    // each button keeps the 1240 width used in the minimum.
    EXPECT_GE(l.buttonFrame.top - l.reportPanel.top, 900);
    EXPECT_GE(l.buttons[0].width, 1240);
    // One twip lower and the clamp would fix the splitter.
    MainLayout lower = l;
    lower.innerHeight = shown.height - 20;
    // Resetting to automatic makes the clamp decide from scratch at the lower height, and a
    // nonzero result shows it fixed the splitter.
    lower.folderHeight = 0;
    AdjustFormLayout(lower);
    InitFormLayout(lower);
    EXPECT_NE(lower.folderHeight, 0);
}
