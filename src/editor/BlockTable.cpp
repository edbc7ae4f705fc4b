/*
 * Helpers over a form's block rows: rectangle and view-point arithmetic, names built from a
 * control prefix, and lookup of a row by control name.
 */
#include "editor/BlockTable.h"

namespace kt::editor {

QPoint ViewPointOf(ViewPoint point, const QRect& shape)
{
    switch (point) {
    case ViewPoint::BottomRight:
        return {shape.left() + shape.width(), shape.top() + shape.height()};
    case ViewPoint::TopLeft:
        return shape.topLeft();
    case ViewPoint::Left0:
        return {shape.left(), 0};
    case ViewPoint::Origin:
        return {0, 0};
    case ViewPoint::ZeroTop:
        return {0, shape.top()};
    }
    return {};
}

QRect EdgeRect(int left, int top, int right, int bottom)
{
    // QRect's corners are inclusive, so the exclusive right and bottom drop by one: EdgeRect(0, 0,
    // 100, 50) is 100 wide and 50 high.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QString TwinOf(const QString& prefix, const QString& control)
{
    const QString front = prefix + QLatin1String("_1_");
    const QString back = prefix + QLatin1String("_2_");
    // With the prefix "FitRep", "FitRep_1_Name" gives "FitRep_2_Name" and the reverse; any other
    // name gives an empty string.
    if (control.startsWith(front))
        return back + control.mid(front.size());
    if (control.startsWith(back))
        return front + control.mid(back.size());
    return {};
}

MarkRowField PromotionRowOf(const QString& prefix)
{
    return {prefix + QLatin1String("_Prom_Recom"), QStringLiteral("PromotionRecom"), QStringLiteral("Prom_Recom_Bound")};
}

QList<MarkRowField> SummaryBoxesOf(const QString& prefix)
{
    QList<MarkRowField> boxes;
    for (const char* name : {"SP", "Prog", "Prom", "MP", "EP"}) {
        const QString n = QString::fromLatin1(name);
        // "Prog" gives the control prefix + "_Sum_PROG" and the field "SummaryProg", with no
        // hidden box.
        boxes.append({prefix + QLatin1String("_Sum_") + n.toUpper(), QLatin1String("Summary") + n, {}});
    }
    return boxes;
}

const BlockRow* FindRow(const QList<BlockRow>& rows, const QString& control)
{
    for (const BlockRow& r : rows) {
        // The first row with the name wins; the pointer stays valid only while the list is
        // unchanged.
        if (r.control == control)
            return &r;
    }
    return nullptr;
}

} // namespace kt::editor
