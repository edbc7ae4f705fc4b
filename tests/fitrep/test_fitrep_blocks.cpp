/*
 * Checks the fitness report's fixed tables without opening an editor: the rows that place each
 * control in a block on a page, the pick lists, the boxes one box unticks, the pairing of FitRep_1
 * and FitRep_2 controls, and the captions that name a control in messages. Most tests walk
 * FitRepBlocks() in its stored order, so the order of that list is itself under test. One test
 * builds a real database so the bound fields can be compared with the Reports table's definition.
 */
#include "fitrep/FitRepBlocks.h"

#include "core/Schema.h"
#include "core/db/Database.h"
#include "TestEnv.h"

#include <QSet>

using namespace kt;
using namespace kt::editor;
using namespace kt::fitrep;

// Splits the block numbers by page in list order; each page must start at block 1, end at its last
// block (37 in front, 47 at the back) and never go down.
TEST(FitRepBlocks, TabOrderRunsThroughTheBlocksPageByPage)
{
    QList<int> front;
    QList<int> back;
    for (const BlockRow& r : FitRepBlocks())
        (r.page == Page::Front ? front : back) << r.block;
    EXPECT_EQ(front.first(), 1);
    EXPECT_EQ(front.last(), 37);
    // is_sorted allows equal neighbours, so several controls may share one block.
    EXPECT_TRUE(std::is_sorted(front.begin(), front.end()));
    EXPECT_EQ(back.first(), 1);
    EXPECT_EQ(back.last(), 47);
    EXPECT_TRUE(std::is_sorted(back.begin(), back.end()));
    // The front page lists its controls before the back page's.
    bool seenBack = false;
    // Second pass: once a back-page row has been seen, any later front-page row fails and names
    // its control.
    for (const BlockRow& r : FitRepBlocks()) {
        if (r.page == Page::Back)
            seenBack = true;
        else
            EXPECT_FALSE(seenBack) << r.control.toStdString();
    }
}

// Checks every row on its own terms; SCOPED_TRACE names the control in any failure.
TEST(FitRepBlocks, ControlsAreUniqueAndLieInTheirBlocks)
{
    QSet<QString> names;
    for (const BlockRow& r : FitRepBlocks()) {
        SCOPED_TRACE(r.control.toStdString());
        // Checking before inserting lets the first occurrence pass and fails only a repeat.
        EXPECT_FALSE(names.contains(r.control));
        names.insert(r.control);
        EXPECT_FALSE(r.shape.isEmpty());
        EXPECT_FALSE(r.view.isEmpty());
        // A block's shape must lie wholly inside the page rectangle of PageWidth by PageHeight.
        EXPECT_TRUE(QRect(0, 0, PageWidth, PageHeight).contains(r.shapeRect));
        EXPECT_TRUE(r.rect.isValid());
        // A control may overhang its block's shape by at most 300 across and 200 down on each
        // side; a shape starting at x 1000 lets the control start at 700.
        EXPECT_TRUE(r.shapeRect.adjusted(-300, -200, 300, 200).contains(r.rect));
        // A row naming a partner in together must be named back by that partner, and both must
        // share one shape.
        if (!r.together.isEmpty()) {
            const BlockRow* other = FindRow(FitRepBlocks(), r.together);
            // ASSERT stops here so a dangling name is never dereferenced below.
            ASSERT_NE(other, nullptr);
            EXPECT_EQ(other->together, r.control);
            EXPECT_EQ(other->shape, r.shape);
        }
    }
}

class FitRepFields : public kt::test::TempEnvTest {};

// CreateDatabase makes a fresh file, so the Reports definition compared is the schema's current
// one.
TEST_F(FitRepFields, EveryBoundFieldIsAReportsFieldAndSizedBoxesMatchTheirFields)
{
    const QString path = env.path(QStringLiteral("f.kdb"));
    CreateDatabase(path);
    db::Database db = db::Database::open(path);
    const db::TableDef reports = db.tableDef(QStringLiteral("Reports"));
    QStringList sized;
    for (const BlockRow& r : FitRepBlocks()) {
        SCOPED_TRACE(r.control.toStdString());
        EXPECT_TRUE(FieldExists(reports, r.field));
        // Only rows flagged fieldSized must have a maxLength equal to their field's size; other
        // rows may differ.
        if (r.fieldSized) {
            sized << r.control;
            ASSERT_NE(reports.field(r.field), nullptr);
            EXPECT_EQ(reports.field(r.field)->size, r.maxLength);
        }
    }
    // The 17 boxes that take their field's size.
    EXPECT_EQ(sized.size(), 17);
}

