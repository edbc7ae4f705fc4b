// The page view: the page frame and its scroll bars for the window's size, the tab order
// of the blocks, and the first activation of a new report.
#include "editor/ScrollGeometry.h"
#include "fitrep/FitRepBlocks.h"
#include "FitRepFixture.h"

#include <QScrollArea>
#include <QScrollBar>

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

TEST_F(FitRepTest, TheWindowSizeDecidesTheBarsAndCentresAFittingPage)
{
    ASSERT_TRUE(openNew());
    auto* area = editor->findChild<QScrollArea*>();
    ASSERT_TRUE(area);
    QWidget* page = editor->findChild<QWidget*>(QStringLiteral("F1_Frame"));
    ASSERT_TRUE(page);

    editor->resize(1400, 1800);
    settle();
    EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const QPoint at = page->mapTo(area->viewport(), QPoint(0, 0));
    EXPECT_NEAR(at.x(), (area->viewport()->width() - page->width()) / 2, 2);
    EXPECT_GT(at.y(), 0);

    editor->resize(500, 400);
    settle();
    EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // A resize brings the page back to its top-left corner.
    area->verticalScrollBar()->setValue(200);
    editor->resize(520, 420);
    settle();
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
}

TEST_F(FitRepTest, TabOrderFollowsTheBlockTable)
{
    ASSERT_TRUE(openReport(addReport({{"Duties", QString(21, ' ')}, {"CommentsPitch", "10 POINT"}})));
    const QList<editor::BlockRow>& rows = fitrep::FitRepBlocks();
    for (editor::Page p : {editor::Page::Front, editor::Page::Back}) {
        // The table's controls of the page, in its order.
        QList<QWidget*> expected;
        for (const editor::BlockRow& row : rows)
            if (row.page == p && editor->Control(row.control))
                expected << editor->Control(row.control);
        ASSERT_GT(expected.size(), 1);
        // The order in which Tab reaches them, walking the focus chain from the first one.
        QList<QWidget*> reached;
        QWidget* w = expected.first();
        for (int steps = 0; steps < 5000 && reached.size() < expected.size(); ++steps, w = w->nextInFocusChain()) {
            for (QWidget* c : expected)
                if ((w == c || c->isAncestorOf(w)) && !reached.contains(c))
                    reached << c;
        }
        EXPECT_EQ(reached, expected);
    }
}

TEST_F(FitRepTest, TheFirstActivationFillsANewReportOnce)
{
    db().execute(QStringLiteral("UPDATE Folders SET PromotionRecom = ?, SummarySP = ?, BilletSubcat = ? WHERE FolderID = ?"),
                 {3, "4", QVariant(), folderId});
    ASSERT_TRUE(openNew());
    EXPECT_TRUE(box("FitRep_Prom_Recom(3)")->isChecked());
    EXPECT_EQ(line("FitRep_Sum_SP")->text(), QStringLiteral("4"));
    EXPECT_EQ(line("FitRep_Sum_EP")->text(), QStringLiteral("0"));
    EXPECT_EQ(pick("FitRep_BilletSubcat")->currentText(), QStringLiteral("NA"));
    // A later activation fills nothing again: what the user typed stays.
    type("FitRep_Sum_SP", QStringLiteral("7"));
    leaveTo("FitRep_Sum_EP");
    QApplication::setActiveWindow(nullptr);
    settle();
    EXPECT_EQ(line("FitRep_Sum_SP")->text(), QStringLiteral("7"));
}

} // namespace
} // namespace kt::test
