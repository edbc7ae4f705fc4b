/*
 * Sets the report forms' lists to take typed text unchanged, and keeps a mark row's hidden mark,
 * which is announced only when it really changes and ticks its box on request.
 */
#include "core/ui/BoundWidgets.h"

#include "core/MarkRowRules.h"

#include <QAbstractButton>

namespace kt::ui {

void MakeTypedList(QComboBox* list)
{
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    // Becoming editable gave the list an inline completer ("12" would read "12 POINT").
    list->setCompleter(nullptr);
}

PickBox::PickBox(QWidget* parent) : QComboBox(parent)
{
    MakeTypedList(this);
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
    // A negative index ticks nothing, and a slot that setBoxes left null is skipped.
    if (i >= 0 && boxes_[i])
        boxes_[i]->setChecked(true);
}

} // namespace kt::ui
