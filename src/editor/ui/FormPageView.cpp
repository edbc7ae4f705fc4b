#include "editor/ui/FormPageView.h"

#include "core/ui/Twips.h"
#include "print/forms/FormPage.h"

#include <QPainter>

namespace kt::editor::ui {

using kt::ui::TwipsToPixelsX;
using kt::ui::TwipsToPixelsY;

FormPageView::FormPageView(const print::forms::FormPage& form, int widthTwips, int heightTwips, QWidget* parent)
    : QWidget(parent), form_(form), widthTwips_(widthTwips), heightTwips_(heightTwips)
{
    setFixedSize(TwipsToPixelsX(widthTwips), TwipsToPixelsY(heightTwips));
    setAutoFillBackground(true);
}

QRect FormPageView::toPixels(const QRect& twips) const
{
    const QPoint tl(TwipsToPixelsX(twips.left()), TwipsToPixelsY(twips.top()));
    const QPoint br(TwipsToPixelsX(twips.left() + twips.width()), TwipsToPixelsY(twips.top() + twips.height()));
    return QRect(tl, br - QPoint(1, 1));
}

QPoint FormPageView::toPixels(const QPoint& twips) const
{
    return {TwipsToPixelsX(twips.x()), TwipsToPixelsY(twips.y())};
}

void FormPageView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    auto line = [&](const print::forms::FormLine& l) {
        const QPoint a = toPixels(QPoint(l.x1, l.y1));
        const QPoint b = toPixels(QPoint(l.x2, l.y2));
        if (l.box)
            p.drawRect(QRect(a, b).normalized());
        else
            p.drawLine(a, b);
    };
    for (const auto& l : form_.rules)
        line(l);
    for (const auto& l : form_.boxes)
        line(l);
    QFont font(print::forms::FormTextFace());
    for (const auto& t : form_.texts) {
        font.setPointSizeF(t.size > 0 ? t.size : 8);
        p.setFont(font);
        const QFontMetrics fm(font);
        p.drawText(toPixels(QPoint(t.x, t.y)) + QPoint(0, fm.ascent()), t.text);
    }
}

} // namespace kt::editor::ui
