/*
 * Tests EvalBlocks(), the table of BlockRow entries that lays out the controls on the two-page
 * evaluation form. Each row gives a control's page, kind, bound Reports field, block number, shape
 * and rectangles, its optional partner control and its length limit. Table order is focus order,
 * so Controls() filters by page and keeps that order. Other tests here match the rows against the
 * Reports table of a newly created database and against the printed form pages from print::forms.
 * They also cover the pick lists, the exclusion groups, the front/back twin controls and the trait
 * and summary counts.
 */
#include "eval/EvalBlocks.h"

#include "core/Schema.h"
#include "print/forms/FormPage.h"
#include "core/db/Database.h"
#include "TestEnv.h"

#include <QSet>

using namespace kt;
using namespace kt::editor;
using namespace kt::eval;

namespace {

// Keeps table order, so the lists compared below are the tab order of each page.
QStringList Controls(Page page)
{
    QStringList names;
    for (const BlockRow& r : EvalBlocks()) {
        if (r.page == page)
            names << r.control;
    }
    return names;
}

} // namespace

// The front page has 39 entries, from the block 1 copies (Eval_1_*) through the five trait rows.
TEST(EvalBlocks, FocusOrderOfBothPages)
{
    // The mark rows stand for their six boxes.
    EXPECT_EQ(Controls(Page::Front),
              (QStringList{"Eval_1_Name",        "Eval_1_Rate",        "Eval_1_Desig",
                           "Eval_1_SSN",         "Eval_Active",        "Eval_TAR",
                           "Eval_Inactive",      "Eval_ATADSW",        "Eval_UIC",
                           "Eval_ShipStation",   "Eval_PromotionStatus", "Eval_DateReported",
                           "Eval_Periodic",      "Eval_DetInd",        "Eval_Frock",
                           "Eval_Special",       "Eval_FromDate",      "Eval_ToDate",
                           "Eval_NOB",           "Eval_Regular",       "Eval_Concurrent",
                           "Eval_PhysicalReadiness", "Eval_BilletSubcat", "Eval_ReportingSenior",
                           "Eval_RSGrade",       "Eval_RSDesig",       "Eval_RSTitle",
                           "Eval_RSUIC",         "Eval_RSSSN",         "Eval_Achievements",
                           "Eval_PrimaryDuty",   "Eval_Duties",        "Eval_DateCounseled",
                           "Eval_Counselor",     "Eval_PRO",           "Eval_QUAL",
                           "Eval_EQ",            "Eval_MIL",           "Eval_PA"}));
    // The back page has 25 entries, beginning with its own copies of block 1 (Eval_2_*).
    EXPECT_EQ(Controls(Page::Back),
              (QStringList{"Eval_2_Name",       "Eval_2_Rate",        "Eval_2_Desig",       "Eval_2_SSN",
                           "Eval_TEAM",         "Eval_LEAD",          "Eval_RecommendA",    "Eval_RecommendB",
                           "Eval_Rater",        "Eval_CommentsPitch", "Eval_Comments",      "Eval_Qualifications",
                           "Eval_Prom_Recom",   "Eval_Sum_SP",        "Eval_Sum_PROG",      "Eval_Sum_PROM",
                           "Eval_Sum_MP",       "Eval_Sum_EP",        "Eval_Retention_No",  "Eval_Retention_YES",
                           "Eval_RSAddress",    "Eval_SeniorRater",   "Eval_Statement_YES", "Eval_Statement_NO",
                           "Eval_RSInfo"}));
}

TEST(EvalBlocks, ControlsAreUniqueAndLieInTheirBlocks)
{
    // Names already seen, so a repeated control name fails on its second occurrence.
    QSet<QString> names;
    for (const BlockRow& r : EvalBlocks()) {
        SCOPED_TRACE(r.control.toStdString());
        EXPECT_FALSE(names.contains(r.control));
        names.insert(r.control);
        EXPECT_TRUE(r.control.startsWith(QLatin1String("Eval_")));
        EXPECT_FALSE(r.shape.isEmpty());
        EXPECT_FALSE(r.view.isEmpty());
        // Shape rectangles use page coordinates and must lie entirely inside 0..PageWidth by
        // 0..PageHeight.
        EXPECT_TRUE(QRect(0, 0, PageWidth, PageHeight).contains(r.shapeRect));
        EXPECT_TRUE(r.rect.isValid());
        // A control may stray outside its shape by up to 300 units to the left or right and 200
        // above or below, no more.
        EXPECT_TRUE(r.shapeRect.adjusted(-300, -200, 300, 200).contains(r.rect));
        // Partners must name each other and share one shape, so a one-sided or mismatched pair
        // fails.
        if (!r.together.isEmpty()) {
            const BlockRow* other = FindRow(EvalBlocks(), r.together);
            ASSERT_NE(other, nullptr);
            EXPECT_EQ(other->together, r.control);
            EXPECT_EQ(other->shape, r.shape);
        }
    }
}

