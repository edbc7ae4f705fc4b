/*
 * A raised panel with a vertical-resize cursor that turns left-button drags and releases into
 * signals.
 */
#include "main/SplitterBar.h"

#include <QMouseEvent>

namespace kt {

SplitterBar::SplitterBar(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("AdjustFolders"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setCursor(Qt::SizeVerCursor);
}

void SplitterBar::mouseMoveEvent(QMouseEvent* event)
{
    // Only a drag with the left button alone counts. With the bar's top at 200 and the pointer 3
    // px into it, the signal reports 203.
    if (event->buttons() == Qt::LeftButton)
        emit dragged(y() + int(event->position().y()));
}

void SplitterBar::mouseReleaseEvent(QMouseEvent*)
{
    emit released();
}

} // namespace kt
