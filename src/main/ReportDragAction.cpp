#include "main/ReportDragAction.h"

namespace kt {

namespace {

constexpr Qt::KeyboardModifiers kOtherModifiers = Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

bool CopiesAtStart(Qt::KeyboardModifiers held)
{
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
    if (down & kOtherModifiers)
        copies = false;
    return copies;
}

bool IsModifierKey(int key)
{
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta
           || key == Qt::Key_AltGr;
}

} // namespace kt
