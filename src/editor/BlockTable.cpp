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

const BlockRow* FindRow(const QList<BlockRow>& rows, const QString& control)
{
    for (const BlockRow& r : rows) {
        if (r.control == control)
            return &r;
    }
    return nullptr;
}

} // namespace kt::editor
