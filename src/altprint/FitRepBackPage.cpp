// The fitness report form's back page, blocks 38 to 47 with blocks 1 to 4 repeated.
#include "altprint/AltPrintError.h"
#include "altprint/FormPages.h"
#include "altprint/RecordData.h"

namespace kt::altprint {

namespace {

// The back page's fixed layout in device units from the frame's top-left corner, plus the box
// positions the rules step works out for the data step. RowBottom holds the running sums of
// RowHeight (100, 100 + 99 = 199, 199 + 509 = 708, ...), so rb.at(n) in the data step and
// Bottom(n) in the drawing steps name the same line.
struct BackTables {
    QList<int> RowHeight{100, 99, 509, 398, 146, 1007, 88, 100, 111, 252};
    QList<int> RowBottom{100, 199, 708, 1106, 1252, 2259, 2347, 2447, 2558, 2810};
    // A nonzero entry stops that row's bottom rule at 1522, the promotion grid's right edge, so
    // rows 6 and 7 leave the block 44 address area on their right open.
    QList<int> RowRuleEnd{0, 0, 0, 0, 0, 0, 1522, 1522, 0, 0};
    QList<int> TraitColumnWidth{300, 540, 150, 570, 150};
    QList<int> Blocks1to4Width{1124, 269, 422};
    // The edges of the promotion grid's columns. "Promotion Recommendation" sits left of 264, then
    // come one column each for NOB, Significant Problems, Progressing, Promotable, Must Promote
    // and Early Promote, and block 44 starts at 1522.
    QList<int> PromotionGridX{264, 474, 685, 896, 1101, 1312, 1522};
    // Set by the box steps.
    QList<int> MarkColumnRight;
    // Filled by DrawRulesAndBoxes and read by DrawBackPageData, so the rules step must run first
    // on the same BackTables.
    QList<int> MarkRowBottom;
    int StatementTop = 0;

