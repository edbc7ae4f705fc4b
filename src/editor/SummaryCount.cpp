/*
 * Normalizes a typed summary count to decimal text by reading its leading digits.
 */
#include "editor/SummaryCount.h"

#include "core/TextHelpers.h"

#include <algorithm>

namespace kt::editor {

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
        // Capping at every step keeps the value from overflowing: "12345" goes 1, 12, 123, 999,
        // 999.
        value = std::min(999, value * 10 + (c.unicode() - '0'));
    }
    return QString::number(value);
}

} // namespace kt::editor
