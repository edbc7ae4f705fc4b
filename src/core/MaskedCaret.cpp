#include "core/MaskedCaret.h"

#include <QList>

namespace kt {

namespace {

struct MaskPlaces {
    QList<bool> takesCharacter;   // one per place shown: false for a literal
    QChar blank = QLatin1Char(' ');
};

// The places of a mask as a line box reads it: ">", "<" and "!" only set the case, "\"
// makes the next character a literal, and the brackets are reserved and take no place.
MaskPlaces PlacesOf(const QString& inputMask)
{
    MaskPlaces places;
    QString mask = inputMask;
    if (const qsizetype delimiter = inputMask.indexOf(QLatin1Char(';')); delimiter >= 0) {
        mask = inputMask.left(delimiter);
        if (delimiter + 1 < inputMask.size())
            places.blank = inputMask.at(delimiter + 1);
    }
    static const QString kTakes = QStringLiteral("AaNnXx90Dd#HhBb");
    static const QString kNoPlace = QStringLiteral("<>!{}[]");
    bool escaped = false;
    for (const QChar c : mask) {
        if (escaped) {
            places.takesCharacter << false;
            escaped = false;
        } else if (c == QLatin1Char('\\'))
            escaped = true;
        else if (!kNoPlace.contains(c))
            places.takesCharacter << kTakes.contains(c);
    }
    return places;
}

} // namespace

int MaskedCaretForClick(const QString& inputMask, const QString& shown, int clicked)
{
    if (inputMask.isEmpty())
        return clicked;
    const MaskPlaces places = PlacesOf(inputMask);
    const int count = int(qMin<qsizetype>(places.takesCharacter.size(), shown.size()));
    int typedEnd = 0;   // just after the last filled place
    for (int i = 0; i < count; ++i)
        if (places.takesCharacter[i] && shown.at(i) != places.blank)
            typedEnd = i + 1;
    if (clicked <= typedEnd)
        return clicked;
    for (int i = typedEnd; i < count; ++i)
        if (places.takesCharacter[i])
            return i;
    return int(shown.size());
}

} // namespace kt
