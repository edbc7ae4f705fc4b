#include "editor/SummaryCount.h"

#include "core/TextHelpers.h"

#include <algorithm>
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

QString WholeCount(const QString& text)
{
    if (IsBlank(text))
        return text;
    int value = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = std::min(999, value * 10 + (c.unicode() - '0'));
    }
    return QString::number(value);
}

} // namespace kt::editor
