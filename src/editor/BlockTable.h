#pragma once
// A report form's blocks as data: one row per input control of the editor's two pages,
// in tab order. The window is built from the rows, its tab order set from them and its
// focus family (highlight, scroll into view, selection on entering, upper-casing on
// leaving) run by them.
#include "core/FormControls.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace kt::editor {

enum class Page { Front, Back };

// Kinds of control on an editor's page.
enum class ControlKind {
    Text,        // one line
    Date,        // a report date text
    Masked,      // an SSN through the mask "###-##-####"
    Pick,        // editable list
    Memo,        // several lines
    Check,       // yes/no
    MarkRow,     // six boxes over a hidden trait mark
};

// What entering the control does to its selection.
enum class Entry {
    Whole,      // select the text up to the box's maximum length (all of it)
    Start,      // caret at the start, nothing selected (whole once the box has a length)
    AfterLeadIn,// caret behind the duties lead-in
    First8,     // the first 8 characters
    None,       // leave the selection alone
    Pointer,    // show the check box's pointer label
};

// The points of the block's rectangle brought into view on entering, in order.
enum class ViewPoint {
    BottomRight,  // (left + width, top + height)
    TopLeft,      // (left, top)
    Left0,        // (left, 0)
    Origin,       // (0, 0)
    ZeroTop,      // (0, top)
};

enum class Leave { None, Upper };

struct BlockRow {
    int block = 0;
    Page page = Page::Front;
    QString control;       // the control's name
    ControlKind kind = ControlKind::Text;
    QString field;         // bound field (the hidden mark's field for a mark row)
    QString shape;         // the block's rectangle (a mark row's first column)
    QString together;      // the other control lit with this one
    Entry entry = Entry::None;
    QList<ViewPoint> view;
    Leave leave = Leave::None;
    int maxLength = 0;     // 0: none; for fieldSized the size in a newly made database
    bool fieldSized = false;   // the maximum length is the bound field's size
    double fontSize = 12;  // points, Courier New
    QRect rect;            // the control, in twips on its page
    QRect shapeRect;       // the block's rectangle (a mark row: its whole row)
    QString caption;       // a check box's own text
    QString pointer;       // a check box's pointer label
    QList<int> boxLeft;    // a mark row: each of its six boxes' left edge, in twips
    QList<int> cellEdges;  // a mark row: the seven edges of its six column cells
};

// A graded block (a trait or the promotion recommendation) or a summary box: its
// control, its field and, for a graded block, the hidden box bound to the field.
struct MarkRowField {
    QString control;
    QString field;
    QString hidden;
};

// A rectangle in twips from its edges, right and bottom exclusive (as the forms give them).
QRect EdgeRect(int left, int top, int right, int bottom);

// Blocks 1 to 4 appear on both pages ("FitRep_1_Name" and "FitRep_2_Name"): a control's
// twin on the other page for a form's control prefix, or none.
QString TwinOf(const QString& prefix, const QString& control);

// The promotion recommendation's row and the summary boxes in count order (Significant
// Problems to Early Promote), named alike on both forms after the control prefix.
MarkRowField PromotionRowOf(const QString& prefix);
QList<MarkRowField> SummaryBoxesOf(const QString& prefix);

// The page point for a view code of a rectangle.
QPoint ViewPointOf(ViewPoint point, const QRect& shape);

// The row of a control, or null.
const BlockRow* FindRow(const QList<BlockRow>& rows, const QString& control);

} // namespace kt::editor
