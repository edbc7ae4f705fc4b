/*
 * Holds the twip geometry of the printed grid both forms share and turns its cells into block
 * table rows. FrontCells lists the front page's cells, and FrontCell indexes them by block and by
 * order within the block. GridRow, FrontRow and FrontCheck copy a cell's block, shape and
 * rectangles into a BlockRow with the form's own control, field and rules. AtBoxTop moves a trait
 * row's box span.
 */
#include "editor/FormGrid.h"

#include <QHash>

namespace kt::editor {

namespace {

// A cell with no trait columns: boxLeft and cellEdges stay empty.
GridCell Cell(int block, const char* shape, QRect shapeRect, QRect rect)
{
    return {block, QString::fromLatin1(shape), shapeRect, rect, {}, {}};
}

// A check box at (x, y) in its block's rectangle.
GridCell Box(int block, const char* shape, QRect shapeRect, int x, int y)
{
    // Every check box is 280 twips wide and 245 high from its top-left corner, so (600, 1090)
    // spans to (880, 1335).
    return Cell(block, shape, shapeRect, EdgeRect(x, y, x + 280, y + 245));
}

// A trait row from top to bottom, with its six columns. The boxes' span stands at the
// row's top: each form places its boxes in the row (AtBoxTop). The form prints "NOB" left
// of the first box: the box sits beside it, not over it.
GridCell TraitRow(int block, int top, int bottom)
{
    // The control span runs from the first box's left, 1460, to the sixth box's right, 10980 + 280
    // = 11260. It is one box high at the row's top.
    GridCell c = Cell(block, "", EdgeRect(346, top, 11300, bottom), EdgeRect(1460, top, 10980 + 280, top + 245));
    c.shape = QStringLiteral("Block_%1").arg(block);
    c.boxLeft = {1460, 4060, 4780, 7500, 8230, 10980};
    c.cellEdges = {346, 1780, 4380, 5100, 7820, 8550, 11300};
    return c;
}

QList<GridCell> FrontCells()
{
    // Blocks 1 to 4 come first, their band's foot at 915, where blocks 5 to 9 start.
    QList<GridCell> cells = IdentityCells(Page::Front, 915);
    const QRect block5 = EdgeRect(346, 915, 3335, 1395);
    // Append order is tab order: FrontCell numbers each block's cells 0, 1, ... as they come, so
    // block 5's boxes are 0 to 3 from left to right.
    cells << Box(5, "Block_5", block5, 600, 1090) << Box(5, "Block_5", block5, 1190, 1090)
          << Box(5, "Block_5", block5, 1770, 1090) << Box(5, "Block_5", block5, 2340, 1090);
    cells << Cell(6, "Block_6", EdgeRect(3335, 915, 4360, 1395), EdgeRect(3385, 1135, 4310, 1385));
    cells << Cell(7, "Block_7", EdgeRect(4360, 915, 8265, 1395), EdgeRect(4410, 1135, 8215, 1385));
    cells << Cell(8, "Block_8", EdgeRect(8265, 915, 9850, 1395), EdgeRect(8300, 1135, 9815, 1385));
    cells << Cell(9, "Block_9", EdgeRect(9850, 915, 11300, 1395), EdgeRect(9900, 1135, 11250, 1385));

    const QRect block10 = EdgeRect(346, 1395, 7145, 1870);
    // Blocks 10 to 13 share one printed rectangle and shape, each as box 0 of its own block.
    cells << Box(10, "Block_10_13", block10, 1480, 1575) << Box(11, "Block_10_13", block10, 3065, 1575)
          << Box(12, "Block_10_13", block10, 4940, 1575) << Box(13, "Block_10_13", block10, 6515, 1575);
    const QRect block14 = EdgeRect(7145, 1395, 11300, 1870);
    cells << Cell(14, "Block_14_15", block14, EdgeRect(7950, 1600, 9150, 1860));
    cells << Cell(15, "Block_14_15", block14, EdgeRect(9850, 1600, 11250, 1860));
    cells << Box(16, "Block_16", EdgeRect(346, 1870, 1820, 2345), 1480, 2050);
    const QRect block17 = EdgeRect(1820, 1870, 7145, 2345);
    cells << Box(17, "Block_17_19", block17, 3065, 2050) << Box(18, "Block_17_19", block17, 4940, 2050)
          << Box(19, "Block_17_19", block17, 6515, 2050);
    cells << Cell(20, "Block_20", EdgeRect(7145, 1870, 9120, 2345), EdgeRect(7180, 2080, 9085, 2335));
    cells << Cell(21, "Block_21", EdgeRect(9120, 1870, 11300, 2345), EdgeRect(9155, 2080, 11265, 2335));

    cells << Cell(22, "Block_22", EdgeRect(346, 2345, 3365, 2865), EdgeRect(390, 2570, 3320, 2840));
    cells << Cell(23, "Block_23", EdgeRect(3365, 2345, 4380, 2865), EdgeRect(3410, 2570, 4340, 2840));
    cells << Cell(24, "Block_24", EdgeRect(4380, 2345, 5395, 2865), EdgeRect(4425, 2570, 5355, 2840));
    cells << Cell(25, "Block_25", EdgeRect(5395, 2345, 8005, 2865), EdgeRect(5440, 2570, 7965, 2840));
    cells << Cell(26, "Block_26", EdgeRect(8005, 2345, 9120, 2865), EdgeRect(8050, 2570, 9080, 2840));
    cells << Cell(27, "Block_27", EdgeRect(9120, 2345, 11300, 2865), EdgeRect(9165, 2570, 11255, 2840));
    cells << Cell(28, "Block_28", EdgeRect(346, 2865, 11300, 3815), EdgeRect(400, 3075, 11250, 3800));
    const QRect block29 = EdgeRect(346, 3815, 11300, 5060);
    // Block 29 has two cells on one rectangle: box 0 is the small cell at its top left, and box 1
    // is the box across the whole block.
    cells << Cell(29, "Block_29", block29, EdgeRect(510, 4075, 2820, 4385));
    cells << Cell(29, "Block_29", block29, EdgeRect(400, 4060, 11250, 5040));
    cells << Cell(30, "Block_30", EdgeRect(3940, 5060, 5510, 5490), EdgeRect(3980, 5250, 5470, 5480));
    cells << Cell(31, "Block_31", EdgeRect(5510, 5060, 8260, 5490), EdgeRect(5550, 5250, 8220, 5480));

    cells << TraitRow(33, 6450, 8160) << TraitRow(34, 8160, 9850) << TraitRow(35, 9850, 11530)
          << TraitRow(36, 11530, 13220) << TraitRow(37, 13220, 14900);
    return cells;
}

} // namespace

const GridCell& FrontCell(int block, int box)
{
    // Built once on first call; a running count per block gives each cell its index, so key (5, 2)
    // is block 5's third box.
    static const QHash<std::pair<int, int>, GridCell> cells = [] {
        QHash<std::pair<int, int>, GridCell> byPlace;
        QHash<int, int> boxes;
        for (const GridCell& c : FrontCells())
            byPlace.insert({c.block, boxes[c.block]++}, c);
        return byPlace;
    }();
    static const GridCell none;
    const auto it = cells.constFind({block, box});
    // An unknown (block, box) gets a shared empty cell, block 0 with empty shape and rectangles.
    return it == cells.constEnd() ? none : *it;
}

QList<GridCell> IdentityCells(Page page, int foot)
{
    const int top = 660;
    // With foot 915 the boxes run from 660 to 905.
    const int bottom = foot - 10;
    const int suffix = page == Page::Front ? 1 : 2;
    // Shape names carry the page, "Block_1_1" on the front and "Block_1_2" on the back; each shape
    // rectangle runs from 450 down to the foot.
    const auto cell = [&](int block, int left, int right, int boxLeft, int boxRight) {
        return GridCell{block, QStringLiteral("Block_%1_%2").arg(block).arg(suffix), EdgeRect(left, 450, right, foot),
                        EdgeRect(boxLeft, top, boxRight, bottom), {}, {}};
    };
    return {cell(1, 346, 5790, 420, 5740), cell(2, 5790, 7100, 5840, 7050), cell(3, 7100, 9110, 7150, 9060),
            cell(4, 9110, 11300, 9160, 11250)};
}

BlockRow GridRow(const GridCell& cell, Page page, const QString& control, ControlKind kind, const QString& field,
                 Entry entry, QList<ViewPoint> view, Leave leave)
{
    BlockRow r;
    r.block = cell.block;
    r.page = page;
    r.control = control;
    r.kind = kind;
    r.field = field;
    r.shape = cell.shape;
    r.entry = entry;
    r.view = std::move(view);
    r.leave = leave;
    r.shapeRect = cell.shapeRect;
    r.rect = cell.rect;
    r.boxLeft = cell.boxLeft;
    r.cellEdges = cell.cellEdges;
    return r;
}

BlockRow FrontRow(int block, int box, const char* control, ControlKind kind, const char* field, Entry entry,
                  QList<ViewPoint> view, Leave leave)
{
    return GridRow(FrontCell(block, box), Page::Front, QString::fromLatin1(control), kind, QString::fromLatin1(field),
                   entry, std::move(view), leave);
}

BlockRow FrontCheck(int block, int box, const char* control, const char* field, QList<ViewPoint> view,
                    const char* pointer, Entry entry)
{
    BlockRow r = FrontRow(block, box, control, ControlKind::Check, field, entry, std::move(view), Leave::None);
    // Only a check row gets a pointer label; GridRow leaves pointer unset.
    r.pointer = QString::fromLatin1(pointer);
    return r;
}

BlockRow AtBoxTop(BlockRow row, int top)
{
    // moveTop keeps the span's width and 245-twip height and moves only its top edge.
    row.rect.moveTop(top);
    return row;
}

} // namespace kt::editor
