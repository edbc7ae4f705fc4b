/*
 * Pure functions that track whether a report drag copies or moves. The caller keeps the current
 * state and passes each key or modifier change through them.
 */
#include "main/ReportDragAction.h"

namespace kt {

namespace {

constexpr Qt::KeyboardModifiers kOtherModifiers = Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

bool CopiesAtStart(Qt::KeyboardModifiers held)
{
    // Keypad is masked out because it is not a held key. Ctrl with Keypad copies, while Ctrl with
    // Shift is not equal to ControlModifier alone and moves.
    return (held & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

bool CopiesAfterKeyDown(bool, int key)
{
    return key == Qt::Key_Control;
}

bool CopiesAfterKeyUp(bool copies, int key)
{
    return key == Qt::Key_Control ? false : copies;
}

bool CopiesAfterHeldChange(bool copies, Qt::KeyboardModifiers before, Qt::KeyboardModifiers now)
{
    const Qt::KeyboardModifiers down = now & ~before;
    const Qt::KeyboardModifiers up = before & ~now;
    if (up & Qt::ControlModifier)
        copies = CopiesAfterKeyUp(copies, Qt::Key_Control);
    if (down & Qt::ControlModifier)
        copies = CopiesAfterKeyDown(copies, Qt::Key_Control);
    // Other modifiers going down are checked last, so they override a Ctrl press in the same
    // change: before none, now Ctrl and Shift, gives false.
    if (down & kOtherModifiers)
        copies = false;
    return copies;
}

Qt::KeyboardModifiers HeldAfterKey(Qt::KeyboardModifiers held, int key, bool down)
{
    Qt::KeyboardModifiers modifier = Qt::NoModifier;
    switch (key) {
    case Qt::Key_Control: modifier = Qt::ControlModifier; break;
    case Qt::Key_Shift: modifier = Qt::ShiftModifier; break;
    case Qt::Key_Alt: modifier = Qt::AltModifier; break;
    case Qt::Key_Meta: modifier = Qt::MetaModifier; break;
    default: break;
    }
    // A key that is not a modifier leaves modifier at NoModifier, so held comes back unchanged.
    return down ? held | modifier : held & ~modifier;
}

} // namespace kt
