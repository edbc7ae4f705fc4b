/*
 * Converts settings text to a 32-bit integer along two paths: an "&H" or "&O" prefix sends the
 * digits to radixNumber, which reads them unsigned and keeps their 32-bit pattern; any other text
 * must match the decimal pattern, is parsed as a double and rounded, and must fit the signed
 * range.
 */
#include "core/IniNumber.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace kt {

namespace {

std::optional<qint32> radixNumber(const QString& digits, int radix)
{
    if (digits.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, radix);
    // Values up to 0xFFFFFFFF pass and are reinterpreted as signed, so "&H80000000" gives
    // -2147483648; "&H100000000" gives nothing.
    if (!ok || value > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<qint32>(static_cast<quint32>(value));
}

} // namespace

std::optional<qint32> IniTextToLong(const QString& text)
{
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        return radixNumber(t.mid(2), 16);
    if (t.startsWith(QLatin1String("&O"), Qt::CaseInsensitive))
        return radixNumber(t.mid(2), 8);
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eEdD][+-]?\\d+)?$"));
    if (!decimal.match(t).hasMatch())
        return std::nullopt;
    QString normal = t;
    normal.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    bool ok = false;
    const double value = normal.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // "3.5" gives 4, "-2.5" gives -2.
    const double rounded = std::nearbyint(value);   // the default rounding mode: half to even
    if (rounded < double(std::numeric_limits<qint32>::min()) || rounded > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return static_cast<qint32>(rounded);
}

} // namespace kt
