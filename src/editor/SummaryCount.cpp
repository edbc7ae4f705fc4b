#include "editor/SummaryCount.h"

#include "core/TextHelpers.h"

#include <cmath>

namespace kt::editor {

QString NormalisedCount(const QString& text)
{
    if (IsBlank(text))
        return text;
    const double v = NumericValue(text);
    if (v == 0)
        return QStringLiteral("0");
    if (std::floor(v) == v && std::fabs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'g', 15);
}

} // namespace kt::editor
