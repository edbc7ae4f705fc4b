#include "main/ReportDragPointer.h"

#include <QCursor>
#include <QDrag>
#include <QGuiApplication>

namespace kt {

ReportDragPointer::ReportDragPointer(QPixmap moveIcon, QPixmap copyIcon)
    : move_(std::move(moveIcon)), copy_(std::move(copyIcon))
{
}

void ReportDragPointer::attach(QDrag* drag, bool copies)
{
    drag_ = drag;
    setCursors(copies);
}

void ReportDragPointer::setCursors(bool copies)
{
    if (!drag_)
        return;
    for (Qt::DropAction action : {Qt::CopyAction, Qt::MoveAction, Qt::LinkAction, Qt::IgnoreAction})
        drag_->setDragCursor(copies ? copy_ : move_, action);
}

void ReportDragPointer::show(bool copies)
{
    if (!drag_)
        return;
    setCursors(copies);
    const QPixmap& icon = copies ? copy_ : move_;
    // The running drag shows its pointer as the application's override cursor, and changes
    // it only when the pointer moves.
    if (!icon.isNull() && QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(icon));
}

} // namespace kt
