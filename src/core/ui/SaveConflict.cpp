/*
 * Turns the boxes both users changed into the refusal's extra sentence and the clipboard text,
 * after dropping repeats.
 */
#include "core/ui/SaveConflict.h"

#include <QStringList>

namespace kt::ui {

namespace {

QString listed(const QStringList& names)
{
    if (names.size() == 1)
        return names.first();
    // All names but the last are joined with commas and the last with "and": A, B, C gives "A, B
    // and C", and two names give "A and B".
    return QStringList(names.mid(0, names.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           names.last();
}

} // namespace

ConflictNote NoteBothChanged(const QList<BothChanged>& boxes)
{
    QList<BothChanged> unique;
    for (const BothChanged& b : boxes) {
        bool seen = false;
        for (const BothChanged& u : unique)
            seen = seen || (u.caption == b.caption && u.yours == b.yours);
        if (!seen)
            unique.append(b);
    }
    if (unique.isEmpty())
        return {};
    QStringList names;
    for (const BothChanged& b : unique)
        names << b.caption;
    if (unique.size() == 1)
        return {QStringLiteral("You and the other user both changed %1: it now shows their text, and yours is on "
                               "the clipboard.")
                    .arg(names.first()),
                unique.first().yours};
    QStringList pieces;
    // Each box's text goes on the line after its caption, boxes are separated by a blank line, and
    // they keep the order given.
    for (const BothChanged& b : unique)
        pieces << b.caption + QStringLiteral(":\n") + b.yours;
    return {QStringLiteral("You and the other user both changed %1: they now show their text, and yours are on the "
                           "clipboard, each under its caption.")
                .arg(listed(names)),
            pieces.join(QStringLiteral("\n\n"))};
}

} // namespace kt::ui
