#include "fitrep/FitRepBlocks.h"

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
    r.view = std::move(view);
    r.leave = leave;
    r.shapeRect = shapeRect;
    r.rect = rect;
    return r;
}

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

BlockRow Check(int block, const char* control, const char* field, const char* shape, QList<ViewPoint> view,
               QRect shapeRect, int boxX, int boxY, const char* pointer, Entry entry = Entry::Pointer)
{
    BlockRow r = Row(block, Page::Front, control, ControlKind::Check, field, shape, entry, std::move(view),
                     Leave::None, shapeRect, EdgeRect(boxX, boxY, boxX + 280, boxY + 245));
    r.pointer = QString::fromLatin1(pointer);
    return r;
}

// Blocks 1 to 4 of a page. The boxes start below the captions' line and stop short of
// the band's foot rule, which the back page draws ten twips higher than the front.
QList<BlockRow> Identity(Page page)
{
    const bool front = page == Page::Front;
    const int foot = front ? 915 : 905;
    const int top = 660;
    const int bottom = foot - 10;
    auto name = [front](const char* base) {
        return QString::fromLatin1(front ? "FitRep_1_" : "FitRep_2_") + QString::fromLatin1(base);
    };
    auto shape = [front](int block) {
        return QStringLiteral("Block_%1_%2").arg(block).arg(front ? 1 : 2);
    };
    QList<BlockRow> rows;
    BlockRow r = Row(1, page, "", ControlKind::Text, "Name", "", Entry::Whole, {V::BottomRight, V::Origin},
                     Leave::Upper, EdgeRect(346, 450, 5790, foot), EdgeRect(420, top, 5740, bottom));
    r.control = name("Name");
    r.shape = shape(1);
    rows << Sized(r, 27);
    r = Row(2, page, "", ControlKind::Text, "Rate", "", Entry::Whole, {V::BottomRight, V::Left0}, Leave::Upper,
            EdgeRect(5790, 450, 7100, foot), EdgeRect(5840, top, 7050, bottom));
    r.control = name("Rate");
    r.shape = shape(2);
    rows << Sized(r, 5);
    r = Row(3, page, "", ControlKind::Text, "Desig", "", Entry::Whole, {V::BottomRight, V::Left0}, Leave::Upper,
            EdgeRect(7100, 450, 9110, foot), EdgeRect(7150, top, 9060, bottom));
    r.control = name("Desig");
    r.shape = shape(3);
    rows << Sized(r, 12);
    r = Row(4, page, "", ControlKind::Masked, "SSN", "", Entry::Whole, {V::BottomRight, V::Left0}, Leave::None,
            EdgeRect(9110, 450, 11300, foot), EdgeRect(9160, top, 11250, bottom));
    r.control = name("SSN");
    r.shape = shape(4);
    rows << r;
    return rows;
}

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

    const QRect block5 = EdgeRect(346, 915, 3335, 1395);
    rows << Check(5, "FitRep_Active", "Active", "Block_5", {V::BottomRight, V::ZeroTop}, block5, 600, 1090, "ACT_Pointer")
         << Check(5, "FitRep_TAR", "TAR", "Block_5", {V::BottomRight, V::TopLeft}, block5, 1190, 1090, "TAR_Pointer")
         << Check(5, "FitRep_Inactive", "Inactive", "Block_5", {V::BottomRight, V::TopLeft}, block5, 1770, 1090,
                  "INACT_Pointer")
         << Check(5, "FitRep_ATADSW", "ATADSW", "Block_5", {V::BottomRight, V::TopLeft}, block5, 2340, 1090,
                  "ATADSW_Pointer");
    rows << Sized(Row(6, F, "FitRep_UIC", ControlKind::Text, "UIC", "Block_6", Entry::Whole, {V::BottomRight, V::TopLeft},
                      Leave::Upper, EdgeRect(3335, 915, 4360, 1395), EdgeRect(3385, 1135, 4310, 1385)), 5);
    rows << Sized(Row(7, F, "FitRep_ShipStation", ControlKind::Text, "ShipStation", "Block_7", Entry::Whole,
                      {V::BottomRight, V::TopLeft}, Leave::Upper, EdgeRect(4360, 915, 8265, 1395), EdgeRect(4410, 1135, 8215, 1385)),
                  18);
    // Block 8's cell leaves its pick box room for eight characters at 11 points beside the
    // box's drop-down button, not at 12.
    rows << Font(Row(8, F, "FitRep_PromotionStatus", ControlKind::Pick, "PromotionStatus", "Block_8", Entry::None,
                     {V::BottomRight, V::TopLeft}, Leave::Upper, EdgeRect(8265, 915, 9850, 1395),
                     EdgeRect(8300, 1135, 9815, 1385)),
                 11);
    rows << Row(9, F, "FitRep_DateReported", ControlKind::Date, "DateReported", "Block_9", Entry::Start,
                {V::BottomRight, V::TopLeft}, Leave::Upper, EdgeRect(9850, 915, 11300, 1395), EdgeRect(9900, 1135, 11250, 1385));

    const QRect block10 = EdgeRect(346, 1395, 7145, 1870);
    rows << Check(10, "FitRep_Periodic", "Periodic", "Block_10_13", {V::BottomRight, V::ZeroTop}, block10, 1480, 1575,
                  "Periodic_Pointer")
         << Check(11, "FitRep_DetInd", "DetInd", "Block_10_13", {V::BottomRight, V::TopLeft}, block10, 3065, 1575,
                  "DetInd_Pointer")
         << Check(12, "FitRep_Frock", "Frocking", "Block_10_13", {V::BottomRight, V::TopLeft}, block10, 4940, 1575,
                  "PromFroc_Pointer")
         << Check(13, "FitRep_Special", "Special", "Block_10_13", {V::BottomRight, V::TopLeft}, block10, 6515, 1575,
                  "Special_Pointer");
    const QRect block14 = EdgeRect(7145, 1395, 11300, 1870);
    rows << With(Row(14, F, "FitRep_FromDate", ControlKind::Date, "FromDate", "Block_14_15", Entry::Start,
                     {V::BottomRight, V::Left0}, Leave::Upper, block14, EdgeRect(7950, 1600, 9150, 1860)),
                 "FitRep_ToDate");
    rows << With(Row(15, F, "FitRep_ToDate", ControlKind::Date, "ToDate", "Block_14_15", Entry::Start,
                     {V::BottomRight, V::TopLeft}, Leave::Upper, block14, EdgeRect(9850, 1600, 11250, 1860)),
                 "FitRep_FromDate");
    rows << Check(16, "FitRep_NOB", "NOB", "Block_16", {V::BottomRight, V::ZeroTop}, EdgeRect(346, 1870, 1820, 2345), 1480,
                  2050, "", Entry::None);
    const QRect block17 = EdgeRect(1820, 1870, 7145, 2345);
    rows << Check(17, "FitRep_Regular", "Regular", "Block_17_19", {V::BottomRight, V::TopLeft}, block17, 3065, 2050,
                  "Regular_Pointer")
         << Check(18, "FitRep_Concurrent", "Concurrent", "Block_17_19", {V::BottomRight, V::TopLeft}, block17, 4940,
                  2050, "Concur_Pointer")
         << Check(19, "FitRep_OPSCDR", "OpsCdr", "Block_17_19", {V::BottomRight, V::TopLeft}, block17, 6515, 2050,
                  "OpsCdr_Pointer");
    rows << Row(20, F, "FitRep_PhysicalReadiness", ControlKind::Pick, "PhysicalReadiness", "Block_20", Entry::None,
                {V::BottomRight, V::TopLeft}, Leave::Upper, EdgeRect(7145, 1870, 9120, 2345), EdgeRect(7180, 2080, 9085, 2335));
    rows << Row(21, F, "FitRep_BilletSubcat", ControlKind::Pick, "BilletSubcat", "Block_21", Entry::None,
                {V::BottomRight, V::TopLeft}, Leave::Upper, EdgeRect(9120, 1870, 11300, 2345), EdgeRect(9155, 2080, 11265, 2335));
    rows << Sized(Row(22, F, "FitRep_ReportingSenior", ControlKind::Text, "ReportingSenior", "Block_22", Entry::Whole,
                      {V::BottomRight, V::ZeroTop}, Leave::Upper, EdgeRect(346, 2345, 3365, 2865), EdgeRect(390, 2570, 3320, 2840)),
                  18);
    rows << Sized(Row(23, F, "FitRep_RSGrade", ControlKind::Text, "RSGrade", "Block_23", Entry::Whole,
                      {V::BottomRight, V::TopLeft}, Leave::Upper, EdgeRect(3365, 2345, 4380, 2865), EdgeRect(3410, 2570, 4340, 2840)),
                  5);
    rows << Sized(Row(24, F, "FitRep_RSDesig", ControlKind::Text, "RSDesig", "Block_24", Entry::Whole,
                      {V::BottomRight, V::TopLeft}, Leave::Upper, EdgeRect(4380, 2345, 5395, 2865), EdgeRect(4425, 2570, 5355, 2840)),
                  5);
    rows << Sized(Row(25, F, "FitRep_RSTitle", ControlKind::Text, "RSTitle", "Block_25", Entry::Whole,
                      {V::BottomRight, V::TopLeft}, Leave::Upper, EdgeRect(5395, 2345, 8005, 2865), EdgeRect(5440, 2570, 7965, 2840)),
                  14);
    rows << Sized(Row(26, F, "FitRep_RSUIC", ControlKind::Text, "RSUIC", "Block_26", Entry::Whole,
                      {V::BottomRight, V::TopLeft}, Leave::Upper, EdgeRect(8005, 2345, 9120, 2865), EdgeRect(8050, 2570, 9080, 2840)),
                  5);
    rows << Row(27, F, "FitRep_RSSSN", ControlKind::Masked, "RSSSN", "Block_27", Entry::Whole,
                {V::BottomRight, V::TopLeft}, Leave::None, EdgeRect(9120, 2345, 11300, 2865), EdgeRect(9165, 2570, 11255, 2840));
    rows << Font(Row(28, F, "FitRep_Achievements", ControlKind::Memo, "Achievements", "Block_28", Entry::None,
                     {V::ZeroTop}, Leave::None, EdgeRect(346, 2865, 11300, 3815), EdgeRect(400, 3075, 11250, 3800)),
                 9.75);
    rows << With(Sized(Row(29, F, "FitRep_PrimaryDuty", ControlKind::Text, "PrimaryDuty", "Block_29", Entry::Whole,
                           {V::ZeroTop}, Leave::Upper, EdgeRect(346, 3815, 11300, 5060), EdgeRect(510, 4075, 2820, 4385)),
                       14),
                 "FitRep_Duties");
    rows << With(Font(Row(29, F, "FitRep_Duties", ControlKind::Memo, "Duties", "Block_29", Entry::AfterLeadIn,
                          {V::ZeroTop}, Leave::None, EdgeRect(346, 3815, 11300, 5060), EdgeRect(400, 4060, 11250, 5040)),
                      9.75),
                 "FitRep_PrimaryDuty");
    rows << Font(Row(30, F, "FitRep_DateCounseled", ControlKind::Pick, "DateCounseled", "Block_30", Entry::First8,
                     {V::TopLeft, V::BottomRight}, Leave::Upper, EdgeRect(3940, 5060, 5510, 5490), EdgeRect(3980, 5250, 5470, 5480)),
                 9);
    rows << Font(Sized(Row(31, F, "FitRep_Counselor", ControlKind::Text, "Counseler", "Block_31", Entry::Whole,
                           {V::TopLeft, V::BottomRight}, Leave::Upper, EdgeRect(5510, 5060, 8260, 5490),
                           EdgeRect(5550, 5250, 8220, 5480)),
                       20),
                 9);

    static const int frontColumns[6] = {1460, 4060, 4780, 7500, 8230, 10980};
    const QList<int> frontCells{346, 1780, 4380, 5100, 7820, 8550, 11300};
    // Block 34's descriptions run down to the row's foot, longer than its printed boxes
    // leave room for: its boxes sit below the descriptions' second last line, between
    // the short last lines.
    const int frontRows[5][3] = {{6450, 8160, 7840}, {8160, 9850, 9570}, {9850, 11530, 11220},
                                 {11530, 13220, 12910}, {13220, 14900, 14590}};
    const char* const frontTraits[5][3] = {{"FitRep_PRO", "PROF", "Block_33"}, {"FitRep_EQ", "EO", "Block_34"},
                                           {"FitRep_MIL", "MIL", "Block_35"}, {"FitRep_TEAM", "TEAM", "Block_36"},
                                           {"FitRep_MIS", "MIS", "Block_37"}};
    for (int i = 0; i < 5; ++i)
        rows << Marks(33 + i, F, frontTraits[i][0], frontTraits[i][1], frontTraits[i][2], frontRows[i][0],
                      frontRows[i][1], frontRows[i][2], frontColumns, frontCells);

    rows << Identity(B);
    // The back page's column rules stand a little left of the front page's.
    static const int backColumns[6] = {1460, 4050, 4780, 7490, 8230, 10979};
    const QList<int> backCells{346, 1780, 4370, 5090, 7810, 8550, 11300};
    rows << Marks(38, B, "FitRep_LEAD", "LEAD", "Block_38", 1380, 3830, 3525, backColumns, backCells);
    rows << Marks(39, B, "FitRep_TAC", "TAC", "Block_39", 3830, 5740, 5435, backColumns, backCells);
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
    rows << With(Font(Row(41, B, "FitRep_Comments", ControlKind::Memo, "Comments", "Block_41", Entry::Start,
                          {V::BottomRight, V::TopLeft}, Leave::None, block41, EdgeRect(440, 6840, 440 + 9495, 6840 + 4095)),
                      9.75),
                 "FitRep_CommentsPitch");
    static const int promotionColumns[6] = {1610, 2635, 3645, 4665, 5665, 6685};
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
        const int x = prom.cellEdges[i + 1];
        const int right = prom.cellEdges[i + 2];
        BlockRow r = Row(43, B, sums[i][0], ControlKind::Text, sums[i][1], sumShapes[i], Entry::Whole,
                         {V::BottomRight, V::TopLeft}, Leave::None, EdgeRect(x, 12230, right, 12745),
                         EdgeRect(x + 200, 12330, x + 800, 12600));
        r.maxLength = 3;
        rows << r;
    }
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
    BlockRow no = yes;
    no.control = QStringLiteral("FitRep_Statement_NO");
    no.field = QStringLiteral("StatementNo");
    no.together = QStringLiteral("FitRep_Statement_YES");
    no.caption = QStringLiteral("do not intend to submit a statement");
    no.rect = EdgeRect(10874, 13130, 11154, 13350);
    rows << yes << no;
    rows << Row(47, B, "FitRep_RSInfo", ControlKind::Text, "RSInfo", "Block_47", Entry::Start,
                {V::BottomRight, V::TopLeft}, Leave::Upper, EdgeRect(345, 13945, 11300, 14900), EdgeRect(440, 14540, 9150, 14850));
    return rows;
}

} // namespace

const QList<BlockRow>& FitRepBlocks()
{
    static const QList<BlockRow> rows = Build();
    return rows;
}

QStringList PickItems(const QString& control)
{
    if (control == QLatin1String("FitRep_PromotionStatus"))
        return {QString(), QStringLiteral("REGULAR"), QStringLiteral("FROCKED"), QStringLiteral("SELECTED"),
                QStringLiteral("SPOT")};
    if (control == QLatin1String("FitRep_PhysicalReadiness")) {
        QStringList items{QString()};
        for (const char* first : {"P", "F", "E", "M", "N"})
            for (const char* code : {"WS", "NS", "MW", "XX"})
                items << QString::fromLatin1(first) + QLatin1Char('/') + QString::fromLatin1(code);
        return items;
    }
    if (control == QLatin1String("FitRep_BilletSubcat")) {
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
        return {QStringLiteral("NOT REQ"), QStringLiteral("NOT PERF")};
    if (control == QLatin1String("FitRep_CommentsPitch"))
        return {QStringLiteral("10 POINT"), QStringLiteral("12 POINT")};
    return {};
}

const ExclusionTable& FitRepExclusions()
{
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
