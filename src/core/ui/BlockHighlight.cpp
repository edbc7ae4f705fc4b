/*
 * Draws a form block's frame and fill, and a caret mark under a focused check box, and switches a
 * block and its control between the highlight colour and a plain one. HighlightBlock makes the
 * shape solid and gives both shape and control the converted colour. UnhighlightBlock sets the
 * control's colour and makes the shape transparent, leaving its last fill colour stored but
 * unpainted.
 */
#include "core/ui/BlockHighlight.h"

#include "core/ui/OleColor.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace kt::ui {

BlockShape::BlockShape(QWidget* parent) : QWidget(parent)
{
    // Clicks pass through the rectangle to whatever lies beneath it.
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
    // Any style other than 0 draws only the frame.
    if (fillStyle_ == 0)
        p.fillRect(rect(), fillColor_);
    p.setPen(palette().color(QPalette::WindowText));
    // Shrunk by one pixel so that the one-pixel pen's right and bottom edges fall inside the
    // widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

PointerLabel::PointerLabel(QWidget* parent) : QLabel(QStringLiteral("^"), parent)
{
    QPalette pal = palette();
    // Also set here, because event() reacts only to later palette changes.
    pal.setBrush(QPalette::Window, Qt::transparent);
    setPalette(pal);
}

bool PointerLabel::event(QEvent* event)
{
    // A back colour given to the label is kept out of its background.
    if (event->type() == QEvent::PaletteChange && palette().color(QPalette::Window).alpha() != 0) {
        QPalette pal = palette();
        pal.setBrush(QPalette::Window, Qt::transparent);
        setPalette(pal);
    }
    return QLabel::event(event);
}

void PointerLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    // The mark's strokes, centred across the label and from its top edge down.
    const QRectF ink = QFontMetricsF(font()).tightBoundingRect(text());
    // Subtracting ink.left centres the strokes themselves rather than the text's advance box, and
    // -ink.top puts the baseline that far down: an ink top of -9 draws the baseline at y = 9.
    p.drawText(QPointF((width() - ink.width()) / 2 - ink.left(), -ink.top()), text());
}

void SetBackColor(QWidget* control, const QColor& color)
{
    if (!control)
        return;
    QPalette pal = control->palette();
    // Base is the background of editable text and Window that of other widgets; autoFillBackground
    // makes Window actually painted.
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
    // The fill colour is left as it was; style 1 simply stops painting it.
    if (shape)
        shape->setFillStyle(1);
}

} // namespace kt::ui