// The promotion status list starts with an empty item; the longer lists are spot-checked at their
// ends and one point inside.
TEST(FitRepBlocks, PickLists)
{
    EXPECT_EQ(PickItems(QStringLiteral("FitRep_PromotionStatus")),
              (QStringList{QString(), "REGULAR", "FROCKED", "SELECTED", "SPOT"}));
    const QStringList readiness = PickItems(QStringLiteral("FitRep_PhysicalReadiness"));
    ASSERT_EQ(readiness.size(), 21);
    EXPECT_EQ(readiness[1], QStringLiteral("P/WS"));
    EXPECT_EQ(readiness[4], QStringLiteral("P/XX"));
    EXPECT_EQ(readiness[20], QStringLiteral("N/XX"));
    const QStringList billets = PickItems(QStringLiteral("FitRep_BilletSubcat"));
    // With 35 items and SPECIAL01 at index 15, indices 15 to 34 leave room for exactly twenty
    // entries, ending in SPECIAL20.
    ASSERT_EQ(billets.size(), 35);
    EXPECT_EQ(billets.first(), QStringLiteral("NA"));
    EXPECT_EQ(billets[15], QStringLiteral("SPECIAL01"));
    EXPECT_EQ(billets.last(), QStringLiteral("SPECIAL20"));
    EXPECT_EQ(PickItems(QStringLiteral("FitRep_CommentsPitch")), (QStringList{"10 POINT", "12 POINT"}));
    // A control with no list gives an empty list rather than an error.
    EXPECT_TRUE(PickItems(QStringLiteral("FitRep_UIC")).isEmpty());
}

// Unticking goes one way only: Special unticks three boxes, but Periodic and Regular untick
// nothing.
TEST(FitRepBlocks, ExclusionsAndTwins)
{
    EXPECT_EQ(BoxesToUntick(FitRepExclusions(), QStringLiteral("FitRep_Special")),
              (QStringList{"FitRep_Periodic", "FitRep_DetInd", "FitRep_Frock"}));
    EXPECT_TRUE(BoxesToUntick(FitRepExclusions(), QStringLiteral("FitRep_Periodic")).isEmpty());
    EXPECT_TRUE(BoxesToUntick(FitRepExclusions(), QStringLiteral("FitRep_Regular")).isEmpty());
    // TwinOf swaps the 1 and the 2 in the name in either direction; a control without a number has
    // no twin and gets an empty name.
    EXPECT_EQ(editor::TwinOf(QStringLiteral("FitRep"), QStringLiteral("FitRep_1_Rate")), QStringLiteral("FitRep_2_Rate"));
    EXPECT_EQ(editor::TwinOf(QStringLiteral("FitRep"), QStringLiteral("FitRep_2_SSN")), QStringLiteral("FitRep_1_SSN"));
    EXPECT_TRUE(editor::TwinOf(QStringLiteral("FitRep"), QStringLiteral("FitRep_UIC")).isEmpty());
}

// Hidden marks map to their trait's block, controls sharing block 41 add a name in parentheses,
// and an unknown control gets an empty caption.
TEST(FitRepBlocks, AMessageNamesABoxByItsBlockAndWhichOneWhereTheBlockHasSeveral)
{
    const QList<QPair<const char*, const char*>> cases{
        {"FitRep_UIC", "Block 6"},
        {"FitRep_1_Name", "Block 1"},
        {"FitRep_2_Name", "Block 1"},
        {"PROF_Bound", "Block 33"},   // a trait's hidden mark
        {"Prom_Recom_Bound", "Block 42"},
        {"FitRep_Comments", "Block 41 (Comments)"},
        {"FitRep_CommentsPitch", "Block 41 (Comments Pitch)"},
        {"FitRep_Statement_YES", "Block 46 (I intend to submit a statement)"},
        {"FitRep_Sum_SP", "Block 43 (Summary SP)"},
        {"Nothing", ""},
    };
    for (const auto& [control, caption] : cases) {
        SCOPED_TRACE(control);
        // The table holds char literals, so both sides are widened with fromLatin1 before
        // comparing.
        EXPECT_EQ(ControlCaption(FitRepForm(), QString::fromLatin1(control)), QString::fromLatin1(caption));
    }
}
