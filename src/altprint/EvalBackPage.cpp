// The evaluation form's back page, blocks 38 to 52.
#include "altprint/AltPrintError.h"
#include "altprint/FormPages.h"
#include "altprint/RecordData.h"
#include "core/FolderSummary.h"

namespace kt::altprint {

namespace {

// Fixed geometry of the back page in the layout's logical units (300 to the inch), measured from
// the page frame's top-left; the last two lists start empty and DrawRulesAndBoxes fills them for
// PrintRecordData to read.
struct BackTables {
    // Eleven row heights; Bottom(n) turns them into the rule under row n, and blocks 51 and 52 sit
    // below the last of them, down to the frame's bottom.
    QList<int> RowHeights{100, 99, 247, 506, 247, 900, 165, 100, 100, 105, 194};
    // The running totals of RowHeights (100, 100 + 99 = 199, 199 + 247 = 446, and so on);
    // PrintRecordData reads these where the drawing code calls Bottom.
    QList<int> RowBottoms{100, 199, 446, 952, 1199, 2099, 2264, 2364, 2464, 2569, 2763};
    // A nonzero entry ends that row's rule short of the frame's right edge: only the rule under
    // row 8 stops, at 1522, the left edge of blocks 47 and 48, so block 48's cell, which spans two
    // rows, stays whole.
    QList<int> RowRuleEnds{0, 0, 0, 0, 0, 0, 0, 0, 1522, 0, 0};
    // The same five widths as the front page's trait table; the grade boxes sit against each
    // running right edge and against the frame's right edge.
    QList<int> TraitColumnWidths{300, 540, 150, 570, 150};
    QList<int> IdColumnWidths{1124, 269, 422};
    // Left edges of blocks 41 and 42 in the row under block 40; block 41 is split again at 382 +
    // 441 = 823.
    QList<int> Block40RowDividers{382, 1258};
    int Block41SplitOffset = 441;
    int SignatureDividerX = 1194;
    // Left edges of the promotion columns, NOB first; the seventh, 1522, opens blocks 47 and 48,
    // so for a column r from 0 to 5 the entry r + 1 is its right edge.
    QList<int> PromotionColumnX{264, 474, 685, 896, 1101, 1312, 1522};
    // Filled by DrawRulesAndBoxes: the trait columns' running right edges plus the frame width,
    // indexed by MarkColumn's result.
    QList<int> TraitColumnRights;
    // Filled by DrawRulesAndBoxes: the lower edges of the TEAM and LEAD rows, in that order.
    QList<int> TraitRowBottoms;

