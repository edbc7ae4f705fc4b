#include "core/Paygrade.h"
#include "editor/Averages.h"
#include "eval/EvalBlocks.h"

namespace kt::eval {

using namespace kt::editor;

namespace {

QRect R(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)); }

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

    f.blocks = &EvalBlocks();
    f.pageWidth = PageWidth;
    f.pageHeight = PageHeight;
    f.pickItems = &PickItems;
    f.twinOf = &TwinOf;
    f.isPaygrade = &IsEvalPaygrade;
    f.exclusions = &EvalExclusions();
    f.traitRows = TraitRows();
    f.promotionRow = PromotionRow();
    f.summaryBoxes = SummaryBoxes();
    f.traitFields = EvalTraitFields();
    f.pairs = {{QStringLiteral("Eval_Retention_YES"), {QStringLiteral("Eval_Retention_No")}},
               {QStringLiteral("Eval_Retention_No"), {QStringLiteral("Eval_Retention_YES")}},
               {QStringLiteral("Eval_Statement_YES"), {QStringLiteral("Eval_Statement_NO")}},
               {QStringLiteral("Eval_Statement_NO"), {QStringLiteral("Eval_Statement_YES")}}};
    f.nobAlsoUntick = {QStringLiteral("Eval_Retention_No"), QStringLiteral("Eval_Retention_YES")};
    f.nobQuestion = QStringLiteral("By marking Blk 16/Blk 45 (NOB), will force Blks 33-39 (all traits), Blk 41 (Career "
                                   "Recommendations), Blk 46 (Summary), and Blk 47 (Retention Recommendation) to be "
                                   "blanked. Is this ok?");
    f.lineLimits = {
        {QStringLiteral("Eval_Achievements"), QStringLiteral("Block_28_Error"),
         QStringLiteral("You are over the 3 Line limit for Block 28. Text over 3 lines will be truncated."), Page::Front,
         R(4000, 2870, 11291, 3051), 3, 91, false},
        {QStringLiteral("Eval_Duties"), QStringLiteral("Block_29_Error"),
         QStringLiteral("You are over the 4 Line limit for Block 29. Text over 4 lines will be truncated."), Page::Front,
         R(4000, 3820, 11291, 4001), 4, 0, true},
        {QStringLiteral("Eval_Comments"), QStringLiteral("Block_43_Error"),
         QStringLiteral("You are over the 16 Line limit for Block 43. Text over 16 lines will be truncated."),
         Page::Back, R(2000, 6580, 9201, 6761), 16, -1, false},
        {QStringLiteral("Eval_Qualifications"), QStringLiteral("Block_44_Error"),
         QStringLiteral("You are over the 2 Line limit for Block 44. Text over 2 lines will be truncated."),
         Page::Back, R(4000, 11130, 11291, 11311), 2, 91, false},
    };
    f.plainShapes = {{QStringLiteral("Block_32"), Page::Front, R(8260, 5060, 11300, 5490)},
                     {QStringLiteral("Block_50"), Page::Back, R(6110, 12775, 11300, 13725)}};
    f.traitAverageRect = R(880, 5885, 1570, 6130);   // the printed box of block 40
    f.commentsTop = 6900;
    f.commentsHeights[0] = 3755;
    f.commentsHeights[1] = 3855;
    f.commentsLines = 16;
    f.commentsLimitLabel = QStringLiteral("Block_43_Error");

    EditorRoles& r = f.roles;
    r.name1 = QStringLiteral("Eval_1_Name");
    r.name2 = QStringLiteral("Eval_2_Name");
    r.rate1 = QStringLiteral("Eval_1_Rate");
    r.ssn1 = QStringLiteral("Eval_1_SSN");
    r.dateReported = QStringLiteral("Eval_DateReported");
    r.fromDate = QStringLiteral("Eval_FromDate");
    r.toDate = QStringLiteral("Eval_ToDate");
    r.dateCounseled = QStringLiteral("Eval_DateCounseled");
    r.active = QStringLiteral("Eval_Active");
    r.inactive = QStringLiteral("Eval_Inactive");
    r.tar = QStringLiteral("Eval_TAR");
    r.periodic = QStringLiteral("Eval_Periodic");
    r.special = QStringLiteral("Eval_Special");
    r.nob = QStringLiteral("Eval_NOB");
    r.regular = QStringLiteral("Eval_Regular");
    r.duties = QStringLiteral("Eval_Duties");
    r.comments = QStringLiteral("Eval_Comments");
    r.pitch = QStringLiteral("Eval_CommentsPitch");
    r.billet = QStringLiteral("Eval_BilletSubcat");
    r.recommendA = QStringLiteral("Eval_RecommendA");
    r.recommendB = QStringLiteral("Eval_RecommendB");
    r.traitAverage = QStringLiteral("Eval_TraitAverage");
    r.nameEscape = QStringLiteral("Eval_1_Name");
    return f;
}

} // namespace

const EditorForm& EvalForm()
{
    static const EditorForm form = Build();
    return form;
}

} // namespace kt::eval
