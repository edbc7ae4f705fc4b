// The front page of the evaluation form: the fitness report's grid and head texts with
// the evaluation's changes, and its own trait blocks.
#include "print/forms/FormPage.h"
#include "print/forms/FrontPageGrid.h"
#include "print/forms/FrontTraitBlock.h"

namespace kt::print::forms {

namespace {

using L = QStringList;

// Compares every field, coordinates and box flag alike, so Build drops only an exact copy of
// Block19Box.
bool SameLine(const FormLine& a, const FormLine& b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.box == b.box;
}

// Starts from the fitness report's head texts and matches each by its exact string against the
// changes table. A text is then kept as is, replaced by the table's FormText with its own position
// and size, or dropped.
QList<FormText> HeadTexts()
{
    struct Change {
        const char* fitRep;
        FormText eval;   // empty text: nothing printed
    };
    // For example, "2. Grade/Rate" prints as "2. Rate" at x 5835, y 490, size 7.5, while "19. Ops
    // Cdr" carries a default FormText and so disappears.
    const Change changes[] = {
        {"FITNESS REPORT & COUNSELING RECORD (E7-O6)",
         {580, 120, QStringLiteral("EVALUATION REPORT & COUNSELING RECORD (E1-E6)"), 14}},
        {"RCS TAVBUR 7700-1", {9900, 240, QStringLiteral("RCS TAVBUR 7700-1"), 7.5}},
        {"2. Grade/Rate", {5835, 490, QStringLiteral("2. Rate"), 7.5}},
        {"Detachment of", {4090, 1480, QStringLiteral("Promotion/"), 7.5}},
        {"12. Reporting Senior", {3850, 1650, QStringLiteral("12. Frocking"), 7.5}},
        {"19. Ops Cdr", {}},
        {"For Mid-term Counseling Use. (When completing FITREP,",
         {386, 5085, QStringLiteral("For Mid-term Counseling Use. (When completing EVAL,"), 7.25}},
    };
    QList<FormText> texts;
    for (const FormText& t : FitRepFrontHeadTexts()) {
        const Change* change = nullptr;
        // There is no break, so a later table entry with the same string would win; a text
        // matching no entry keeps its fitness report form.
        for (const Change& c : changes) {
            if (t.text == QLatin1String(c.fitRep))
                change = &c;
        }
        if (!change)
            texts << t;
        else if (!change->eval.text.isEmpty())
            texts << change->eval;
    }
    return texts;
}

// Builds blocks 33 to 37 top to bottom. Each FrontTraitBlock gets x 386, a list of y values,
// caption lines, a further y, and rows that each pair a y with three lists of lines.
QList<FrontTraitBlock> TraitBlocks()
{
    // Joins the three core values into one line ending in a period, for the meets and greatly
    // columns of block 36's last row.
    const QString values = CoreValue(0) + QStringLiteral(", ") + CoreValue(1) + QStringLiteral(", ") +
                           CoreValue(2) + QStringLiteral(".");
    QList<FrontTraitBlock> blocks;
    blocks << FrontTraitBlock{
        386, LineYs(6520, 5),
        L{"33.", "PROFESSIONAL", "KNOWLEDGE:", "Technical knowledge", "and practical application"},
        7890,
        {
            {6520, L{"Marginal knowledge of rating, specialty", "or job."},
             L{"Strong working knowledge of rating,", "specialty and job."},
             L{"Recognized expert, sought out by all for", "technical knowledge."}},
            {6820, L{"Unable to apply knowledge to solve", "routine problems."},
             L{"Reliably applies knowledge to", "accomplish tasks."},
             L{"Uses knowledge to solve complex", "technical problems."}},
            {7120, L{"Fails to meet advancement/PQS", "requirements."},
             L{"Meets advancement/PQS requirements on", "time."},
             L{"Meets advancement/PQS requirements", "early/with distinction"}},
        }};
    // Rows at 8240, 8390 and 8690 are 150 and then 300 apart, because the second row's texts take
    // two lines.
    blocks << FrontTraitBlock{
        386, LineYs(8240, 4),
        L{"34.", "QUALITY OF WORK:", "Standard of work;", "value of end product."},
        9420,
        {
            {8240, L{"Needs excessive supervision."}, L{"Needs little supervision."}, L{"Needs no supervision."}},
            {8390, L{"Product frequently needs rework."}, L{"Produces quality work. Few errors and", "resulting rework."},
             L{"Always produces exceptional work. No", "rework required."}},
            {8690, L{"Wasteful of resources."}, L{"Uses resources efficiently."}, L{"Maximizes resources."}},
        }};
    // Rows are 300 or 450 apart; the wider gap follows the rows at 10170 and 10620, whose columns
    // run to three lines.
    blocks << FrontTraitBlock{
        386, LineYs(9870, 9),
        L{"35.", "COMMAND OR", "ORGANIZATIONAL", "CLIMATE/EQUAL", "OPPORTUNITY:", "Contributing to growth",
          "and development,", "human worth,", "community."},
        11270,
        {
            {9870, L{"Actions counter to Tavrin's retention/", "reenlistment goals."},
             L{"Positive leadership supports Tavrin's increased", "retention goals. Active in decreasing attrition."},
             L{"Measurably contributes to Tavrin's increased", "retention and reduced attrition objectives."}},
            {10170, L{"Uninvolved with mentoring or professional", "development of subordinates."},
             L{"Actions adequately encourage/support", "subordinates' personal/professional growth."},
             L{"Proactive leader/exemplary mentor. Involved", "in subordinates' personal development leading",
               "to professional growth/sustained commitment."}},
            {10620, L{"Actions counter to good order and", "discipline and negatively affect Command/",
                      "Organizational climate."},
             L{"Demonstrates appreciation for contributions", "of Tavrin personnel. Positive influence on",
               "Command climate."},
             L{"Initiates support programs for military,", "civilian, and families to achieve exceptional",
               "Command and Organizational climate."}},
            {11070, L{"Demonstrates exclusionary behavior. Fails", "to value differences from cultural", "diversity."},
             L{"Values differences as strengths. Fosters", "atmosphere of acceptance/inclusion per", "EO/EEO policy."},
             L{"The model of achievement. Develops unit", "cohesion by valuing differences as", "strengths."}},
        }};
    // Kept as a named row so greatlyDashSize can be set to 7.5 before it goes third into block 36;
    // the other rows leave it unset.
    FrontTraitRow readiness{12070, L{"Unable to meet one or more physical", "readiness standards."},
                            L{"Complies with physical readiness", "program."}, L{"A leader in physical readiness."}};
    readiness.greatlyDashSize = 7.5;
    // The y values are listed out, 160 apart for the first gap and 150 after, instead of coming
    // from a LineYs call. The last row's 1.0 text splits the core values over two lines.
    blocks << FrontTraitBlock{
        386, QList<int>{11620, 11780, 11930, 12080, 12230, 12380, 12530},
        L{"36.", "MILITARY BEARING/", "CHARACTER:", "Appearance, conduct", "physical fitness,",
          "adherance to Tavrin Core", "Values."},
        12940,
        {
            {11620, L{"Consistently unsatisfactory appearance."}, L{"Excellent personal appearance."},
             L{"Exemplary personal appearance."}},
            {11770, L{"Poor self-control; conduct resulting in", "disciplinary action."},
             L{"Excellent conduct conscientiously", "complies with regulations."},
             L{"Model of conduct, on and off duty."}},
            readiness,
            {12370,
             L{"Fails to live up to one or more Tavrin",
               QStringLiteral("Core Values: ") + CoreValue(0) + QStringLiteral(", ") + CoreValue(1) +
                   QStringLiteral(","),
               CoreValue(2) + QStringLiteral(".")},
             L{"Always lives up to Tavrin Core Values:", values}, L{"Exemplifies Tavrin Core Values:", values}},
        }};
    // Block 37 closes the page; after the three-line first row at 13320 it leaves 450 before
    // 13770, then 300 before 14070.
    blocks << FrontTraitBlock{
        386, LineYs(13320, 6),
        L{"37.", "PERSONAL JOB", "ACCOMPLISHMENT/", "INITIATIVE:", "Responsibility, quantity", "of work."},
        14620,
        {
            {13320, L{"Needs prodding to attain qualification", "or finish job."},
             L{"Productive and motivated. Completes", "tasks and qualifications fully and on", "time."},
             L{"Energetic self-starter. Completes tasks or", "qualifications early, far better than", "expected."}},
            {13770, L{"Prioritizes poorly."}, L{"Plans/prioritizes effectively."},
             L{"Plans/prioritizes wisely and with", "exceptional foresight."}},
            {14070, L{"Avoids responsibility."}, L{"Reliable, dependable, willingly accepts", "responsibility."},
             L{"Seeks extra responsibility and takes on", "the hardest jobs."}},
        }};
    return blocks;
}

// Uses the front page rules and the fitness report's boxes minus the one equal to Block19Box.
// HeadTexts drops "19. Ops Cdr", so block 19 loses both its box and its label.
FormPage Build()
{
    FormPage page;
    page.rules = FrontPageRules();
    for (const FormLine& box : FitRepFrontBoxes()) {
        if (!SameLine(box, Block19Box()))
            page.boxes << box;
    }
    page.prologueFace = FormTextFace();
    page.texts = HeadTexts();
    // Trait texts follow the head texts, block by block in the order TraitBlocks returns.
    for (const FrontTraitBlock& block : TraitBlocks())
        page.texts << FrontTraitTexts(block);
    // Appended last, at the same place and size as on the evaluation back page.
    page.texts << FormText{386, 14935, QStringLiteral("TAVFORM 7726 (03-02)"), 6};
    return page;
}

} // namespace

// Built on first use by the function-local static, then shared by reference.
const FormPage& EvalFrontPage()
{
    static const FormPage page = Build();
    return page;
}

} // namespace kt::print::forms
