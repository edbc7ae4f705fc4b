// The evaluation form's front page, blocks 1 to 37.
#include "altprint/AltPrintError.h"
#include "altprint/FormPages.h"
#include "altprint/RecordData.h"
#include "core/ReportDate.h"

namespace kt::altprint {

namespace {

// Fixed geometry of the front page in logical units from the frame's top-left; the lists after the
// widths are filled by DrawRulesAndBoxes for PrintRecordData.
struct FrontTables {
    // Sixteen row heights; the ninth is only 6 tall, and the last five hold traits 33 to 37.
    QList<int> FrontRowHeights{100, 100, 100, 100, 111, 199, 257, 88, 6, 94, 99, 357, 351, 351, 351, 351};
    // Fixed row edges read by PrintRecordData: they match the running totals of FrontRowHeights up
    // to 511, then stand 10 above them (700 against 100 + 100 + 100 + 100 + 111 + 199 = 710).
    QList<int> FrontDataRows{100, 200, 300, 400, 511, 700, 957, 1045, 1051, 1145, 1244, 1601, 1952, 2303, 2654, 3005};
    // The first nonzero flag marks where the trait table's column rules begin.
    QList<int> FrontTraitRowFlags{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
    QList<int> TraitColumnWidths{300, 540, 150, 570, 150};
    QList<int> IdColumnWidths{1124, 269, 422};
    QList<int> StatusColumnWidths{621, 211, 808, 328};
    QList<int> OccasionColumnWidths{1405};
    QList<int> ReportTypeColumnWidths{304, 1101, 410};
    QList<int> SeniorColumnWidths{621, 211, 211, 539, 234};
    // Running totals of SeniorColumnWidths: 621, 621 + 211 = 832, 832 + 211 = 1043, 1043 + 539 =
    // 1582, 1582 + 234 = 1816.
    QList<int> SeniorColumnRights{621, 832, 1043, 1582, 1816};
    QList<int> CounselingColumnWidths{744, 328, 574};
    // Running totals of CounselingColumnWidths: 744, 744 + 328 = 1072, 1072 + 574 = 1646; the
    // fourth column runs to the frame edge.
    QList<int> CounselingColumnRights{744, 1072, 1646};
    // Built by the box steps.
    QList<int> TraitColumnRights;
    QList<int> FrontTraitRowBottoms;
    QList<int> StatusBoxX;
    QList<int> OccasionBoxX;
    QList<int> ReportTypeBoxX;
    int DutyBoxLeft = 0;
    int DutyBoxTop = 0;

    // PrintRecordData calls SumTo directly; SumTo(h, n) there names the same edge as rowTop(n +
    // 2).
    int rowTop(int row) const { return SumTo(FrontRowHeights, row - 2); }   // rows counted from 1
};

// Draws the rules and empty boxes and stores the box positions, so it must run before
// PrintRecordData.
void DrawRulesAndBoxes(AltDraw& d, FrontTables& t)
{
    d.DrawFrame();
    // Every row rule runs the full frame width; the column rules below are limited to their own
    // rows.
    d.DrawRowRules(t.FrontRowHeights, 0, d.PageFrameWidth());
    // The trait table's column rules start at the top of the first flagged row.
    int traitTop = 0;
    // Sums heights up to the first flagged row: 100 + 100 + 100 + 100 + 111 + 199 + 257 + 88 + 6 +
    // 94 = 1155. With no flag set the sum would reach the page's total height.
    for (int k = 0; k < t.FrontTraitRowFlags.size(); ++k) {
        if (t.FrontTraitRowFlags.at(k) != 0)
            break;
        traitTop += t.FrontRowHeights.at(k);
    }
    d.DrawColumnRules(t.TraitColumnWidths, traitTop, d.PageFrameHeight());
    // Each row's columns run only from its own top to the next row's top; rows 6 and 7 have no
    // columns, as their fields run the full width.
    d.DrawColumnRules(t.IdColumnWidths, t.rowTop(1), t.rowTop(2));
    d.DrawColumnRules(t.StatusColumnWidths, t.rowTop(2), t.rowTop(3));
    d.DrawColumnRules(t.OccasionColumnWidths, t.rowTop(3), t.rowTop(4));
    d.DrawColumnRules(t.ReportTypeColumnWidths, t.rowTop(4), t.rowTop(5));
    d.DrawColumnRules(t.SeniorColumnWidths, t.rowTop(5), t.rowTop(6));
    d.DrawColumnRules(t.CounselingColumnWidths, t.rowTop(8), t.rowTop(9));

    // Kept for PrintRecordData, which puts each trait X in one of these boxes; the frame width
    // closes the last column.
    t.TraitColumnRights = RunningSums(t.TraitColumnWidths);
    t.TraitColumnRights << d.PageFrameWidth();
    // Five bottoms, one per trait 33 to 37 in the order of PrintRecordData's trait list; the last
    // trait's row ends at the frame's bottom.
    t.FrontTraitRowBottoms = {SumTo(t.FrontRowHeights, 11), SumTo(t.FrontRowHeights, 12),
                              SumTo(t.FrontRowHeights, 13), SumTo(t.FrontRowHeights, 14), d.PageFrameHeight()};
    // Each box stands 66 left of its column's right edge and 66 above its row's bottom, 60 by 55.
    for (int bottom : t.FrontTraitRowBottoms)
        for (int right : t.TraitColumnRights)
            d.DrawBox(right - 66, bottom - 66, 60, 55);

    // Box lefts in the status row, stored so the X's land at the same x; each box's top is 35
    // below the row's top.
    t.StatusBoxX = {53, 176, 299, 416};
    for (int x : t.StatusBoxX)
        d.DrawBox(x, t.FrontRowHeights.at(0) + 35, 60, 55);
    t.OccasionBoxX = {234, 562, 949, 1276};
    for (int x : t.OccasionBoxX)
        d.DrawBox(x, SumTo(t.FrontRowHeights, 1) + 35, 60, 55);
    t.ReportTypeBoxX = {234, 562, 949};
    for (int x : t.ReportTypeBoxX)
        d.DrawBox(x, SumTo(t.FrontRowHeights, 2) + 35, 60, 55);
    // The primary duty box, rowTop(7) + 51 down and 474 wide; PrintRecordData prints PrimaryDuty
    // in the same rectangle moved 2 down.
    t.DutyBoxLeft = 35;
    t.DutyBoxTop = SumTo(t.FrontRowHeights, 5) + 51;
    d.DrawBox(t.DutyBoxLeft, t.DutyBoxTop, 474, 55);
}

// Caption row rule: text k stands 10 right of the rule that opens its column.
void CaptionRow(AltDraw& d, const QList<int>& widths, const QList<std::pair<QString, double>>& texts, int y,
                int firstY = -1)
{
    // Each text stands 10 right of its column's rule; after drawing text k the column width k is
    // added, so a row may have one text more than widths, as in the status row: 10, 10 + 621 =
    // 631, 631 + 211 = 842, 842 + 808 = 1650, 1650 + 328 = 1978.
    int x = 10;
    for (int k = 0; k < texts.size(); ++k) {
        // firstY lets the first text sit on its own line, as the status and occasion rows do 5
        // below the rule while the rest stand at 10.
        d.DrawFormText(texts.at(k).first, x, k == 0 && firstY >= 0 ? firstY : y, texts.at(k).second);
        if (k < widths.size())
            x += widths.at(k);
    }
}

void DrawCaptions(AltDraw& d, const FrontTables& t)
{
    DrawIdCaptions(d, t.IdColumnWidths, QStringLiteral("2. Rate"));

    const int row2 = t.rowTop(2);
    CaptionRow(d, t.StatusColumnWidths,
               {{QStringLiteral("5.   ACT        TAR      INACT   AT/ADSW/265"), 7.25},
                {QStringLiteral("6. UIC"), 7.5},
                {QStringLiteral("7. Ship/Station"), 7.5},
                {QStringLiteral("8. Promotion Status"), 7.5},
                {QStringLiteral("9. Date Reported"), 7.5}},
               row2 + 10, row2 + 5);

    const int row3 = t.rowTop(3);
    CaptionRow(d, t.OccasionColumnWidths,
               {{QStringLiteral("Occasion for Report"), 7.25}, {QStringLiteral("Period of Report"), 7.5}}, row3 + 10,
               row3 + 5);
    // Captions inside the occasion row's boxes; a dy of 25 is the upper line of a two-line caption
    // whose lower line has dy 55, as Detachment over 11. of Individual.
    const struct {
        const char* text;
        int x, dy;
    } boxCaptions[] = {{"10. Periodic", 10, 55},   {"Detachment", 373, 25}, {"11. of Individual", 328, 55},
                       {"Promotion/", 785, 25},    {"12. Frocking", 740, 55}, {"13. Special", 1113, 55}};
    for (const auto& c : boxCaptions)
        d.DrawFormText(QString::fromLatin1(c.text), c.x, row3 + c.dy, 7.5);
    // Blocks 14 and 15 go in the second column, after its 1405-wide first column.
    const int occasion = t.OccasionColumnWidths.at(0);
    d.DrawFormText(QStringLiteral("14. From:"), occasion + 10, row3 + 55, 7.5);
    d.DrawFormText(QStringLiteral("15. To:"), occasion + 457, row3 + 55, 7.5);

    const int row4 = t.rowTop(4);
    CaptionRow(d, t.ReportTypeColumnWidths,
               {{QStringLiteral("16. Not Observed"), 7.5},
                {QStringLiteral("Type of Report"), 7.5},
                {QStringLiteral("20. Physical Readiness"), 7.5},
                {QStringLiteral("21. Billet Subcategory (if any)"), 7.5}},
               row4 + 10);
    d.DrawFormText(QStringLiteral("Report "), 0 + 60, row4 + 40, 7.5);
    // Blocks 17 and 18 are placed from the first report type column's right edge at 304.
    d.DrawFormText(QStringLiteral("17. Regular"), t.ReportTypeColumnWidths.at(0) + 76, row4 + 55, 7.5);
    d.DrawFormText(QStringLiteral("18. Concurrent"), t.ReportTypeColumnWidths.at(0) + 439, row4 + 55, 7.5);

    // Six captions over five widths; the last stands in the column that runs to the frame edge.
    CaptionRow(d, t.SeniorColumnWidths,
               {{QStringLiteral("22. Reporting Senior (Last, FI MI)"), 7.5},
                {QStringLiteral("23. Grade"), 7.5},
                {QStringLiteral("24. Desig"), 7.5},
                {QStringLiteral("25. Title"), 7.5},
                {QStringLiteral("26. UIC"), 7.5},
                {QStringLiteral("27. SSN"), 7.5}},
               t.rowTop(5) + 10);

    d.DrawFormText(QStringLiteral("28. Command employment and command achievements."), 10, t.rowTop(6) + 10, 7.5);
    d.DrawFormText(QStringLiteral("29. Primary/Collateral/Watchstanding duties. (Enter primary duty abbreviation in "
                                  "box.)"),
                   10, t.rowTop(7) + 10, 7.5);

    const int row8 = t.rowTop(8);
    CaptionRow(d, t.CounselingColumnWidths,
               {{QStringLiteral("For Mid-term Counseling Use. (When completing EVAL"), 7.25},
                {QStringLiteral("30. Date Counseled"), 7.25},
                {QStringLiteral("31. Counselor"), 7.25},
                {QStringLiteral("32. Signature of Individual Counseled"), 7.25}},
               row8 + 5);
    d.DrawFormText(QStringLiteral("enter 30 and 31 from counseling record, sign 32.)"), 10, row8 + 35, 7.25);

    // The grading legend goes through a text group that makes and releases its own font, so the
    // frame offsets are added here by hand.
    d.DrawTextGroup({QStringLiteral("PERFORMANCE TRAITS: 1.0 - Below standards/not progressing or UNSAT in any one "
                                    "standard; 2.0 - Does not yet meet all 3.0 standards; 3.0 - Meets all 3.0"),
                     QStringLiteral("standards; 4.0 - Exceeds most 3.0 standards; 5.0 - Meets overall criteria and "
                                    "most of the specific standards for 5.0. Standards are not all inclusive.")},
                    d.XOffset() + 0, d.YOffset() + t.rowTop(10), {10, 10}, {10, 45}, 7.5, true, true);
}

void DrawTraitTable(AltDraw& d, const FrontTables& t)
{
    const QList<int>& w = t.TraitColumnWidths;
    // Grade heads in row 11, then one trait block per row from 12 to 16, each with the same column
    // widths.
    DrawGradeColumnHeads(d, w, t.rowTop(11));
    DrawTraitBlock(d, w, t.rowTop(12), 13, 33, 304,
                   {"33.", "PROFESSIONAL", "KNOWLEDGE:", "Technical knowledge", "and practical application.", " "},
                   {"- Marginal knowledge of rating, specialty", "  or job.", "- Unable to apply knowledge to solve",
                    "  routine problems.", "- Fails to meet advancement/PQS", "  requirements."},
                   {"- Strong working knowledge of rating,", "  specialty and job.", "- Reliably applies knowledge to",
                    "  accomplish tasks.", "- Meets advancement/PQS requirements on", "  time."},
                   {"- Recognized expert, sought out by all for", "  technical knowledge.",
                    "- Uses knowledge to solve complex", "  technical problems.", "- Meets advancement/PQS requirements",
                    "  early/with distinction."});
    DrawTraitBlock(d, w, t.rowTop(13), 13, 33, 304,
                   {"34.", "QUALITY OF WORK:", "Standard of work;", "value of end product."},
                   {"- Needs excessive supervision.", "- Product frequently needs rework.", " ",
                    "- Wasteful of resources."},
                   {"- Needs little supervision.", "- Produces quality work. Few errors and", "  resulting rework.",
                    "- Uses resources efficiently."},
                   {"- Needs no supervision.", "- Always produces exceptional work. No", "  rework required.",
                    "- Maximizes resources."});
    // This trait has more lines than the others, and its block passes different spacing values.
    DrawTraitBlock(d, w, t.rowTop(14), 6, 31, 287,
                   {"35.", "COMMAND OR", "ORGANIZATIONAL", "CLIMATE/EQUAL", "OPPORTUNITY:", "Contributing to growth",
                    "and development,", "human worth,", "community."},
                   {"- Actions counter to Tavrin's retention/", "  reenlistment goals.",
                    "- Uninvolved with mentoring or professional", "  development of subordinates.", " ",
                    "- Actions counter to good order and", "  discipline and negatively affect Command/",
                    "  Organizational climate.", "- Demonstrates exclusionary behavior. Fails",
                    "  to value differences from cultural", "  diversity."},
                   {"- Positive leadership supports Tavrin's increased",
                    "  retention goals. Active in decreasing attrition.", "- Actions adequately encourage/support",
                    "  subordinates' personal/professional growth.", " ",
                    "- Demonstrates appreciation for contributions", "  of Tavrin personnel. Positive influence on",
                    "  Command climate.", "- Values differences as strengths. Fosters",
                    "  atmosphere of acceptance/inclusion per", "  EO/EEO policy."},
                   {"- Measurably contributes to Tavrin's increased", "  retention and reduced attrition objectives.",
                    "- Proactive leader/exemplary mentor. Involved", "  in subordinates' personal development leading",
                    "  to professional growth/sustained commitment.", "- Initiates support programs for military,",
                    "  civilian, and families to achieve exceptional", "  Command and Organizational climate.",
                    "- The model of achievement. Develops unit", "  cohesion by valuing differences as",
                    "  strengths."});
    DrawTraitBlock(d, w, t.rowTop(15), 13, 33, 304,
                   {"36.", "MILITARY BEARING/", "CHARACTER:", "Appearance, conduct", "physical fitness,",
                    "adherence to Tavrin Core", "Values.", " ", " "},
                   {"- Consistently unsatisfactory appearance.", "- Poor self-control; conduct resulting in",
                    "  disciplnary action.", "- Unable to meet one or more physical", "  readiness standards.",
                    "- Fails to live up to one or more Tavrin", "  Core Values: ZOVED, EVURIRO,", "  VUZIZIVERE."},
                   {"- Excellent personal appearance.", "- Excellent conduct conscientiously",
                    "  complies with regulations.", "- Complies with physical readiness", "  program.",
                    "- Always lives up to Tavrin Core Values:", "  ZOVED, EVURIRO, VUZIZIVERE."},
                   {"- Exemplary personal appearance.", "- Model of conduct, on and off duty.", " ",
                    "- A leader in physical readiness", "  ", "- Exemplifies Tavrin Core Values:",
                    "  ZOVED, EVURIRO, VUZIZIVERE."});
    DrawTraitBlock(d, w, t.rowTop(16), 13, 33, 304,
                   {"37.", "PERSONAL JOB", "ACCOMPLISHMENT/", "INITIATIVE:", "Responsibility, quantity", "of work.", " ",
                    " ", " "},
                   {"- Needs prodding to attain qualification", "  or finish job.", " ", "- Prioritizes poorly.", " ",
                    "- Avoids responsibility.", " "},
                   {"- Productive and motivated. Completes", "  tasks and qualifications fully and on", "  time.",
                    "- Plans/prioritizes effectively.", "  ", "- Reliable, dependable, willingly accepts",
                    "  responsibility."},
                   {"- Energetic self-starter. Completes tasks or", "  qualifications early, far better than",
                    "  expected.", "- Plans/prioritizes wisely and with", "  exceptional foresight.",
                    "- Seeks extra responsibility and takes on", "  the hardest jobs."});
}

// Prints the record's values into the front page's cells; it reads the box positions
// DrawRulesAndBoxes stored, so that step must run first.
void PrintRecordData(AltDraw& d, const FrontTables& t, const ReportValues& Source)
{
    const int ppi = d.hDC().LogPixelsX();
    const int x = d.XOffset();
    const int y = d.YOffset();
    // Takes frame-relative edges and adds the frame offsets; single values pass format 1, the
    // multi-line fields 8208.
    auto box = [&](const QString& text, int left, int right, int top, int bottom, int format, double points) {
        d.PrintTextBox_Alt(text, x + left, x + right, y + top, y + bottom, format, points, ppi);
    };
    // Prints a non-blank field in upper case.
    auto upper = [&](const char* field, int left, int right, int top, int bottom) {
        const QVariant v = Source(QString::fromLatin1(field));
        if (NotBlank(v))
            box(v.toString().toUpper(), left, right, top, bottom, 1, 12);
    };
    // Prints an X when the field is true, 60 wide like the drawn boxes and 2 below boxTop.
    auto flag = [&](const char* field, int left, int boxTop) {
        if (IsTrue(Source(QString::fromLatin1(field))))
            box(QStringLiteral("X"), left, left + 60, boxTop + 2, boxTop + 2 + 55, 1, 12);
    };
    // Prints a non-blank date through FormatReportDate.
    auto date = [&](const char* field, int left, int right, int top, int bottom) {
        const QVariant v = Source(QString::fromLatin1(field));
        if (NotBlank(v))
            box(FormatReportDate(v), left, right, top, bottom, 1, 12);
    };
    const QList<int>& h = t.FrontRowHeights;

    // Blocks 1 to 19.
    PrintIdValues(d, Source, t.IdColumnWidths, h.at(0), ppi);
    // The same top as the drawn status boxes, so each X lands in its box.
    const int statusTop = h.at(0) + 35;
    const char* statusFlags[] = {"Active", "TAR", "Inactive", "ATADSW"};
    for (int k = 0; k < 4; ++k)
        flag(statusFlags[k], t.StatusBoxX.at(k), statusTop);
    // Edges of the status row's columns; the last value runs from the fourth edge to the frame.
    const QList<int> status = RunningSums(t.StatusColumnWidths);
    // 45 below the row's top, so values sit under the captions drawn at 10.
    const int row2Top = h.at(0) + 45;
    const int row2Bottom = SumTo(h, 1);
    upper("UIC", status.at(0), status.at(1), row2Top, row2Bottom);
    upper("ShipStation", status.at(1), status.at(2), row2Top, row2Bottom);
    upper("PromotionStatus", status.at(2), status.at(3), row2Top, row2Bottom);
    date("DateReported", status.at(3), d.PageFrameWidth(), row2Top, row2Bottom);
    const int occasionTop = SumTo(h, 1) + 35;
    const char* occasionFlags[] = {"Periodic", "DetInd", "Frocking", "Special"};
    for (int k = 0; k < 4; ++k)
        flag(occasionFlags[k], t.OccasionBoxX.at(k), occasionTop);
    const int occasion = t.OccasionColumnWidths.at(0);
    // From 141 past the second column's rule, right of the 14. From: caption, to 10 short of the
    // 15. To: caption at 457.
    date("FromDate", occasion + 141, occasion + 457 - 10, SumTo(h, 1) + 45, SumTo(h, 2));
    date("ToDate", occasion + 556, d.PageFrameWidth() - 10, SumTo(h, 1) + 45, SumTo(h, 2));
    const int typeTop = SumTo(h, 2) + 35;
    const char* typeFlags[] = {"NOB", "Regular", "Concurrent"};
    for (int k = 0; k < 3; ++k)
        flag(typeFlags[k], t.ReportTypeBoxX.at(k), typeTop);

    // Blocks 20 to 37.
    const QList<int>& rt = t.ReportTypeColumnWidths;
    const int row4Top = SumTo(h, 2) + 45;
    const int row4Bottom = SumTo(h, 3);
    // Physical readiness fills the third report type column, 304 + 1101 = 1405 to 1405 + 410 =
    // 1815; the billet subcategory runs from there to the frame.
    upper("PhysicalReadiness", rt.at(0) + rt.at(1), rt.at(0) + rt.at(1) + rt.at(2), row4Top, row4Bottom);
    upper("BilletSubcat", rt.at(0) + rt.at(1) + rt.at(2), d.PageFrameWidth() - 10, row4Top, row4Bottom);
    const QList<int>& s = t.SeniorColumnRights;
    const QList<int>& rows = t.FrontDataRows;
    // The senior row's values come from FrontDataRows: 400 + 45 down to 511.
    const int seniorTop = rows.at(3) + 45;
    const int seniorBottom = rows.at(4);
    upper("ReportingSenior", 10, s.at(0) - 10, seniorTop, seniorBottom);
    upper("RSGrade", s.at(0) + 10, s.at(1) - 10, seniorTop, seniorBottom);
    upper("RSDesig", s.at(1) + 10, s.at(2) - 10, seniorTop, seniorBottom);
    upper("RSTitle", s.at(2) + 10, s.at(3) - 10, seniorTop, seniorBottom);
    upper("RSUIC", s.at(3) + 10, s.at(4) - 10, seniorTop, seniorBottom);
    // The SSN is reformatted by SsnForm instead of being upper-cased.
    const QVariant rsssn = Source(QStringLiteral("RSSSN"));
    if (NotBlank(rsssn))
        box(SsnForm(rsssn.toString()), s.at(4) + 10, d.PageFrameWidth() - 10, seniorTop, seniorBottom, 1, 12);
    const QVariant achievements = Source(QStringLiteral("Achievements"));
    if (NotBlank(achievements))
        box(achievements.toString(), 10, d.PageFrameWidth() - 10, rows.at(4) + 45, rows.at(5), 8208, 10);
    // Duties split into a first line printed right of the duty box, which ends at 35 + 474 = 509,
    // and a remainder printed 50 lower across the full width; nothing prints when both parts are
    // empty.
    const auto [firstLine, remainder] = SplitDuties(Source(QStringLiteral("Duties")));
    if (!firstLine.isEmpty() || !remainder.isEmpty()) {
        box(firstLine, 540, d.PageFrameWidth() - 10, rows.at(5) + 70, rows.at(6), 8208, 10);
        box(remainder, 10, d.PageFrameWidth() - 10, rows.at(5) + 120, rows.at(6), 8208, 10);
    }
    upper("PrimaryDuty", t.DutyBoxLeft, t.DutyBoxLeft + 474, t.DutyBoxTop + 2, t.DutyBoxTop + 2 + 55);
    const QList<int>& c = t.CounselingColumnRights;
    // Only the first two counseling columns get values; the signature column stays blank.
    upper("DateCounseled", c.at(0) + 10, c.at(1) - 10, rows.at(6) + 45, rows.at(7));
    upper("Counseler", c.at(1) + 10, c.at(2) - 10, rows.at(6) + 45, rows.at(7));

    // Trait i reads FrontTraitRowBottoms[i], so this order must match the rows 33 to 37.
    const char* traits[] = {"PROF", "QUAL", "EO", "MIL", "PA"};
    for (int i = 0; i < 5; ++i) {
        // A negative column means no mark, so that trait's boxes stay empty.
        const int m = MarkColumn(Source(QString::fromLatin1(traits[i])));
        if (m < 0)
            continue;
        const int left = t.TraitColumnRights.at(m) - 66;
        const int top = t.FrontTraitRowBottoms.at(i) - 66 + 2;
        box(QStringLiteral("X"), left, left + 60, top, top + 55, 1, 12);
    }
}

} // namespace

// Draws the blank front page and fills it with the record only when the print code asks for data.
void PrintEvalFrontPage_Alt(AltJob& job, const QString& PrintCode, const ReportValues& Source)
{
    AltDraw d(job);
    DrawPageHeader(d, QStringLiteral("EVALUATION REPORT & COUNSELING RECORD (E1-E6)"), QStringLiteral("TAVFORM 7726 (03-02)"));
    // The steps share this table, and PrintRecordData needs the positions DrawRulesAndBoxes stores
    // in it, so the order matters.
    FrontTables t;
    DrawRulesAndBoxes(d, t);
    DrawCaptions(d, t);
    DrawTraitTable(d, t);
    // The record prints only when the third character of PrintCode is D and Source tests true; a
    // shorter PrintCode gives an empty mid and a blank form.
    if (PrintCode.mid(2, 1) == QLatin1String("D") && Source)
        PrintRecordData(d, t, Source);
}

} // namespace kt::altprint
