/*
 * Supplies the grid shared by the front pages as FormLine lists in twips, together with the
 * fitness report's head texts. H, V and Box build the lines, and FrontPageRules lists them band by
 * band from the top, so the frame comes first. FitRepFrontBoxes, Block19Box and
 * FitRepFrontHeadTexts use the same coordinates as the rules, so each box and label lands inside
 * its band. FitRepFront.cpp gathers these lists into a FormPage, and TextRoom later measures its
 * texts against these rules and box sides.
 */
#include "print/forms/FrontPageGrid.h"

namespace kt::print::forms {

namespace {

// Runs across the frame's full width, from its left edge at 346 to its right edge at 11300.
FormLine H(int y) { return {346, y, 11300, y, false}; }
FormLine V(int x, int y1, int y2) { return {x, y1, x, y2, false}; }
// Takes both x values before both y values, unlike FormLine's field order, so a box reads as its
// column span, then its row span.
FormLine Box(int x1, int x2, int y1, int y2) { return {x1, y1, x2, y2, true}; }

} // namespace

// Equals the fourth box of the third head row in FitRepFrontBoxes (x 6515 to 6795, y 2050 to
// 2295).
FormLine Block19Box() { return Box(6515, 6795, 2050, 2295); }

QList<FormLine> FrontPageRules()
{
    const FormLine frame{346, 450, 11300, 14900, true};
    // The frame is listed twice because FormPage draws its first rule at the width in force before
    // the page sets its own and the rest at RuleWidth, so the second copy redraws the frame at
    // RuleWidth.
    QList<FormLine> r{frame, frame};
    // Band by band from the top: the band's vertical rules, then the rule at its foot.
    r << V(5790, 450, 915) << V(7100, 450, 915) << V(9110, 450, 915) << H(915);
    r << V(3335, 915, 1395) << V(4360, 915, 1395) << V(8265, 915, 1395) << V(9850, 915, 1395) << H(1395);
    r << V(7145, 1395, 1870) << H(1870);
    r << V(1820, 1870, 2345) << V(7145, 1870, 2345) << V(9120, 1870, 2345) << H(2345);
    // The rule between blocks 22 and 23 leans by five twips.
    r << FormLine{3365, 2345, 3360, 2865, false} << V(4380, 2345, 2865) << V(5395, 2345, 2865)
      << V(8005, 2345, 2865) << V(9120, 2345, 2865) << H(2865);
    // These bands have no vertical rules, so only their foot rules are listed.
    r << H(3815);
    r << H(5060);
    r << V(3940, 5060, 5490) << V(5510, 5060, 5490) << V(8260, 5060, 5490) << H(5490);
    // Sits 30 twips under the 5490 rule, so the two rules print as a double line.
    r << H(5520);
    r << H(5975);
    // The column rules of the trait area run from the column heads to the foot of the page.
    for (int x : {1780, 4380, 5100, 7820, 8550})
        r << V(x, 5975, 14900);
    // Foot rules of the five trait blocks; each block's first caption line starts just below its
    // foot rule, e.g. 6520 after 6450.
    for (int y : {6450, 8160, 9850, 11530, 13220})
        r << H(y);
    return r;
}

QList<FormLine> FitRepFrontBoxes()
{
    QList<FormLine> b;
    // Each box is 280 twips wide and 245 tall.
    for (int x : {600, 1190, 1770, 2340})
        b << Box(x, x + 280, 1090, 1335);
    for (int x : {1480, 3065, 4940, 6515})
        b << Box(x, x + 280, 1575, 1820);
    for (int x : {1480, 3065, 4940, 6515})
        b << Box(x, x + 280, 2050, 2295);
    b << Box(510, 2820, 4020, 4270);
    // Each trait box ends 40 twips short of the rule to its right, e.g. 1460 + 280 = 1740 against
    // the rule at 1780, and 10980 + 280 = 11260 against the frame at 11300. Each y pair encloses
    // its block's nobY, e.g. 7890 lies within 7840 to 8085.
    const int traitX[6] = {1460, 4060, 4780, 7500, 8230, 10980};
    const int traitY[5][2] = {{7840, 8085}, {9520, 9775}, {11220, 11455}, {12910, 13145}, {14590, 14825}};
    // The boxes go in row order, all six of one block before the next, 30 boxes in all.
    for (const auto& row : traitY) {
        for (int x : traitX)
            b << Box(x, x + 280, row[0], row[1]);
    }
    return b;
}

QList<FormText> FitRepFrontHeadTexts()
{
    // Converts from UTF-8 and reorders the arguments to FormText's x, y order.
    auto t = [](const char* text, int x, int y, double size) {
        return FormText{x, y, QString::fromUtf8(text), size};
    };
    // The texts are listed in drawing order: block labels at 7.5 or 7.25 points, and the grade
    // column heads at 7.
    return {
        t("FITNESS REPORT & COUNSELING RECORD (E7-O6)", 400, 120, 14),
        t("RCS TAVBUR 7700-1", 9200, 240, 8),
        t("1. Name (Last, First MI Suffix)", 386, 490, 7.5),
        t("2. Grade/Rate", 5835, 490, 7.5),
        t("3. Desig", 7145, 490, 7.5),
        t("4. SSN", 9160, 490, 7.5),
        t("5.", 386, 935, 7.25),
        t("ACT", 600, 935, 7.25),
        t("TAR", 1190, 935, 7.25),
        t("INACT", 1680, 935, 7.25),
        t("AT/ADSW/", 2200, 935, 7.25),
        t("265", 2720, 1080, 7.25),
        t("6. UIC", 3380, 965, 7.5),
        t("7. Ship/Station", 4405, 965, 7.5),
        t("8. Promotion Status", 8310, 965, 7.5),
        t("9. Date Reported", 9895, 965, 7.5),
        t("Occasion for Report", 386, 1410, 7.5),
        t("10. Periodic", 386, 1650, 7.5),
        t("Detachment", 2145, 1480, 7.5),
        t("11. of Individual", 1900, 1650, 7.5),
        t("Detachment of", 3690, 1480, 7.5),
        t("12. Reporting Senior", 3450, 1650, 7.5),
        t("13. Special", 5690, 1650, 7.5),
        t("Period of Report", 7190, 1430, 7.5),
        t("14. From:", 7190, 1650, 7.5),
        t("15. To:", 9305, 1650, 7.5),
        t("16. Not Observed", 386, 1910, 7.5),
        t("Report ", 630, 2070, 7.5),
        t("Type of Report", 1865, 1920, 7.5),
        t("17. Regular", 2150, 2135, 7.5),
        t("18. Concurrent", 3900, 2135, 7.5),
        t("19. Ops Cdr", 5640, 2135, 7.5),
        t("20. Physical Readiness", 7190, 1910, 7.5),
        t("21. Billet Subcategory (if any)", 9165, 1910, 7.5),
        t("22. Reporting Senior (Last, FI MI)", 386, 2395, 7.5),
        t("23. Grade", 3405, 2395, 7.5),
        t("24. Desig", 4425, 2395, 7.5),
        t("25. Title", 5440, 2395, 7.5),
        t("26. UIC", 8050, 2395, 7.5),
        t("27. SSN", 9165, 2395, 7.5),
        t("28. Command employment and command achievements.", 386, 2905, 7.5),
        t("29. Primary/Collateral/Watchstanding duties. (Enter primary duty abbreviation in box.)", 386, 3840, 7.5),
        t("For Mid-term Counseling Use. (When completing FITREP,", 386, 5085, 7.25),
        t("enter 30 and 31 from counseling worksheet, sign 32.)", 386, 5225, 7.25),
        t("30. Date Counseled", 3985, 5085, 7.25),
        t("31. Counselor", 5555, 5085, 7.25),
        t("32. Signature of Individual Counseled", 8305, 5085, 7.25),
        t("PERFORMANCE TRAITS: 1.0 - Below standards/not progressing or UNSAT in any one standard; "
          "2.0 - Does not yet meet all 3.0 standards; 3.0 - Meets all 3.0",
          386, 5560, 7.5),
        t("standards; 4.0 - Exceeds most 3.0 standards; 5.0 - Meets overall criteria and most of the "
          "specific standards for 5.0. Standards are not all inclusive.",
          386, 5720, 7.5),
        t("PERFORMANCE", 520, 6075, 7),
        t("TRAITS", 800, 6224, 7),
        t("1.0*", 2950, 6055, 7),
        t("Below Standards", 2560, 6250, 7),
        t("2.0", 4640, 6005, 7),
        t("Pro-", 4600, 6150, 7),
        t("gressing", 4500, 6290, 7),
        t("3.0", 6320, 6055, 7),
        t("Meets Standards", 5940, 6250, 7),
        t("4.0", 8100, 6005, 7),
        t("Above", 7990, 6150, 7),
        t("Standards", 7895, 6290, 7),
        t("5.0", 9790, 6055, 7),
        t("Greatly Exceeds Standards", 9110, 6250, 7),
    };
}

} // namespace kt::print::forms
