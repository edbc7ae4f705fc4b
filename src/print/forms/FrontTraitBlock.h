#pragma once
#include "print/forms/FormPage.h"

#include <QStringList>

namespace kt::print::forms {

// A performance-trait block of a front page: a caption column, "NOB" beside its NOB
// box and rows of standards. Each row has a dash in each of the five grade columns; the
// columns 1.0, 3.0 and 5.0 also carry the row's standard beside the dash, one line
// every 150 twips.
struct FrontTraitRow {
    int y = 0;
    QStringList below;     // 1.0 column
    QStringList meets;     // 3.0 column
    QStringList greatly;   // 5.0 column
    double greatlyTextSize = 7;
    double greatlyDashSize = 7;
};

struct FrontTraitBlock {
    int captionX = 0;
    QList<int> captionYs;  // one per caption line
    QStringList caption;
    int nobY = 0;
    QList<FrontTraitRow> rows;
};

// The texts of the block in printing order: the caption column, "NOB", then the grade
// columns from 1.0 to 5.0, each top to bottom, a dash before its standard's lines.
QList<FormText> FrontTraitTexts(const FrontTraitBlock& block);

// Caption lines from y on, step twips apart.
QList<int> LineYs(int y, int count, int step = 150);

} // namespace kt::print::forms
