/*
 * Paints one page of the blank paper form behind the editor's controls, and converts page twips
 * into this widget's pixels. The widget's fixed size is the page's twip size in pixels. Rules and
 * boxes are drawn in pixel coordinates. Texts are drawn after scaling the painter, so their
 * positions and sizes stay in twips.
 */
#include "editor/ui/FormPageView.h"

#include "core/ui/Twips.h"
#include "print/FontFiles.h"
#include "print/forms/FormPage.h"
#include "print/forms/TextRoom.h"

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
    // QRect built from two corners includes both of them. One pixel is therefore taken off, so a
    // rectangle spanning pixels 10 to 60 ends at 59 and keeps its width of 50.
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
        // Normalizing lets a box's two corners be given in either order.
        if (l.box)
            p.drawRect(QRect(a, b).normalized());
        else
            p.drawLine(a, b);
    };
    for (const auto& l : form_.rules)
        line(l);
    for (const auto& l : form_.boxes)
        line(l);
    // The texts in the printing's own face and design metrics, laid out in twips so that
    // each stands on screen where it stands on paper, narrowed where it would run past
    // its block's rule.
    const QString face = print::forms::FormTextFace();
    QFont font(print::LoadedFamily(face, false));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    const QList<print::forms::FittedText> fitted = print::forms::FittedTexts(form_, widthTwips_);
    // From here on, one painter unit is one twip, so t.x, t.y and the font size below are all read
    // in twips.
    p.scale(double(width()) / widthTwips_, double(height()) / heightTwips_);
    for (int i = 0; i < form_.texts.size(); ++i) {
        const print::forms::FormText& t = form_.texts[i];
        const double size = t.size > 0 ? t.size : 8;
        // Point size times 20 gives twips, so 8 pt is a pixel size of 160. A text with no size is
        // drawn at 8 pt.
        font.setPixelSize(int(size * 20 + 0.5));   // twips
        p.setFont(font);
        p.save();
        // The text's y is its top. Drawing at the printing's ascent puts the baseline where the
        // printer puts it.
        p.translate(t.x, t.y + print::MetricsTw(face, false, size).ascent);
        // Each fitted entry pairs with the text at the same index. The squeeze narrows only the
        // horizontal scale, inside save and restore, so the next text starts unscaled.
        p.scale(fitted[i].squeeze, 1.0);
        p.drawText(QPointF(0, 0), t.text);
        p.restore();
    }
}

} // namespace kt::editor::ui
