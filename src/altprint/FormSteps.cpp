// Steps that the pages of both forms share: the header, the captions and values of blocks
// 1 to 4, the two layouts of the trait table, the data box, the career recommendations
// and the comments.
#include "altprint/AltPrintError.h"
#include "altprint/FormPages.h"
#include "altprint/RecordData.h"
#include "core/CommentsLine.h"

#include <algorithm>

namespace kt::altprint {

void DrawPageHeader(AltDraw& d, const QString& title, const QString& formNumber)
{
    d.SetUpFormFont();
    d.DrawFormText(title, 18, -65, 14, true);
    d.DrawFormText(QStringLiteral("RCS TAVBUR 7700-1"), 1844, -40, 8, true);
    d.DrawFormText(formNumber, 12, Add16(d.PageFrameHeight(), 10), 6, true);
}

void DrawIdCaptions(AltDraw& d, const QList<int>& IdColumnWidths, const QString& rateCaption)
{
    const QStringList texts{QStringLiteral("1. Name (Last, First MI Suffix)"), rateCaption,
                            QStringLiteral("3. Desig"), QStringLiteral("4. SSN")};
    int x = 10;
    for (int k = 0; k < texts.size(); ++k) {
        // y is the constant 10, a 16-bit sum with the offset.
        d.DrawFormText(texts.at(k), x, 10, 7.5, true);
        if (k < IdColumnWidths.size())
            x += IdColumnWidths.at(k);
    }
}

void DrawGradeColumnHeads(AltDraw& d, const QList<int>& TraitColumnWidths, int rowTop)
{
    struct Group {
        int column;
        QStringList lines;
        QList<int> dx, dy;
    };
    const Group groups[] = {
        {0, {QStringLiteral("PERFORMANCE"), QStringLiteral("TRAITS")}, {41, 94}, {20, 50}},
        {1, {QStringLiteral("1.0*"), QStringLiteral("Below Standards")}, {252, 164}, {20, 50}},
        {2, {QStringLiteral("2.0"), QStringLiteral("Pro-"), QStringLiteral("gressing")}, {53, 47, 29}, {5, 35, 65}},
        {3, {QStringLiteral("3.0"), QStringLiteral("Meets Standards")}, {252, 176}, {20, 50}},
        {4, {QStringLiteral("4.0"), QStringLiteral("Above"), QStringLiteral("Standards")}, {59, 35, 18}, {5, 35, 65}},
        {5, {QStringLiteral("5.0"), QStringLiteral("Greatly Exceeds Standards")}, {252, 117}, {20, 50}},
    };
    const int count = static_cast<int>(std::size(groups));
    for (int g = 0; g < count; ++g) {
        const int left = SumTo(TraitColumnWidths, groups[g].column - 1);
        d.DrawTextGroup(groups[g].lines, d.XOffset() + left, d.YOffset() + rowTop, groups[g].dx, groups[g].dy, 7,
                        g == 0, g == count - 1);
    }
}

QList<int> PitchOffsets(int first, int pitch, int count)
{
    QList<int> out;
    for (int i = 0; i < count; ++i)
        out << first + pitch * i;
    return out;
}

void DrawTraitBlock(AltDraw& d, const QList<int>& TraitColumnWidths, const TraitBlockLayout& block)
{
    const int y = d.YOffset() + block.rowTop;
    {
        QStringList lines = block.captionLines;
        QList<int> dx(lines.size(), 10);
        QList<int> dy = block.captionLineY.mid(0, lines.size());
        lines << QStringLiteral("NOB");
        dx << 146;
        dy << block.nobY;
        d.DrawTextGroup(lines, d.XOffset() + 0, y, dx, dy, block.points, true, false);
    }
    const QStringList* columns[] = {&block.lines10, &block.lines30, &block.lines50};
    const int lastBefore[] = {0, 2, 4};   // the 1.0, 3.0 and 5.0 columns start after these widths
    for (int c = 0; c < 3; ++c) {
        const QList<int> dx(columns[c]->size(), 10);
        const int left = SumTo(TraitColumnWidths, lastBefore[c]);
        d.DrawTextGroup(*columns[c], d.XOffset() + left, y, dx, block.columnLineY, block.points, false, c == 2);
    }
}

void DrawTraitBlock(AltDraw& d, const QList<int>& TraitColumnWidths, int rowTop, int firstOffset, int pitch,
                    int nobOffset, const QStringList& titleLines, const QStringList& lines10,
                    const QStringList& lines30, const QStringList& lines50)
{
    const int lines = std::max({titleLines.size(), lines10.size(), lines30.size(), lines50.size()});
    const QList<int> offsets = PitchOffsets(firstOffset, pitch, lines);
    DrawTraitBlock(d, TraitColumnWidths,
                   TraitBlockLayout{rowTop, 7, offsets, offsets, nobOffset, titleLines, lines10, lines30, lines50});
}

void PrintIdValues(AltDraw& d, const ReportValues& Source, const QList<int>& IdColumnWidths, int rowBottom,
                   int pixelsPerInch)
{
    const int x = d.XOffset();
    const int top = Add16(d.YOffset(), 45);
    const int bottom = d.YOffset() + rowBottom;
    const int rate = IdColumnWidths.at(0);
    const int desig = rate + IdColumnWidths.at(1);
    const int ssn = desig + IdColumnWidths.at(2);
    QVariant v = Source(QStringLiteral("Name"));
    if (NotBlank(v))
        d.PrintTextBox_Alt(v.toString().toUpper(), Add16(x, 35), x + rate, top, bottom, 0, 12, pixelsPerInch);
    v = Source(QStringLiteral("Rate"));
    if (NotBlank(v))
        d.PrintTextBox_Alt(v.toString().toUpper(), x + rate, x + desig, top, bottom, 1, 12, pixelsPerInch);
    v = Source(QStringLiteral("Desig"));
    if (NotBlank(v))
        d.PrintTextBox_Alt(v.toString().toUpper(), x + desig, x + ssn, top, bottom, 1, 12, pixelsPerInch);
    v = Source(QStringLiteral("SSN"));
    if (NotBlank(v))
        d.PrintTextBox_Alt(SsnForm(v.toString()), x + ssn, Add16(x, d.PageFrameWidth()), top, bottom, 1, 12,
                           pixelsPerInch);
}

} // namespace kt::altprint

