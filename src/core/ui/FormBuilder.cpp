#include "core/ui/FormBuilder.h"

#include "core/ui/BoundWidgets.h"
#include "core/ui/Twips.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kt::ui {

QWidget* MakeFormControl(const ControlSpec& spec)
{
    QWidget* w = nullptr;
    switch (spec.kind) {
    case BlockKind::Label: {
        auto* label = new QLabel(spec.caption);
        if (spec.centred)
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
    case BlockKind::Masked: {
        auto* e = new QLineEdit;
        e->setInputMask(spec.mask);
        w = e;
        break;
    }
    case BlockKind::PickList: {
        auto* c = new QComboBox;
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        w = c;
        break;
    }
    case BlockKind::PickBox:
        w = new PickBox;
        break;
    case BlockKind::Memo: {
        auto* p = new QPlainTextEdit;
        p->setTabChangesFocus(true);
        p->setMinimumHeight(TwipsToPixelsY(600));   // gives way to the blocks around it
        w = p;
        break;
    }
    case BlockKind::Check: {
        auto* b = new QCheckBox(spec.caption);
        if (spec.captionAt == CaptionAt::Left)
            b->setLayoutDirection(Qt::RightToLeft);
        w = b;
        break;
    }
    }
    if (spec.width > 0)
        w->setFixedWidth(TwipsToPixelsX(spec.width));
    return w;
}

QWidget* Captioned(QWidget* control, const ControlSpec& spec, QWidget* parent)
{
    if (spec.captionAt == CaptionAt::None || spec.kind == BlockKind::Check || spec.kind == BlockKind::Label)
        return control;
    auto* cell = new QWidget(parent);
    auto* label = new QLabel(spec.caption, cell);
    label->setBuddy(control);
    QBoxLayout* box = nullptr;
    if (spec.captionAt == CaptionAt::Left) {
        box = new QHBoxLayout(cell);
        box->addWidget(label);
        box->addWidget(control);
        box->addStretch();
    } else {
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
