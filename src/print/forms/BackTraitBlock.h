#pragma once
#include "print/forms/FormPage.h"

#include <QStringList>

namespace kt::print::forms {

// A performance-trait block of a back page. Its texts stand on rows a fixed step apart
// from row 0. The trait column holds the caption, one line a row, and "NOB"; the
// columns 1.0, 3.0 and 5.0 hold bullets (a dash on the row of the first line, the lines
// on consecutive rows beside it); the columns 2.0 and 4.0 hold dashes only.
struct BackBullet {
    int row = 0;
    QStringList lines;
};

struct BackDash {
    int y = 0;
    double size = 7;
};

struct BackColumnsX {
    int captionX;
    int dashX[5];
    int textX[5];   // of the columns 1.0, 3.0 and 5.0 (indexes 0, 2, 4)
};

struct BackTraitBlock {
    int row0 = 0;
    int step = 0;
    QStringList caption;
    int nobY = 0;
    QList<BackBullet> below;
    QList<BackDash> progressing;
    QList<BackBullet> meets;
    QList<BackDash> above;
    QList<BackBullet> greatly;
    int greatlyStep = 0;   // 0: the block's step

    int rowY(int row) const { return row0 + step * row; }
};

// The texts of the block in printing order, column by column, each top to bottom.
QList<FormText> BackTraitTexts(const BackTraitBlock& block, const BackColumnsX& columns);

// Dashes at size 7 on the given rows of the block.
QList<BackDash> DashRows(int row0, int step, std::initializer_list<int> rows);

} // namespace kt::print::forms
