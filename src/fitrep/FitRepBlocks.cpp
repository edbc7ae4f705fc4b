/*
 * Builds the fitness report editor's input rows, pick-box items, exclusion table and trait-row
 * order as data, in the same shape as the evaluation's tables. Row takes the page and view list as
 * arguments. The copy-and-return helpers Sized, Font and With wrap Row or the shared grid
 * builders. Build lists the front identity band, blocks 5 to 37, the back identity band and then
 * the later back blocks, so the back page's blocks 1 to 4 follow the front trait rows.
 * FitRepBlocks builds this list once and returns the same one after that.
 */
#include "fitrep/FitRepBlocks.h"

#include "editor/FormGrid.h"
#include "editor/PickLists.h"

namespace kt::fitrep {

using namespace kt::editor;

namespace {

using V = ViewPoint;


BlockRow Row(int block, Page page, const char* control, ControlKind kind, const char* field, const char* shape,
             Entry entry, QList<ViewPoint> view, Leave leave, QRect shapeRect, QRect rect)
{
    BlockRow r;
    r.block = block;
    r.page = page;
    r.control = QString::fromLatin1(control);
    r.kind = kind;
    r.field = QString::fromLatin1(field);
    r.shape = QString::fromLatin1(shape);
    r.entry = entry;
    // The view list is taken by value and moved in, so a braced list at the call site is not
    // copied again. Row sets no size; a fixed width is added by wrapping the result in Sized.
    r.view = std::move(view);
    r.leave = leave;
    r.shapeRect = shapeRect;
    r.rect = rect;
    return r;
}

// Sized, Font and With each copy the row, set one or two members and return it, so they nest
// around a builder call in any order.
BlockRow Sized(BlockRow r, int size)
{
    r.maxLength = size;
    r.fieldSized = true;
    return r;
}

BlockRow Font(BlockRow r, double points)
{
    r.fontSize = points;
    return r;
}

BlockRow With(BlockRow r, const char* together)
{
    r.together = QString::fromLatin1(together);
    return r;
}

// Blocks 1 to 4 of a page, in the band whose foot rule the back page draws ten twips
// higher than the front.
QList<BlockRow> Identity(Page page)
{
    const bool front = page == Page::Front;
    // IdentityCells gets a foot of 915 on the front page and 905 on the back. The four cells are
    // read in order as name, rate, designator and SSN.
    const QList<GridCell> cells = IdentityCells(page, front ? 915 : 905);
    // Gives the page's control name; for example, FitRep_2_Rate is the rate box on the back page.
    auto name = [front](const char* base) {
        return QString::fromLatin1(front ? "FitRep_1_" : "FitRep_2_") + QString::fromLatin1(base);
    };
    return {Sized(GridRow(cells[0], page, name("Name"), ControlKind::Text, QStringLiteral("Name"), Entry::Whole,
                          {V::BottomRight, V::Origin}, Leave::Upper),
                  27),
            Sized(GridRow(cells[1], page, name("Rate"), ControlKind::Text, QStringLiteral("Rate"), Entry::Whole,
                          {V::BottomRight, V::Left0}, Leave::Upper),
                  5),
            Sized(GridRow(cells[2], page, name("Desig"), ControlKind::Text, QStringLiteral("Desig"), Entry::Whole,
                          {V::BottomRight, V::Left0}, Leave::Upper),
                  12),
            GridRow(cells[3], page, name("SSN"), ControlKind::Masked, QStringLiteral("SSN"), Entry::Whole,
                    {V::BottomRight, V::Left0}, Leave::None)};
}

// The box strip spans columns[0] to columns[5] + 280 and is 245 twips tall from boxY. For block
// 38, with boxY 3525, that is 1460 to 11259 across and 3525 to 3770 down. The shape covers the
// inner page width, 346 to 11300, between top and bottom.
BlockRow Marks(int block, Page page, const char* control, const char* field, const char* shapeBase, int top,
               int bottom, int boxY, const int (&columns)[6], const QList<int>& cells)
{
    BlockRow r = Row(block, page, control, ControlKind::MarkRow, field, shapeBase, Entry::None,
                     {V::BottomRight, V::TopLeft}, Leave::None, EdgeRect(346, top, 11300, bottom),
                     EdgeRect(columns[0], boxY, columns[5] + 280, boxY + 245));
    // The form prints "NOB" left of the first box: the box sits beside it, not over it.
    r.boxLeft = {1460, 4060, 4780, 7500, 8230, 10980};
    r.cellEdges = cells;
    return r;
}

QList<BlockRow> Build()
{
    const Page F = Page::Front;
    const Page B = Page::Back;
    QList<BlockRow> rows = Identity(F);

    // Block 5's four boxes take indexes 0 to 3, and each names its own pointer shape.
    // FitRepExclusions makes the four boxes rule one another out.
    rows << FrontCheck(5, 0, "FitRep_Active", "Active", {V::BottomRight, V::ZeroTop}, "ACT_Pointer")
         << FrontCheck(5, 1, "FitRep_TAR", "TAR", {V::BottomRight, V::TopLeft}, "TAR_Pointer")
         << FrontCheck(5, 2, "FitRep_Inactive", "Inactive", {V::BottomRight, V::TopLeft}, "INACT_Pointer")
         << FrontCheck(5, 3, "FitRep_ATADSW", "ATADSW", {V::BottomRight, V::TopLeft}, "ATADSW_Pointer");
    rows << Sized(FrontRow(6, 0, "FitRep_UIC", ControlKind::Text, "UIC", Entry::Whole, {V::BottomRight, V::TopLeft},
                           Leave::Upper),
                  5);
    rows << Sized(FrontRow(7, 0, "FitRep_ShipStation", ControlKind::Text, "ShipStation", Entry::Whole,
                           {V::BottomRight, V::TopLeft}, Leave::Upper),
                  18);
    // Block 8's cell leaves its pick box room for eight characters at 11 points beside the
    // box's drop-down button, not at 12.
    rows << Font(FrontRow(8, 0, "FitRep_PromotionStatus", ControlKind::Pick, "PromotionStatus", Entry::None,
                          {V::BottomRight, V::TopLeft}, Leave::Upper),
                 11);
    rows << FrontRow(9, 0, "FitRep_DateReported", ControlKind::Date, "DateReported", Entry::Start,
                     {V::BottomRight, V::TopLeft}, Leave::Upper);

    rows << FrontCheck(10, 0, "FitRep_Periodic", "Periodic", {V::BottomRight, V::ZeroTop}, "Periodic_Pointer")
         << FrontCheck(11, 0, "FitRep_DetInd", "DetInd", {V::BottomRight, V::TopLeft}, "DetInd_Pointer")
         << FrontCheck(12, 0, "FitRep_Frock", "Frocking", {V::BottomRight, V::TopLeft}, "PromFroc_Pointer")
         << FrontCheck(13, 0, "FitRep_Special", "Special", {V::BottomRight, V::TopLeft}, "Special_Pointer");
    rows << With(FrontRow(14, 0, "FitRep_FromDate", ControlKind::Date, "FromDate", Entry::Start,
                          {V::BottomRight, V::Left0}, Leave::Upper),
                 "FitRep_ToDate");
    rows << With(FrontRow(15, 0, "FitRep_ToDate", ControlKind::Date, "ToDate", Entry::Start,
                          {V::BottomRight, V::TopLeft}, Leave::Upper),
                 "FitRep_FromDate");
    // Block 16 is the only check box with an empty pointer shape and Entry::None.
    rows << FrontCheck(16, 0, "FitRep_NOB", "NOB", {V::BottomRight, V::ZeroTop}, "", Entry::None);
    rows << FrontCheck(17, 0, "FitRep_Regular", "Regular", {V::BottomRight, V::TopLeft}, "Regular_Pointer")
         << FrontCheck(18, 0, "FitRep_Concurrent", "Concurrent", {V::BottomRight, V::TopLeft}, "Concur_Pointer")
         << FrontCheck(19, 0, "FitRep_OPSCDR", "OpsCdr", {V::BottomRight, V::TopLeft}, "OpsCdr_Pointer");
    rows << FrontRow(20, 0, "FitRep_PhysicalReadiness", ControlKind::Pick, "PhysicalReadiness", Entry::None,
                     {V::BottomRight, V::TopLeft}, Leave::Upper);
    rows << FrontRow(21, 0, "FitRep_BilletSubcat", ControlKind::Pick, "BilletSubcat", Entry::None,
                     {V::BottomRight, V::TopLeft}, Leave::Upper);
    rows << Sized(FrontRow(22, 0, "FitRep_ReportingSenior", ControlKind::Text, "ReportingSenior", Entry::Whole,
                           {V::BottomRight, V::ZeroTop}, Leave::Upper),
                  18);
    rows << Sized(FrontRow(23, 0, "FitRep_RSGrade", ControlKind::Text, "RSGrade", Entry::Whole,
                           {V::BottomRight, V::TopLeft}, Leave::Upper),
                  5);
    rows << Sized(FrontRow(24, 0, "FitRep_RSDesig", ControlKind::Text, "RSDesig", Entry::Whole,
                           {V::BottomRight, V::TopLeft}, Leave::Upper),
                  5);
    rows << Sized(FrontRow(25, 0, "FitRep_RSTitle", ControlKind::Text, "RSTitle", Entry::Whole,
                           {V::BottomRight, V::TopLeft}, Leave::Upper),
                  14);
    rows << Sized(FrontRow(26, 0, "FitRep_RSUIC", ControlKind::Text, "RSUIC", Entry::Whole,
                           {V::BottomRight, V::TopLeft}, Leave::Upper),
                  5);
    rows << FrontRow(27, 0, "FitRep_RSSSN", ControlKind::Masked, "RSSSN", Entry::Whole, {V::BottomRight, V::TopLeft},
                     Leave::None);
    rows << Font(FrontRow(28, 0, "FitRep_Achievements", ControlKind::Memo, "Achievements", Entry::None, {V::ZeroTop},
                          Leave::None),
                 9.75);
    // Block 29's two controls name each other through With: the 14-character primary duty line at
    // index 0 and the duties memo at index 1. Only the memo enters after its lead-in.
    rows << With(Sized(FrontRow(29, 0, "FitRep_PrimaryDuty", ControlKind::Text, "PrimaryDuty", Entry::Whole,
                                {V::ZeroTop}, Leave::Upper),
                       14),
                 "FitRep_Duties");
    rows << With(Font(FrontRow(29, 1, "FitRep_Duties", ControlKind::Memo, "Duties", Entry::AfterLeadIn, {V::ZeroTop},
                               Leave::None),
                      9.75),
                 "FitRep_PrimaryDuty");
    // Blocks 30 and 31 are viewed from TopLeft first and set at 9 points. The counsel date pick
    // box takes Entry::First8, and the counselor box takes 20 characters under the field name
    // Counseler as it stands.
    rows << Font(FrontRow(30, 0, "FitRep_DateCounseled", ControlKind::Pick, "DateCounseled", Entry::First8,
                          {V::TopLeft, V::BottomRight}, Leave::Upper),
                 9);
    rows << Font(Sized(FrontRow(31, 0, "FitRep_Counselor", ControlKind::Text, "Counseler", Entry::Whole,
                                {V::TopLeft, V::BottomRight}, Leave::Upper),
                       20),
                 9);

    // Block 34's descriptions run down to the row's foot, longer than its printed boxes
    // leave room for: its boxes sit below the descriptions' second last line, between
    // the short last lines.
    const char* const frontTraits[5][2] = {{"FitRep_PRO", "PROF"}, {"FitRep_EQ", "EO"}, {"FitRep_MIL", "MIL"},
                                           {"FitRep_TEAM", "TEAM"}, {"FitRep_MIS", "MIS"}};
    // Holds one box top per entry of frontTraits, for blocks 33 to 37 in order. 9570 is block 34's
    // lowered top, for FitRep_EQ with field EO.
    const int boxTops[5] = {7840, 9570, 11220, 12910, 14590};
    for (int i = 0; i < 5; ++i)
        rows << AtBoxTop(FrontRow(33 + i, 0, frontTraits[i][0], ControlKind::MarkRow, frontTraits[i][1], Entry::None,
                                  {V::BottomRight, V::TopLeft}, Leave::None),
                         boxTops[i]);

    // The back identity rows are appended here, after every front row, so they lead the back
    // page's part of the list.
    rows << Identity(B);
    // The back page's column rules stand a little left of the front page's.
    static const int backColumns[6] = {1460, 4050, 4780, 7490, 8230, 10979};
    // These are seven rules bounding six cells, and each boxLeft value in Marks falls inside one
    // cell; for example, 1460 lies between 346 and 1780.
    const QList<int> backCells{346, 1780, 4370, 5090, 7810, 8550, 11300};
    // Block 38 spans 1380 to 3830, and block 39 begins there and ends at 5740, where block 40's
    // shape starts. Each strip sits 305 twips above its row's foot.
    rows << Marks(38, B, "FitRep_LEAD", "LEAD", "Block_38", 1380, 3830, 3525, backColumns, backCells);
    rows << Marks(39, B, "FitRep_TAC", "TAC", "Block_39", 3830, 5740, 5435, backColumns, backCells);
    // Both recommendation memos share block 40's shape: A from 7300 to 9080 and B from 9140 to
    // 11270. Each is cut to 20 characters by Sized.
    const QRect block40 = EdgeRect(345, 5740, 11300, 6460);
    rows << With(Sized(Row(40, B, "FitRep_RecommendA", ControlKind::Memo, "RecommendA", "Block_40", Entry::Whole,
                           {V::BottomRight, V::TopLeft}, Leave::Upper, block40, EdgeRect(7300, 5860, 9080, 6440)),
                       20),
                 "FitRep_RecommendB");
    rows << With(Sized(Row(40, B, "FitRep_RecommendB", ControlKind::Memo, "RecommendB", "Block_40", Entry::Whole,
                           {V::BottomRight, V::TopLeft}, Leave::Upper, block40, EdgeRect(9140, 5860, 11270, 6440)),
                       20),
                 "FitRep_RecommendA");
    const QRect block41 = EdgeRect(345, 6460, 11300, 11310);
    // The pitch box sits right of the comments, below the block's two caption lines.
    rows << With(Font(Row(41, B, "FitRep_CommentsPitch", ControlKind::Pick, "CommentsPitch", "Block_41", Entry::Start,
                          {V::BottomRight, V::TopLeft}, Leave::None, block41, EdgeRect(9965, 6840, 11285, 7120)),
                      9),
                 "FitRep_Comments");
    // The memo is given as origin plus size, 9495 wide and 4095 tall. It starts at 6840, like the
    // pitch box, and ends at 10935, inside block 41's shape, which ends at 11310.
    rows << With(Font(Row(41, B, "FitRep_Comments", ControlKind::Memo, "Comments", "Block_41", Entry::Start,
                          {V::BottomRight, V::TopLeft}, Leave::None, block41, EdgeRect(440, 6840, 440 + 9495, 6840 + 4095)),
                      9.75),
                 "FitRep_CommentsPitch");
    static const int promotionColumns[6] = {1610, 2635, 3645, 4665, 5665, 6685};
    // Block 42's cell edges and box left edges equal the evaluation's block 45, with the row set
    // 40 twips higher. Each box stands 305 twips right of its cell's left rule, or 310 for the
    // first.
    BlockRow prom = Row(42, B, "FitRep_Prom_Recom", ControlKind::MarkRow, "PromotionRecom", "Block_42", Entry::None,
                        {V::BottomRight, V::TopLeft}, Leave::None, EdgeRect(345, 11745, 7685, 12230),
                        EdgeRect(promotionColumns[0], 11885, promotionColumns[5] + 1000, 12130));
    prom.boxLeft = {1920, 2940, 3950, 4970, 5970, 6990};
    prom.cellEdges = {1610, 2635, 3645, 4665, 5665, 6685, 7685};
    rows << prom;
    const char* const sums[5][2] = {{"FitRep_Sum_SP", "SummarySP"}, {"FitRep_Sum_PROG", "SummaryProg"},
                                    {"FitRep_Sum_PROM", "SummaryProm"}, {"FitRep_Sum_MP", "SummaryMP"},
                                    {"FitRep_Sum_EP", "SummaryEP"}};
    const char* const sumShapes[5] = {"Block_43a", "Block_43b", "Block_43c", "Block_43d", "Block_43e"};
    // Each summary box in its column's cell, between the cell's rules.
    for (int i = 0; i < 5; ++i) {
        // The summary boxes take cells 2 to 6, so i + 2 reaches the last of the seven edges. For i
        // = 4 the cell runs from 6685 to 7685 and the box from 6885 to 7485.
        const int x = prom.cellEdges[i + 1];
        const int right = prom.cellEdges[i + 2];
        BlockRow r = Row(43, B, sums[i][0], ControlKind::Text, sums[i][1], sumShapes[i], Entry::Whole,
                         {V::BottomRight, V::TopLeft}, Leave::None, EdgeRect(x, 12230, right, 12745),
                         EdgeRect(x + 200, 12330, x + 800, 12600));
        // Limits the box to three characters, set without marking fieldSized, unlike the rows
        // passed through Sized.
        r.maxLength = 3;
        rows << r;
    }
    // Block 44's shape runs from 11310, the foot of block 41, to 12745, the foot of the summary
    // row.
    rows << Font(Row(44, B, "FitRep_RSAddress", ControlKind::Memo, "RSAddress", "Block_44", Entry::Start,
                     {V::BottomRight, V::TopLeft}, Leave::None, EdgeRect(7685, 11310, 11300, 12745),
                     EdgeRect(7730, 11545, 11260, 12735)),
                 9);
    // The statement boxes are check-box sized and centred on the printed boxes, so the
    // second one keeps clear of the page frame.
    BlockRow yes = Row(46, B, "FitRep_Statement_YES", ControlKind::Check, "StatementYes", "Block_46", Entry::None,
                       {V::BottomRight, V::TopLeft}, Leave::None, EdgeRect(5665, 12745, 11300, 13945),
                       EdgeRect(7840, 13130, 8120, 13350));
    yes.together = QStringLiteral("FitRep_Statement_NO");
    yes.caption = QStringLiteral("I intend to submit a statement");
    // The no box starts as a copy of the yes box, so both keep block 46's shape, page, kind,
    // entry, view and leave. Only the control, field, partner, caption and rectangle are replaced.
    // Each box is 280 by 220 twips.
    BlockRow no = yes;
    no.control = QStringLiteral("FitRep_Statement_NO");
    no.field = QStringLiteral("StatementNo");
    no.together = QStringLiteral("FitRep_Statement_YES");
    no.caption = QStringLiteral("do not intend to submit a statement");
    no.rect = EdgeRect(10874, 13130, 11154, 13350);
    rows << yes << no;
    // The reporting senior's line in block 47 is a text box with Entry::Start that is not passed
    // through Sized, and it sits near the foot of its shape.
    rows << Row(47, B, "FitRep_RSInfo", ControlKind::Text, "RSInfo", "Block_47", Entry::Start,
                {V::BottomRight, V::TopLeft}, Leave::Upper, EdgeRect(345, 13945, 11300, 14900), EdgeRect(440, 14540, 9150, 14850));
    return rows;
}

} // namespace

const QList<BlockRow>& FitRepBlocks()
{
    // Built once, on the first call; every later call returns this same list.
    static const QList<BlockRow> rows = Build();
    return rows;
}

QStringList PickItems(const QString& control)
{
    if (control == QLatin1String("FitRep_PromotionStatus"))
        return PromotionStatusItems();
    if (control == QLatin1String("FitRep_PhysicalReadiness"))
        return PhysicalReadinessItems();
    if (control == QLatin1String("FitRep_BilletSubcat")) {
        // Holds fifteen fixed entries, with no empty first entry and APPROVED only once. SPECIAL01
        // to SPECIAL20 follow, for 35 items in all.
        QStringList items{QStringLiteral("NA"),        QStringLiteral("BASIC"),     QStringLiteral("APPROVED"),
                          QStringLiteral("CO AFLOAT"), QStringLiteral("CO ASHORE"), QStringLiteral("OIC"),
                          QStringLiteral("SEA COMP"),  QStringLiteral("CRF"),       QStringLiteral("CANVASSER"),
                          QStringLiteral("RESIDENT"),  QStringLiteral("INTERN"),    QStringLiteral("INSTRUCTOR"),
                          QStringLiteral("STUDENT"),   QStringLiteral("RESAC1"),    QStringLiteral("RESAC6")};
        for (int i = 1; i <= 20; ++i)
            items << QStringLiteral("SPECIAL%1").arg(i, 2, 10, QLatin1Char('0'));
        return items;
    }
    if (control == QLatin1String("FitRep_DateCounseled"))
        return DateCounseledItems();
    if (control == QLatin1String("FitRep_CommentsPitch"))
        return CommentsPitchItems();
    return {};
}

const ExclusionTable& FitRepExclusions()
{
    // Keys are the box the user changes, and values are the boxes it excludes. Block 5's four
    // boxes each list the other three. FitRep_DetInd and FitRep_Frock list only FitRep_Special,
    // which lists both of them plus FitRep_Periodic. FitRep_Periodic has no key of its own.
    static const ExclusionTable table{
        {QStringLiteral("FitRep_Active"),
         {QStringLiteral("FitRep_ATADSW"), QStringLiteral("FitRep_TAR"), QStringLiteral("FitRep_Inactive")}},
        {QStringLiteral("FitRep_ATADSW"),
         {QStringLiteral("FitRep_Active"), QStringLiteral("FitRep_TAR"), QStringLiteral("FitRep_Inactive")}},
        {QStringLiteral("FitRep_Inactive"),
         {QStringLiteral("FitRep_Active"), QStringLiteral("FitRep_TAR"), QStringLiteral("FitRep_ATADSW")}},
        {QStringLiteral("FitRep_TAR"),
         {QStringLiteral("FitRep_Active"), QStringLiteral("FitRep_ATADSW"), QStringLiteral("FitRep_Inactive")}},
        {QStringLiteral("FitRep_DetInd"), {QStringLiteral("FitRep_Special")}},
        {QStringLiteral("FitRep_Frock"), {QStringLiteral("FitRep_Special")}},
        {QStringLiteral("FitRep_Special"),
         {QStringLiteral("FitRep_Periodic"), QStringLiteral("FitRep_DetInd"), QStringLiteral("FitRep_Frock")}},
    };
    return table;
}

const QList<MarkRowField>& TraitRows()
{
    // The order the editor clears the boxes in.
    static const QList<MarkRowField> rows{
        {QStringLiteral("FitRep_PRO"), QStringLiteral("PROF"), QStringLiteral("PROF_Bound")},
        {QStringLiteral("FitRep_MIS"), QStringLiteral("MIS"), QStringLiteral("MIS_Bound")},
        {QStringLiteral("FitRep_EQ"), QStringLiteral("EO"), QStringLiteral("EO_Bound")},
        {QStringLiteral("FitRep_MIL"), QStringLiteral("MIL"), QStringLiteral("MIL_Bound")},
        {QStringLiteral("FitRep_TAC"), QStringLiteral("TAC"), QStringLiteral("TAC_Bound")},
        {QStringLiteral("FitRep_TEAM"), QStringLiteral("TEAM"), QStringLiteral("TEAM_Bound")},
        {QStringLiteral("FitRep_LEAD"), QStringLiteral("LEAD"), QStringLiteral("LEAD_Bound")},
    };
    return rows;
}

} // namespace kt::fitrep
