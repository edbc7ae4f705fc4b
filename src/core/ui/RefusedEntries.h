#pragma once
// The entries a window's leave rules refuse, and the saves that must not pass over them.
// A leave rule that refuses a box's entry while the focus is moving on reports it here; its
// message is shown once the focus has settled. A save or a print asks first (Settle): the
// box holding the focus is left as a move to another box would leave it, and a refused
// entry, or one whose message is still waiting, is told now with the focus back in its
// box, and the save stops. A window that closes first shows a waiting message (Flush).
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QObject;
class QWidget;

namespace kt::ui {

class RefusedEntries {
public:
    // How the window tells a refusal: the message, then the box brought into view and
    // given the focus again (box is null when it is gone).
    using Tell = std::function<void(QWidget* box, const QString& message)>;
    // What leaving a box does now: its leave rule's changes, and the message refusing its
    // entry (empty when the entry stands).
    using Leave = std::function<QString(QWidget* box)>;

    // The window's messages wait no longer than owner lives.
    RefusedEntries(QObject* owner, Tell tell);

    // A leave rule refused the box's entry: the message is told at the next turn of the
    // event loop (a message box opened during a mouse press would leave the pressed
    // control half-clicked), unless a save or a close tells it first.
    void Later(QWidget* box, const QString& message);

    // Before a save or a print: tells a waiting refusal now; otherwise leaves the box that
    // holds the focus (focused, may be null) and tells its refusal now. False when a
    // refusal was told: the save stops.
    bool Settle(QWidget* focused, const Leave& leave);

    // The window is closing: a waiting message is told, not dropped.
    void Flush();

    bool Waiting() const { return !waiting_.isEmpty(); }

private:
    struct Refusal {
        QPointer<QWidget> box;
        QString message;
    };
    void tellNext();

    QObject* owner_;
    Tell tell_;
    QList<Refusal> waiting_;
};

} // namespace kt::ui
