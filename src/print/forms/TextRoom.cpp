/*
 * Measures each form text by its face's design metrics and narrows it to end before the nearest
 * vertical line to its right. Uprights gathers vertical segments from the page's rules and from
 * both sides of each box. FittedTexts then tests each text's ink extent against those segments and
 * returns one rect and horizontal scale per text, in page.texts order.
 */
#include "print/forms/TextRoom.h"

#include "print/FontFiles.h"

#include <algorithm>
#include <cstdlib>

namespace kt::print::forms {

namespace {

// A rule beside a text counts when it runs along more than this much of the text's height.
constexpr double kBesideOverlap = 15;

// The vertical rules of a page: plain rules with one x and the two sides of every box.
struct Upright {
    double x, top, bottom;
};

QList<Upright> Uprights(const FormPage& page)
{
    QList<Upright> uprights;
    auto add = [&uprights](const FormLine& l) {
        // y1 and y2 may come in either order. A non-box line whose x1 and x2 differ is skipped,
        // e.g. the leaning rule from 3365 to 3360.
        const double top = std::min(l.y1, l.y2), bottom = std::max(l.y1, l.y2);
        if (l.box) {
            uprights << Upright{double(l.x1), top, bottom} << Upright{double(l.x2), top, bottom};
        } else if (l.x1 == l.x2) {
            uprights << Upright{double(l.x1), top, bottom};
        }
    };
    for (const FormLine& l : page.rules)
        add(l);
    for (const FormLine& l : page.boxes)
        add(l);
    return uprights;
}

} // namespace

QRectF TextExtent(const FormText& text)
{
    const QString face = FormTextFace();
    const double width = TextWidthTw(face, false, text.size, text.text);
    const double baseline = text.y + MetricsTw(face, false, text.size).ascent;
    const InkReachTw ink = TextInkTw(face, false, text.size, text.text);
    // The top is the ink top, found from the ascent-based baseline; the width is the advance
    // width, not the ink width.
    return QRectF(text.x, baseline - ink.above, width, ink.above + ink.below);
}

QList<FittedText> FittedTexts(const FormPage& page, int pageWidth)
{
    const QList<Upright> uprights = Uprights(page);
    QList<FittedText> fitted;
    for (const FormText& t : page.texts) {
        const QRectF extent = TextExtent(t);
        double bound = pageWidth;
        for (const Upright& u : uprights) {
            // Negative when the rule and the text do not overlap vertically.
            const double beside = std::min(u.bottom, extent.bottom()) - std::max(u.top, extent.top());
            // A rule bounds the text only if it stands more than TextRuleGap right of the text's
            // start and overlaps its height by more than 15 twips; the nearest such rule wins.
            if (u.x > extent.left() + TextRuleGap && beside > kBesideOverlap)
                bound = std::min(bound, u.x);
        }
        const double room = bound - TextRuleGap - extent.left();
        FittedText f{extent, 1.0};
        // With room at zero or less the text keeps scale 1. For example, a width of 1000 with room
        // 800 gives a squeeze of 0.8.
        if (extent.width() > room && room > 0) {
            f.squeeze = room / extent.width();
            f.rect.setWidth(room);
        }
        fitted << f;
    }
    return fitted;
}

} // namespace kt::print::forms
