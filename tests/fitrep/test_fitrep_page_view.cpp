// The page frame and its scroll bars for the window's size.
#include "editor/ScrollGeometry.h"
#include "TestEnv.h"

namespace kt::test {
namespace {

using editor::LayOutPageFrame;
using editor::PageFrame;
using editor::WindowMeasures;

TEST(PageFrame, BarsOnlyWhenThePageDoesNotFitAndAFittingPageIsCentred)
{
    // Bars and status bar 255 twips thick: reserves of 375 across and 165 down.
    auto window = [](int w, int h) { return WindowMeasures{w, h, w - 120, h - 800, 255, 255, 255}; };

    PageFrame f = LayOutPageFrame(11310, 19695, window(9000, 7000));
    EXPECT_TRUE(f.hBar);
    EXPECT_TRUE(f.vBar);
    EXPECT_EQ(f.width, 9000 - 375);
    EXPECT_EQ(f.height, 6200 - 165);
    EXPECT_EQ(f.hMax, 11310 - 9000 + 375);
    EXPECT_EQ(f.vMax, 19695 - 6200 + 165);
    EXPECT_EQ(f.left, 0);
    EXPECT_EQ(f.top, -90);

    // Larger than the page both ways: no bars, the frame takes the page's size, centred.
    f = LayOutPageFrame(11310, 19695, window(14000, 24000));
    EXPECT_FALSE(f.hBar);
    EXPECT_FALSE(f.vBar);
    EXPECT_EQ(f.width, 11310);
    EXPECT_EQ(f.height, 19695);
    EXPECT_EQ(f.left, (14000 - 375) / 2 - 11310 / 2);
    EXPECT_EQ(f.top, (24000 - 165) / 2 - 19695 / 2);

    // The page's width plus the reserve exactly the window's: no bar, the frame at the left.
    f = LayOutPageFrame(11310, 19695, window(11310 + 375, 7000));
    EXPECT_FALSE(f.hBar);
    EXPECT_EQ(f.left, 0);
    EXPECT_TRUE(f.vBar);
}

} // namespace
} // namespace kt::test