    // The bottom of row n counted from 0: Bottom(0) is 100 and Bottom(8) is 2558, matching
    // RowBottom.
    int Bottom(int row) const { return SumTo(RowHeight, row); }
};

// Draws the frame, one bottom rule per row, the column rules of blocks 1 to 4 and of the trait
// table, the promotion grid and the splits of blocks 40, 45 and 46. Then it draws the twelve mark
// boxes and the two statement boxes and records their positions in t.
void DrawRulesAndBoxes(AltDraw& d, BackTables& t)
{
    d.DrawFrame();
    // The right end of full-width rules: the frame width is added to the x offset through Add16,
    // and the offset is subtracted again.
    const int fullRight = Add16(d.XOffset(), d.PageFrameWidth()) - d.XOffset();
    for (int n = 0; n < t.RowHeight.size(); ++n) {
        const int end = t.RowRuleEnd.at(n) == 0 ? fullRight : t.RowRuleEnd.at(n);
        d.DrawRule(0, t.Bottom(n), end, t.Bottom(n));
    }
    Add16(d.YOffset(), 2735);
    Add16(d.XOffset(), 1101);
    // A horizontal rule at 2735 from the left frame to 1101 inside block 45, above the two average
    // captions at y 2763.
    d.DrawRule(0, 2735, 1101, 2735);
    // The trait table's column rules run from the identification row's bottom, 100, to Bottom(3),
    // 1106, covering blocks 38 and 39.
    d.DrawColumnRules(t.TraitColumnWidth, t.RowHeight.at(0), t.Bottom(3));
    d.DrawColumnRules(t.Blocks1to4Width, 0, t.Bottom(0));
    // Splits block 40 at x 1815 between the two career recommendations the data step prints.
    d.DrawRule(1815, t.Bottom(3), 1815, t.Bottom(4));
    // The grid verticals run from Bottom(5), 2259, to Bottom(8), 2558, through the caption, mark
    // and count rows.
    for (int x : t.PromotionGridX)
        d.DrawRule(x, t.Bottom(5), x, t.Bottom(8));
    // crossTop is Bottom(7), 2447, so the two diagonals cross out the NOB column's cell in the
    // count row, where the data step prints no count.
    const int crossTop = t.Bottom(8) - t.RowHeight.at(8);
    d.DrawRule(t.PromotionGridX.at(0), crossTop, t.PromotionGridX.at(1), t.Bottom(8));
    d.DrawRule(t.PromotionGridX.at(0), t.Bottom(8), t.PromotionGridX.at(1), crossTop);
    // Divides blocks 45 and 46 at the grid's edge 1101.
    d.DrawRule(t.PromotionGridX.at(4), t.Bottom(8), t.PromotionGridX.at(4), t.Bottom(9));
    Add16(d.XOffset(), 510);
    Add16(d.YOffset(), 2810);
    // Separates "Member Trait Average" at x 10 from "Summary Group Average" at x 520 in the bottom
    // strip of block 45.
    d.DrawRule(510, 2735, 510, 2810);

    // One box sits inside each trait column's right edge plus one at the frame's right edge, in
    // each of the two trait rows. Each box spans r - 66 to r - 7 across and b - 66 to b - 11 down,
    // and the data step's X uses the same corner.
    t.MarkColumnRight = RunningSums(t.TraitColumnWidth);
    t.MarkColumnRight << d.PageFrameWidth();
    t.MarkRowBottom = {SumTo(t.RowHeight, 2), SumTo(t.RowHeight, 3)};
    for (int b : t.MarkRowBottom)
        for (int r : t.MarkColumnRight)
            d.DrawBox(r - 66, b - 66, 59, 55);
    // 2558 + 76 = 2634, just above the statement captions at y 2648. The two boxes sit at x 1101 +
    // 429 = 1530 and 1101 + 1059 = 2160.
    t.StatementTop = t.Bottom(8) + 76;
    d.DrawBox(t.PromotionGridX.at(4) + 429, t.StatementTop, 100, 55);
    d.DrawBox(t.PromotionGridX.at(4) + 1059, t.StatementTop, 100, 55);
}

// One caption line at its page position; Group turns that position into an offset from the group's
// origin.
struct Line {
    const char* text;
    int x, y;   // on the page, before the offsets
};

// One text group at origin (x, y) whose lines are given at their page positions.
void Group(AltDraw& d, int x, int y, double points, std::initializer_list<Line> lines, bool make = true,
           bool release = true)
{
    // Collects the texts and their offsets from (x, y), then draws them as one group with the
    // job's offsets added to the origin. "Promotion" at (59, 2279) from origin (0, 2259) gets
    // offsets 59 and 20.
    QStringList texts;
    QList<int> dx, dy;
    for (const Line& l : lines) {
        texts << QString::fromLatin1(l.text);
        dx << l.x - x;
        dy << l.y - y;
    }
    d.DrawTextGroup(texts, d.XOffset() + x, d.YOffset() + y, dx, dy, points, make, release);
}

// Draws the identification captions, the trait heads, the two trait rows, the promotion grid
// captions and the captions of blocks 40 to 47.
void DrawFormTexts(AltDraw& d, const BackTables& t)
{
    DrawIdCaptions(d, t.Blocks1to4Width, QStringLiteral("2. Grade/Rate"));
    const QList<int>& w = t.TraitColumnWidth;
    DrawGradeColumnHeads(d, w, t.RowHeight.at(0));
    // Fifteen vertical offsets, mostly 33 apart. That is enough for the longest standards column
    // of these two rows, block 38's fifteen lines under 5.0.
    const QList<int> columnY{13, 46, 79, 112, 145, 178, 210, 243, 276, 309, 342, 375, 408, 441, 474};
    DrawTraitBlock(d, w,
                   {t.Bottom(1), 7, {13, 46, 79, 112, 145}, columnY, 463,
                    {"38.", "LEADERSHIP:", "Organizing, motivating", "and developing others", "to accomplish goals."},
                    {"- Neglects growth/development or welfare", "  of subordinates.",
                     "- Fails to organize, creates problems", "  for subordinates.",
                     "- Does not set or achieve goals relevant", "   to command mission and vision.",
                     "- Lacks ability to cope with or tolerate", "  stress.", "- Inadequate communicator.",
                     "- Tolerates hazards or unsafe practices."},
                    {"- Effectively stimulates growth/development in", "  subordinates.",
                     "- Organizes successfully, implementing process", "  improvements and efficiencies.",
                     "- Sets/achieves useful, realistic goals that", "  support command mission.",
                     "- Performs well in stressful situations.", "- Clear, timely communicator.",
                     "- Ensures safety of personnel and", "  equipment."},
                    {"- Inspiring motivator and trainer,", "  subordinates reach highest level of growth",
                     "  and development.", "- Superb organizer, great foresight,", "  develops process improvements and",
                     "  efficiencies.", "- Leadership achievements dramatically",
                     "  further command mission and vision.", "- Perseveres through the toughest",
                     "  challenges and inspires others.", "- Exceptional communicator.",
                     "- Makes subordinates safety-conscious,", "  maintains top safety record.",
                     "- Constantly improves the personal and", "  professional lives of others."}});
    DrawTraitBlock(d, w,
                   {t.Bottom(2), 7, {13, 46, 78, 112, 145, 178, 211, 244}, columnY, 377,
                    {"39.", "TACTICAL", "PERFORMANCE:", "(Warfare qualified", "officers only)", "Basic and tactical",
                     "employment of weapons", "systems."},
                    {"- Has difficulty attaining qualification", "  expected for the rank and experience.",
                     "- Has difficulty in ship(s), aircraft", "  or weapons systems employment.",
                     "  Below others in knowledge and", "  employment.", "- Warfare skills in specialty are",
                     "  below standards compared to", "  others of same rank and", "  experience."},
                    {"- Attains qualifications as required", "  and expected.", "- Capably employs ship(s), aircraft, or",
                     "  weapons systems. Equal to others in", "  warfare knowledge and employment.", " ",
                     "- Warfare skills in specialty equal to", "  others of same rank and experience."},
                    {"- Fully qualified at appropiate level", "  for rank and experience.",
                     "- Innovatively employs ship(s),", "  aircraft, or weapons systems. Well",
                     "  above others in warfare knowledge", "  and employment.", "- Warfare skills in specialty exceed",
                     "  others of same rank and", "  experience."}});

    // The promotion recommendation grid's captions: one font for the seven groups.
    const QList<int>& p = t.PromotionGridX;
    const int gridTop = t.Bottom(5);
    // Only the first group passes make and only the last passes release, so these seven calls must
    // stay together and in this order.
    Group(d, 0, gridTop, 7.5, {{"Promotion", 59, 2279}, {"Recommendation", 18, 2309}}, true, false);
    Group(d, p.at(0), gridTop, 7.5, {{"NOB", 334, 2294}}, false, false);
    Group(d, p.at(1), gridTop, 7.5, {{"Significant", 503, 2279}, {"Problems", 521, 2309}}, false, false);
    Group(d, p.at(2), gridTop, 7.5, {{"Progressing", 714, 2294}}, false, false);
    Group(d, p.at(3), gridTop, 7.5, {{"Promotable", 931, 2294}}, false, false);
    Group(d, p.at(4), gridTop, 7.5, {{"Must", 1177, 2279}, {"Promote", 1154, 2309}}, false, false);
    Group(d, p.at(5), gridTop, 7.5, {{"Early", 1382, 2279}, {"Promote", 1365, 2309}}, false, true);

    // Block 40's caption starts 10 below the trait table's bottom, 1106, at y 1116.
    Group(d, 0, t.Bottom(3), 7.5,
          {{"40. I recommend screening this individual for next career milestone(s) as follows: (maximum of two)",
            10, 1116},
           {"Recommendations may be for competitive schools or duty assignments such as: LCPO, DEPT CPO,", 10, 1151},
           {"SEA, CMC, CWO, LDO, Dept Head, XO, OIC, CO, Major Command, War College,  PG School.", 10, 1186}});
    Group(d, 0, t.Bottom(4), 7,
          {{"41. COMMENTS ON  PERFORMANCE: * All 1.0 marks, three 2.0 marks, and 2.0 marks in Block 34 must be "
            "specifically substantiated in comments. Comments must be verifiable.",
            10, 1262},
           {"Font must be 10 or 12  Pitch (10 or 12  Point) only. Use upper and lower case.", 10, 1297}});
    Group(d, 0, t.Bottom(6), 7.5, {{"42. ", 10, 2357}, {"INDIVIDUAL", 10, 2392}});
    Group(d, 0, t.Bottom(7), 7.5, {{"43. ", 10, 2457}, {"SUMMARY", 10, 2492}});
    Group(d, p.at(6), t.Bottom(5), 7.5, {{"44. Reporting Senior Address", 1532, 2269}});
    Group(d, 0, t.Bottom(8), 7.5,
          {{"45. Signature of Reporting Senior", 10, 2568},
           {"Member Trait Average:", 10, 2763},
           {"Summary Group Average:", 520, 2763},
           {"Date:", 780, 2678}});
    Group(d, p.at(4), t.Bottom(8), 7.5,
          {{"46. Signature of Individual evaluated. \"I have seen this report, been apprised of my", 1111, 2568},
           {"performance, and understand my right to submit a statement.\"", 1111, 2603},
           {"I intend to submit a statement.", 1111, 2648},
           {"I do not intend to submit a statement.", 1651, 2648},
           {"Date:", 1851, 2745}});
    Group(d, 0, t.Bottom(9), 7.5,
          {{"47. Typed name, grade, command, UIC, and signature of Regular Reporting Senior on Concurrent Report", 10,
            2820},
           {"Date:", 1850, 2951}});
}

// Prints the report's values over the drawn form. Each value goes into a rectangle through
// PrintDataBox, and stored fields that are blank are skipped.
void DrawBackPageData(AltDraw& d, const BackTables& t, const ReportValues& Source)
{
    auto box = [&](const QString& text, int left, int top, int right, int bottom, int format, double points) {
        PrintDataBox(d, text, left, top, right, bottom, format, points);
    };
    auto stored = [&](const char* field, int left, int top, int right, int bottom, int format, double points) {
        const QVariant v = Source(QString::fromLatin1(field));
        if (NotBlank(v))
            box(v.toString(), left, top, right, bottom, format, points);
    };
    const QList<int>& rb = t.RowBottom;
    const QList<int>& p = t.PromotionGridX;

    // The identification values take the first row's height, 100, as their bottom.
    PrintIdValues(d, Source, t.Blocks1to4Width, t.RowHeight.at(0), d.hDC().LogPixelsX());
    const char* traits[] = {"LEAD", "TAC"};
    // LEAD and TAC go to the rows of blocks 38 and 39. MarkColumn gives the grade column, and a
    // negative result leaves that row unmarked.
    for (int i = 0; i < 2; ++i) {
        const int m = MarkColumn(Source(QString::fromLatin1(traits[i])));
        if (m < 0)
            continue;
        const int left = t.MarkColumnRight.at(m) - 66;
        // Two units below the mark box's top, so the X sits inside the box the rules step drew.
        const int top = t.MarkRowBottom.at(i) - 66 + 2;
        box(QStringLiteral("X"), left, top, left + 59, top + 55, 1, 12);
    }
    // Block 40's two recommendations sit below its caption, from 1106 + 35 = 1141 down to 1252,
    // either side of the rule at 1815.
    PrintCareerRecommendation(d, Source, "RecommendA", 1458, rb.at(3) + 35, 1815 - 10, rb.at(4));
    PrintCareerRecommendation(d, Source, "RecommendB", 1815 + 70, rb.at(3) + 35, d.PageFrameWidth() - 10, rb.at(4));
    // The comments fill block 41 from 1252 + 80 = 1332, below its two caption lines, down to 2259.
    PrintComments(d, Source, 10, rb.at(4) + 80, d.PageFrameWidth() - 10, rb.at(5));
    const int recommendation = MarkColumn(Source(QStringLiteral("PromotionRecom")));
    // The X goes in the chosen column's cell of the mark row, from 2347 + 35 down to 2447, 10
    // inside that column's two grid edges.
    if (recommendation >= 0)
        box(QStringLiteral("X"), p.at(recommendation) + 10, rb.at(6) + 35, p.at(recommendation + 1) - 10, rb.at(7), 1,
            12);
    // Counts are printed only when a column after the first is marked. Column c from 1 to 5 gets
    // its stored count below the mark, so the NOB column, crossed out by the rules step, never
    // gets one.
    if (recommendation > 0) {
        const char* counts[] = {"SummarySP", "SummaryProg", "SummaryProm", "SummaryMP", "SummaryEP"};
        for (int c = 1; c <= 5; ++c)
            stored(counts[c - 1], p.at(c) + 10, rb.at(7) + 35, p.at(c + 1) - 10, rb.at(8), 1, 12);
    }
    // Block 44 takes the area right of the grid, from 45 below the grid's top down to 2558.
    stored("RSAddress", p.at(6) + 20, rb.at(5) + 45, d.PageFrameWidth() - 10, rb.at(8), 8208, 10);
    const int left = p.at(4);
    if (IsTrue(Source(QStringLiteral("StatementYes"))))
        box(QStringLiteral("X"), left + 429, t.StatementTop + 2, left + 429 + 100, t.StatementTop + 55, 1, 12);
    if (IsTrue(Source(QStringLiteral("StatementNo"))))
        box(QStringLiteral("X"), left + 1059, t.StatementTop + 2, left + 1059 + 100, t.StatementTop + 55, 1, 12);
    // The concurrent report's reporting senior line, in block 47 just above the frame's bottom
    // edge.
    stored("RSInfo", 20, d.PageFrameHeight() - 65, 1800, d.PageFrameHeight() - 10, 0, 12);
}

} // namespace

// Draws the whole back page on the page the job has open: header, rules and boxes, form texts,
// then the report's values.
void PrintFitRepBackPage_Alt(AltJob& job, const QString& PrintCode, const ReportValues& Source)
{
    AltDraw d(job);
    DrawPageHeader(d, QStringLiteral("FITNESS REPORT & COUNSELING RECORD (E7-O6) (cont 'd)"),
                   QStringLiteral("TAVFORM 7702 (03-02)"));
    BackTables t;
    DrawRulesAndBoxes(d, t);
    DrawFormTexts(d, t);
    // The values are printed only when the print code's third character is "D" and Source tests
    // true. A code shorter than three characters gives an empty mid and prints none.
    if (PrintCode.mid(2, 1) == QLatin1String("D") && Source)
        DrawBackPageData(d, t, Source);
}

} // namespace kt::altprint
