// The back page of the fitness report form.
#include "print/forms/BackTraitBlock.h"
#include "print/forms/FormPage.h"

namespace kt::print::forms {

namespace {

using L = QStringList;

// Takes end points as x1, y1, x2, y2, with the box flag off.
FormLine Line(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2, false}; }
// Takes both x values first and then both y values, and sets the box flag; Box(7735, 8225, 13130,
// 13350) spans x 7735 to 8225.
FormLine Box(int x1, int x2, int y1, int y2) { return {x1, y1, x2, y2, true}; }

// Column rules at 1780, 4370, 5090, 7810 and 8550 run from 905 to 5750, and the rule at 3830
// divides block 38 from block 39. The crossing diagonals fill the cell between x 1610 and 2635 and
// y 12230 and 12745, under NOB in the SUMMARY row.
QList<FormLine> Rules()
{
    return {
        {346, 450, 11300, 14900, true},   // the frame, at the line width in force on entry
        {345, 450, 11300, 14900, true},   // and again at width 3
        Line(5790, 450, 5790, 905),   Line(7100, 450, 7100, 905),   Line(9110, 450, 9110, 905),
        Line(345, 905, 11300, 905),
        Line(1780, 905, 1780, 5750),  Line(4370, 905, 4370, 5750),  Line(5090, 905, 5090, 5750),
        Line(7810, 905, 7810, 5750),  Line(8550, 905, 8550, 5750),
        Line(345, 1380, 11300, 1380), Line(345, 3830, 11300, 3830), Line(345, 5740, 11300, 5740),
        Line(9110, 5740, 9110, 6460), Line(345, 6460, 11300, 6460),
        Line(1610, 11310, 1610, 12745), Line(2635, 11310, 2635, 12745), Line(3645, 11310, 3645, 12745),
        Line(4665, 11310, 4665, 12745), Line(5665, 11310, 5665, 13945), Line(6685, 11310, 6685, 12745),
        Line(7685, 11310, 7685, 12745),
        Line(1610, 12230, 2635, 12745), Line(1610, 12745, 2635, 12230),
        Line(345, 11310, 11300, 11310), Line(345, 11745, 7685, 11745), Line(345, 12230, 7685, 12230),
        Line(345, 12745, 11300, 12745), Line(345, 13600, 5665, 13600), Line(2825, 13600, 2825, 13945),
        Line(345, 13945, 11300, 13945),
    };
}

// Six boxes per trait block, 280 by 245, at y 3525 and 5435, near each block's nobY of 3610 and
// 5500. The last pair sits on the statement-choice row of block 46 at y 13150.
QList<FormLine> Boxes()
{
    QList<FormLine> b;
    const int traitX[6] = {1460, 4050, 4780, 7490, 8230, 10979};
    for (int y : {3525, 5435}) {
        for (int x : traitX)
            b << Box(x, x + 280, y, y + 245);
    }
    b << Box(7735, 8225, 13130, 13350) << Box(10769, 11259, 13130, 13350);
    return b;
}

// Print order: head and column headings, the leadership and tactical blocks, then blocks 40 to 47
// and the form number.
QList<FormText> Texts()
{
    auto t = [](const char* text, int x, int y, double size) {
        return FormText{x, y, QString::fromUtf8(text), size};
    };
    QList<FormText> texts{
        t("FITNESS REPORT AND COUNSELING RECORD (E7-O6) (cont  'd)", 420, 120, 14),
        t("RCS TAVBUR 7700-1", 9220, 240, 8),
        t("1. Name (Last, First MI Suffix)", 390, 490, 7.5),
        t("2. Grade/Rate", 5835, 490, 7.5),
        t("3. Desig", 7145, 490, 7.5),
        t("4. SSN", 9160, 490, 7.5),
        t("PERFORMANCE", 530, 1000, 7),
        t("TRAITS", 810, 1175, 7),
        t("1.0*", 2960, 1000, 7),
        t("Below Standards", 2560, 1175, 7),
        t("2.0", 4630, 950, 7),
        t("Pro-", 4590, 1080, 7),
        t("gressing", 4470, 1210, 7),
        t("3.0", 6340, 1000, 7),
        t("Meets Standards", 5940, 1175, 7),
        t("4.0", 8100, 950, 7),
        t("Above", 7990, 1080, 7),
        t("Standards", 7895, 1210, 7),
        t("5.0", 9820, 1000, 7),
        t("Greatly Exceeds Standards", 9130, 1175, 7),
    };

    // Caption x 390 and, per column, dash x and text x; the zeros at indexes 1 and 3 sit in the
    // dash-only 2.0 and 4.0 slots.
    const BackColumnsX columns{390, {1825, 4405, 5125, 7845, 8595}, {1895, 0, 5195, 0, 8665}};
    // Rows are 150 apart from 1440, so the fifth caption line is at 2040 and the 1.0 bullet on row
    // 9 at 2790.
    BackTraitBlock leadership;
    leadership.row0 = 1440;
    leadership.step = 150;
    leadership.caption = L{"38.", "LEADERSHIP:", "Organizing, motivating", "and developing others", "to accomplish goals."};
    leadership.nobY = 3610;
    leadership.below = {
        {0, L{"Neglects growth/development or welfare", "of subordinates."}},
        {2, L{"Fails to organize, creates problems", "for subordinates."}},
        {4, L{"Does not set or achieve goals relevant", "to command mission and vision."}},
        {6, L{"Lacks ability to cope with or tolerate", "stress."}},
        {8, L{"Inadequate communicator."}},
        {9, L{"Tolerates hazards or unsafe practices."}},
    };
    // The 2.0 dashes take the 3.0 bullets' rows, 0, 2, 4, 6, 7 and 8, ending at y 2640.
    leadership.progressing = DashRows(1440, 150, {0, 2, 4, 6, 7, 8});
    leadership.meets = {
        {0, L{"Effectively stimulates growth/development in", "subordinates."}},
        {2, L{"Organizes successfully, implementing process", "improvements and efficiencies."}},
        {4, L{"Sets/achieves useful, realistic goals that", "support command mission."}},
        {6, L{"Performs well in stressful situations."}},
        {7, L{"Clear, timely communicator."}},
        {8, L{"Ensures safety of personnel and", "equipment."}},
    };
    // The last dash stands off the row grid, between rows 12 and 13.
    leadership.above = DashRows(1440, 150, {0, 3, 6, 8, 10, 11});
    // The other dashes sit on the 5.0 bullets' rows 0, 3, 6, 8, 10 and 11. 3300 is 1440 + 1860,
    // not a whole number of 150 steps, so it is appended as a raw y.
    leadership.above << BackDash{3300, 7};
    // greatlyStep stays 0 here, so these bullets use 150 too; row 13 is at 1440 + 13 × 150 = 3390.
    leadership.greatly = {
        {0, L{"Inspiring motivator and trainer,", "subordinates reach highest level of growth", "and development."}},
        {3, L{"Superb organizer, great foresight,", "develops process improvements and", "efficiencies."}},
        {6, L{"Leadership achievements dramatically", "further command mission and vision."}},
        {8, L{"Perseveres through the toughest", "challenges and inspires others."}},
        {10, L{"Exceptional communicator."}},
        {11, L{"Makes subordinates safety-conscious,", "maintains top safety record."}},
        {13, L{"Constantly improves the personal and", "professional lives of others."}},
    };
    texts << BackTraitTexts(leadership, columns);

    // Block 39 starts at 3890, past the rule at 3830, and its eight caption lines reach 3890 + 7 ×
    // 150 = 4940.
    BackTraitBlock tactical;
    tactical.row0 = 3890;
    tactical.step = 150;
    tactical.caption = L{"39.", "TACTICAL", "PERFORMANCE:", "(Warfare qualified", "officers only)", "Basic and tactical",
                         "employment of weapons", "systems."};
    tactical.nobY = 5500;
    // A four-line bullet on row 2 fills rows 2 to 5, so the next one starts on row 6, at y 4790.
    tactical.below = {
        {0, L{"Has difficulty attaining qualification", "expected for the rank and experience."}},
        {2, L{"Has difficulty in ship(s), aircraft", "or weapons systems employment.", "Below others in knowledge and",
              "employment."}},
        {6, L{"Warfare skills in specialty are", "below standards compared to", "others of same rank and", "experience."}},
    };
    tactical.progressing = DashRows(3890, 150, {0, 2, 6});
    tactical.meets = {
        {0, L{"Attains qualifications as required", "and expected."}},
        {2, L{"Capably employs ship(s), aircraft, or", "weapons systems. Equal to others in",
              "warfare knowledge and employment."}},
        {6, L{"Warfare skills in specialty equal to", "others of same rank and experience."}},
    };
    // DashRows fixes size 7, so the row 6 dash at 3890 + 150 × 6 = 4790 is appended separately at
    // 7.5.
    tactical.above = DashRows(3890, 150, {0, 2});
    tactical.above << BackDash{3890 + 150 * 6, 7.5};
    tactical.greatly = {
        {0, L{"Fully qualified at appropiate level", "for rank and experience."}},
        {2, L{"Innovatively employs ship(s),", "aircraft, or weapons systems. Well", "above others in warfare knowledge",
              "and employment."}},
        {6, L{"Warfare skills in specialty exceed", "others of same rank and", "experience."}},
    };
    texts << BackTraitTexts(tactical, columns);

    // Fixed texts below the trait section; block 41 starts at 6520, just under the rule at 6460.
    texts << QList<FormText>{
        t("40. I recommend screening this individual for next career milestone(s) as follows: (maximum of two)", 390,
          5800, 7.5),
        t("Recommendations may be for competitive schools or duty assignments such as: LCPO, DEPT CPO,", 390, 5960,
          7.5),
        t("SEA, CMC, CWO, LDO, Dept Head, XO, OIC, CO, Major Command, War College,  PG School.", 390, 6120, 7.5),
        t("41. COMMENTS ON  PERFORMANCE: * All 1.0 marks, three 2.0 marks, and 2.0 marks in Block 34 must be "
          "specifically substantiated in comments. Comments must be verifiable.",
          390, 6520, 7),
        t("Font must be 10 or 12  Pitch (10 or 12  Point) only. Use upper and lower case.", 390, 6680, 7),
        t("Promotion", 600, 11380, 7.5),
        t("Recommendation", 410, 11550, 7.5),
        t("NOB", 1925, 11480, 7.5),
        t("Significant", 2765, 11380, 7.5),
        t("Problems", 2825, 11550, 7.5),
        t("Progressing", 3770, 11480, 7.5),
        t("Promotable", 4800, 11480, 7.5),
        t("Must", 6000, 11380, 7.5),
        t("Promote", 5900, 11550, 7.5),
        t("Early", 6990, 11380, 7.5),
        t("Promote", 6900, 11550, 7.5),
        t("42.", 390, 11805, 7.5),
        t("INDIVIDUAL", 390, 11965, 7.5),
        t("43.", 390, 12275, 7.5),
        t("SUMMARY", 390, 12435, 7.5),
        t("44. Reporting Senior Address", 7730, 11370, 7.5),
        t("45. Signature of Reporting Senior", 390, 12805, 7.5),
        t("Date:", 4100, 13310, 7.5),
        t("Member Trait Average:", 390, 13725, 7.5),
        t("Summary Group Average:", 2885, 13725, 7.5),
        t("46. Signature of Individual Evaluated. \"I have seen this report, been apprised of my", 5725, 12805, 7.5),
        t("performance, and understand my right to make a statement.\"", 5725, 12965, 7.5),
        t("I intend to submit a statement.", 5725, 13150, 7.5),
        t("do not intend to submit a statement.", 8300, 13150, 7.5),
        t("Date:", 9250, 13645, 7.5),
        t("47. Typed name, grade, command, UIC, and signature of Regular Reporting Senior on Concurrent Report", 390,
          13985, 7.5),
        t("Date:", 9250, 14625, 7.5),
        t("TAVFORM 7702 (03-02)", 390, 14935, 6),
    };
    return texts;
}

// The prologue face is the literal "Arial" here, where the evaluation pages call FormTextFace().
FormPage Build()
{
    FormPage page;
    page.rules = Rules();
    page.boxes = Boxes();
    page.prologueFace = QStringLiteral("Arial");
    page.texts = Texts();
    return page;
}

} // namespace

// The function-local static builds the page on the first call; later calls return the same page.
const FormPage& FitRepBackPage()
{
    static const FormPage page = Build();
    return page;
}

} // namespace kt::print::forms
