#pragma once
#include <QPixmap>
#include <QPointer>

class QDrag;

namespace kt {

// The pointer of a report drag: the copy icon while the drag copies and the move icon while
// it moves, wherever the pointer is. The platform's drag draws the cursor it was given for
// the drop action that the control under the pointer accepts, or for none; every one of
// them is the icon of the drag's present state. A change of state shows at once, with the
// mouse held still too, and the drag's own later updates keep it.
class ReportDragPointer {
public:
    ReportDragPointer(QPixmap moveIcon, QPixmap copyIcon);

    // The drag whose pointer this is, before it runs, with the icon it starts with.
    void attach(QDrag* drag, bool copies);
    // While the drag runs: shows the icon of a copy or of a move.
    void show(bool copies);

private:
    void setCursors(bool copies);

    QPixmap move_;
    QPixmap copy_;
    QPointer<QDrag> drag_;
};

} // namespace kt
