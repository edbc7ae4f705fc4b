/*
 * Expands a BackTraitBlock, which places its texts by row index, into FormText entries at absolute
 * twip positions. BackTraitTexts emits the caption, then "NOB", then the five columns left to
 * right. Bullet columns go through AddBullets and dash-only columns through AddDashes. A row
 * becomes y = row0 + step × row, so row 2 of a block at 1490 with step 140 lands at 1770.
 */
#include "print/forms/BackTraitBlock.h"

namespace kt::print::forms {

namespace {

constexpr double kTraitSize = 7;
constexpr int kNobX = 1020;

void AddBullets(QList<FormText>& texts, const QList<BackBullet>& bullets, int dashX, int textX, int row0, int step)
{
    for (const BackBullet& b : bullets) {
        texts << FormText{dashX, row0 + step * b.row, QStringLiteral("-"), kTraitSize};
        for (int i = 0; i < b.lines.size(); ++i)
            texts << FormText{textX, row0 + step * (b.row + i), b.lines.at(i), kTraitSize};
    }
}

void AddDashes(QList<FormText>& texts, const QList<BackDash>& dashes, int dashX)
{
    for (const BackDash& d : dashes)
        texts << FormText{dashX, d.y, QStringLiteral("-"), d.size};
}

} // namespace

QList<BackDash> DashRows(int row0, int step, std::initializer_list<int> rows)
{
    QList<BackDash> dashes;
    for (int row : rows)
        dashes << BackDash{row0 + step * row, kTraitSize};
    return dashes;
}

QList<FormText> BackTraitTexts(const BackTraitBlock& block, const BackColumnsX& c)
{
    QList<FormText> texts;
    for (int i = 0; i < block.caption.size(); ++i)
        texts << FormText{c.captionX, block.rowY(i), block.caption.at(i), kTraitSize};
    texts << FormText{kNobX, block.nobY, QStringLiteral("NOB"), kTraitSize};
    AddBullets(texts, block.below, c.dashX[0], c.textX[0], block.row0, block.step);
    AddDashes(texts, block.progressing, c.dashX[1]);
    AddBullets(texts, block.meets, c.dashX[2], c.textX[2], block.row0, block.step);
    AddDashes(texts, block.above, c.dashX[3]);
    // Only the 5.0 column may take its own step, and both its dash and its lines use it.
    AddBullets(texts, block.greatly, c.dashX[4], c.textX[4], block.row0,
               block.greatlyStep ? block.greatlyStep : block.step);
    return texts;
}

} // namespace kt::print::forms
