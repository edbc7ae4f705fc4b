// The front page of the fitness report form.
#include "print/forms/FormPage.h"
#include "print/forms/FrontPageGrid.h"
#include "print/forms/FrontTraitBlock.h"

namespace kt::print::forms {

namespace {

using L = QStringList;

// Builds blocks 33 to 37 top to bottom. Each captionYs comes from LineYs with exactly as many
// entries as the caption has lines, because FrontTraitTexts reads one y per caption line.
QList<FrontTraitBlock> TraitBlocks()
{
    // The line shared by the meets and greatly standards of the core-values row: the three values
    // joined by ", " and closed with ".".
    const QString values = CoreValue(0) + QStringLiteral(", ") + CoreValue(1) + QStringLiteral(", ") +
                           CoreValue(2) + QStringLiteral(".");
    QList<FrontTraitBlock> blocks;
    // Each row starts where the longest standard of the row above ends, at 150 twips a line. Here
    // every row holds two-line standards, so the rows fall at 6520, 6820 and 7120. nobY 7890 falls
    // inside the first block's box row (7840 to 8085) in FitRepFrontBoxes.
    blocks << FrontTraitBlock{
        386, LineYs(6520, 6),
        L{"33.", "PROFESSIONAL", "EXPERTISE:", "Professional knowledge", "proficiency, and", "qualifications."},
        7890,
        {
            {6520, L{"Lacks basic professional knowledge to", "perform effectively."},
             L{"Has thorough professional knowledge."},
             L{"Recognized expert, sought after to solve", "difficult problems."}},
            {6820, L{"Cannot apply basic skills."}, L{"Competently performs both routine and", "new tasks."},
             L{"Exceptionally skilled, develops and", "executes innovative ideas."}},
            {7120, L{"Fails to develop professionally or", "achieve timely qualifications."},
             L{"Steadily improves skills, achieves timely", "qualifications."},
             L{"Achieves early/highly advanced", "qualifications."}},
        }};
    // The second row's standards run to three lines, so the third row starts 450 twips lower: 8490
    // + 3 × 150 = 8940.
    blocks << FrontTraitBlock{
        390, LineYs(8190, 9),
        L{"34.", "COMMAND OR", "ORGANIZATIONAL", "CLIMATE/EQUAL", "OPPORTUNITY:", "Contributing to growth",
          "and development,", "human worth,", "community."},
        9570,
        {
            {8190, L{"Actions counter to Tavrin's retention/", "reenlistment goals."},
             L{"Positive leadership supports Tavrin's increased", "retention goals. Active in decreasing attrition."},
             L{"Measurably contributes to Tavrin's increased", "retention and reduced attrition objectives."}},
            {8490, L{"Uninvolved with mentoring or professional", "development of subordinates."},
             L{"Actions adequately encourage/support", "subordinates' personal/professional growth."},
             L{"Proactive leader/exemplary mentor. Involved", "in subordinates' personal development leading",
               "to professional growth/sustained commitment."}},
            {8940, L{"Actions counter to good order and", "discipline and negatively affect Command/",
                     "Organizational climate."},
             L{"Demonstrates appreciation for contributions", "of Tavrin personnel. Positive influence on",
               "Command climate."},
             L{"Initiates support programs for military,", "civilian, and families to achieve exceptional",
               "Command and Organizational climate."}},
            {9390, L{"Demonstrates exclusionary behavior. Fails", "to value differences from cultural", "diversity."},
             L{"Values differences as strengths. Fosters", "atmosphere of acceptance/inclusion per", "EO/EEO policy."},
             L{"The model of achievement. Develops unit", "cohesion by valuing differences as", "strengths."}},
        }};
    // Built apart so that only its greatly text can be set to 7.5 points; its dash keeps
    // greatlyDashSize at the default 7.
    FrontTraitRow readiness{10220, L{"Unable to meet one or more physical", "readiness standards."},
                            L{"Complies with physical readiness", "program."}, L{"A leader in physical readiness."}};
    readiness.greatlyTextSize = 7.5;
    // The first two rows hold one-line standards, so each next row is only 150 twips lower (9920,
    // 10070, 10220); the two-line readiness row then pushes the last row to 10520.
    blocks << FrontTraitBlock{
        390, LineYs(9920, 7),
        L{"35.", "MILITARY BEARING/", "CHARACTER", "Appearance, conduct,", "physical fitness,",
          "adherance to Tavrin Core", "Values."},
        11270,
        {
            {9920, L{"Consistently unsatisfactory appearance."}, L{"Excellent personal appearance."},
             L{"Exemplary personal appearance."}},
            {10070, L{"Unsatisfactory demeanor or conduct."}, L{"Excellent demeanor or conduct."},
             L{"Exemplary representative of Tavrin."}},
            readiness,
            {10520,
             L{"Fails to live up to one or more Tavrin",
               QStringLiteral("Core Values: ") + CoreValue(0) + QStringLiteral(", ") + CoreValue(1) +
                   QStringLiteral(","),
               CoreValue(2) + QStringLiteral(".")},
             L{"Always lives up to Tavrin Core Values:", values}, L{"Exemplifies Tavrin Core Values:", values}},
        }};
    blocks << FrontTraitBlock{
        390, LineYs(11620, 5),
        L{"36.", "TEAMWORK:", "Contributions towards", "team building and", "team results."},
        12940,
        {
            {11620, L{"Creates conflict, unwilling to work", "with others, puts self above team."},
             L{"Reinforces others' efforts, meets personal", "commitments to team."},
             L{"Team builder, inspires cooperation and", "progress."}},
            {11920, L{"Fails to understand team goals or", "teamwork techniques."},
             L{"Understands team goals, employs good", "teamwork techniques."},
             L{"Talented mentor, focuses goals and", "techniques for team."}},
            {12220, L{"Does not take direction well."}, L{"Accepts and offers team direction."},
             L{"The best at accepting and offering team", "direction."}},
        }};
    // The caption has seven lines, so LineYs gives seven ys ending at 14220. nobY 14620 lies
    // inside the last box row (14590 to 14825).
    blocks << FrontTraitBlock{
        390, LineYs(13320, 7),
        L{"37.", "MISSION", "ACCOMPLISHMENT", "AND INITIATIVE:", "Taking initiative,", "planning/prioritizing,",
          "achieving mission"},
        14620,
        {
            {13320, L{"Lacks initiative."}, L{"Takes initiative to meet goals."},
             L{"Develops innovative ways to accomplish", "mission."}},
            {13620, L{"Unable to plan or prioritize."}, L{"Plans/prioritizes effectively."},
             L{"Plans/prioritizes with exceptional skill", "and foresight."}},
            {13920, L{"Does not maintain readiness."}, L{"Maintains high state of readiness."},
             L{"Maintains superior readiness, even with", "limited resources."}},
            {14220, L{"Fails to get the job done."}, L{"Always gets the job done."},
             L{"Gets jobs done earlier and far better than", "expected."}},
        }};
    return blocks;
}

// Draws in list order: the shared rules and fitness-report boxes, then the head texts, then each
// block's texts in block order, and last the form number at the foot.
FormPage Build()
{
    FormPage page;
    page.rules = FrontPageRules();
    page.boxes = FitRepFrontBoxes();
    // Only the font the page's text procedure names first; every FormText is still measured and
    // drawn in FormTextFace.
    page.prologueFace = QStringLiteral("Arial");
    page.texts = FitRepFrontHeadTexts();
    for (const FrontTraitBlock& block : TraitBlocks())
        page.texts << FrontTraitTexts(block);
    // Printed at y 14935, just below the frame's foot at 14900, in 6 points.
    page.texts << FormText{390, 14935, QStringLiteral("TAVFORM 7702 (03-02)"), 6};
    return page;
}

} // namespace

// TextRoom measures every form text in this face, so changing it moves all fitted extents.
QString FormTextFace() { return QStringLiteral("Times New Roman"); }

QString CoreValue(int index)
{
    static const QString values[3] = {QStringLiteral("ZOVED"), QStringLiteral("EVURIRO"),
                                      QStringLiteral("VUZIZIVERE")};
    // Any index outside 0 to 2 gives the empty string, e.g. CoreValue(3) returns "" rather than
    // reading past the array.
    return index >= 0 && index < 3 ? values[index] : QString();
}

const FormPage& FitRepFrontPage()
{
    // The function-local static is built once, on the first call, with thread-safe initialisation.
    // Later calls return the same object.
    static const FormPage page = Build();
    return page;
}

} // namespace kt::print::forms
