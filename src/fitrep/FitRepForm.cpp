/*
 * Builds the fitness report editor's description once and hands out that one copy. The description
 * holds the window, frame and status-bar names, the captions and colour-dialog titles, and the
 * block table, pick lists, exclusions and trait rows from FitRepBlocks.h. It also holds the
 * statement YES/NO pair, the line limits, the plain shapes and the comments area sizes. FitRepForm
 * creates it on first use.
 */
#include "core/Paygrade.h"
#include "editor/Averages.h"
#include "fitrep/FitRepBlocks.h"

namespace kt::fitrep {

using namespace kt::editor;

namespace {

// The fields derived from the prefix (promotion row, summary boxes, line limits and roles) are
// filled after f.prefix is assigned, so that assignment must stay ahead of them.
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

    // blocks and exclusions keep the addresses of the tables that the header functions return by
    // const reference, while traitRows gets its own copy of the list.
    f.blocks = &FitRepBlocks();
    f.pageWidth = PageWidth;
    f.pageHeight = PageHeight;
    f.pickItems = &PickItems;
    f.isPaygrade = &IsFitRepPaygrade;
    f.exclusions = &FitRepExclusions();
    f.traitRows = TraitRows();
    f.nobWhenUnset = QStringLiteral("FitRep_TAC");   // tactical performance: warfare-qualified officers only
    f.promotionRow = PromotionRowOf(f.prefix);
    f.summaryBoxes = SummaryBoxesOf(f.prefix);
    f.traitFields = FitRepTraitFields();
    // Each statement box names the other as its partner, so the pairing works in both directions.
    f.pairs = {{QStringLiteral("FitRep_Statement_YES"), {QStringLiteral("FitRep_Statement_NO")}},
               {QStringLiteral("FitRep_Statement_NO"), {QStringLiteral("FitRep_Statement_YES")}}};
    f.nobQuestion = QStringLiteral("By marking Blk 16/Blk 42 (NOB), will force Blks 33-40 (all traits), Blk 43 "
                                   "(Summary) to be blanked. Is this ok?");
    f.lineLimits = FrontPageLineLimits(f.prefix);
    // Block 41's limit of 18 lines on the back page is added after the shared front-page limits.
    f.lineLimits += QList<LineLimit>{
        {QStringLiteral("FitRep_Comments"), QStringLiteral("Block_41_Error"),
         QStringLiteral("You are over the 18 Line limit for Block 41. Text over 18 lines will be truncated."), Page::Back,
         EdgeRect(2000, 6470, 9201, 6651), 18, -1, false},
    };
    f.plainShapes = {{QStringLiteral("Block_32"), Page::Front, EdgeRect(8260, 5060, 11300, 5490)},
                     {QStringLiteral("Block_45"), Page::Back, EdgeRect(345, 12745, 5665, 13600)}};
    f.commentsTop = 6840;
    f.commentsHeights[0] = 4095;
    f.commentsHeights[1] = 4335;

    f.roles = RolesOf(f.prefix);
    return f;
}

} // namespace

const EditorForm& FitRepForm()
{
    // This function-local static is built on the first call only; every later caller gets a
    // reference to the same object.
    static const EditorForm form = Build();
    return form;
}

} // namespace kt::fitrep
