#include "eval/EvalBlocks.h"

#include "fitrep/FitRepBlocks.h"

#include <QHash>

namespace kt::eval {

using namespace kt::editor;

namespace {

using V = ViewPoint;


const QList<ViewPoint> Corners{V::BottomRight, V::TopLeft};

QString Renamed(const QString& control)
{
    // The front-page trait rows sit in the same grid rows as the fitness report's but
    // hold other traits.
    static const QHash<QString, QString> traits{
        {QStringLiteral("FitRep_PRO"), QStringLiteral("Eval_PRO")},
        {QStringLiteral("FitRep_EQ"), QStringLiteral("Eval_QUAL")},
        {QStringLiteral("FitRep_MIL"), QStringLiteral("Eval_EQ")},
        {QStringLiteral("FitRep_TEAM"), QStringLiteral("Eval_MIL")},
        {QStringLiteral("FitRep_MIS"), QStringLiteral("Eval_PA")},
    };
    if (traits.contains(control))
        return traits.value(control);
    QString name = control;
    return name.replace(0, 7, QStringLiteral("Eval_"));
}

QString TraitField(const QString& control)
{
    static const QHash<QString, QString> fields{
        {QStringLiteral("Eval_PRO"), QStringLiteral("PROF")}, {QStringLiteral("Eval_QUAL"), QStringLiteral("QUAL")},
        {QStringLiteral("Eval_EQ"), QStringLiteral("EO")},    {QStringLiteral("Eval_MIL"), QStringLiteral("MIL")},
        {QStringLiteral("Eval_PA"), QStringLiteral("PA")},
    };
    return fields.value(control);
}

// The top of a front-page trait row's boxes (the row's rectangle top, 20 twips below the
// boxes' top). The rows sit on their printed boxes but for block 35, whose descriptions
// fill its row down to the foot: its boxes drop below the descriptions' third last line,
// between the short last lines.
int TraitBoxTop(const QString& control)
{
    static const QHash<QString, int> tops{
        {QStringLiteral("Eval_PRO"), 7840}, {QStringLiteral("Eval_QUAL"), 9520}, {QStringLiteral("Eval_EQ"), 11250},
        {QStringLiteral("Eval_MIL"), 12910}, {QStringLiteral("Eval_PA"), 14590},
    };
    return tops.value(control);
}

// Blocks 1 to 37 lie on the same printed grid as the fitness report's front page; only
// the names, the trait fields and box places, the hidden block 19 and the counseling
// fonts differ.
QList<BlockRow> FrontPage()
{
    QList<BlockRow> rows;
    for (BlockRow r : fitrep::FitRepBlocks()) {
        if (r.page != Page::Front || r.block == 19)
            continue;
        r.control = Renamed(r.control);
        if (!r.together.isEmpty())
            r.together = Renamed(r.together);
        if (r.kind == ControlKind::MarkRow) {
            r.field = TraitField(r.control);
            r.rect.moveTop(TraitBoxTop(r.control));
        }
        if (r.block == 30 || r.block == 31)
            r.fontSize = 8.25;
        rows << r;
    }
    return rows;
}

// Blocks 1 to 4 of the back page: the fitness report's, in a band whose foot rule the
// evaluation draws at 925.
QList<BlockRow> BackIdentity()
{
    QList<BlockRow> rows;
    for (BlockRow r : fitrep::FitRepBlocks()) {
        if (r.page != Page::Back || r.block > 4)
            continue;
        r.control = Renamed(r.control);
        r.shapeRect.setBottom(925 - 1);
        r.rect.setBottom(915 - 1);
        rows << r;
    }
    return rows;
}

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

BlockRow Font(BlockRow r, double points)
{
    r.fontSize = points;
    return r;
}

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
    QList<BlockRow> rows = BackIdentity();
    static const int traitColumns[6] = {1480, 4050, 4770, 7530, 8240, 10980};
    rows << Marks(38, "Eval_TEAM", "TEAM", "Block_38", 1410, 2600, 2290, traitColumns);
    rows << Marks(39, "Eval_LEAD", "LEAD", "Block_39", 2600, 5020, 4720, traitColumns);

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
    rows << Pair(Font(Row(43, "Eval_CommentsPitch", ControlKind::Pick, "CommentsPitch", "Block_43", Entry::Start,
                          Leave::None, block43, EdgeRect(9800, 6560, 11250, 6840)),
                      9),
                 "Eval_Comments");
    rows << Pair(Font(Row(43, "Eval_Comments", ControlKind::Memo, "Comments", "Block_43", Entry::Start, Leave::None,
                          block43, EdgeRect(440, 6770, 440 + 9195, 6770 + 3725)),
                      9.75),
                 "Eval_CommentsPitch");
    rows << Font(Row(44, "Eval_Qualifications", ControlKind::Memo, "Qualifications", "Block_44", Entry::Start,
                     Leave::None, EdgeRect(345, 10520, 11300, 11320), EdgeRect(440, 10760, 11250, 11300)),
                 9);

    static const int promotionColumns[6] = {1610, 2635, 3645, 4665, 5665, 6685};
    BlockRow prom = Row(45, "Eval_Prom_Recom", ControlKind::MarkRow, "PromotionRecom", "Block_45", Entry::None,
                        Leave::None, EdgeRect(345, 11785, 7685, 12270),
                        EdgeRect(promotionColumns[0], 11900, promotionColumns[5] + 1000, 12145));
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
        const int x = prom.cellEdges[i + 1];
        const int right = prom.cellEdges[i + 2];
        BlockRow r = Row(46, sums[i][0], ControlKind::Text, sums[i][1], sums[i][2], Entry::Whole, Leave::None,
                         EdgeRect(x, 12270, right, 12775), EdgeRect(x + 200, 12370, x + 800, 12640));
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
    static const QList<BlockRow> rows = Build();
    return rows;
}

QStringList PickItems(const QString& control)
{
    if (control == QLatin1String("Eval_BilletSubcat")) {
        // The validation's order: an empty entry first and "APPROVED" twice.
        QStringList items{QString(),
                          QStringLiteral("NA"),        QStringLiteral("BASIC"),     QStringLiteral("APPROVED"),
                          QStringLiteral("CO AFLOAT"), QStringLiteral("CO ASHORE"), QStringLiteral("OIC"),
                          QStringLiteral("SEA COMP"),  QStringLiteral("CRF"),       QStringLiteral("CANVASSER"),
                          QStringLiteral("RESIDENT"),  QStringLiteral("INTERN"),    QStringLiteral("INSTRUCTOR"),
                          QStringLiteral("STUDENT"),   QStringLiteral("RESAC1"),    QStringLiteral("RESAC6"),
                          QStringLiteral("APPROVED")};
        for (int i = 1; i <= 20; ++i)
            items << QStringLiteral("SPECIAL%1").arg(i, 2, 10, QLatin1Char('0'));
        return items;
    }
    if (!control.startsWith(QLatin1String("Eval_")))
        return {};
    // The other four lists are the fitness report's.
    return fitrep::PickItems(QStringLiteral("FitRep_") + control.mid(5));
}

const ExclusionTable& EvalExclusions()
{
    static const ExclusionTable table = [] {
        ExclusionTable t;
        for (const ExclusionRule& rule : fitrep::FitRepExclusions()) {
            ExclusionRule r{Renamed(rule.box), {}};
            for (const QString& box : rule.untick)
                r.untick << Renamed(box);
            t << r;
        }
        return t;
    }();
    return table;
}

const QList<MarkRowField>& TraitRows()
{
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
