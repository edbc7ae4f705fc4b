// What only the fitness report's form does: its line limits and its pick boxes.
#include "FitRepFixture.h"

using namespace kt;
using namespace kt::test;

// 91 * 3 = 273 characters keep the Block 28 warning hidden and 274 show it; isVisibleTo checks it
// relative to the editor, whether or not the window is on screen.
TEST_F(FitRepTest, LineLimitWarnings)
{
    ASSERT_TRUE(openNew());
    QWidget* warning = control("Block_28_Error");
    memo("FitRep_Achievements")->setPlainText(QString(91 * 3, 'A'));
    EXPECT_FALSE(warning->isVisible());
    memo("FitRep_Achievements")->setPlainText(QString(91 * 3 + 1, 'A'));
    EXPECT_TRUE(warning->isVisibleTo(editor));
    editor->ShowPage(editor::Page::Back);
    memo("FitRep_Comments")->setPlainText(QString(91 * 18 + 1, 'A'));
    EXPECT_TRUE(control("Block_41_Error")->isVisibleTo(editor));
    // "12" is not one of the two items ("10 POINT", "12 POINT"), so the limit and its warning
    // stay.
    pick("FitRep_CommentsPitch")->setCurrentText(QStringLiteral("12"));   // no pitch: nothing changes
    EXPECT_TRUE(control("Block_41_Error")->isVisibleTo(editor));
}

// Types 16 letters into each box; none may keep more than 10.
TEST_F(FitRepTest, PickBoxesTakeNoMoreThanTheirFields)
{
    ASSERT_TRUE(openNew());
    for (const char* name : {"FitRep_PromotionStatus", "FitRep_PhysicalReadiness", "FitRep_BilletSubcat",
                             "FitRep_DateCounseled"}) {
        QComboBox* c = pick(name);
        type(QString::fromLatin1(name), QStringLiteral("ABCDEFGHIJKLMNOP"));
        EXPECT_LE(c->currentText().size(), 10) << name;
    }
}
