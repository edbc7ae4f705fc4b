#include "core/ui/BlockHighlight.h"

#include "core/ui/OleColor.h"

#include <QPainter>

namespace kt::ui {

BlockShape::BlockShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BlockShape::setFillStyle(int style)
{
    fillStyle_ = style;
    update();
}

void BlockShape::setFillColor(const QColor& color)
{
    fillColor_ = color;
    update();
}

void BlockShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (fillStyle_ == 0)
        p.fillRect(rect(), fillColor_);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SetBackColor(QWidget* control, const QColor& color)
{
    if (!control)
        return;
    QPalette pal = control->palette();
    pal.setColor(QPalette::Base, color);
    pal.setColor(QPalette::Window, color);
    control->setPalette(pal);
    control->setAutoFillBackground(true);
}

void HighlightBlock(qint32 color, BlockShape* shape, QWidget* control)
{
    const QColor c = OleColorToQColor(color);
    if (shape)
        shape->setFillStyle(0);
    SetBackColor(control, c);
    if (shape)
        shape->setFillColor(c);
}

void UnhighlightBlock(qint32 color, BlockShape* shape, QWidget* control)
{
    SetBackColor(control, OleColorToQColor(color));
    if (shape)
        shape->setFillStyle(1);
}

} // namespace kt::ui
