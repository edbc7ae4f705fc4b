/*
 * Fills one EditorForm with the evaluation editor's names, captions, layout values and rules. Its
 * blocks, pick lists, exclusions and trait rows come from EvalBlocks, and the rest comes from the
 * shared editor builders. EvalForm builds the form once on first use and hands out the same
 * instance.
 */
#include "core/Paygrade.h"
#include "editor/Averages.h"
#include "eval/EvalBlocks.h"

namespace kt::eval {

using namespace kt::editor;

namespace {

EditorForm Build()
{
    EditorForm f;
    f.window = QStringLiteral("KT_Eval");
    f.kind = QStringLiteral("Eval");
    f.prefix = QStringLiteral("Eval");
    f.noun = QStringLiteral("Evaluation");
    f.frontCaption = QStringLiteral("Kestrane - Evaluation Front Page");
    f.backCaption = QStringLiteral("Kestrane - Evaluation Back Page");
    f.saveTitle = QStringLiteral("Evaluation");
    f.validateLabel = QStringLiteral("Validating Evaluation");
    f.backgroundTitle = QStringLiteral("Kestrane Eval Back Ground Color");
    f.highlightTitle = QStringLiteral("Kestrane Eval Highlight Color");
    f.backgroundCaption = QStringLiteral("Back&ground Color");
    f.alternateCaptions = {QStringLiteral("Print Report"), QStringLiteral("Print Front Page"),
                           QStringLiteral("Print Back Page")};
    f.frontFrame = QStringLiteral("E1_Frame");
    f.backFrame = QStringLiteral("E2_Frame");
    f.statusBar = QStringLiteral("Eval_SB");
    f.reportMenuItems = 12;

    // The form keeps addresses, not copies, of the block list and the exclusion table; both are
    // function-local statics, so they outlive the form.
    f.blocks = &EvalBlocks();
    f.pageWidth = PageWidth;
    f.pageHeight = PageHeight;
    f.pickItems = &PickItems;
    f.isPaygrade = &IsEvalPaygrade;
    f.exclusions = &EvalExclusions();
    f.traitRows = TraitRows();
    f.promotionRow = PromotionRowOf(f.prefix);
    f.summaryBoxes = SummaryBoxesOf(f.prefix);
    f.traitFields = EvalTraitFields();
    // Each yes or no box of blocks 47 and 51 names the other, matching the Pair links set on their
    // rows.
    f.pairs = {{QStringLiteral("Eval_Retention_YES"), {QStringLiteral("Eval_Retention_No")}},
               {QStringLiteral("Eval_Retention_No"), {QStringLiteral("Eval_Retention_YES")}},
               {QStringLiteral("Eval_Statement_YES"), {QStringLiteral("Eval_Statement_NO")}},
               {QStringLiteral("Eval_Statement_NO"), {QStringLiteral("Eval_Statement_YES")}}};
    f.nobAlsoUntick = {QStringLiteral("Eval_Retention_No"), QStringLiteral("Eval_Retention_YES")};
    f.nobQuestion = QStringLiteral("By marking Blk 16/Blk 45 (NOB), will force Blks 33-39 (all traits), Blk 41 (Career "
                                   "Recommendations), Blk 46 (Summary), and Blk 47 (Retention Recommendation) to be "
                                   "blanked. Is this ok?");
    f.lineLimits = FrontPageLineLimits(f.prefix);
    // The front-page limits come from the shared builder. The two back-page memo limits follow: 16
    // lines for block 43 and 2 for block 44, each with its warning text and its error shape's
    // rectangle.
    f.lineLimits += QList<LineLimit>{
        {QStringLiteral("Eval_Comments"), QStringLiteral("Block_43_Error"),
         QStringLiteral("You are over the 16 Line limit for Block 43. Text over 16 lines will be truncated."),
         Page::Back, EdgeRect(2000, 6580, 9201, 6761), 16, -1, false},
        {QStringLiteral("Eval_Qualifications"), QStringLiteral("Block_44_Error"),
         QStringLiteral("You are over the 2 Line limit for Block 44. Text over 2 lines will be truncated."),
         Page::Back, EdgeRect(4000, 11130, 11291, 11311), 2, 91, false},
    };
    // Blocks 32 and 50 have shapes but no control in EvalBlocks.
    f.plainShapes = {{QStringLiteral("Block_32"), Page::Front, EdgeRect(8260, 5060, 11300, 5490)},
                     {QStringLiteral("Block_50"), Page::Back, EdgeRect(6110, 12775, 11300, 13725)}};
    f.traitAverageRect = EdgeRect(880, 5885, 1570, 6130);   // the printed box of block 40
    // Sixteen lines at either pitch, down to block 44's rule.
    f.commentsTop = 6770;
    // Both pitches get the 3725 height of the Eval_Comments rectangle in EvalBlocks, which starts
    // at commentsTop; a change to one must be made to the other.
    f.commentsHeights[0] = 3725;
    f.commentsHeights[1] = 3725;

    // The shared roles for the prefix come first, and the two assignments that follow replace
    // their values.
    f.roles = RolesOf(f.prefix);
    f.roles.traitAverage = QStringLiteral("Eval_TraitAverage");
    f.roles.nameEscape = QStringLiteral("Eval_1_Name");
    return f;
}

} // namespace

const EditorForm& EvalForm()
{
    static const EditorForm form = Build();
    return form;
}

} // namespace kt::eval
