/*
 * Holds the folder template window's layout as static tables: tab captions, frames and panels,
 * every block in tab order, the ten mark rows, the exclusion lists and the pick list entries. The
 * small helpers fill a TemplateBlock for each kind, so makeBlocks reads one block per line. Each
 * table is built on first use and lives for the rest of the run, so the references returned and
 * the pointer FindTemplateBlock gives stay valid. TemplateBoxCaption joins the three tables to
 * name a box in a message.
 */
#include "main/FolderTemplateBlocks.h"

namespace kt {

namespace {

// A text box captioned above; upper-casing on focus is the default, and only Block_49 passes
// FocusRule::None.
TemplateBlock text(const char* name, const char* caption, const char* field, int tab, const char* area, GridCell cell,
                   FocusRule rule = FocusRule::UpperCase)
{
    return {QString::fromLatin1(name), QString::fromLatin1(caption), QString::fromLatin1(field), BlockKind::Text, tab,
            QString::fromLatin1(area), cell, CaptionAt::Above, QString(), rule, 0};
}

// Takes its kind explicitly and has no focus rule unless one is passed; used for the pick lists
// and memos.
TemplateBlock block(const char* name, const char* caption, const char* field, BlockKind kind, int tab, const char* area,
                    GridCell cell, FocusRule rule = FocusRule::None)
{
    return {QString::fromLatin1(name), QString::fromLatin1(caption), QString::fromLatin1(field), kind, tab,
            QString::fromLatin1(area), cell, CaptionAt::Above, QString(), rule, 0};
}

// A check box's caption is its own text, so it takes no caption cell.
TemplateBlock check(const char* name, const char* caption, const char* field, int tab, const char* area, GridCell cell)
{
    return {QString::fromLatin1(name), QString::fromLatin1(caption), QString::fromLatin1(field), BlockKind::Check, tab,
            QString::fromLatin1(area), cell, CaptionAt::None, QString(), FocusRule::None, 0};
}

// The mask is passed through as given; the summary count boxes pass CaptionAt::None because they
// sit under the column labels instead.
TemplateBlock masked(const char* name, const char* caption, const char* field, const char* mask, int tab,
                     const char* area, GridCell cell, CaptionAt at = CaptionAt::Above)
{
    return {QString::fromLatin1(name), QString::fromLatin1(caption), QString::fromLatin1(field), BlockKind::Masked,
            tab, QString::fromLatin1(area), cell, at, QString::fromLatin1(mask), FocusRule::None, 0};
}

// Date boxes always land on tab 0 outside any frame and run DateCheck; number is the block the
// message names, so 14 gives "Invalid Block 14 entry.".
TemplateBlock date(const char* name, const char* caption, const char* field, int number, GridCell cell)
{
    return {QString::fromLatin1(name), QString::fromLatin1(caption), QString::fromLatin1(field), BlockKind::Date, 0,
            QString(), cell, CaptionAt::Above, QString(), FocusRule::DateCheck, number};
}

// A plain caption with an empty name and field, so FindTemplateBlock never returns it.
TemplateBlock label(const char* caption, int tab, const char* area, GridCell cell)
{
    return {QString(), QString::fromLatin1(caption), QString(), BlockKind::Label, tab, QString::fromLatin1(area), cell,
            CaptionAt::None, QString(), FocusRule::None, 0};
}

// Drops the caption position for boxes that sit under a shared label; TemplateBoxCaption gives
// them names of their own.
TemplateBlock uncaptioned(TemplateBlock b)
{
    b.captionAt = CaptionAt::None;
    return b;
}

// Shared by both SSN boxes, Block_4 and Block_27.
const char* const kSsnMask = "999-99-9999;_";
// Shared by the five summary count boxes, Block_43a to Block_43e.
const char* const kCountMask = "999;_";

QList<TemplateBlock> makeBlocks()
{
    // Every memo block takes this rule.
    const auto memo = FocusRule::DefaultButton;
    // This order is the tab order TemplateBlocks promises. A cell counts rows and columns within
    // the named area, or within the tab page when the area is empty. FolderName, first, is the
    // only block above the tabs and the only one given a width.
    return {
        // Above the tabs.
        {QStringLiteral("FolderName"), QStringLiteral("Folder Name"), QStringLiteral("FolderName"), BlockKind::Text,
         TabAbove, QString(), {0, 0}, CaptionAt::Left, QString(), FocusRule::None, 0, 7095},

        // Blocks 1-19.
        label("Evaluation/Fitness Report Template", 0, "", {0, 0, 1, 4}),
        text("Block_1", "Block 1 - Name", "Name", 0, "", {1, 0, 1, 2}),
        text("Block_2", "Block 2 - Grade/Rate", "Rate", 0, "", {1, 2}),
        text("Block_3", "Block 3 - Desig", "Desig", 0, "", {1, 3}),
        masked("Block_4", "Block 4 - SSN", "SSN", kSsnMask, 0, "", {2, 0}),
        text("Block_6", "Block 6 - UIC", "UIC", 0, "", {2, 1}),
        text("Block_7", "Block 7 - Ship/Station", "ShipStation", 0, "", {2, 2, 1, 2}),
        block("Block_8", "Block 8 - Promotion Status", "PromotionStatus", BlockKind::PickList, 0, "", {3, 0}),
        date("Block_9", "Block 9 - Date Reported", "DateReported", 9, {3, 1}),
        date("Block_14", "Block 14 - From Date", "FromDate", 14, {3, 2}),
        date("Block_15", "Block 15 - To Date", "ToDate", 15, {3, 3}),
        check("Block_5a", "Active", "Active", 0, "DutyStatus", {0, 0}),
        check("Block_5b", "Inactive", "Inactive", 0, "DutyStatus", {1, 0}),
        check("Block_5c", "TAR", "TAR", 0, "DutyStatus", {2, 0}),
        check("Block_5d", "AT/ADSW/265", "ATADSW", 0, "DutyStatus", {3, 0}),
        check("Block_10", "Block 10 - Periodic", "Periodic", 0, "Occasion", {0, 0}),
        check("Block_11", "Block 11 - Detachment of Individual", "DetInd", 0, "Occasion", {1, 0}),
        check("Block_12", "Block 12 - Detachment of Reporting Senior/Promotion-Frocking", "Frocking", 0, "Occasion",
              {2, 0}),
        check("Block_13", "Block 13 - Special", "Special", 0, "Occasion", {3, 0}),
        check("Block_16", "Block 16 - NOB", "NOB", 0, "TypeOfReport", {0, 0}),
        check("Block_17", "Block 17 - Regular", "Regular", 0, "TypeOfReport", {0, 1}),
        check("Block_18", "Block 18 - Concurrent", "Concurrent", 0, "TypeOfReport", {0, 2}),
        check("Block_19", "Block 19 - Ops Cdr", "OpsCdr", 0, "TypeOfReport", {0, 3}),

        // Blocks 20-31.
        block("Block_20", "Block 20 - Physical Readiness", "PhysicalReadiness", BlockKind::PickList, 1, "", {0, 0}),
        block("Block_21", "Block 21 - Billet Subcategory (if any)", "BilletSubcat", BlockKind::PickList, 1, "", {0, 1}),
        block("Block_30", "Block 30 - Date Counseled", "DateCounseled", BlockKind::PickList, 1, "", {0, 2},
              FocusRule::DateCounseledCheck),
        text("Block_31", "Block 31 - Counselor", "Counseler", 1, "", {0, 3}),
        text("Block_22", "Block 22 - Name", "ReportingSenior", 1, "ReportingSenior", {0, 0, 1, 2}),
        text("Block_23", "Block 23 - Grade", "RSGrade", 1, "ReportingSenior", {0, 2}),
        text("Block_24", "Block 24 - Desig", "RSDesig", 1, "ReportingSenior", {0, 3}),
        text("Block_25", "Block 25 - Title", "RSTitle", 1, "ReportingSenior", {1, 0, 1, 2}),
        text("Block_26", "Block 26 - UIC", "RSUIC", 1, "ReportingSenior", {1, 2}),
        masked("Block_27", "Block 27 - SSN", "RSSSN", kSsnMask, 1, "", {2, 0}),
        text("Block_29a", "Primary Duty", "PrimaryDuty", 1, "", {2, 1}),
        block("Block_28", "Block 28 - Command Employment and Command Achievements.", "Achievements", BlockKind::Memo, 1,
              "", {3, 0, 1, 2}, memo),
        block("Block_29b", "Block 29 - Primary/Collateral/Watchstanding duties", "Duties", BlockKind::Memo, 1, "",
              {3, 2, 1, 2}, memo),

        // Blocks 32-44: the trait rows sit on the panel Eval under these headings.
        label("Traits", 2, "Eval", {0, 0}),
        label("NOB", 2, "Eval", {0, 1}),
        label("1", 2, "Eval", {0, 2}),
        label("2", 2, "Eval", {0, 3}),
        label("3", 2, "Eval", {0, 4}),
        label("4", 2, "Eval", {0, 5}),
        label("5", 2, "Eval", {0, 6}),
        // The two career recommendation boxes share one caption.
        label("Block 41/40 - Career Recommendations", 2, "", {1, 0, 1, 2}),
        uncaptioned(text("Block_40a", "", "RecommendA", 2, "", {2, 0})),
        uncaptioned(text("Block_40b", "", "RecommendB", 2, "", {2, 1})),
        text("Block_42a", "Block 42/NA - Rater Name and Rate", "Rater", 2, "", {1, 2, 2, 2}),
        block("Block_43", "Block 43/41 - Comments On Performance", "Comments", BlockKind::Memo, 2, "", {3, 0, 1, 2},
              memo),
        block("Block_44", "Block 44 - Qualifications/Achievements", "Qualifications", BlockKind::Memo, 2, "",
              {3, 2, 1, 2}, memo),

        // Blocks 44-52: the promotion recommendation row and the summary under its columns.
        label("NOB", 3, "Promotion", {0, 1}),
        label("Sig  Prob", 3, "Promotion", {0, 2}),
        label("Prog", 3, "Promotion", {0, 3}),
        label("Prom", 3, "Promotion", {0, 4}),
        label("Must Prom", 3, "Promotion", {0, 5}),
        label("Early Prom", 3, "Promotion", {0, 6}),
        label("Block 46/43 - Summary", 3, "Promotion", {2, 0}),
        masked("Block_43a", "", "SummarySP", kCountMask, 3, "Promotion", {2, 2}, CaptionAt::None),
        masked("Block_43b", "", "SummaryProg", kCountMask, 3, "Promotion", {2, 3}, CaptionAt::None),
        masked("Block_43c", "", "SummaryProm", kCountMask, 3, "Promotion", {2, 4}, CaptionAt::None),
        masked("Block_43d", "", "SummaryMP", kCountMask, 3, "Promotion", {2, 5}, CaptionAt::None),
        masked("Block_43e", "", "SummaryEP", kCountMask, 3, "Promotion", {2, 6}, CaptionAt::None),
        check("Block_47a", "Not Recommended", "RetentionNo", 3, "Retention", {0, 0}),
        check("Block_47b", "Recommended", "RetentionYes", 3, "Retention", {0, 1}),
        check("Block_51a", "Yes", "StatementYes", 3, "Statement", {0, 0}),
        check("Block_51b", "No", "StatementNo", 3, "Statement", {0, 1}),
        block("Block_48", "Block 48/44 - Reporting Senior Address", "RSAddress", BlockKind::Memo, 3, "", {3, 0, 1, 2},
              memo),
        text("Block_49", "Block 49/NA - Senior Rater", "SeniorRater", 3, "", {2, 2, 1, 2}, FocusRule::None),
        block("Block_52",
              "Block 52/47 - Name, Grade, Command, UIC, and signature of regular Reporting Senior on Concurrent Report",
              "RSInfo", BlockKind::Memo, 3, "", {3, 2, 1, 2}, memo),

        // Options.
        block("Block_43_Pitch", "Block 43 Pitch", "CommentsPitch", BlockKind::PickList, 4, "", {0, 0}),
        {QStringLiteral("AutoSummary"), QStringLiteral("Auto Summary On"), QStringLiteral("AutoSummary"),
         BlockKind::Check, 4, QString(), {1, 0}, CaptionAt::Left, QString(), FocusRule::None, 0},
    };
}

// Ties a row's six boxes and its hidden mark box to one field; gridRow places the row below the
// header labels of its panel.
MarkRowDef markRow(const char* row, const char* caption, const char* markBox, const char* field, int tab,
                   const char* area, int gridRow)
{
    return {QString::fromLatin1(row), QString::fromLatin1(caption), QString::fromLatin1(markBox),
            QString::fromLatin1(field), tab, QString::fromLatin1(area), gridRow};
}

} // namespace

// The list index is the tab number that blocks, areas and mark rows carry, from 0 for Blocks 1-19
// to 4 for Options.
QStringList TemplateTabCaptions()
{
    return {QStringLiteral("Blocks 1-19"), QStringLiteral("Blocks 20-31"), QStringLiteral("Blocks 32-44"),
            QStringLiteral("Blocks 44-52"), QStringLiteral("Options")};
}

// Each area's cell places it on its tab's grid; the blocks naming its id are then placed on the
// area's own grid.
const QList<TemplateArea>& TemplateAreas()
{
    // Frames carry a title and panels none; Eval and Promotion are the two panels, each at row 0
    // spanning four columns of its tab.
    static const QList<TemplateArea> areas{
        {QStringLiteral("DutyStatus"), 0, QStringLiteral("Block 5 - Duty Status"), {4, 0}},
        {QStringLiteral("Occasion"), 0, QStringLiteral("Occasion of Report"), {4, 1, 1, 3}},
        {QStringLiteral("TypeOfReport"), 0, QStringLiteral("Type of Report"), {5, 0, 1, 4}},
        {QStringLiteral("ReportingSenior"), 1, QStringLiteral("Reporting Senior Information"), {1, 0, 1, 4}},
        {QStringLiteral("Eval"), 2, QString(), {0, 0, 1, 4}},
        {QStringLiteral("Promotion"), 3, QString(), {0, 0, 1, 4}},
        {QStringLiteral("Statement"), 3, QStringLiteral("Block 51/46 - Member Intent to submit a statement"),
         {1, 0, 1, 4}},
        {QStringLiteral("Retention"), 3, QStringLiteral("Block 47/NA - Retention"), {2, 0, 1, 2}},
    };
    return areas;
}

const QList<TemplateBlock>& TemplateBlocks()
{
    // makeBlocks runs once, on the first call; later calls share the same list.
    static const QList<TemplateBlock> blocks = makeBlocks();
    return blocks;
}

const QList<MarkRowDef>& TemplateMarkRows()
{
    // Trait rows 1 to 9 fill the Eval panel below its header labels; Block_45 is row 1 of the
    // Promotion panel, above the summary row. The first nine are the TraitRowCount rows.
    static const QList<MarkRowDef> rows{
        markRow("PRO_Trait", "Professional Knowledge", "PRO", "PROF", 2, "Eval", 1),
        markRow("QUAL_Trait", "Quality of Work", "QUAL", "QUAL", 2, "Eval", 2),
        markRow("EO_Trait", "Equal Opportunity", "EO", "EO", 2, "Eval", 3),
        markRow("MIL_Trait", "Military Bearing/Character", "MIL", "MIL", 2, "Eval", 4),
        markRow("PA_Trait", "Personal Job Accomplishment/Initiative", "PA", "PA", 2, "Eval", 5),
        markRow("TEAM_Trait", "Teamwork", "TEAM", "TEAM", 2, "Eval", 6),
        markRow("LEAD_Trait", "Leadership", "LEAD", "LEAD", 2, "Eval", 7),
        markRow("MIS_Trait", "Mission Accomplishment/ Initiative", "MIS", "MIS", 2, "Eval", 8),
        markRow("TAC_Trait", "Tactical Performance", "TAC", "TAC", 2, "Eval", 9),
        markRow("Block_45", "Block 45/42 - Individual", "PromRecom", "PromotionRecom", 3, "Promotion", 1),
    };
    return rows;
}

const TemplateBlock* FindTemplateBlock(const QString& name)
{
    // The empty-name check keeps a lookup of an empty name from returning the first label.
    for (const TemplateBlock& b : TemplateBlocks())
        if (!b.name.isEmpty() && b.name == name)
            return &b;
    // Mark row boxes are not blocks, so their names also give null here.
    return nullptr;
}

QString TemplateBoxCaption(const QString& name)
{
    // The boxes that share a caption above them.
    static const QList<QPair<const char*, const char*>> uncaptioned{
        {"Block_40a", "Block 41/40 - Career Recommendations (first)"},
        {"Block_40b", "Block 41/40 - Career Recommendations (second)"},
        {"Block_43a", "Block 46/43 - Summary (Sig Prob)"},
        {"Block_43b", "Block 46/43 - Summary (Prog)"},
        {"Block_43c", "Block 46/43 - Summary (Prom)"},
        {"Block_43d", "Block 46/43 - Summary (Must Prom)"},
        {"Block_43e", "Block 46/43 - Summary (Early Prom)"},
    };
    // The shared-caption boxes come first because their own captions are empty.
    for (const auto& u : uncaptioned)
        if (name == QLatin1String(u.first))
            return QString::fromLatin1(u.second);
    // A hidden mark box such as "PRO" is named by its row's caption, "Professional Knowledge".
    for (const MarkRowDef& row : TemplateMarkRows())
        if (row.markBox == name)
            return row.caption;
    // An unknown name gives an empty caption.
    const TemplateBlock* block = FindTemplateBlock(name);
    if (!block)
        return {};
    // Check boxes captioned only by their own text get their frame's title in front, so Block_47b
    // gives "Block 47/NA - Retention (Recommended)". Block-captioned checks, and AutoSummary with
    // no area, keep their caption.
    if (block->kind == BlockKind::Check && !block->caption.startsWith(QLatin1String("Block")))
        for (const TemplateArea& area : TemplateAreas())
            if (area.id == block->area && !area.title.isEmpty())
                return area.title + QStringLiteral(" (") + block->caption + QLatin1Char(')');
    return block->caption;
}

QStringList ExcludedBy(const QString& box)
{
    struct Exclusion {
        const char* ticked;
        QStringList unticks;
    };
    // Ticking a box unticks every box in its list. Boxes 5a to 5d exclude each other, while Blocks
    // 10, 11 and 12 only untick 13, so those three may be ticked together; 13 unticks all three.
    // Boxes absent here, such as Blocks 16 to 19, untick nothing.
    static const QList<Exclusion> table{
        {"Block_5a", {"Block_5b", "Block_5c", "Block_5d"}},
        {"Block_5b", {"Block_5a", "Block_5c", "Block_5d"}},
        {"Block_5c", {"Block_5a", "Block_5b", "Block_5d"}},
        {"Block_5d", {"Block_5a", "Block_5b", "Block_5c"}},
        {"Block_10", {"Block_13"}},
        {"Block_11", {"Block_13"}},
        {"Block_12", {"Block_13"}},
        {"Block_13", {"Block_10", "Block_11", "Block_12"}},
        {"Block_47a", {"Block_47b"}},
        {"Block_47b", {"Block_47a"}},
        {"Block_51a", {"Block_51b"}},
        {"Block_51b", {"Block_51a"}},
    };
    for (const Exclusion& e : table)
        if (box == QLatin1String(e.ticked))
            return e.unticks;
    return {};
}

QStringList PickListEntries(const QString& control)
{
    // Block_8, Block_20 and Block_21 begin with an empty entry; Block_30 and Block_43_Pitch do
    // not.
    if (control == QLatin1String("Block_8"))
        return {QString(), QStringLiteral("REGULAR"), QStringLiteral("FROCKED"), QStringLiteral("SELECTED"),
                QStringLiteral("SPOT")};
    if (control == QLatin1String("Block_20")) {
        // Builds 21 entries: the empty one, then each of five letters with each of four pairs in
        // letter order, from "P/WS" and "P/NS" through "N/XX".
        QStringList codes{QString()};
        for (const char* letter : {"P", "F", "E", "M", "N"})
            for (const char* pair : {"WS", "NS", "MW", "XX"})
                codes << QStringLiteral("%1/%2").arg(QLatin1String(letter), QLatin1String(pair));
        return codes;
    }
    if (control == QLatin1String("Block_21")) {
        QStringList entries{QString(),
                            QStringLiteral("NA"),        QStringLiteral("BASIC"),     QStringLiteral("APPROVED"),
                            QStringLiteral("CO AFLOAT"), QStringLiteral("CO ASHORE"), QStringLiteral("OIC"),
                            QStringLiteral("SEA COMP"),  QStringLiteral("CRF"),       QStringLiteral("CANVASSER"),
                            QStringLiteral("RESIDENT"),  QStringLiteral("INTERN"),    QStringLiteral("INSTRUCTOR"),
                            QStringLiteral("STUDENT"),   QStringLiteral("RESAC1"),    QStringLiteral("RESAC6")};
        // Appends SPECIAL01 to SPECIAL20, each number padded to two digits, for 36 entries with
        // the empty one and the fifteen named.
        for (int n = 1; n <= 20; ++n)
            entries << QStringLiteral("SPECIAL%1").arg(n, 2, 10, QLatin1Char('0'));
        return entries;
    }
    // Only the two words are listed; a typed date passes through the DateCounseledCheck rule the
    // block carries.
    if (control == QLatin1String("Block_30"))
        return {QStringLiteral("NOT REQ"), QStringLiteral("NOT PERF")};
    if (control == QLatin1String("Block_43_Pitch"))
        return {QStringLiteral("10 POINT"), QStringLiteral("12 POINT")};
    // Any other name, including a block of another kind, gets an empty list.
    return {};
}

} // namespace kt
