// The fitness report form's front page, blocks 1 to 37.
#include "altprint/AltPrintError.h"
#include "altprint/FormPages.h"
#include "altprint/RecordData.h"
#include "core/ReportDate.h"

namespace kt::altprint {

namespace {

// The front page's fixed layout in device units from the frame's top-left corner, plus box
// positions the rules step fills in for the data step.
struct FrontTables {
    QList<int> RowHeight{100, 100, 100, 100, 111, 199, 257, 88, 6, 94, 99, 357, 351, 351, 351, 351};
    QList<int> RowBottom{100, 200, 300, 400, 511, 700, 957, 1045, 1051, 1145, 1244, 1601, 1952, 2303, 2654, 3005};
    // Rows 10 to 15, the trait heads and the five trait rows, are flagged. DrawRulesAndBoxes runs
    // the trait column rules from the first flagged row down.
    QList<int> TraitRowFlag{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
    QList<int> TraitColumnWidth{300, 540, 150, 570, 150};
    QList<int> Blocks1to4Width{1124, 269, 422};
    QList<int> Blocks5to9Width{621, 211, 808, 328};
    QList<int> Blocks10to15Width{1405};
    QList<int> Blocks16to21Width{304, 1101, 410};
    QList<int> Blocks22to27Width{621, 211, 211, 539, 234};
    // The running sums of Blocks22to27Width: 621, 621 + 211 = 832, 832 + 211 = 1043, 1043 + 539 =
    // 1582, 1582 + 234 = 1816.
    QList<int> Blocks22to27X{621, 832, 1043, 1582, 1816};
    QList<int> Blocks30to32Width{744, 328, 574};
    // The running sums of Blocks30to32Width: 744, 744 + 328 = 1072, 1072 + 574 = 1646.
    QList<int> Blocks30to32X{744, 1072, 1646};
    // The left edges of the four check boxes in the occasion row and in the report type row;
    // StatusBoxLefts serves the duty status row.
    QList<int> CheckBoxLefts{234, 562, 949, 1276};
    QList<int> StatusBoxLefts{53, 176, 299, 416};
    // Set by the box steps.
    QList<int> MarkColumnRight;
    // These positions and the duty box corner are read by DrawRecordData, so DrawRulesAndBoxes
    // must run first on the same FrontTables.
    QList<int> MarkRowBottom;
    int DutyBoxLeft = 0;
    int DutyBoxTop = 0;

    // A row's top is the sum of the heights above it: rowTop(4) adds rows 0 to 3, giving 400.
    int rowTop(int row) const { return SumTo(RowHeight, row - 1); }   // rows counted from 0
};

// Each box starts 35 below the row's top and is 59 by 55. The flag lambda in DrawRecordData uses
// the same top for its X.
void DrawCheckBoxes(AltDraw& d, const QList<int>& lefts, int top)
{
    for (int x : lefts)
        d.DrawBox(x, top + 35, 59, 55);
}

// Records the duty box's corner in t as well as drawing it, so PrimaryDuty can be printed inside
// it.
void DrawDutyBox(AltDraw& d, FrontTables& t)
{
    t.DutyBoxLeft = 35;
    t.DutyBoxTop = t.rowTop(6) + 41;
    d.DrawBox(t.DutyBoxLeft, t.DutyBoxTop, 474, 55);
}

// Draws the frame, the row rules across the full width, the column rules of each block row and of
// the trait table, then the thirty mark boxes, the status and check boxes and the duty box.
void DrawRulesAndBoxes(AltDraw& d, FrontTables& t)
{
    d.DrawFrame();
    d.DrawRowRules(t.RowHeight, 0, d.PageFrameWidth());
    int traitTop = 0;
    int flagged = 0;
    // Adds up the heights of the leading unflagged rows: 4 × 100 + 111 + 199 + 257 + 88 + 6 + 94 =
    // 1155, the trait table's top. With no flagged row, no trait column rules are drawn.
    while (flagged < t.TraitRowFlag.size() && t.TraitRowFlag.at(flagged) == 0)
        traitTop += t.RowHeight.at(flagged++);
    if (flagged < t.TraitRowFlag.size())
        d.DrawColumnRules(t.TraitColumnWidth, traitTop, d.PageFrameHeight());
    // Each block row's column rules span only that row, from its top to the next row's top.
    d.DrawColumnRules(t.Blocks1to4Width, t.rowTop(0), t.rowTop(1));
    d.DrawColumnRules(t.Blocks5to9Width, t.rowTop(1), t.rowTop(2));
    d.DrawColumnRules(t.Blocks10to15Width, t.rowTop(2), t.rowTop(3));
    d.DrawColumnRules(t.Blocks16to21Width, t.rowTop(3), t.rowTop(4));
    d.DrawColumnRules(t.Blocks22to27Width, t.rowTop(4), t.rowTop(5));
    d.DrawColumnRules(t.Blocks30to32Width, t.rowTop(7), t.rowTop(8));

    // The mark box columns: one inside each trait column's right edge and one at the frame's right
    // edge.
    t.MarkColumnRight = RunningSums(t.TraitColumnWidth);
    t.MarkColumnRight << d.PageFrameWidth();
    // The bottoms of the five trait rows, blocks 33 to 37. The last row ends at the frame's
    // bottom, so its boxes hang from the frame height.
    t.MarkRowBottom = {SumTo(t.RowHeight, 11), SumTo(t.RowHeight, 12), SumTo(t.RowHeight, 13),
                       SumTo(t.RowHeight, 14), d.PageFrameHeight()};
    // Six columns by five rows gives thirty boxes, each reaching from 66 left of and above its
    // corner to 7 and 11 inside it.
    for (int b : t.MarkRowBottom)
        for (int r : t.MarkColumnRight)
            d.DrawBox(r - 66, b - 66, 59, 55);
    DrawCheckBoxes(d, t.StatusBoxLefts, t.rowTop(1));
    DrawCheckBoxes(d, t.CheckBoxLefts, t.rowTop(2));
    DrawCheckBoxes(d, t.CheckBoxLefts, t.rowTop(3));
    DrawDutyBox(d, t);
}

struct Label {
    const char* text;
    int x, y;
    double points;
};

void DrawLabels(AltDraw& d, std::initializer_list<Label> labels)
{
    for (const Label& l : labels)
        d.DrawFormText(QString::fromLatin1(l.text), l.x, l.y, l.points);
}

// Draws the captions of blocks 1 to 32 row by row and the performance traits legend; DrawTraitArea
// draws the trait rows.
void DrawFormTexts(AltDraw& d, const FrontTables& t)
{
    DrawIdCaptions(d, t.Blocks1to4Width, QStringLiteral("2. Grade/Rate"));

    // Blocks 5 to 9: 5 right of each column's rule; every later font of the page has weight 400.
    d.SetFormWeight(400);
    const QList<int> status = RunningSums(t.Blocks5to9Width);
    const int row1 = t.rowTop(1);
    // Block 5 is one caption whose spaces lay its four status names out along the row, at a
    // slightly smaller 7.25 points.
    d.DrawFormText(QStringLiteral("5.   ACT        TAR      INACT   AT/ADSW/265"), 5, row1 + 5, 7.25);
    d.DrawFormText(QStringLiteral("6. UIC"), status.at(0) + 5, row1 + 10, 7.5);
    d.DrawFormText(QStringLiteral("7. Ship/Station"), status.at(1) + 5, row1 + 10, 7.5);
    d.DrawFormText(QStringLiteral("8. Promotion Status"), status.at(2) + 5, row1 + 10, 7.5);
    d.DrawFormText(QStringLiteral("9. Date Reported"), status.at(3) + 5, row1 + 10, 7.5);

    const int row2 = t.rowTop(2);
    // Blocks 10 to 13 fill the first column, 1405 wide, and the period captions start 10 right of
    // it.
    const int occasion = t.Blocks10to15Width.at(0);
    d.DrawFormText(QStringLiteral("Occasion for Report"), 10, row2 + 5, 7.25);
    d.DrawFormText(QStringLiteral("Period of Report"), occasion + 10, row2 + 10, 7.5);
    DrawLabels(d, {{"10. Periodic", 10, row2 + 55, 7.5},
                   {"Detachment", 373, row2 + 25, 7.5},
                   {"11. of Individual", 328, row2 + 55, 7.5},
                   {"Detachment of", 695, row2 + 25, 7.5},
                   {"12. Reporting Senior", 650, row2 + 55, 7.5},
                   {"13. Special", 1113, row2 + 55, 7.5}});
    // "14. From:" sits at 1415 and "15. To:" at 1862; the data step's dates fall between and after
    // them.
    d.DrawFormText(QStringLiteral("14. From:"), occasion + 10, row2 + 55, 7.5);
    d.DrawFormText(QStringLiteral("15. To:"), occasion + 457, row2 + 55, 7.5);

    const int row3 = t.rowTop(3);
    const QList<int> type = RunningSums(t.Blocks16to21Width);
    d.DrawFormText(QStringLiteral("16. Not Observed"), 10, row3 + 10, 7.5);
    d.DrawFormText(QStringLiteral("Type of Report"), type.at(0) + 10, row3 + 10, 7.5);
    d.DrawFormText(QStringLiteral("20. Physical Readiness"), type.at(1) + 10, row3 + 10, 7.5);
    d.DrawFormText(QStringLiteral("21. Billet Subcategory (if any)"), type.at(2) + 10, row3 + 10, 7.5);
    d.DrawFormText(QStringLiteral("Report "), 0 + 60, row3 + 40, 7.5);
    d.DrawFormText(QStringLiteral("17. Regular"), type.at(0) + 76, row3 + 55, 7.5);
    d.DrawFormText(QStringLiteral("18. Concurrent"), type.at(0) + 439, row3 + 55, 7.5);
    d.DrawFormText(QStringLiteral("19. Ops Cdr"), type.at(0) + 802, row3 + 55, 7.5);

    const int row4 = t.rowTop(4);
    const QStringList senior{"22. Reporting Senior (Last, FI MI)", "23. Grade", "24. Desig", "25. Title", "26. UIC",
                             "27. SSN"};
    // x starts 10 right of the frame and moves by one column width after each caption, giving 10,
    // 631, 842, 1053, 1592 and 1826, each 10 right of a rule. Six captions share five widths, so
    // the bound check skips the advance after the last one.
    int x = 10;
    for (int k = 0; k < senior.size(); ++k) {
        d.DrawFormText(senior.at(k), x, row4 + 10, 7.5);
        if (k < t.Blocks22to27Width.size())
            x += t.Blocks22to27Width.at(k);
    }

    d.DrawFormText(QStringLiteral("28. Command employment and command achievements."), 10, t.rowTop(5) + 10, 7.5);
    d.DrawFormText(QStringLiteral("29. Primary/Collateral/Watchstanding duties. (Enter primary duty abbreviation in "
                                  "box.)"),
                   10, t.rowTop(6) + 10, 7.5);
    const QStringList counseling{"For Mid-term Counseling Use. (When completing FITREP", "30. Date Counseled",
                                 "31. Counselor", "32. Signature of Individual Counseled"};
    const QList<int> steps{0, t.Blocks30to32Width.at(0), t.Blocks30to32Width.at(1), t.Blocks30to32Width.at(2)};
    x = 0;
    // steps holds the width before each caption, so x runs 0, 744, 1072, 1646 and each caption
    // sits 10 right of its column's rule.
    for (int k = 0; k < counseling.size(); ++k) {
        x += steps.at(k);
        d.DrawFormText(counseling.at(k), x + 10, t.rowTop(7) + 5, 7.25);
    }
    d.DrawFormText(QStringLiteral("enter 30 and 31 from counseling record, sign 32.)"), 10, t.rowTop(7) + 35, 7.25);

    // The two legend lines form one group at the top of row 9, both 10 across, at 10 and 45 down;
    // this group both makes and releases its font.
    d.DrawTextGroup({QStringLiteral("PERFORMANCE TRAITS: 1.0 - Below standards/not progressing or UNSAT in any one "
                                    "standard; 2.0 - Does not yet meet all 3.0 standards; 3.0 - Meets all 3.0"),
                     QStringLiteral("standards; 4.0 - Exceeds most 3.0 standards; 5.0 - Meets overall criteria and "
                                    "most of the specific standards for 5.0. Standards are not all inclusive.")},
                    d.XOffset() + 0, d.YOffset() + t.rowTop(9), {10, 10}, {10, 45}, 7.5, true, true);
}

// Draws the trait table's heads row and blocks 33 to 37.
void DrawTraitArea(AltDraw& d, const FrontTables& t)
{
    const QList<int>& w = t.TraitColumnWidth;
    DrawGradeColumnHeads(d, w, t.rowTop(10));
    const QList<int> regular = PitchOffsets(13, 33, 11);
    DrawTraitBlock(d, w,
                   {t.rowTop(11), 7, regular, regular, 304,
                    {"33.", "PROFESSIONAL", "EXPERTISE:", "Professional knowledge", "proficiency, and",
                     "qualifications."},
                    {"- Lacks basic professional knowledge to", "  perform effectively.",
                     "- Cannot apply basic skills. ", " ", "- Fails to develop professionally or",
                     "  achieve timely qualifications."},
                    {"- Has thorough professional knowledge.", "  ", "- Competently performs both routine and",
                     "  new tasks.", "- Steadily improves skills, achieves timely", "  qualifications."},
                    {"- Recognized expert, sought after to solve", "  difficult problems.",
                     "- Exceptionally skilled, develops and", "  executes innovative ideas.",
                     "- Achieves early/highly advanced", "  qualifications."}});
    // Only block 34 uses this tighter set; it has the longest standards, eleven lines under each
    // of 1.0, 3.0 and 5.0.
    const QList<int> close = PitchOffsets(8, 31, 11);
    DrawTraitBlock(d, w,
                   {t.rowTop(12), 7, close, close, 304,
                    {"34.", "COMMAND OR", "ORGANIZATIONAL", "CLIMATE/EQUAL", "OPPORTUNITY:", "Contributing to growth",
                     "and development,", "human worth,", "community"},
                    {"- Actions counter to Tavrin's retention/", "  reinlistment goals.",
                     "- Uninvolved with mentoring or professional", "  development of subordinates.", " ",
                     "- Actions counter to good order and", "  discipline and negatively affect Command/",
                     "  Organizational climate.", "- Demonstrates exclusionary behavior. Fails",
                     "  to value differences from cultural", "  diversity."},
                    {"- Positive leadership supports Tavrin's increased",
                     "  retention goals. Active in decreasing attrition.", "- Actions adequately encourage/support",
                     "  subordinates' personal/professional growth.", " ",
                     "- Demonstrates appreciation for contributions", "  of Tavrin personnel. Positive influence on",
                     "  Command climate", "- Values differences as strengths. Fosters",
                     "  atmosphere of acceptance/inclusion per", "  EO/EEO policy."},
                    {"- Measurably contributes to Tavrin's increased", "  retention and reduced attrition objectives.",
                     "- Proactive leader/exemplary mentor. Involved", "  in subordinates' personal development leading",
                     "  to professional growth/sustained commitment.", "- Initiates support programs for military,",
                     "  civilian, and families to achieve exceptional", "  Command and Organizational climate.",
                     "- The model of achievement. Develops unit", "  cohesion by valuing differences as",
                     "  strengths."}});
    DrawTraitBlock(d, w,
                   {t.rowTop(13), 7, regular, regular, 304,
                    {"35.", "MILITARY BEARING/", "CHARACTER:", "Appearance, conduct,", "physical fitness,",
                     "adherence to Tavrin Core", "Values.", " ", " "},
                    {"- Consistently unsatisfactory appearance.", "- Unsatisfactory demeanor or conduct.",
                     "- Unable to meet one or more physical", "  readiness standards.",
                     "- Fails to live up to one or more Tavrin", "  Core Values: ZOVED, EVURIRO,", "  VUZIZIVERE."},
                    {"- Excellent personal appearance.", "- Excellent demeanor or conduct.",
                     "- Complies with physical readiness", "  program.", "- Always lives up to Tavrin Core Values:",
                     "  ZOVED, EVURIRO, VUZIZIVERE."},
                    {"- Exemplary personal appearance.", "- Exemplary representative of Tavrin.",
                     "- A leader in physical readiness.", "  ", "- Exemplifies Tavrin Core Values:",
                     "  ZOVED, EVURIRO, VUZIZIVERE."}});
    DrawTraitBlock(d, w,
                   {t.rowTop(14), 7.5, regular, regular, 304,
                    {"36.", "TEAMWORK:", "Contributions toward", "team building and", "team results.", " ", " ", " ",
                     " "},
                    {"- Creates conflict, unwilling to work", "  with others, puts self above team.",
                     "- Fails to understand team goals or", "  teamwork techniques.", "- Does not take directions well."},
                    {"- Reinforces others' efforts, meets personal", "  commitments to team.",
                     "- Understands team goals, employs good", "  teamwork techniques.",
                     "- Accepts and offers team direction."},
                    {"- Team builder, inspires cooperation and", "  progress.", "- Talented mentor, focuses goals and",
                     "  techniques for team.", "- The best at accepting and offering team", "  direction."}});
    DrawTraitBlock(d, w,
                   {t.rowTop(15), 7, regular, regular, 304,
                    {"37.", "MISSION", "ACCOMPLISHMENT", "AND INITIATIVE:", "Taking initiative,",
                     "planning/prioritizing", "achieving mission.", " ", " "},
                    {"- Lacks initiative.", " ", "- Unable to plan or prioritize.", " ",
                     "- Does not maintain readiness.", " ", "- Fails to get the job done."},
                    {"- Takes initiative to meet goals.", "  ", "- Plans/prioritizes effectively.", "  ",
                     "- Maintains high state of readiness.", "  ", "- Always gets the job done."},
                    {"- Develops innovative ways to accomplish", "  mission.",
                     "- Plans/prioritizes with exceptional skill", "  and foresight.",
                     "- Maintains superior readiness, even with", "  limited resources.",
                     "- Gets jobs done earlier and far better than", "  expected."}});
}

// Prints the report's values over the drawn form. Each value goes into a rectangle through
// PrintDataBox, and blank fields are skipped.
void DrawRecordData(AltDraw& d, FrontTables& t, const ReportValues& Source)
{
    auto box = [&](const QString& text, int left, int top, int right, int bottom, int format, double points) {
        PrintDataBox(d, text, left, top, right, bottom, format, points);
    };
    // Prints the stored text uppercased, with format 1 at 12 points.
    auto upper = [&](const char* field, int left, int top, int right, int bottom) {
        const QVariant v = Source(QString::fromLatin1(field));
        if (NotBlank(v))
            box(v.toString().toUpper(), left, top, right, bottom, 1, 12);
    };
    // When the field is true, draws an X in the check box whose top is boxTop, from 2 below that
    // top down 55, the box's height.
    auto flag = [&](const char* field, int left, int boxTop) {
        if (IsTrue(Source(QString::fromLatin1(field))))
            box(QStringLiteral("X"), left, boxTop + 2, left + 59, boxTop + 57, 1, 12);
    };
    auto date = [&](const char* field, int left, int top, int right, int bottom) {
        const QVariant v = Source(QString::fromLatin1(field));
        if (NotBlank(v))
            box(FormatReportDate(v), left, top, right, bottom, 1, 12);
    };
    const QList<int>& h = t.RowHeight;

    // Blocks 1 to 19.
    PrintIdValues(d, Source, t.Blocks1to4Width, h.at(0), d.hDC().LogPixelsX());
    const char* status[] = {"Active", "TAR", "Inactive", "ATADSW"};
    for (int k = 0; k < 4; ++k)
        flag(status[k], t.StatusBoxLefts.at(k), t.rowTop(1) + 35);
    const QList<int> cols = RunningSums(t.Blocks5to9Width);
    // Row 1's values run from 45 below its top, 145, down to its bottom, 200, between consecutive
    // column edges.
    const int top1 = h.at(0) + 45;
    const int bottom1 = h.at(0) + h.at(1);
    upper("UIC", cols.at(0), top1, cols.at(1), bottom1);
    upper("ShipStation", cols.at(1), top1, cols.at(2), bottom1);
    upper("PromotionStatus", cols.at(2), top1, cols.at(3), bottom1);
    date("DateReported", cols.at(3), top1, d.PageFrameWidth(), bottom1);
    const char* occasion[] = {"Periodic", "DetInd", "Frocking", "Special"};
    for (int k = 0; k < 4; ++k)
        flag(occasion[k], t.CheckBoxLefts.at(k), t.rowTop(2) + 35);
    const int from = t.Blocks10to15Width.at(0);
    // The dates sit beside the period captions: 1405 + 141 = 1546 to 1852, and 1961 to 10 inside
    // the frame. The top, 245, is 45 below row 2's top.
    date("FromDate", from + 141, 245, from + 457 - 10, SumTo(h, 2));
    date("ToDate", from + 556, 245, d.PageFrameWidth() - 10, SumTo(h, 2));
    const char* type[] = {"NOB", "Regular", "Concurrent", "OpsCdr"};
    for (int k = 0; k < 4; ++k)
        flag(type[k], t.CheckBoxLefts.at(k), t.rowTop(3) + 35);

    // Blocks 20 to 37.
    const QList<int>& w = t.Blocks16to21Width;
    // Physical readiness goes between 1405 and 1815, the third column's edges in row 3, and the
    // billet subcategory from 1815 to 10 inside the frame.
    upper("PhysicalReadiness", w.at(0) + w.at(1), SumTo(h, 2) + 45, w.at(0) + w.at(1) + w.at(2), SumTo(h, 3));
    upper("BilletSubcat", w.at(0) + w.at(1) + w.at(2), SumTo(h, 2) + 45, d.PageFrameWidth() - 10, SumTo(h, 3));
    const QList<int>& sx = t.Blocks22to27X;
    const QList<int>& rb = t.RowBottom;
    // The reporting senior's values run from 45 below row 3's bottom, 445, down to 511, 10 inside
    // each column's rules: RSGrade from 631 to 822, on to RSUIC from 1592 to 1806.
    upper("ReportingSenior", 10, rb.at(3) + 45, sx.at(0) - 10, rb.at(4));
    const char* senior[] = {"RSGrade", "RSDesig", "RSTitle", "RSUIC"};
    for (int k = 1; k <= 4; ++k)
        upper(senior[k - 1], sx.at(k - 1) + 10, rb.at(3) + 45, sx.at(k) - 10, rb.at(4));
    const QVariant rsssn = Source(QStringLiteral("RSSSN"));
    // The SSN is reformatted by SsnForm and printed in the last column, from 1826.
    if (NotBlank(rsssn))
        box(SsnForm(rsssn.toString()), sx.at(4) + 10, rb.at(3) + 45, d.PageFrameWidth() - 10, rb.at(4), 1, 12);
    // The achievements fill row 5 from 556 down to 700 at 10 points.
    const QVariant achievements = Source(QStringLiteral("Achievements"));
    if (NotBlank(achievements))
        box(achievements.toString(), 10, rb.at(4) + 45, d.PageFrameWidth() - 10, rb.at(5), 8208, 10);
    const QVariant duties = Source(QStringLiteral("Duties"));
    // SplitDuties separates the duties into a first line and the rest. The first line starts at
    // 540, right of the duty box, which ends at 35 + 474 = 509. The rest starts 50 lower, across
    // the full width.
    const auto [firstLine, rest] = SplitDuties(duties, true);
    if (!firstLine.isEmpty() || !rest.isEmpty()) {
        box(firstLine, 540, rb.at(5) + 70, d.PageFrameWidth() - 10, rb.at(6), 8208, 10);
        box(rest, 10, rb.at(5) + 120, d.PageFrameWidth() - 10, rb.at(6), 8208, 10);
        // Drawn again after the duty texts, which redraws the box and sets the same corner in t.
        DrawDutyBox(d, t);
    }
    // Printed whether or not duties are present, at the box corner recorded in t.
    upper("PrimaryDuty", t.DutyBoxLeft, t.DutyBoxTop + 2, t.DutyBoxLeft + 474, t.DutyBoxTop + 2 + 55);
    const QList<int>& cx = t.Blocks30to32X;
    // The counseling date and the counselor sit 10 inside the rules at 744, 1072 and 1646, from
    // 1002 down to 1045.
    upper("DateCounseled", cx.at(0) + 10, rb.at(6) + 45, cx.at(1) - 10, rb.at(7));
    upper("Counseler", cx.at(1) + 10, rb.at(6) + 45, cx.at(2) - 10, rb.at(7));

    const char* traits[] = {"PROF", "EO", "MIL", "TEAM", "MIS"};
    // PROF, EO, MIL, TEAM and MIS go to blocks 33 to 37 in order. MarkColumn picks the grade
    // column, and a negative result leaves that row unmarked.
    for (int i = 0; i < 5; ++i) {
        const int m = MarkColumn(Source(QString::fromLatin1(traits[i])));
        if (m < 0)
            continue;
        const int left = t.MarkColumnRight.at(m) - 66;
        // 64 above the row's bottom is 2 below the mark box's top, so the X sits inside the box.
        const int top = t.MarkRowBottom.at(i) - 64;
        box(QStringLiteral("X"), left, top, left + 59, top + 55, 1, 12);
    }
}

} // namespace

// Draws the whole front page on the page the job has open: header, rules and boxes, form texts,
// trait rows, then the report's values.
void PrintFitRepFrontPage_Alt(AltJob& job, const QString& PrintCode, const ReportValues& Source)
{
    AltDraw d(job);
    DrawPageHeader(d, QStringLiteral("FITNESS REPORT & COUNSELING RECORD (E7-O6)"),
                   QStringLiteral("TAVFORM 7702 (03-02)"));
    FrontTables t;
    DrawRulesAndBoxes(d, t);
    DrawFormTexts(d, t);
    DrawTraitArea(d, t);
    // The values are printed only when the print code's third character is "D" and Source tests
    // true. A code shorter than three characters gives an empty mid and prints none.
    if (PrintCode.mid(2, 1) == QLatin1String("D") && Source)
        DrawRecordData(d, t, Source);
}

} // namespace kt::altprint
