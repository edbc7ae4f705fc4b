#include "core/ui/BoundWidgets.h"

#include "core/MarkRowRules.h"

#include <QAbstractButton>

namespace kt::ui {

PickBox::PickBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
}

MarkRow::MarkRow(QWidget* parent) : QWidget(parent)
{
    hide();
}

void MarkRow::setMark(const QString& mark)
{
    if (mark == mark_)
        return;
    mark_ = mark;
    emit markChanged(mark_);
}

void MarkRow::tickBoxForMark()
{
    const int i = BoxForMark(mark_);
    if (i >= 0 && boxes_[i])
        boxes_[i]->setChecked(true);
}

} // namespace kt::ui
