#pragma once
// The folder template window described as data: its tabs, the frames and panels on them,
// every block control with its field and kind, the ten mark rows, the pairs of boxes that
// exclude each other and the pick lists' entries. The window builds itself from these.
#include "core/FormControls.h"
#include "core/MarkRowRules.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kt {

// Tab pages of SSTab1, in order; TabAbove is the strip above the tabs.
constexpr int TabAbove = -1;
QStringList TemplateTabCaptions();

// A place in a grid of four columns (a tab page, a frame or a panel).
struct GridCell {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};

// A frame (titled box) or a panel (plain box) that holds blocks in its own grid.
struct TemplateArea {
    QString id;
    int tab = 0;
    QString title;   // empty for a panel
    GridCell cell;
};

// The rule that runs when the block loses (or gets) the focus.
enum class FocusRule { None, UpperCase, DateCheck, DateCounseledCheck, DefaultButton };

struct TemplateBlock {
    QString name;      // the control's name; empty for a plain caption
    QString caption;   // label text; a check box's own text
    QString field;     // bound field; for a date box the field Save writes
    BlockKind kind = BlockKind::Text;
    int tab = 0;
    QString area;      // id of its frame or panel, empty for the tab page itself
    GridCell cell;     // a memo's caption takes this row and its box the row below
    CaptionAt captionAt = CaptionAt::Above;
    QString mask;      // Masked only
    FocusRule rule = FocusRule::None;
    int blockNumber = 0;   // date boxes: the number their message names
    int width = 0;         // twips; 0 lets the grid decide
};

// One row of six boxes (0 NOB, 1 to 5 the marks) with its hidden mark box.
struct MarkRowDef {
    QString row;       // the boxes' name: "PRO_Trait", ..., "Block_45"
    QString caption;
    QString markBox;   // the hidden box bound to the field
    QString field;
    int tab = 0;
    QString area;
    int gridRow = 0;   // caption in column 0, boxes 0 to 5 in columns 1 to 6
};

constexpr int TraitRowCount = 9;   // the first nine mark rows; the last is the promotion recommendation

const QList<TemplateArea>& TemplateAreas();
const QList<TemplateBlock>& TemplateBlocks();   // in tab order
const QList<MarkRowDef>& TemplateMarkRows();    // the nine trait rows, then Block_45

// A block by name, or null.
const TemplateBlock* FindTemplateBlock(const QString& name);

// How a message names a bound box (a block or a mark row's hidden mark) to the user: its
// caption, a check box's with its frame's ("Block 5 - Duty Status (Active)"), a box
// without one by the caption it sits under. Empty for a name that is no box.
QString TemplateBoxCaption(const QString& name);

// The boxes a user's tick of box unticks (empty for boxes without such a rule).
QStringList ExcludedBy(const QString& box);

// The entries of a pick list, in order (empty for a control that is no pick list).
QStringList PickListEntries(const QString& control);

} // namespace kt
