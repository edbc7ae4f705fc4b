#pragma once
// What a save refused for another user's change tells the user about the boxes that both
// users changed: such a box shows the other user's stored text, and the user's own text
// goes to the clipboard so that it is not lost.
#include <QList>
#include <QString>

namespace kt::ui {

// A box both users changed: its caption and the user's own text, as the box showed it.
struct BothChanged {
    QString caption;
    QString yours;
};

struct ConflictNote {
    QString message;     // appended to the refusal's message; empty when no box is named
    QString clipboard;   // what goes on the clipboard; empty when nothing does
};

// One box: its text alone on the clipboard. Several: each under its caption, in order.
// A box named twice with the same text (one field in two boxes) counts once.
ConflictNote NoteBothChanged(const QList<BothChanged>& boxes);

} // namespace kt::ui
