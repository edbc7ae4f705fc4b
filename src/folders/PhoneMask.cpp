/*
 * Converts between the phone box's masked display and its ten-place value by walking kLayout,
 * whose '_' positions are the only places that carry characters, so both directions agree on which
 * positions count.
 */
#include "folders/PhoneMask.h"

namespace kt {

namespace {

const QString kLayout = QStringLiteral("(___) ___-____");
constexpr QChar kUnfilled = QLatin1Char('_');

} // namespace

QString PhoneInputMask()
{
    return QStringLiteral("(nnn) 999-9999;_");
}

QString PhoneFromMaskedText(const QString& displayText)
{
    QString value;
    for (int i = 0; i < kLayout.size(); ++i) {
        if (kLayout.at(i) != kUnfilled)
            continue;
        const QChar c = i < displayText.size() ? displayText.at(i) : kUnfilled;
        // A display text that ends early counts as unfilled past its end, and each unfilled place
        // becomes a blank so later places keep their position: "(12_) 345-____" gives "12 345".
        value += c == kUnfilled ? QLatin1Char(' ') : c;
    }
    while (value.endsWith(QLatin1Char(' ')))
        value.chop(1);
    return value;
}

QString MaskedTextForPhone(const QString& phone)
{
    QString text = kLayout;
    int next = 0;
    for (int i = 0; i < text.size() && next < phone.size(); ++i) {
        if (text.at(i) != kUnfilled)
            continue;
        const QChar c = phone.at(next++);
        if (c != QLatin1Char(' '))
            text[i] = c;
    }
    return text;
}

} // namespace kt