TEST(EvalBlocks, TraitBlocksHoldTheEvaluationsTraits)
{
    // Each trait or recommendation mark row and the Reports field it binds; the field names differ
    // from the control names (Eval_PRO binds PROF, Eval_EQ binds EO).
    const QList<std::pair<const char*, const char*>> marks{
        {"Eval_PRO", "PROF"}, {"Eval_QUAL", "QUAL"}, {"Eval_EQ", "EO"},     {"Eval_MIL", "MIL"},
        {"Eval_PA", "PA"},    {"Eval_TEAM", "TEAM"}, {"Eval_LEAD", "LEAD"}, {"Eval_Prom_Recom", "PromotionRecom"}};
    for (const auto& [control, field] : marks) {
        const BlockRow* row = FindRow(EvalBlocks(), QString::fromLatin1(control));
        ASSERT_NE(row, nullptr) << control;
        EXPECT_EQ(row->kind, ControlKind::MarkRow);
        EXPECT_EQ(row->field, QString::fromLatin1(field));
    }
    // Block numbers are spot-checked on two rows.
    EXPECT_EQ(FindRow(EvalBlocks(), QStringLiteral("Eval_QUAL"))->block, 34);
    EXPECT_EQ(FindRow(EvalBlocks(), QStringLiteral("Eval_Prom_Recom"))->block, 45);
    // Block 19 is hidden on the evaluation and takes no focus.
    for (const BlockRow& r : EvalBlocks())
        EXPECT_NE(r.block, 19);
}

class EvalFields : public kt::test::TempEnvTest {};

TEST_F(EvalFields, EveryBoundFieldIsAReportsFieldAndSizedBoxesMatchTheirFields)
{
    // A new database file built by CreateDatabase supplies the Reports table the rows are checked
    // against.
    const QString path = env.path(QStringLiteral("e.kdb"));
    CreateDatabase(path);
    db::Database db = db::Database::open(path);
    const db::TableDef reports = db.tableDef(QStringLiteral("Reports"));
    QStringList sized;
    for (const BlockRow& r : EvalBlocks()) {
        SCOPED_TRACE(r.control.toStdString());
        // Every row's field must exist in Reports, including rows without a length limit.
        EXPECT_TRUE(FieldExists(reports, r.field));
        // For a size-limited row, maxLength must equal the column's declared size, so a schema
        // change to such a column must be matched in the table.
        if (r.fieldSized) {
            sized << r.control;
            ASSERT_NE(reports.field(r.field), nullptr);
            EXPECT_EQ(reports.field(r.field)->size, r.maxLength);
        }
    }
    // The nineteen boxes limited to their fields' sizes.
    EXPECT_EQ(sized.size(), 19);
    // For example, the rater's box stops at 28 characters.
    EXPECT_EQ(FindRow(EvalBlocks(), QStringLiteral("Eval_Rater"))->maxLength, 28);
}

// PickItems returns a control's drop-down list by control name; controls without a list, and names
// from another form, give an empty list.
TEST(EvalBlocks, PickLists)
{
    const QStringList billets = PickItems(QStringLiteral("Eval_BilletSubcat"));
    // Of 37 billet entries, the first is blank, and "APPROVED" appears at both index 3 and index
    // 16, so repeated items are kept.
    ASSERT_EQ(billets.size(), 37);
    EXPECT_TRUE(billets.first().isEmpty());
    EXPECT_EQ(billets[3], QStringLiteral("APPROVED"));
    EXPECT_EQ(billets[16], QStringLiteral("APPROVED"));
    EXPECT_EQ(billets.last(), QStringLiteral("SPECIAL20"));
    const QStringList readiness = PickItems(QStringLiteral("Eval_PhysicalReadiness"));
    ASSERT_EQ(readiness.size(), 21);
    EXPECT_EQ(readiness[9], QStringLiteral("E/WS"));
    EXPECT_EQ(PickItems(QStringLiteral("Eval_PromotionStatus")).first(), QString());
    // Date Counseled offers only its two fixed phrases; dates are typed.
    EXPECT_EQ(PickItems(QStringLiteral("Eval_DateCounseled")), (QStringList{"NOT REQ", "NOT PERF"}));
    EXPECT_EQ(PickItems(QStringLiteral("Eval_CommentsPitch")), (QStringList{"10 POINT", "12 POINT"}));
    EXPECT_TRUE(PickItems(QStringLiteral("Eval_UIC")).isEmpty());
    EXPECT_TRUE(PickItems(QStringLiteral("FitRep_CommentsPitch")).isEmpty());
}

