#pragma once
// The printed grid that both report forms share: blocks 1 to 37 of the front page and the
// band of blocks 1 to 4 at the top of the back page stand in the same places on the
// fitness report and on the evaluation. Each cell gives the block's printed rectangle and
// the place of the control that fills it; each form's own table names the controls,
// their fields and their rules.
#include "editor/BlockTable.h"

#include <QList>
#include <QRect>
#include <QString>

namespace kt::editor {

struct GridCell {
    int block = 0;
    QString shape;          // the shape that draws the block's rectangle
    QRect shapeRect;        // the block's rectangle (a trait row: its whole row)
    QRect rect;             // the control's place
    QList<int> boxLeft;     // a trait row: each of its six boxes' left edge
    QList<int> cellEdges;   // a trait row: the seven edges of its six column cells
};

// A cell of the front page: the block, and for a block of several controls which one,
// in tab order (block 5: Active, TAR, Inactive, ATADSW; block 29: the primary duty,
// then the duties). Blocks 10 to 13 and 17 to 19 are a box each.
const GridCell& FrontCell(int block, int box = 0);

// Blocks 1 to 4 (name, rate, designator, SSN) in the band at the top of a page, whose foot
// rule each form draws where its page has it. The boxes start below the captions' line
// and stop ten twips short of the foot.
QList<GridCell> IdentityCells(Page page, int foot);

// A row of a form's table on a grid cell: the cell's block, shape and rectangles, and the
// form's own control, kind, field and rules.
BlockRow GridRow(const GridCell& cell, Page page, const QString& control, ControlKind kind, const QString& field,
                 Entry entry, QList<ViewPoint> view, Leave leave);

// The same on the front page's cell (block, box); a check box there with its pointer label.
BlockRow FrontRow(int block, int box, const char* control, ControlKind kind, const char* field, Entry entry,
                  QList<ViewPoint> view, Leave leave);
BlockRow FrontCheck(int block, int box, const char* control, const char* field, QList<ViewPoint> view,
                    const char* pointer, Entry entry = Entry::Pointer);

// A trait row with its boxes at top (the boxes' top, in twips on the page).
BlockRow AtBoxTop(BlockRow row, int top);

} // namespace kt::editor