namespace kt::altprint {

void PrintDataBox(AltDraw& d, const QString& text, int left, int top, int right, int bottom, int format,
                  double points)
{
    d.PrintTextBox_Alt(text, d.XOffset() + left, d.XOffset() + right, d.YOffset() + top, d.YOffset() + bottom, format,
                       points, d.hDC().LogPixelsX());
}

void PrintCareerRecommendation(AltDraw& d, const ReportValues& Source, const char* field, int left, int top, int right,
                               int bottom)
{
    const QVariant v = Source(QString::fromLatin1(field));
    if (NotBlank(v))
        d.PrintFittedTextBox_Alt(v.toString(), d.XOffset() + left, d.XOffset() + right, d.YOffset() + top,
                                 d.YOffset() + bottom, 12, d.hDC().LogPixelsX());
}

void PrintComments(AltDraw& d, const ReportValues& Source, int left, int top, int right, int bottom)
{
    const QVariant comments = Source(QStringLiteral("Comments"));
    if (!NotBlank(comments))
        return;
    const QString pitch = ValueText(Source(QStringLiteral("CommentsPitch")));
    const int ppi = d.hDC().LogPixelsX();
    double points = pitch == QLatin1String("10 POINT") || pitch == QLatin1String("10 PITCH") ? 10 : 12;
    if (points == 12) {
        // A 12-point line holds the characters the editors count in one at "12 POINT".
        const QString face = QString::fromLatin1(DataTextFace);
        const int height = LargestHeightHolding(CommentsLine12Point, right - left, face, -FontHeight(points, ppi), 400);
        points = std::min(points, height * 72.0 / ppi);
    }
    d.PrintFittedTextBox_Alt(comments.toString(), d.XOffset() + left, d.XOffset() + right, d.YOffset() + top,
                             d.YOffset() + bottom, points, ppi);
}

} // namespace kt::altprint
