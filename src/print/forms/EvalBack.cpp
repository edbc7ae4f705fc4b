// The back page of the evaluation form.
#include "print/forms/BackTraitBlock.h"
#include "print/forms/FormPage.h"

namespace kt::print::forms {

namespace {

using L = QStringList;

// Builds a plain rule from two end points, in the x1, y1, x2, y2 order of FormLine's aggregate,
// with the box flag false.
FormLine Line(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2, false}; }
// Takes both x values before both y values, unlike Line, and sets the box flag, so Box(860, 1580,
// 5875, 6140) spans x 860 to 1580 and y 5875 to 6140.
FormLine Box(int x1, int x2, int y1, int y2) { return {x1, y1, x2, y2, true}; }

// Vertical rules at 1800, 4370, 5090, 7850 and 8560 run from 925 to 5020 and split the trait, 1.0,
// 2.0, 3.0, 4.0 and 5.0 columns for both trait blocks. The two crossing diagonals fill the cell
// between x 1610 and 2635 and y 12270 and 12775, under the NOB heading in the SUMMARY row.
QList<FormLine> Rules()
{
    return {
        {346, 450, 11300, 14900, true},   // the frame, at the line width in force on entry
        {346, 450, 11300, 14900, true},   // and again at width 3
        Line(5790, 450, 5790, 925),   Line(7100, 450, 7100, 925),   Line(9110, 450, 9110, 925),
        Line(346, 925, 11300, 925),
        Line(1800, 925, 1800, 5020),  Line(4370, 925, 4370, 5020),  Line(5090, 925, 5090, 5020),
        Line(7850, 925, 7850, 5020),  Line(8560, 925, 8560, 5020),
        Line(345, 1410, 11300, 1410), Line(345, 2600, 11300, 2600), Line(345, 5020, 11300, 5020),
        Line(4310, 5800, 4310, 6200), Line(2200, 5020, 2200, 6200), Line(6400, 5020, 6400, 6200),
        Line(345, 6200, 11300, 6200), Line(345, 10520, 11300, 10520),
        Line(1610, 11320, 1610, 12775), Line(2635, 11320, 2635, 12775), Line(3645, 11320, 3645, 12775),
        Line(4665, 11320, 4665, 12775), Line(5665, 11320, 5665, 12775), Line(6685, 11320, 6685, 12775),
        Line(7685, 11320, 7685, 12775),
        Line(6110, 12775, 6110, 14900), Line(6110, 13350, 8970, 13350), Line(8970, 13350, 8970, 13725),
        Line(1610, 12270, 2635, 12775), Line(1610, 12775, 2635, 12270),
        Line(345, 11320, 11300, 11320), Line(345, 11785, 11300, 11785), Line(345, 12270, 7685, 12270),
        Line(345, 12775, 11300, 12775), Line(345, 13725, 11300, 13725),
    };
}

// Each trait block gets six check boxes, one per column, each 280 wide and 235 high; the first
// spans x 1480 to 1760 and y 2290 to 2525.
QList<FormLine> Boxes()
{
    QList<FormLine> b;
    const int traitX[6] = {1480, 4050, 4770, 7530, 8240, 10980};
    // 2290 lies in the teamwork block (1410 to 2600) and 4720 in the leadership block (2600 to
    // 5020), close to each block's nobY.
    for (int y : {2290, 4720}) {
        for (int x : traitX)
            b << Box(x, x + 280, y, y + 235);
    }
    // The remaining boxes sit in the lower blocks: one under block 40's text, a pair in the
    // retention row, and a pair on the row of the two statement choices at y 14140.
    b << Box(860, 1580, 5875, 6140);
    b << Box(9140, 9400, 11470, 11715) << Box(10740, 11000, 11470, 11715);
    b << Box(2400, 2890, 14095, 14340) << Box(5434, 5924, 14095, 14340);
    return b;
}

// Gathers every text in print order: the head and column headings, then the two trait blocks
// expanded by BackTraitTexts, then blocks 40 to 52 and the form number.
QList<FormText> Texts()
{
    // Converts UTF-8 literals to QString so the tables below stay plain literals; the arguments
    // run text, x, y, point size.
    auto t = [](const char* text, int x, int y, double size) {
        return FormText{x, y, QString::fromUtf8(text), size};
    };
    QList<FormText> texts{
        t("EVALUATION REPORT & COUNSELING RECORD (E1-E6) (cont  'd)", 580, 120, 14),
        t("RCS TAVBUR 7700-1", 9900, 240, 7.5),
        t("1. Name (Last, First MI Suffix)", 386, 490, 7.5),
        t("2. Rate", 5835, 490, 7.5),
        t("3. Desig", 7145, 490, 7.5),
        t("4. SSN", 9160, 490, 7.5),
        t("PERFORMANCE", 530, 1025, 7),
        t("TRAITS", 810, 1185, 7),
        t("1.0*", 2970, 1025, 7),
        t("Below Standards", 2560, 1185, 7),
        t("2.0", 4650, 995, 7),
        t("Pro-", 4610, 1115, 7),
        t("gressing", 4490, 1235, 7),
        t("3.0", 6360, 1025, 7),
        t("Meets Standards", 5940, 1185, 7),
        t("4.0", 8110, 995, 7),
        t("Above", 8000, 1115, 7),
        t("Standards", 7905, 1235, 7),
        t("5.0", 9850, 1025, 7),
        t("Greatly Exceeds Standards", 9130, 1185, 7),
    };

    // Caption x 390, then dash x and text x per column; BackTraitTexts takes text x only from
    // indexes 0, 2 and 4, so the zeros are never read.
    const BackColumnsX columns{390, {1845, 4405, 5125, 7885, 8625}, {1915, 0, 5195, 0, 8695}};
    // Block 38 runs on rows 140 apart from y 1490, so its five caption lines reach 1490 + 4 × 140
    // = 2050.
    BackTraitBlock teamwork;
    teamwork.row0 = 1490;
    teamwork.step = 140;
    teamwork.caption = L{"38.", "TEAMWORK:", "Contributions to team", "building and team", "results"};
    teamwork.nobY = 2330;
    // Bullets start on even rows, leaving room for a second line; a two-line bullet at row 0 fills
    // y 1490 and 1630.
    teamwork.below = {
        {0, L{"Creates conflict, unwilling to work", "with others, puts self above team."}},
        {2, L{"Fails to understand team goals or", "teamwork techniques."}},
        {4, L{"Does not take direction well."}},
    };
    // The dash-only columns take dashes on the bullets' rows, so each descriptor row reads across
    // all five columns.
    teamwork.progressing = DashRows(1490, 140, {0, 2, 4});
    teamwork.meets = {
        {0, L{"Reinforces others' efforts, meets", "commitments to team."}},
        {2, L{"Understands goals, employs good", "teamwork techniques."}},
        {4, L{"Accepts and offers team direction."}},
    };
    teamwork.above = DashRows(1490, 140, {0, 2, 4});
    teamwork.greatly = {
        {0, L{"Team builder, inspires cooperation and", "progress."}},
        {2, L{"Focuses goals and techniques for teams"}},
        {4, L{"The best at accepting and offering team", "direction."}},
    };
    texts << BackTraitTexts(teamwork, columns);

    BackTraitBlock leadership;
    leadership.row0 = 2680;
    leadership.step = 140;
    leadership.caption = L{"39.", "LEADERSHIP:", "Organizing, motivating", "and developing others", "to accomplish goals."};
    leadership.nobY = 4750;
    leadership.below = {
        {0, L{"Neglects growth/development or welfare", "of subordinates."}},
        {2, L{"Fails to organize, creates problems", "for subordinates."}},
        {4, L{"Does not set or achieve goals relevant", "to command mission and vision."}},
        {6, L{"Lacks ability to cope with or tolerate", "stress."}},
        {8, L{"Inadequate communicator."}},
        {9, L{"Tolerates hazards or unsafe practices"}},
    };
    leadership.progressing = DashRows(2680, 140, {0, 2, 4, 6, 8, 9});
    leadership.meets = {
        {0, L{"Effectively stimulates growth/development in", "subordinates."}},
        {2, L{"Organizes successfully, implementing process", "improvements and efficiencies."}},
        {4, L{"Sets/achieves useful, realistic goals that", "support command mission."}},
        {6, L{"Performs well in stressful situations"}},
        {7, L{"Clear, timely communicator."}},
        {8, L{"Ensures safety of personnel and", "equipment."}},
    };
    // The 4.0 dashes follow the 3.0 bullets' rows (0, 2, 4, 6, 7, 8), while the 2.0 dashes follow
    // the 1.0 rows (0, 2, 4, 6, 8, 9).
    leadership.above = DashRows(2680, 140, {0, 2, 4, 6, 7, 8});
    // The 5.0 column alone runs on rows 150 twips apart.
    leadership.greatlyStep = 150;
    // With greatlyStep 150, row 3 lands at 2680 + 3 × 150 = 3130 instead of 3100, and row 13 at
    // 4630; the dashes and the other columns keep 140.
    leadership.greatly = {
        {0, L{"Inspiring motivator and trainer,", "subordinates reach highest level of growth", "and development."}},
        {3, L{"Superb organizer, great foresight,", "develops process improvements and", "efficiencies."}},
        {6, L{"Leadership achievements dramatically", "further command mission and vision."}},
        {8, L{"Perseveres through the toughest", "challenges and inspires others."}},
        {10, L{"Exceptional communicator."}},
        {11, L{"Makes subordinates safety-conscious,", "maintains top safety record."}},
        {13, L{"Constantly improves the personal and", "and professional lives of others."}},
    };
    texts << BackTraitTexts(leadership, columns);

    // The y values follow the rules: block 43 starts at 6260, just under the rule at 6200, and
    // block 44 at 10560, under 10520.
    texts << QList<FormText>{
        t("40. Individual Trait Avg.", 390, 5080, 7),
        t("total of trait scores divided by", 390, 5220, 7),
        t("number of graded traits.", 390, 5380, 7),
        t("41. I recommend this individual for (maximum of two): Assignment in Rating,", 2245, 5080, 6.5),
        t("Sea Special Programs, Shore Special Programs, Commissioning Programs,", 2245, 5220, 6.5),
        t("Special Warfare Programs, Rating Instructor Duty, Other. (Be specific)", 2245, 5380, 6.5),
        t("42. Signature of Rater (Typed Name & Rate): I have evaluated this member against the above", 6445, 5080,
          6.5),
        t("performance standards and have forwarded written explanation of marks 1.0 and 5.0.", 6445, 5220, 6.5),
        t("Date:", 9550, 5790, 7.5),
        t("43. COMMENTS ON PERFORMANCE: * All 1.0 marks, three 2.0 marks, and 2.0 marks in Block 35 must be "
          "specifically substantiated in comments. Comments must be verifiable.",
          390, 6260, 7),
        t("Font must be 10 or 12 Pitch (10 or 12 point) only. Use upper and lower case.", 390, 6420, 7),
        t("44. QUALIFICATIONS/ACHIEVEMENTS - Education, awards, community involvement, etc., during this period.", 390,
          10560, 7.5),
        t("Promotion", 600, 11380, 7.5),
        t("Recommendation", 410, 11560, 7.5),
        t("NOB", 1925, 11490, 7.5),
        t("Significant", 2765, 11380, 7.5),
        t("Problems", 2825, 11560, 7.5),
        t("Progressing", 3770, 11490, 7.5),
        t("Promotable", 4800, 11490, 7.5),
        t("Must", 6000, 11390, 7.5),
        t("Promote", 5900, 11560, 7.5),
        t("Early", 6990, 11380, 7.5),
        t("Promote", 6900, 11560, 7.5),
        t("45.", 390, 11835, 7.5),
        t("INDIVIDUAL", 390, 11995, 7.5),
        t("46.", 390, 12305, 7.5),
        t("SUMMARY", 390, 12465, 7.5),
        t("47. Retention:", 7730, 11380, 7.5),
        t("Not Recommended", 7730, 11560, 7.5),
        t("Recommended", 9700, 11560, 7.5),
        t("48. Reporting Senior Address", 7730, 11835, 7.5),
        t("49. Signature of Senior Rater (Typed Name & Grade/Rate): I have reviewed the evaluation of this member",
          390, 12835, 6.5),
        t("against these performance standards and have provided written explanation to support the marks of 1.0 "
          "and 5.0.",
          390, 12995, 6.5),
        t("Date:", 4400, 13315, 7.5),
        t("50. Signature of Reporting Senior", 6155, 12835, 7.5),
        t("Date:", 9540, 13315, 7.5),
        t("Summary Group Average:", 6155, 13440, 7.5),
        t("51. Signature of Individual Evaluated. \"I have seen this report, been apprised of my", 390, 13765, 7.5),
        t("performance, and understand my right to submit a statement.\"", 390, 13925, 7.5),
        t("I intend to submit a statement.", 390, 14140, 7.5),
        t("I do not intend to submit a statement.", 2965, 14140, 7.5),
        t("Date:", 4400, 14485, 7.5),
        t("52. Type name, grade,command, UIC, and signature of Regular Reporting Senior on Concurrent Report", 6155,
          13765, 6.5),
        t("Date:", 9540, 14485, 7.5),
        t("TAVFORM 7726 (03-02)", 386, 14935, 6),
    };
    return texts;
}

// Assembles the page from the builders above. prologueFace takes whatever FormTextFace() returns,
// the same call the evaluation front page uses.
FormPage Build()
{
    FormPage page;
    page.rules = Rules();
    page.boxes = Boxes();
    page.prologueFace = FormTextFace();
    page.texts = Texts();
    return page;
}

} // namespace

// A function-local static, so Build runs on the first call only and every caller gets a reference
// to the same page.
const FormPage& EvalBackPage()
{
    static const FormPage page = Build();
    return page;
}

} // namespace kt::print::forms
