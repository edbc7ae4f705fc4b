/*
 * Builds one control per block row and, where the row wants a separate caption, wraps it with a
 * buddy label in a margin-free cell; CompactGrid gives the grid those cells sit in.
 * MakeFormControl creates controls without a parent, so a layout, such as the one Captioned
 * builds, takes them over once they are added to it.
 */
#include "core/ui/FormBuilder.h"

#include "core/ui/BoundWidgets.h"
#include "core/ui/MaskedBox.h"
#include "core/ui/MultiLineBox.h"
#include "core/ui/Twips.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace kt::ui {

QWidget* MakeFormControl(const FormControlRow& row)
{
    QWidget* w = nullptr;
    switch (row.kind) {
    case BlockKind::Label: {
        auto* label = new QLabel(row.caption);
        if (row.centred)
            label->setAlignment(Qt::AlignCenter);
        w = label;
        break;
    }
    case BlockKind::Text:
        w = new QLineEdit;
        break;
    case BlockKind::Date:
        w = new DateBox;
        break;
    case BlockKind::Masked:
        w = new MaskedBox(row.mask);
        break;
    case BlockKind::PickList: {
        auto* c = new QComboBox;
        MakeTypedList(c);
        w = c;
        break;
    }
    case BlockKind::PickBox:
        w = new PickBox;
        break;
    case BlockKind::Memo: {
        auto* p = new MultiLineBox;
        p->setTabChangesFocus(true);
        // A minimum only, so the memo can grow when the layout has room.
        p->setMinimumHeight(TwipsToPixelsY(600));   // gives way to the blocks around it
        w = p;
        break;
    }
    case BlockKind::Check: {
        auto* b = new QCheckBox(row.caption);
        // Right-to-left places the box after its text, which puts the caption on its left.
        if (row.captionAt == CaptionAt::Left)
            b->setLayoutDirection(Qt::RightToLeft);
        w = b;
        break;
    }
    }
    // The row's width is in twips; 0 leaves the width to the layout.
    if (row.width > 0)
        w->setFixedWidth(TwipsToPixelsX(row.width));
    return w;
}

QWidget* Captioned(QWidget* control, const FormControlRow& row, QWidget* parent)
{
    // A check box and a label carry their own text, so they never get a separate caption.
    if (row.captionAt == CaptionAt::None || row.kind == BlockKind::Check || row.kind == BlockKind::Label)
        return control;
    auto* cell = new QWidget(parent);
    auto* label = new QLabel(row.caption, cell);
    // The buddy makes an ampersand shortcut in the caption move the focus to the control.
    label->setBuddy(control);
    QBoxLayout* box = nullptr;
    if (row.captionAt == CaptionAt::Left) {
        box = new QHBoxLayout(cell);
        box->addWidget(label);
        box->addWidget(control);
        // The stretch keeps the control at its own width, beside its caption rather than spread
        // across the cell.
        box->addStretch();
    } else {
        // Word wrap lets a long caption above a narrow control take more lines instead of widening
        // the cell.
        label->setWordWrap(true);
        box = new QVBoxLayout(cell);
        box->addWidget(label);
        box->addWidget(control);
    }
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(1);
    return cell;
}

QGridLayout* CompactGrid(QWidget* owner)
{
    auto* grid = new QGridLayout(owner);
    grid->setContentsMargins(4, 3, 4, 3);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    return grid;
}

} // namespace kt::ui
