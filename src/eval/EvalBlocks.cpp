/*
 * Builds the evaluation editor's two pages of input controls as one list of BlockRow values, and
 * also supplies its pick-box items, its exclusion table and its trait-row order. Small helpers
 * (Font, Pair, Captioned, Sized) take a row by value and return a changed copy, so they wrap the
 * row builders and each control's settings read as one nested expression. FrontPage lays out
 * blocks 1 to 37 through the shared grid builders. BackPage places its rows by explicit twip
 * rectangles, and Build joins the two lists with the front page first. Each public table is a
 * function-local static: it is made on the first call and the same object is returned after that.
 */
#include "eval/EvalBlocks.h"

#include "editor/FormGrid.h"
#include "editor/PickLists.h"

namespace kt::eval {

using namespace kt::editor;

namespace {

using V = ViewPoint;


const QList<ViewPoint> Corners{V::BottomRight, V::TopLeft};

// Starts a back-page row. The page is always Page::Back and the view is always Corners, bottom
// right first. A positive size sets both maxLength and fieldSized, as Sized does. Zero, the
// default, leaves both members as a default BlockRow has them. The names are read as Latin-1, so
// control, field and shape names must stay in that range.
BlockRow Row(int block, const char* control, ControlKind kind, const char* field, const char* shape, Entry entry,
             Leave leave, QRect shapeRect, QRect rect, int size = 0)
{
    BlockRow r;
    r.block = block;
    r.page = Page::Back;
    r.control = QString::fromLatin1(control);
    r.kind = kind;
    r.field = QString::fromLatin1(field);
    r.shape = QString::fromLatin1(shape);
    r.entry = entry;
    r.view = Corners;
    r.leave = leave;
    r.shapeRect = shapeRect;
    r.rect = rect;
    if (size > 0) {
        r.maxLength = size;
        r.fieldSized = true;
    }
    return r;
}

// Each of these helpers copies the row it is given, changes one or two members and returns the
// copy. They can therefore nest in any order around a builder's result without changing the
// builder.
BlockRow Font(BlockRow r, double points)
{
    r.fontSize = points;
    return r;
}

// Links a row to its partner control by name. Every call in this file is matched by one on the
// partner that names this row back, as blocks 14 and 15 show.
BlockRow Pair(BlockRow r, const char* together)
{
    r.together = QString::fromLatin1(together);
    return r;
}

BlockRow Captioned(BlockRow r, const char* caption)
{
    r.caption = QString::fromLatin1(caption);
    return r;
}

BlockRow Sized(BlockRow r, int size)
{
    r.maxLength = size;
    r.fieldSized = true;
    return r;
}

// Blocks 1 to 4 of a page, in the band whose foot rule is at foot.
QList<BlockRow> Identity(Page page, int foot)
{
    // IdentityCells must give at least four cells, read here in order as name, rate, designator
    // and SSN. The foot moves the band: 915 on the front page and 925 on the back.
    const QList<GridCell> cells = IdentityCells(page, foot);
    const QString prefix = QLatin1String(page == Page::Front ? "Eval_1_" : "Eval_2_");
    return {Sized(GridRow(cells[0], page, prefix + QLatin1String("Name"), ControlKind::Text, QStringLiteral("Name"),
                          Entry::Whole, {V::BottomRight, V::Origin}, Leave::Upper),
                  27),
            Sized(GridRow(cells[1], page, prefix + QLatin1String("Rate"), ControlKind::Text, QStringLiteral("Rate"),
                          Entry::Whole, {V::BottomRight, V::Left0}, Leave::Upper),
                  5),
            Sized(GridRow(cells[2], page, prefix + QLatin1String("Desig"), ControlKind::Text, QStringLiteral("Desig"),
                          Entry::Whole, {V::BottomRight, V::Left0}, Leave::Upper),
                  12),
            GridRow(cells[3], page, prefix + QLatin1String("SSN"), ControlKind::Masked, QStringLiteral("SSN"),
                    Entry::Whole, {V::BottomRight, V::Left0}, Leave::None)};
}

// Blocks 1 to 37 on the front page's printed grid. Block 19 has no control here.
QList<BlockRow> FrontPage()
{
    QList<BlockRow> rows = Identity(Page::Front, 915);

    // Block 5's four check boxes take indexes 0 to 3 within the block. Only the first uses ZeroTop
    // in its view, and each names its own pointer shape. EvalExclusions makes the four boxes rule
    // one another out.
    rows << FrontCheck(5, 0, "Eval_Active", "Active", {V::BottomRight, V::ZeroTop}, "ACT_Pointer")
         << FrontCheck(5, 1, "Eval_TAR", "TAR", {V::BottomRight, V::TopLeft}, "TAR_Pointer")
         << FrontCheck(5, 2, "Eval_Inactive", "Inactive", {V::BottomRight, V::TopLeft}, "INACT_Pointer")
         << FrontCheck(5, 3, "Eval_ATADSW", "ATADSW", {V::BottomRight, V::TopLeft}, "ATADSW_Pointer");
    rows << Sized(FrontRow(6, 0, "Eval_UIC", ControlKind::Text, "UIC", Entry::Whole, {V::BottomRight, V::TopLeft},
                           Leave::Upper),
                  5);
    rows << Sized(FrontRow(7, 0, "Eval_ShipStation", ControlKind::Text, "ShipStation", Entry::Whole,
                           {V::BottomRight, V::TopLeft}, Leave::Upper),
                  18);
    // Block 8's cell leaves its pick box room for eight characters at 11 points beside the
    // box's drop-down button, not at 12.
    rows << Font(FrontRow(8, 0, "Eval_PromotionStatus", ControlKind::Pick, "PromotionStatus", Entry::None,
                          {V::BottomRight, V::TopLeft}, Leave::Upper),
                 11);
    rows << FrontRow(9, 0, "Eval_DateReported", ControlKind::Date, "DateReported", Entry::Start,
                     {V::BottomRight, V::TopLeft}, Leave::Upper);

    rows << FrontCheck(10, 0, "Eval_Periodic", "Periodic", {V::BottomRight, V::ZeroTop}, "Periodic_Pointer")
         << FrontCheck(11, 0, "Eval_DetInd", "DetInd", {V::BottomRight, V::TopLeft}, "DetInd_Pointer")
         << FrontCheck(12, 0, "Eval_Frock", "Frocking", {V::BottomRight, V::TopLeft}, "PromFroc_Pointer")
         << FrontCheck(13, 0, "Eval_Special", "Special", {V::BottomRight, V::TopLeft}, "Special_Pointer");
    rows << Pair(FrontRow(14, 0, "Eval_FromDate", ControlKind::Date, "FromDate", Entry::Start,
                          {V::BottomRight, V::Left0}, Leave::Upper),
                 "Eval_ToDate");
    rows << Pair(FrontRow(15, 0, "Eval_ToDate", ControlKind::Date, "ToDate", Entry::Start, {V::BottomRight, V::TopLeft},
                          Leave::Upper),
                 "Eval_FromDate");
    // Block 16 is the only front check box with an empty pointer shape and Entry::None.
    rows << FrontCheck(16, 0, "Eval_NOB", "NOB", {V::BottomRight, V::ZeroTop}, "", Entry::None);
    rows << FrontCheck(17, 0, "Eval_Regular", "Regular", {V::BottomRight, V::TopLeft}, "Regular_Pointer")
         << FrontCheck(18, 0, "Eval_Concurrent", "Concurrent", {V::BottomRight, V::TopLeft}, "Concur_Pointer");
    rows << FrontRow(20, 0, "Eval_PhysicalReadiness", ControlKind::Pick, "PhysicalReadiness", Entry::None,
                     {V::BottomRight, V::TopLeft}, Leave::Upper);
    rows << FrontRow(21, 0, "Eval_BilletSubcat", ControlKind::Pick, "BilletSubcat", Entry::None,
                     {V::BottomRight, V::TopLeft}, Leave::Upper);
    rows << Sized(FrontRow(22, 0, "Eval_ReportingSenior", ControlKind::Text, "ReportingSenior", Entry::Whole,
                           {V::BottomRight, V::ZeroTop}, Leave::Upper),
                  18);
    rows << Sized(FrontRow(23, 0, "Eval_RSGrade", ControlKind::Text, "RSGrade", Entry::Whole,
                           {V::BottomRight, V::TopLeft}, Leave::Upper),
                  5);
    rows << Sized(FrontRow(24, 0, "Eval_RSDesig", ControlKind::Text, "RSDesig", Entry::Whole,
                           {V::BottomRight, V::TopLeft}, Leave::Upper),
                  5);
    rows << Sized(FrontRow(25, 0, "Eval_RSTitle", ControlKind::Text, "RSTitle", Entry::Whole,
                           {V::BottomRight, V::TopLeft}, Leave::Upper),
                  14);
    rows << Sized(FrontRow(26, 0, "Eval_RSUIC", ControlKind::Text, "RSUIC", Entry::Whole, {V::BottomRight, V::TopLeft},
                           Leave::Upper),
                  5);
    rows << FrontRow(27, 0, "Eval_RSSSN", ControlKind::Masked, "RSSSN", Entry::Whole, {V::BottomRight, V::TopLeft},
                     Leave::None);
    rows << Font(FrontRow(28, 0, "Eval_Achievements", ControlKind::Memo, "Achievements", Entry::None, {V::ZeroTop},
                          Leave::None),
                 9.75);
    // Block 29 holds two linked controls: index 0 is the 14-character primary duty line and index
    // 1 is the duties memo. The memo's Entry::AfterLeadIn is used by no other row in this file.
    rows << Pair(Sized(FrontRow(29, 0, "Eval_PrimaryDuty", ControlKind::Text, "PrimaryDuty", Entry::Whole, {V::ZeroTop},
                                Leave::Upper),
                       14),
                 "Eval_Duties");
    rows << Pair(Font(FrontRow(29, 1, "Eval_Duties", ControlKind::Memo, "Duties", Entry::AfterLeadIn, {V::ZeroTop},
                               Leave::None),
                      9.75),
                 "Eval_PrimaryDuty");
    // Blocks 30 and 31 are the only front rows viewed from TopLeft before BottomRight, and both
    // shrink to 8.25 points. The counsel date pick box enters by Entry::First8, and the counselor
    // box keeps the field name Counseler as it stands.
    rows << Font(FrontRow(30, 0, "Eval_DateCounseled", ControlKind::Pick, "DateCounseled", Entry::First8,
                          {V::TopLeft, V::BottomRight}, Leave::Upper),
                 8.25);
    rows << Font(Sized(FrontRow(31, 0, "Eval_Counselor", ControlKind::Text, "Counseler", Entry::Whole,
                                {V::TopLeft, V::BottomRight}, Leave::Upper),
                       20),
                 8.25);

    // The trait rows' boxes sit on their printed boxes but for block 35, whose
    // descriptions fill its row down to the foot: its boxes drop below the descriptions'
    // third last line, between the short last lines.
    const char* const traits[5][2] = {{"Eval_PRO", "PROF"}, {"Eval_QUAL", "QUAL"}, {"Eval_EQ", "EO"},
                                      {"Eval_MIL", "MIL"}, {"Eval_PA", "PA"}};
    // Holds one printed box top per entry of traits, so blocks 33 to 37 map to indexes 0 to 4. For
    // example, i = 2 gives block 35 (Eval_EQ, field EO) at its lowered top of 11250.
    const int boxTops[5] = {7840, 9520, 11250, 12910, 14590};
    for (int i = 0; i < 5; ++i)
        rows << AtBoxTop(FrontRow(33 + i, 0, traits[i][0], ControlKind::MarkRow, traits[i][1], Entry::None,
                                  {V::BottomRight, V::TopLeft}, Leave::None),
                         boxTops[i]);
    return rows;
}

// Builds a back-page mark row. The shape spans the inner page width, 346 to 11300, from top to
// bottom. The box strip runs from the first column to the last column plus lastWidth and is 235
// twips tall from boxY. For block 38 that gives 1480 to 11260 across and 2290 to 2525 down. The
// six columns become the boxes' left edges.
BlockRow Marks(int block, const char* control, const char* field, const char* shapeBase, int top, int bottom,
               int boxY, const int (&columns)[6], int lastWidth = 280)
{
    BlockRow r = Row(block, control, ControlKind::MarkRow, field, shapeBase, Entry::None, Leave::None,
                     EdgeRect(346, top, 11300, bottom), EdgeRect(columns[0], boxY, columns[5] + lastWidth, boxY + 235));
    r.boxLeft = {columns[0], columns[1], columns[2], columns[3], columns[4], columns[5]};
    // The back page's own column rules.
    r.cellEdges = {346, 1800, 4370, 5090, 7850, 8560, 11300};
    return r;
}

QList<BlockRow> BackPage()
{
    // Blocks 1 to 4 in a band whose foot rule the evaluation draws at 925.
    QList<BlockRow> rows = Identity(Page::Back, 925);
    // Each column falls inside one of the six cells that Marks sets, near that cell's right rule;
    // for example, 1480 lies between the rules at 346 and 1800.
    static const int traitColumns[6] = {1480, 4050, 4770, 7530, 8240, 10980};
    // Block 38 spans 1410 to 2600 down the page, and block 39 starts where it ends and runs to
    // 5020. Each box strip sits 310 and 300 twips above its row's foot, respectively.
    rows << Marks(38, "Eval_TEAM", "TEAM", "Block_38", 1410, 2600, 2290, traitColumns);
    rows << Marks(39, "Eval_LEAD", "LEAD", "Block_39", 2600, 5020, 4720, traitColumns);

    // Both recommendation memos share block 41's shape and sit side by side in it: A from 2245 to
    // 4290 and B from 4330 to 6370. Each takes 20 characters through Row's size argument.
    const QRect block41 = EdgeRect(2200, 5020, 6400, 6200);
    rows << Pair(Row(41, "Eval_RecommendA", ControlKind::Memo, "RecommendA", "Block_41", Entry::Whole, Leave::Upper,
                     block41, EdgeRect(2245, 5560, 4290, 6180), 20),
                 "Eval_RecommendB");
    rows << Pair(Row(41, "Eval_RecommendB", ControlKind::Memo, "RecommendB", "Block_41", Entry::Whole, Leave::Upper,
                     block41, EdgeRect(4330, 5560, 6370, 6180), 20),
                 "Eval_RecommendA");
    // The typed names of blocks 42 and 49 take 28 characters: the rater's between the
    // caption and the "Date:", the senior rater's under its "Date:".
    rows << Row(42, "Eval_Rater", ControlKind::Text, "Rater", "Block_42", Entry::Whole, Leave::Upper,
                EdgeRect(6400, 5020, 11300, 6200), EdgeRect(6445, 5420, 10700, 5690), 28);

    // The comments box starts under the block's caption and warning and ends above block
    // 44's rule at either pitch; the pitch box stands right of it.
    const QRect block43 = EdgeRect(345, 6200, 11300, 10520);
    // The pitch pick box and the comments memo share block 43's shape and name each other. Both
    // use Entry::Start and Leave::None, at 9 and 9.75 points respectively.
    rows << Pair(Font(Row(43, "Eval_CommentsPitch", ControlKind::Pick, "CommentsPitch", "Block_43", Entry::Start,
                          Leave::None, block43, EdgeRect(9800, 6560, 11250, 6840)),
                      9),
                 "Eval_Comments");
    // The memo's rectangle is written as origin plus size, 9195 wide and 3725 tall, so it ends at
    // 10495, above the 10520 top of block 44's shape. EvalForm's commentsTop and commentsHeights
    // repeat 6770 and 3725 and must change with these values.
    rows << Pair(Font(Row(43, "Eval_Comments", ControlKind::Memo, "Comments", "Block_43", Entry::Start, Leave::None,
                          block43, EdgeRect(440, 6770, 440 + 9195, 6770 + 3725)),
                      9.75),
                 "Eval_CommentsPitch");
    rows << Font(Row(44, "Eval_Qualifications", ControlKind::Memo, "Qualifications", "Block_44", Entry::Start,
                     Leave::None, EdgeRect(345, 10520, 11300, 11320), EdgeRect(440, 10760, 11250, 11300)),
                 9);

    // These six columns equal the first six entries of prom.cellEdges. The box strip runs from the
    // first column to the sixth plus 1000, which ends at 7685, the last cell rule.
    static const int promotionColumns[6] = {1610, 2635, 3645, 4665, 5665, 6685};
    BlockRow prom = Row(45, "Eval_Prom_Recom", ControlKind::MarkRow, "PromotionRecom", "Block_45", Entry::None,
                        Leave::None, EdgeRect(345, 11785, 7685, 12270),
                        EdgeRect(promotionColumns[0], 11900, promotionColumns[5] + 1000, 12145));
    // Each box stands 305 twips right of its cell's left rule, or 310 for the first; for example,
    // 2940 against 2635.
    prom.boxLeft = {1920, 2940, 3950, 4970, 5970, 6990};
    prom.cellEdges = {1610, 2635, 3645, 4665, 5665, 6685, 7685};
    rows << prom;
    const char* const sums[5][3] = {{"Eval_Sum_SP", "SummarySP", "Block_46a"},
                                    {"Eval_Sum_PROG", "SummaryProg", "Block_46b"},
                                    {"Eval_Sum_PROM", "SummaryProm", "Block_46c"},
                                    {"Eval_Sum_MP", "SummaryMP", "Block_46d"},
                                    {"Eval_Sum_EP", "SummaryEP", "Block_46e"}};
    // Each summary box in its column's cell, between the cell's rules.
    for (int i = 0; i < 5; ++i) {
        // The summary boxes skip the first cell and take cells 2 to 6, so i + 2 reaches index 6,
        // the last of the seven edges. For i = 0 the cell runs from 2635 to 3645 and the box from
        // 2835 to 3435.
        const int x = prom.cellEdges[i + 1];
        const int right = prom.cellEdges[i + 2];
        BlockRow r = Row(46, sums[i][0], ControlKind::Text, sums[i][1], sums[i][2], Entry::Whole, Leave::None,
                         EdgeRect(x, 12270, right, 12775), EdgeRect(x + 200, 12370, x + 800, 12640));
        // Limits the box to three characters. The limit is set directly, so fieldSized stays as
        // Row leaves it for a size of zero, unlike the rows that go through Sized.
        r.maxLength = 3;
        rows << r;
    }

    const QRect block47 = EdgeRect(7685, 11320, 11300, 11785);
    rows << Captioned(Pair(Row(47, "Eval_Retention_No", ControlKind::Check, "RetentionNo", "Block_47", Entry::None,
                               Leave::None, block47, EdgeRect(9140, 11470, 9400, 11715)),
                           "Eval_Retention_YES"),
                      "Not Recommended");
    rows << Captioned(Pair(Row(47, "Eval_Retention_YES", ControlKind::Check, "RetentionYes", "Block_47",
                               Entry::None, Leave::None, block47, EdgeRect(10740, 11470, 11000, 11715)),
                           "Eval_Retention_No"),
                      "Recommended");
    rows << Font(Row(48, "Eval_RSAddress", ControlKind::Memo, "RSAddress", "Block_48", Entry::Start, Leave::Upper,
                     EdgeRect(7685, 11785, 11300, 12775), EdgeRect(7730, 12010, 11260, 12760)),
                 9);
    rows << Row(49, "Eval_SeniorRater", ControlKind::Text, "SeniorRater", "Block_49", Entry::Whole, Leave::Upper,
                EdgeRect(345, 12775, 6110, 13725), EdgeRect(390, 13460, 4640, 13712), 28);

    const QRect block51 = EdgeRect(345, 13725, 6110, 14900);
    rows << Captioned(Pair(Row(51, "Eval_Statement_YES", ControlKind::Check, "StatementYes", "Block_51",
                               Entry::None, Leave::None, block51, EdgeRect(2400, 14095, 2890, 14340)),
                           "Eval_Statement_NO"),
                      "I intend to submit a statement");
    rows << Captioned(Pair(Row(51, "Eval_Statement_NO", ControlKind::Check, "StatementNo", "Block_51", Entry::None,
                               Leave::None, block51, EdgeRect(5434, 14095, 5924, 14340)),
                           "Eval_Statement_YES"),
                      "I do not intend to submit a statement");
    // The typed name and command go under the block's caption, above the "Date:" of the
    // signature.
    rows << Font(Row(52, "Eval_RSInfo", ControlKind::Memo, "RSInfo", "Block_52", Entry::Start, Leave::Upper,
                     EdgeRect(6110, 13725, 11300, 14900), EdgeRect(6155, 13925, 11250, 14475)),
                 9.75);
    return rows;
}

QList<BlockRow> Build()
{
    return FrontPage() + BackPage();
}

} // namespace

const QList<BlockRow>& EvalBlocks()
{
    // Built once, on the first call, and kept for the program's life; EvalForm stores the address
    // of this list.
    static const QList<BlockRow> rows = Build();
    return rows;
}

QStringList PickItems(const QString& control)
{
    // Each call builds and returns a fresh list. Control names are compared exactly. This branch
    // returns seventeen fixed entries plus twenty numbered ones, 37 items in all.
    if (control == QLatin1String("Eval_BilletSubcat")) {
        // The validation's order: an empty entry first and "APPROVED" twice.
        QStringList items{QString(),
                          QStringLiteral("NA"),        QStringLiteral("BASIC"),     QStringLiteral("APPROVED"),
                          QStringLiteral("CO AFLOAT"), QStringLiteral("CO ASHORE"), QStringLiteral("OIC"),
                          QStringLiteral("SEA COMP"),  QStringLiteral("CRF"),       QStringLiteral("CANVASSER"),
                          QStringLiteral("RESIDENT"),  QStringLiteral("INTERN"),    QStringLiteral("INSTRUCTOR"),
                          QStringLiteral("STUDENT"),   QStringLiteral("RESAC1"),    QStringLiteral("RESAC6"),
                          QStringLiteral("APPROVED")};
        // Appends SPECIAL01 to SPECIAL20, because arg pads the number to two digits with zeros;
        // for example, i = 7 gives SPECIAL07.
        for (int i = 1; i <= 20; ++i)
            items << QStringLiteral("SPECIAL%1").arg(i, 2, 10, QLatin1Char('0'));
        return items;
    }
    if (control == QLatin1String("Eval_PromotionStatus"))
        return PromotionStatusItems();
    if (control == QLatin1String("Eval_PhysicalReadiness"))
        return PhysicalReadinessItems();
    if (control == QLatin1String("Eval_DateCounseled"))
        return DateCounseledItems();
    if (control == QLatin1String("Eval_CommentsPitch"))
        return CommentsPitchItems();
    return {};
}

const ExclusionTable& EvalExclusions()
{
    // Each key is the box the user changes, and its list holds the boxes it excludes. Block 5's
    // four boxes each list the other three. Eval_DetInd and Eval_Frock list only Eval_Special,
    // which lists both of them plus Eval_Periodic. Eval_Periodic has no key of its own.
    static const ExclusionTable table{
        {QStringLiteral("Eval_Active"),
         {QStringLiteral("Eval_ATADSW"), QStringLiteral("Eval_TAR"), QStringLiteral("Eval_Inactive")}},
        {QStringLiteral("Eval_ATADSW"),
         {QStringLiteral("Eval_Active"), QStringLiteral("Eval_TAR"), QStringLiteral("Eval_Inactive")}},
        {QStringLiteral("Eval_Inactive"),
         {QStringLiteral("Eval_Active"), QStringLiteral("Eval_TAR"), QStringLiteral("Eval_ATADSW")}},
        {QStringLiteral("Eval_TAR"),
         {QStringLiteral("Eval_Active"), QStringLiteral("Eval_ATADSW"), QStringLiteral("Eval_Inactive")}},
        {QStringLiteral("Eval_DetInd"), {QStringLiteral("Eval_Special")}},
        {QStringLiteral("Eval_Frock"), {QStringLiteral("Eval_Special")}},
        {QStringLiteral("Eval_Special"),
         {QStringLiteral("Eval_Periodic"), QStringLiteral("Eval_DetInd"), QStringLiteral("Eval_Frock")}},
    };
    return table;
}

const QList<MarkRowField>& TraitRows()
{
    // The third name of each row is passed as it stands. This order puts LEAD before TEAM, the
    // reverse of their back-page blocks 39 and 38.
    static const QList<MarkRowField> rows{
        {QStringLiteral("Eval_PRO"), QStringLiteral("PROF"), QStringLiteral("PROF_Bound")},
        {QStringLiteral("Eval_QUAL"), QStringLiteral("QUAL"), QStringLiteral("QUAL_Bound")},
        {QStringLiteral("Eval_EQ"), QStringLiteral("EO"), QStringLiteral("EO_Bound")},
        {QStringLiteral("Eval_MIL"), QStringLiteral("MIL"), QStringLiteral("MIL_Bound")},
        {QStringLiteral("Eval_PA"), QStringLiteral("PA"), QStringLiteral("PA_Bound")},
        {QStringLiteral("Eval_LEAD"), QStringLiteral("LEAD"), QStringLiteral("LEAD_Bound")},
        {QStringLiteral("Eval_TEAM"), QStringLiteral("TEAM"), QStringLiteral("TEAM_Bound")},
    };
    return rows;
}

} // namespace kt::eval
