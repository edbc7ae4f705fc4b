#include "core/Paygrade.h"
#include "editor/Averages.h"
#include "fitrep/FitRepBlocks.h"

namespace kt::fitrep {

using namespace kt::editor;

namespace {

QRect R(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)); }

EditorForm Build()
{
    EditorForm f;
    f.window = QStringLiteral("KT_FitRep");
    f.kind = QStringLiteral("FitRep");
    f.prefix = QStringLiteral("FitRep");
    f.noun = QStringLiteral("Fitness Report");
    f.frontCaption = QStringLiteral("Kestrane - Fitness Report Front Page");
    f.backCaption = QStringLiteral("Kestrane - Fitness Report Back Page");
    f.saveTitle = QStringLiteral("Fitness Report");
    f.validateLabel = QStringLiteral("Validating Fitness Report");
    f.backgroundTitle = QStringLiteral("Kestrane FitRep Back Ground Color");
    f.highlightTitle = QStringLiteral("Kestrane FitRep Highlight Color");
    f.backgroundCaption = QStringLiteral("Back&gound Color");
    f.alternateCaptions = {QStringLiteral("Print Report"), QStringLiteral("Print Report Front Page"),
                           QStringLiteral("Print Report Back Page")};
    f.frontFrame = QStringLiteral("F1_Frame");
    f.backFrame = QStringLiteral("F2_Frame");
    f.statusBar = QStringLiteral("FitRep_SB");

    f.blocks = &FitRepBlocks();
    f.pageWidth = PageWidth;
    f.pageHeight = PageHeight;
    f.pickItems = &PickItems;
    f.twinOf = &TwinOf;
    f.isPaygrade = &IsFitRepPaygrade;
    f.exclusions = &FitRepExclusions();
    f.traitRows = TraitRows();
    f.promotionRow = PromotionRow();
    f.summaryBoxes = SummaryBoxes();
    f.traitFields = FitRepTraitFields();
    f.pairs = {{QStringLiteral("FitRep_Statement_YES"), {QStringLiteral("FitRep_Statement_NO")}},
               {QStringLiteral("FitRep_Statement_NO"), {QStringLiteral("FitRep_Statement_YES")}}};
    f.nobQuestion = QStringLiteral("By marking Blk 16/Blk 42 (NOB), will force Blks 33-40 (all traits), Blk 43 "
                                   "(Summary) to be blanked. Is this ok?");
    f.lineLimits = {
        {QStringLiteral("FitRep_Achievements"), QStringLiteral("Block_28_Error"),
         QStringLiteral("You are over the 3 Line limit for Block 28. Text over 3 lines will be truncated."), Page::Front,
         R(4000, 2870, 11291, 3051), 3, 91, false},
        {QStringLiteral("FitRep_Duties"), QStringLiteral("Block_29_Error"),
         QStringLiteral("You are over the 4 Line limit for Block 29. Text over 4 lines will be truncated."), Page::Front,
         R(4000, 3820, 11291, 4001), 4, 0, true},
        {QStringLiteral("FitRep_Comments"), QStringLiteral("Block_41_Error"),
         QStringLiteral("You are over the 18 Line limit for Block 41. Text over 18 lines will be truncated."), Page::Back,
         R(2000, 6470, 9201, 6651), 18, -1, false},
    };
    f.plainShapes = {{QStringLiteral("Block_32"), Page::Front, R(8260, 5060, 11300, 5490)},
                     {QStringLiteral("Block_45"), Page::Back, R(345, 12745, 5665, 13600)}};
    f.commentsTop = 6840;
    f.commentsHeights[0] = 4095;
    f.commentsHeights[1] = 4335;
    f.commentsLines = 18;
    f.commentsLimitLabel = QStringLiteral("Block_41_Error");

    EditorRoles& r = f.roles;
    r.name1 = QStringLiteral("FitRep_1_Name");
    r.name2 = QStringLiteral("FitRep_2_Name");
    r.rate1 = QStringLiteral("FitRep_1_Rate");
    r.ssn1 = QStringLiteral("FitRep_1_SSN");
    r.dateReported = QStringLiteral("FitRep_DateReported");
    r.fromDate = QStringLiteral("FitRep_FromDate");
    r.toDate = QStringLiteral("FitRep_ToDate");
    r.dateCounseled = QStringLiteral("FitRep_DateCounseled");
    r.active = QStringLiteral("FitRep_Active");
    r.inactive = QStringLiteral("FitRep_Inactive");
    r.tar = QStringLiteral("FitRep_TAR");
    r.periodic = QStringLiteral("FitRep_Periodic");
    r.special = QStringLiteral("FitRep_Special");
    r.nob = QStringLiteral("FitRep_NOB");
    r.regular = QStringLiteral("FitRep_Regular");
    r.duties = QStringLiteral("FitRep_Duties");
    r.comments = QStringLiteral("FitRep_Comments");
    r.pitch = QStringLiteral("FitRep_CommentsPitch");
    r.billet = QStringLiteral("FitRep_BilletSubcat");
    r.recommendA = QStringLiteral("FitRep_RecommendA");
    r.recommendB = QStringLiteral("FitRep_RecommendB");
    return f;
}

} // namespace

const EditorForm& FitRepForm()
{
    static const EditorForm form = Build();
    return form;
}

} // namespace kt::fitrep