    int Bottom(int n) const { return SumTo(RowHeights, n); }
};

// Draws every rule and empty mark box of the page and fills TraitColumnRights and TraitRowBottoms,
// so it must run before PrintRecordData.
void DrawRulesAndBoxes(AltDraw& d, BackTables& t)
{
    d.DrawFrame();
    const int fullRight = Add16(d.XOffset(), d.PageFrameWidth()) - d.XOffset();
    for (int n = 0; n < t.RowHeights.size(); ++n) {
        // A zero in RowRuleEnds means the rule runs the full width.
        const int end = t.RowRuleEnds.at(n) == 0 ? fullRight : t.RowRuleEnds.at(n);
        d.DrawRule(0, t.Bottom(n), end, t.Bottom(n));
    }
    Add16(d.YOffset(), 2688);
    Add16(d.XOffset(), 1794);
    // A short rule between the signature divider at 1194 and the inner divider at 1194 + 600 =
    // 1794 drawn further down.
    d.DrawRule(1194, 2688, 1794, 2688);
    // Trait columns run from the ID row's bottom through the LEADERSHIP row; the ID columns cross
    // only the first row.
    d.DrawColumnRules(t.TraitColumnWidths, t.Bottom(0), t.Bottom(3));
    d.DrawColumnRules(t.IdColumnWidths, 0, t.Bottom(0));
    // Dividers between blocks 40, 41 and 42 in the row that holds them.
    for (int x : t.Block40RowDividers)
        d.DrawRule(x, t.Bottom(3), x, t.Bottom(4));
    const int split = t.Block40RowDividers.at(0) + t.Block41SplitOffset;
    // Splits block 41 into the two halves RecommendA and RecommendB fill, starting 165 below the
    // row's top so the block's three caption lines stay undivided.
    d.DrawRule(split, t.Bottom(3) + 165, split, t.Bottom(4));
    d.DrawRule(t.SignatureDividerX, t.Bottom(9), t.SignatureDividerX, d.PageFrameHeight());
    d.DrawRule(t.SignatureDividerX + 600, t.Bottom(9) + 120, t.SignatureDividerX + 600, d.PageFrameHeight() - 252);
    for (int x : t.PromotionColumnX)
        d.DrawRule(x, t.Bottom(6), x, t.Bottom(9));
    // Top of the summary count row: Bottom(9) less that row's own height.
    const int crossTop = t.Bottom(9) - t.RowHeights.at(9);
    // The two diagonals cross out the NOB cell of the summary row; the count loop in
    // PrintRecordData starts at column 1, so that cell never gets a value.
    d.DrawRule(t.PromotionColumnX.at(0), crossTop, t.PromotionColumnX.at(1), t.Bottom(9));
    d.DrawRule(t.PromotionColumnX.at(0), t.Bottom(9), t.PromotionColumnX.at(1), crossTop);

    // Kept in the table because PrintRecordData places the trait X's in these same boxes; the
    // frame width closes the last column.
    t.TraitColumnRights = RunningSums(t.TraitColumnWidths);
    t.TraitColumnRights << d.PageFrameWidth();
    t.TraitRowBottoms = {SumTo(t.RowHeights, 2), SumTo(t.RowHeights, 3)};
    // Each box stands 66 left of its column's right edge and 66 above its row's bottom and is 59
    // by 55, leaving 7 to the rule on its right and 11 to the rule below.
    for (int r : t.TraitRowBottoms)
        for (int c : t.TraitColumnRights)
            d.DrawBox(c - 66, r - 66, 59, 55);
    // Block 40's average box; its top, 952 + 176 = 1128, is the constant PrintRecordData uses for
    // the average.
    d.DrawBox(105, t.Bottom(3) + 176, 146, 55);
    // Retention boxes at 1522 + 306 and 1522 + 635, top 2264 + 29 = 2293, the retentionTop of
    // PrintRecordData.
    d.DrawBox(t.PromotionColumnX.at(6) + 306, t.Bottom(6) + 29, 59, 55);
    d.DrawBox(t.PromotionColumnX.at(6) + 635, t.Bottom(6) + 29, 59, 55);
    // Statement boxes in the block 51 row, top 2763 + 76 = 2839, matching statementTop.
    d.DrawBox(429, t.Bottom(10) + 76, 100, 55);
    d.DrawBox(1059, t.Bottom(10) + 76, 100, 55);
}

// One text group at a frame-relative origin, making and releasing its own font.
void Group(AltDraw& d, int x, int y, double points, const QStringList& lines, const QList<int>& dx,
           const QList<int>& dy, bool make = true, bool release = true)
{
    // x and y are relative to the frame, so the offsets are added here; dx and dy carry one offset
    // per line of the group.
    d.DrawTextGroup(lines, d.XOffset() + x, d.YOffset() + y, dx, dy, points, make, release);
}

void DrawTexts(AltDraw& d, const BackTables& t)
{
    // The ID row's captions, through the helper the front page also calls.
    DrawIdCaptions(d, t.IdColumnWidths, QStringLiteral("2. Rate"));
    const QList<int>& w = t.TraitColumnWidths;
    // Grade heads go just under the ID row; both trait blocks use the same widths so their text
    // lines up with the boxes drawn from TraitColumnRights.
    DrawGradeColumnHeads(d, w, t.Bottom(0));
    DrawTraitBlock(d, w, t.Bottom(1), 15, 35, 194,
                   {"38.", "TEAMWORK:", "Contributions to team", "building and team", "results"},
                   {"- Creates conflict, unwilling to work", "  with others, puts self above team.",
                    "- Fails to understand team goals or", "  teamwork techniques.", "- Does not take direction well."},
                   {"- Reinforces others' efforts, meets", "  commitments to team.", "- Understands goals, employs good",
                    "  teamwork techniques.", "- Accepts and offers team direction."},
                   {"- Team builder, inspires cooperation and", "  progress.",
                    "- Focuses goals and techniques for teams.", "  ", "- The best at accepting and offering team",
                    "  direction."});
    DrawTraitBlock(d, w, t.Bottom(2), 13, 33, 447,
                   {"39.", "LEADERSHIP:", "Organizing, motivating", "and developing others", "to accomplish goals.",
                    " ", " "},
                   {"- Neglects growth/development or welfare", "  of subordinates.",
                    "- Fails to organize, creates problems", "  for subordinates.",
                    "- Does not set or achieve goals relevant", "  to command mission and vision.",
                    "- Lacks ability to cope with or tolerate", "  stress.", "- Inadequate communicator.",
                    "- Tolerates hazards or unsafe practices."},
                   {"- Effectively stimulates growth/development in", "  subordinates.",
                    "- Organizes successfully, implementing process", "  improvements and efficiencies.",
                    "- Sets/achieves useful, realistic goals that", "  support command mission.",
                    "- Performs well in stressful situations.", "- Clear, timely communicator.",
                    "- Ensures safety of personnel and", "  equipment."},
                   {"- Inspiring motivator and trainer,", "  subordinates reach highest level of growth.",
                    "  and development.", "- Superb organizer, great foresight,", "  develops process improvements and",
                    "  efficiencies.", "- Leadership achievements dramatically", "  further command mission and vision.",
                    "- Perseveres through the toughest", "  challenges and inspires others.",
                    "- Exceptional communicator.", "- Makes subordinates safety-conscious,",
                    "  maintains top safety record.", "- Constantly improves the personal and",
                    "  professional lives of others."});

    // Promotion recommendation heads: one font from the label to Early Promote.
    const int headsTop = t.Bottom(6);
    const QList<int>& p = t.PromotionColumnX;
    // Only this call makes the font and only the last call releases it; the calls between pass
    // false for both, so all seven heads share one 7.5-point font.
    Group(d, 0, headsTop, 7.5, {"Promotion", "Recommendation"}, {59, 18}, {20, 50}, true, false);
    Group(d, p.at(0), headsTop, 7.5, {"NOB"}, {70}, {35}, false, false);
    Group(d, p.at(1), headsTop, 7.5, {"Significant", "Problems"}, {29, 47}, {20, 50}, false, false);
    Group(d, p.at(2), headsTop, 7.5, {"Progressing"}, {29}, {35}, false, false);
    Group(d, p.at(3), headsTop, 7.5, {"Promotable"}, {35}, {35}, false, false);
    Group(d, p.at(4), headsTop, 7.5, {"Must", "Promote"}, {76, 53}, {20, 50}, false, false);
    Group(d, p.at(5), headsTop, 7.5, {"Early", "Promote"}, {70, 53}, {20, 50}, false, true);

    // Blocks 40 to 44.
    const QList<int>& div = t.Block40RowDividers;
    Group(d, 0, t.Bottom(3), 6.5,
          {"40. Individual Trait Avg.", "total of trait scores divided by", "number of graded traits."}, {10, 10, 10},
          {10, 45, 80});
    Group(d, div.at(0), t.Bottom(3), 6,
          {"41. I recommend this individual for (maximum of two): Assignment in Rating,",
           "Sea Special Programs, Shore Special Programs, Commissioning Programs,",
           "Special Warfare Programs, Rating Instructor Duty, Other. (Be specific)"},
          {10, 10, 10}, {10, 45, 80});
    Group(d, div.at(1), t.Bottom(3), 6,
          {"42. Signature of Rater (Typed Name & Rate): I have evaluated this member against the above",
           "performance standards and have forwarded written explanation of marks 1.0 and 5.0."},
          {10, 10}, {10, 45});
    // Block 42's date label shares the cell's origin and is placed by offset alone, 665 right and
    // 159 down.
    Group(d, div.at(1), t.Bottom(3), 7.5, {"Date:"}, {665}, {159});
    Group(d, 0, t.Bottom(4), 7,
          {"43. COMMENTS ON PERFORMANCE: * All 1.0 marks, three 2.0 marks, and 2.0 marks in Block 35 must be "
           "specifically substantiated in comments. Comments must be verifiable.",
           "Font must be 10 or 12 Pitch (10 or 12 point) only. Use upper and lower case."},
          {10, 10}, {10, 45});
    Group(d, 0, t.Bottom(5), 7.5,
          {"44. QUALIFICATIONS/ACHIEVEMENTS - Education, awards, community involvement, etc., during this period."},
          {10}, {10});

    // Blocks 45 to 52.
    Group(d, 0, t.Bottom(7), 7.5, {"45. ", "INDIVIDUAL"}, {10, 10}, {10, 45});
    Group(d, 0, t.Bottom(8), 7.5, {"46. ", "SUMMARY"}, {10, 10}, {10, 45});
    // Not Recommended and Recommended share one line at dx 10 and 423; PrintRecordData marks
    // RetentionNo in the left box and RetentionYes in the right.
    Group(d, p.at(6), t.Bottom(6), 7.5, {"47. Retention:", "Not Recommended", "Recommended"}, {10, 10, 423},
          {10, 45, 45});
    Group(d, p.at(6), t.Bottom(7), 7.5, {"48. Reporting Senior Address"}, {10}, {10});
    Group(d, 0, t.Bottom(9), 6,
          {"49. Signature of Senior Rater (Typed Name & Grade/Rate): I have reviewed the evaluation of this member",
           "against these performance standards and have provided written explanation to support the marks of 1.0 "
           "and 5.0."},
          {10, 10}, {10, 45});
    // A separate group because the date uses 7.5 points against the 6 of block 49's caption lines.
    Group(d, 0, t.Bottom(9), 7.5, {"Date:"}, {847}, {112});
    Group(d, t.SignatureDividerX, t.Bottom(9), 7.5, {"50. Signature of Reporting Senior", "Date:"}, {10, 723},
          {10, 112});
    Group(d, t.SignatureDividerX, t.Bottom(9), 7.5, {"Summary Group Average:"}, {10}, {145});
    // The two statement choices share dy 90, at dx 10 and 550, beside the boxes drawn at 429 and
    // 1059.
    Group(d, 0, t.Bottom(10), 7.5,
          {"51. Signature of Individual Evaluated. \"I have seen this report, been apprised of my",
           "performance, and understand my right to submit a statement.\"", "I intend to submit a statement.",
           "I do not intend to submit a statement.", "Date:"},
          {10, 10, 10, 550, 847}, {10, 45, 90, 90, 159});
    Group(d, t.SignatureDividerX, t.Bottom(10), 6,
          {"52. Type name, grade,command, UIC, and signature of Regular Reporting Senior on Concurrent Report"},
          {10}, {10});
    Group(d, t.SignatureDividerX, t.Bottom(10), 7.5, {"Date:"}, {723}, {159});
}

// Prints the record's values into the cells drawn above; it reads TraitColumnRights and
// TraitRowBottoms, so DrawRulesAndBoxes must have filled them first.
void PrintRecordData(AltDraw& d, const BackTables& t, const ReportValues& Source)
{
    // Resolution handed to every text box: the layout's logical units per inch.
    const int ppi = d.hDC().LogPixelsX();
    const int x = d.XOffset();
    const int y = d.YOffset();
    // Takes frame-relative edges and adds the frame offsets; single values pass format 1, the
    // multi-line fields 8208.
    auto box = [&](const QString& text, int left, int right, int top, int bottom, int format, double points) {
        d.PrintTextBox_Alt(text, x + left, x + right, y + top, y + bottom, format, points, ppi);
    };
    // Prints a field as stored, and nothing when the value is blank.
    auto stored = [&](const char* field, int left, int right, int top, int bottom, int format, double points) {
        const QVariant v = Source(QString::fromLatin1(field));
        if (NotBlank(v))
            box(v.toString(), left, right, top, bottom, format, points);
    };
    // Prints a 12-point X when the field is true and leaves the box empty otherwise.
    auto mark = [&](const char* field, int left, int right, int top, int bottom) {
        if (IsTrue(Source(QString::fromLatin1(field))))
            box(QStringLiteral("X"), left, right, top, bottom, 1, 12);
    };
    const QList<int>& rb = t.RowBottoms;
    const QList<int>& p = t.PromotionColumnX;

    PrintIdValues(d, Source, t.IdColumnWidths, t.RowHeights.at(0), ppi);
    const char* traits[] = {"TEAM", "LEAD"};
    for (int i = 0; i < 2; ++i) {
        // A negative column means no mark for this trait, so its boxes stay empty; otherwise the
        // index picks the right edge the box was drawn against.
        const int m = MarkColumn(Source(QString::fromLatin1(traits[i])));
        if (m < 0)
            continue;
        const int left = t.TraitColumnRights.at(m) - 66;
        // Two below the drawn box's top, so the X lands inside it.
        const int top = t.TraitRowBottoms.at(i) - 66 + 2;
        box(QStringLiteral("X"), left, left + 59, top, top + 55, 1, 12);
    }
    PrintComments(d, Source, 10, rb.at(4) + 80, d.PageFrameWidth() - 10, rb.at(5));
    stored("Qualifications", 10, d.PageFrameWidth() - 10, rb.at(5) + 45, rb.at(6), 8208, 10);
    // Column index of the recommendation, NOB being 0; the X spans that column's edges less 10 on
    // each side.
    const int recommendation = MarkColumn(Source(QStringLiteral("PromotionRecom")));
    if (recommendation >= 0)
        box(QStringLiteral("X"), p.at(recommendation) + 10, p.at(recommendation + 1) - 10, rb.at(7) + 35, rb.at(8), 1,
            12);
    // Counts print only when the recommendation is past NOB; c runs 1 to 5, so c = 5 fills 1312 +
    // 10 to 1522 - 10.
    if (recommendation > 0) {
        const char* counts[] = {"SummarySP", "SummaryProg", "SummaryProm", "SummaryMP", "SummaryEP"};
        for (int c = 1; c <= 5; ++c)
            stored(counts[c - 1], p.at(c) + 10, p.at(c + 1) - 10, rb.at(8) + 35, rb.at(9), 1, 12);
    }
    const QString average = TraitAverage(QStringLiteral("Eval"), Source);
    // The average is printed in block 40's box only when TraitAverage returned text.
    if (!average.isEmpty())
        box(average, 105, 105 + 146, 1128 + 2, 1128 + 55, 1, 12);
    const QList<int>& div = t.Block40RowDividers;
    // The two career recommendations fill the halves of block 41 on either side of the split at
    // 823, 50 in from each rule, in the last 120 of the row.
    PrintCareerRecommendation(d, Source, "RecommendA", div.at(0) + 50, rb.at(4) - 120,
                              div.at(0) + t.Block41SplitOffset - 50, rb.at(4) - 10);
    PrintCareerRecommendation(d, Source, "RecommendB", div.at(0) + t.Block41SplitOffset + 50, rb.at(4) - 120,
                              div.at(1) - 50, rb.at(4) - 10);
    stored("Rater", div.at(1) + 20, d.PageFrameWidth() - 20, rb.at(4) - 55, rb.at(4) - 10, 0, 12);
    // RowBottoms[6] + 29, the top of the retention boxes drawn earlier.
    const int retentionTop = 2293;
    mark("RetentionYes", p.at(6) + 635, p.at(6) + 635 + 59, retentionTop + 2, retentionTop + 55);
    mark("RetentionNo", p.at(6) + 306, p.at(6) + 306 + 59, retentionTop + 2, retentionTop + 55);
    stored("RSAddress", p.at(6) + 20, d.PageFrameWidth() - 10, rb.at(7) + 45, rb.at(9), 8208, 10);
    stored("SeniorRater", 20, t.SignatureDividerX - 10, rb.at(10) - 55, rb.at(10) - 20, 0, 12);
    const int statementTop = 2839;
    mark("StatementYes", 429, 529, statementTop + 2, statementTop + 55);
    mark("StatementNo", 1059, 1159, statementTop + 2, statementTop + 55);
    // Block 52 ends 20 inside the frame's right edge, as every other block of the page.
    stored("RSInfo", t.SignatureDividerX + 20, d.PageFrameWidth() - 20, rb.at(10) + 45, rb.at(10) + 90, 8208, 12);
}

} // namespace

// Draws the blank back page and fills it with the record only when the print code asks for data.
void PrintEvalBackPage_Alt(AltJob& job, const QString& PrintCode, const ReportValues& Source)
{
    AltDraw d(job);
    DrawPageHeader(d, QStringLiteral("EVALUATION REPORT & COUNSELING RECORD (E1-E6) (cont  'd)"), QStringLiteral("TAVFORM 7726 (03-02)"));
    // The three steps share this table, and PrintRecordData needs the edges DrawRulesAndBoxes
    // stores in it, so the order matters.
    BackTables t;
    DrawRulesAndBoxes(d, t);
    DrawTexts(d, t);
    // The record prints only when the third character of PrintCode is D and Source tests true; a
    // PrintCode shorter than three characters gives an empty mid and so a blank form.
    if (PrintCode.mid(2, 1) == QLatin1String("D") && Source)
        PrintRecordData(d, t, Source);
}

} // namespace kt::altprint
