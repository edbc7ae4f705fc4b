/*
 * Turns one FrontTraitBlock into the FormText list drawn for it, using five fixed grade-column
 * positions and a default size of 7 points. LineYs supplies evenly spaced ys for captions, and
 * FitRepFront.cpp feeds each block's result into its page's texts.
 */
#include "print/forms/FrontTraitBlock.h"

namespace kt::print::forms {

namespace {

constexpr double kTraitSize = 7;
constexpr int kNobX = 1020;
constexpr int kLineStep = 150;

struct Column {
    int dashX;
    int textX;   // 0: dashes only
};
// The 2.0 and 4.0 columns have textX 0, so they get only a dash per row.
const Column kColumns[5] = {{1825, 1895}, {4425, 0}, {5145, 5215}, {7865, 0}, {8595, 8665}};

} // namespace

// For example, LineYs(6520, 3) gives 6520, 6670 and 6820; a count of zero or less gives an empty
// list.
QList<int> LineYs(int y, int count, int step)
{
    QList<int> ys;
    for (int i = 0; i < count; ++i)
        ys << y + step * i;
    return ys;
}

QList<FormText> FrontTraitTexts(const FrontTraitBlock& block)
{
    QList<FormText> texts;
    for (int i = 0; i < block.caption.size(); ++i)
        texts << FormText{block.captionX, block.captionYs.at(i), block.caption.at(i), kTraitSize};
    texts << FormText{kNobX, block.nobY, QStringLiteral("NOB"), kTraitSize};
    // Columns form the outer loop, so every row of the 1.0 column is emitted before any row of the
    // next column.
    for (int c = 0; c < 5; ++c) {
        for (const FrontTraitRow& row : block.rows) {
            const bool greatly = c == 4;
            texts << FormText{kColumns[c].dashX, row.y, QStringLiteral("-"),
                              greatly ? row.greatlyDashSize : kTraitSize};
            if (!kColumns[c].textX)
                continue;
            // Only columns 0, 2 and 4 reach this point, since the others carry textX 0.
            const QStringList& lines = c == 0 ? row.below : c == 2 ? row.meets : row.greatly;
            for (int i = 0; i < lines.size(); ++i)
                texts << FormText{kColumns[c].textX, row.y + kLineStep * i, lines.at(i),
                                  greatly ? row.greatlyTextSize : kTraitSize};
        }
    }
    return texts;
}

} // namespace kt::print::forms