TEST(EvalBlocks, ExclusionsAndTwins)
{
    // BoxesToUntick gives the boxes to clear when a box is ticked, in the table's order.
    EXPECT_EQ(BoxesToUntick(EvalExclusions(), QStringLiteral("Eval_Special")),
              (QStringList{"Eval_Periodic", "Eval_DetInd", "Eval_Frock"}));
    EXPECT_EQ(BoxesToUntick(EvalExclusions(), QStringLiteral("Eval_TAR")),
              (QStringList{"Eval_Active", "Eval_ATADSW", "Eval_Inactive"}));
    // Frock's list contains Special, as Special's contains Frock, so this exclusion works both
    // ways.
    EXPECT_TRUE(BoxesToUntick(EvalExclusions(), QStringLiteral("Eval_Frock")).contains("Eval_Special"));
    // TwinOf maps a block 1 control between its front (_1_) and back (_2_) copies in either
    // direction; controls on one page only give an empty string.
    EXPECT_EQ(editor::TwinOf(QStringLiteral("Eval"), QStringLiteral("Eval_1_Rate")), QStringLiteral("Eval_2_Rate"));
    EXPECT_EQ(editor::TwinOf(QStringLiteral("Eval"), QStringLiteral("Eval_2_SSN")), QStringLiteral("Eval_1_SSN"));
    EXPECT_TRUE(editor::TwinOf(QStringLiteral("Eval"), QStringLiteral("Eval_UIC")).isEmpty());
    // Seven trait rows (those in the list above other than Eval_Prom_Recom) and five summary
    // boxes.
    EXPECT_EQ(TraitRows().size(), 7);
    EXPECT_EQ(editor::SummaryBoxesOf(QStringLiteral("Eval")).size(), 5);
}

// The pages are laid out on the printed evaluation form: every check box sits on a
// printed box of its page and every mark row's first box lies on one (block 35's boxes
// stand a little lower than the printed ones, clear of its descriptions).
TEST(EvalBlocks, BoxesLieOnThePrintedForm)
{
    using kt::print::forms::FormLine;
    // Each printed box is stored as corner lines whose far ends lie just outside the box;
    // QRect(QPoint, QPoint) counts both corners in, hence the minus one. For example, x1 100 and
    // x2 380 give a width of 280.
    auto printedBoxes = [](Page page) {
        QList<QRect> boxes;
        const auto& form = page == Page::Front ? kt::print::forms::EvalFrontPage() : kt::print::forms::EvalBackPage();
        for (const FormLine& line : form.boxes)
            boxes << QRect(QPoint(line.x1, line.y1), QPoint(line.x2 - 1, line.y2 - 1));
        return boxes;
    };
    const QList<QRect> front = printedBoxes(Page::Front);
    const QList<QRect> back = printedBoxes(Page::Back);
    int checked = 0;
    for (const BlockRow& r : EvalBlocks()) {
        SCOPED_TRACE(r.control.toStdString());
        // Each row is compared only with the printed boxes of its own page.
        const QList<QRect>& boxes = r.page == Page::Front ? front : back;
        if (r.kind == ControlKind::Check) {
            // A check box's rectangle must equal a printed box exactly.
            EXPECT_TRUE(boxes.contains(r.rect));
            ++checked;
        } else if (r.kind == ControlKind::MarkRow && r.control != QLatin1String("Eval_Prom_Recom")) {
            // For a mark row, a 280 by 285 frame is placed at its first box's left edge, starting
            // 20 above the row's top. It must share that left edge with a printed box and overlap
            // at least two thirds of that box's height (at least 190 for a box 285 high).
            // Eval_Prom_Recom is left out of this check.
            const QRect first(r.boxLeft[0], r.rect.top() - 20, 280, 285);
            EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const QRect& b) {
                return b.left() == first.left() && first.intersected(b).height() >= b.height() * 2 / 3;
            }));
            ++checked;
        }
    }
    // 22 rows are checked in all; adding or removing a check box or mark row changes this total.
    EXPECT_EQ(checked, 4 + 4 + 3 + 2 + 2 + 7);
}
