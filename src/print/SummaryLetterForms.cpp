/*
 * Draws the fixed parts of the summary letter's pages: rules, captions and the page line.
 * DrawLines draws the upper frame and the member table shared by both page kinds, with the table
 * height set by the rows per column. DrawSummaryLetterLines adds page 1's lower boxes, setting the
 * line width before each run; DrawSummaryContinuationLines adds nothing. The two form printers
 * print the common captions, then page-specific text. Right-aligned lines are measured in the
 * current font, so the font size is set before each group of them.
 */
#include "print/SummaryLetterForms.h"

#include "core/Settings.h"
#include "print/Primitives.h"

#include <cmath>

namespace kt::print {

namespace {

struct Rule {
    int x1, y1, x2, y2;
    bool box = false;
};

struct Text {
    int x, y;
    double size;
    const char* text;
};

// The frame runs from 410 to 3290 and encloses blocks 1 to 13 and the breakout.
constexpr Rule kUpperFrame{340, 410, 11430, 3290, true};

// The upper part of both pages: full-width rules, the rule under the breakout headings,
// then the vertical rules of each band.
constexpr Rule kUpperRules[] = {
    {340, 930, 11430, 930},     {340, 1370, 11430, 1370},   {340, 1840, 11430, 1840},   {340, 2360, 11430, 2360},
    {3230, 2680, 11430, 2680},
    {7240, 410, 7240, 930},
    {3650, 930, 3650, 1370},    {7240, 930, 7240, 1370},    {9140, 930, 9140, 1370},
    {3650, 1370, 3650, 1840},   {7240, 1370, 7240, 1840},   {9140, 1370, 9140, 1840},
    {3650, 1840, 3650, 2360},   {7240, 1840, 7240, 2360},   {9140, 1840, 9140, 2360},
    {3230, 2360, 3230, 3290},   {4860, 2360, 4860, 3290},   {6500, 2360, 6500, 3290},
    {8130, 2360, 8130, 3290},   {9780, 2360, 9780, 3290},
};

constexpr int kTableTop = 3400;
// 2770 and 4290 split the left half into name, SSN and average. Row rules stop at 5800 and restart
// at 5960, leaving a gap between the halves. 8390 and 9830 split the right half.
constexpr int kColumnRules[] = {2770, 4290, 5800, 5960, 8390, 9830};

// The lower part of page 1, in drawing order, with the line width of each run.
constexpr Rule kLowerWidth3[] = {
    {340, 8980, 5070, 10680, true}, {340, 9810, 5070, 9810},     // on time and signature
    {3620, 9050, 4040, 9330, true},                              // YES
    {4580, 9050, 5000, 9330, true},                              // NO
    {9840, 8980, 11430, 10420, true}, {9840, 9460, 11430, 9460}, {9840, 9920, 11430, 9920},   // totals
    {10940, 10560, 11430, 10850, true},                          // continuation mark
    // ISIC address window
    {340, 11770, 560, 11770},   {340, 11770, 340, 11950},   {4420, 11770, 4620, 11770}, {4620, 11770, 4620, 11950},
    {340, 12760, 560, 12760},   {340, 12580, 340, 12760},   {4420, 12760, 4620, 12760}, {4620, 12580, 4620, 12760},
    // reporting senior address window
    {340, 13200, 560, 13200},   {340, 13200, 340, 13380},   {4420, 13200, 4620, 13200}, {4620, 13200, 4620, 13380},
    {340, 14250, 560, 14250},   {340, 14070, 340, 14250},   {4420, 14250, 4620, 14250}, {4620, 14070, 4620, 14250},
};
// The vertical and top edges of the TAVCMD-use area, whose caption prints just inside them at
// 6970, 11540.
constexpr Rule kLowerWidth4[] = {{6830, 11470, 6830, 14800}, {6830, 11470, 11430, 11470}};
constexpr Rule kLowerLastWidth3[] = {
    {7050, 12800, 7450, 13170, true},    // accepted
    {7050, 13340, 7450, 13710, true},    // rejected
    {7050, 13890, 11430, 14640, true},   // signature of the TAVCMD-use area
};

constexpr Text kCommonTexts[] = {
    {9500, 240, 8, "RCS TAVBUR 7700-1"},
    {400, 570, 13, "FITREP/EVAL SUMMARY LETTER"},
    {7300, 460, 8, "Filename:"},
    {420, 980, 8, "1. Name of Reporting Senior (Blk22)"},
    {3710, 980, 8, "2. Grade (Blk23)"},
    {7300, 980, 8, "3. SSN (Blk27)"},
    {9200, 980, 8, "4. UIC (Blk26)"},
    {420, 1420, 8, "5. Paygrade (Blk2)"},
    {3710, 1420, 8, "6. Promotion Status (Blk8)"},
    {7300, 1420, 8, "7. Desig (Off Only)"},
    {9200, 1420, 8, "8. Duty Status (Blk5)"},
    {420, 1890, 8, "9. Billet Subcategory  (Blk21)"},
    {3710, 1890, 8, "10. Report Type (Blk17-19)"},
    {7300, 1890, 8, "11. MBR UIC (Enl Only)"},
    {9200, 1890, 8, "12. Rpt End Date (Blk15)"},
    {420, 2410, 8, "13. BREAKOUT"},
    {420, 3040, 8, "TOTAL"},
    {3360, 2480, 8, "Significant Problems"},
    {5300, 2480, 8, "Progressing"},
    {6940, 2480, 8, "Promotable"},
    {8500, 2480, 8, "Must Promote"},
    {10150, 2480, 8, "Early Promote"},
    {700, 3570, 8, "Last Name (ALPHA Order)"},
    {3100, 3570, 8, "SSN (Last 4)"},
    {4600, 3570, 8, "Trait Average"},
    {6300, 3570, 8, "Last Name (ALPHA Order)"},
    {8690, 3570, 8, "SSN (Last 4)"},
    {10170, 3570, 8, "Trait Average"},
};

// The captions of the lower boxes sit beside the boxes drawn from kLowerWidth3 and
// kLowerLastWidth3.
constexpr Text kFirstPageTexts[] = {
    {420, 9100, 8, "REPORT SUBMITTED ON TIME:"},
    {3220, 9100, 8, "YES"},
    {4200, 9100, 8, "NO*"},
    {420, 9400, 8, "* ATTACH LETTER TO TAVCMD EXPLAINING REASON"},
    {420, 9580, 8, "FOR LATE SUBMISSION."},
    {420, 9860, 8, "Signature of Reporting Senior (Sign and Date)"},
    {3400, 10260, 8, "Date:"},
    {9240, 9140, 8, "TOTAL"},
    {7780, 9640, 8, "NUMBER OF INDIVIDUALS"},
    {7560, 10140, 8, "SUMMARY GROUP AVERAGE"},
    {9120, 10660, 8, "CONTINUATION SHEET"},
    {420, 11550, 8, "ISIC Address"},
    {3400, 11550, 8, "ISIC UIC"},
    {420, 12980, 8, "Reporting Senior Address"},
    {420, 14620, 8, "Created:"},
    {420, 14800, 8, "TAVFORM 7701 (03-02)"},
    {6970, 11540, 12, "TAVCMD USE ONLY"},
};

constexpr Text kTavcmdTexts[] = {
    {6980, 12140, 8, "Date Received by TAVCMD:"},
    {7600, 12900, 8, "Accepted"},
    {7600, 13440, 8, "Rejected/Resubmission Required"},
    {7080, 13910, 8, "(Signature and Date)"},
};

// Right-aligned texts end here.
constexpr int kRightEdge = 11430;
constexpr int kPageLineY = 14800;

void Draw(PrintDevice& device, const Rule& r)
{
    Guarded([&] { DrawLine(device, r.x1, r.y1, r.x2, r.y2, r.box ? QStringLiteral("B") : QString()); });
}

template <std::size_t N>
void Draw(PrintDevice& device, const Rule (&rules)[N])
{
    for (const Rule& r : rules)
        Draw(device, r);
}

template <std::size_t N>
void Print(PrintDevice& device, const Text (&texts)[N])
{
    for (const Text& t : texts)
        Guarded([&] { PrintTextAt(device, t.x, t.y, QString::fromLatin1(t.text), t.size); });
}

// Prints a text whose end lies at the right edge, measured in the current font.
void PrintRightAligned(PrintDevice& device, int y, const QString& text, double size)
{
    // The text's right end lands on the frame's right edge at 11430. textWidth uses the current
    // font, which is why callers set the font size first.
    const int x = int(std::lround(kRightEdge - device.textWidth(text)));
    Guarded([&] { PrintTextAt(device, x, y, text, size); });
}

// A number as the page line writes it: one blank where a minus sign would stand.
QString Signed(int n)
{
    // 3 becomes " 3" and -1 stays "-1", so the page line reads "Page 1 of  3" with two blanks.
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

void DrawLines(PrintDevice& device, int tableBottom)
{
    // The frame is drawn before RulesPrologue and again after it, then the upper rules and the
    // table box.
    Draw(device, kUpperFrame);
    RulesPrologue(device);
    Draw(device, kUpperFrame);
    Draw(device, kUpperRules);
    Draw(device, Rule{340, kTableTop, 11430, tableBottom, true});
    device.setDrawWidth(2);
    // Row rules start at SummaryRowTop and repeat every SummaryRowHeight down to tableBottom
    // inclusive, all at width 2. Each rule is drawn in two pieces on either side of the 5800 to
    // 5960 gap.
    for (int y = SummaryRowTop; y <= tableBottom; y += SummaryRowHeight) {
        Draw(device, Rule{340, y, 5800, y});
        Draw(device, Rule{5960, y, 11430, y});
    }
    for (int x : kColumnRules)
        Draw(device, Rule{x, kTableTop, x, tableBottom});
}

} // namespace

void DrawSummaryLetterLines(PrintDevice& device)
{
    // The table ends SummaryFirstPageRows rows below SummaryRowTop. DrawLines leaves width 2 set,
    // and the lower runs then switch to 3, 4 and 3.
    DrawLines(device, SummaryRowTop + SummaryFirstPageRows * SummaryRowHeight);
    device.setDrawWidth(3);
    Draw(device, kLowerWidth3);
    device.setDrawWidth(4);
    Draw(device, kLowerWidth4);
    device.setDrawWidth(3);
    Draw(device, kLowerLastWidth3);
}

void DrawSummaryContinuationLines(PrintDevice& device)
{
    DrawLines(device, SummaryRowTop + SummaryContinuationRows * SummaryRowHeight);
}

void PrintSummaryLetterForm(PrintDevice& device, int pageCount)
{
    TextPrologue(device, QStringLiteral("Times New Roman"));
    Print(device, kCommonTexts);
    Print(device, kFirstPageTexts);
    // Size 6 is set before the three right-aligned credit lines, so their widths are measured at
    // the size they print in.
    device.setFontSize(6);
    PrintRightAligned(device, 11580, QStringLiteral("Created by: Kestrane"), 6);
    PrintRightAligned(device, 11760, QStringLiteral("Version: ") + VersionString(), 6);
    PrintRightAligned(device, 11940, QStringLiteral("Printer: ") + device.deviceName(), 6);
    Print(device, kTavcmdTexts);
    device.setFontSize(8);
    // Size 8 is set back before the page line is measured.
    PrintRightAligned(device, kPageLineY, QStringLiteral("Page 1 of ") + Signed(pageCount), 8);
}

void PrintSummaryContinuationForm(PrintDevice& device, int pageNo, int pageCount)
{
    TextPrologue(device, QStringLiteral("Times New Roman"));
    Print(device, kCommonTexts);
    // The continuation sheet prints its own form number at the left of the page line in place of
    // page 1's texts.
    Guarded([&] { PrintTextAt(device, 420, kPageLineY, QStringLiteral("TAVFORM 7701 (04-02)"), 8); });
    device.setFontSize(8);
    PrintRightAligned(device, kPageLineY,
                      QStringLiteral("Page ") + Signed(pageNo) + QStringLiteral(" of ") + Signed(pageCount), 8);
}

} // namespace kt::print
