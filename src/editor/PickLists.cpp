/*
 * Builds each shared pick list fresh on every call, in the order the list shows it.
 */
#include "editor/PickLists.h"

namespace kt::editor {

QStringList PromotionStatusItems()
{
    return {QString(), QStringLiteral("REGULAR"), QStringLiteral("FROCKED"), QStringLiteral("SELECTED"),
            QStringLiteral("SPOT")};
}

QStringList PhysicalReadinessItems()
{
    // The empty first entry lets the block be left blank. The nested loops then add 5 × 4 = 20
    // entries, from P/WS first to N/XX last.
    QStringList items{QString()};
    for (const char* first : {"P", "F", "E", "M", "N"})
        for (const char* code : {"WS", "NS", "MW", "XX"})
            items << QString::fromLatin1(first) + QLatin1Char('/') + QString::fromLatin1(code);
    return items;
}

QStringList DateCounseledItems()
{
    return {QStringLiteral("NOT REQ"), QStringLiteral("NOT PERF")};
}

QStringList CommentsPitchItems()
{
    return {QStringLiteral("10 POINT"), QStringLiteral("12 POINT")};
}

} // namespace kt::editor
