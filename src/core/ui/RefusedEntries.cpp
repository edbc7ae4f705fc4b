/*
 * Queues refusals reported while the focus moves and tells them one per turn of the event loop, or
 * all at once when a save settles or the window closes.
 */
#include "core/ui/RefusedEntries.h"

#include <QTimer>
#include <QWidget>

namespace kt::ui {

RefusedEntries::RefusedEntries(QObject* owner, Tell tell) : owner_(owner), tell_(std::move(tell)) {}

void RefusedEntries::Later(QWidget* box, const QString& message)
{
    waiting_.append({box, message});
    // One timer is set per refusal and tied to owner, so it does not fire once owner is gone; a
    // timer firing after a flush finds the queue empty.
    QTimer::singleShot(0, owner_, [this] { tellNext(); });
}

void RefusedEntries::tellNext()
{
    // Told already when a save or a close came first.
    if (waiting_.isEmpty())
        return;
    const Refusal r = waiting_.takeFirst();
    tell_(r.box, r.message);
}

bool RefusedEntries::Settle(QWidget* focused, const Leave& leave)
{
    // Every waiting refusal is told, and the focused box is not left.
    if (Waiting()) {
        Flush();
        return false;
    }
    if (!focused)
        return true;
    const QString message = leave(focused);
    if (message.isEmpty())
        return true;
    tell_(focused, message);
    return false;
}

void RefusedEntries::Flush()
{
    while (Waiting())
        tellNext();
}

} // namespace kt::ui
