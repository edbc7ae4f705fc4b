// Whether a drag of reports copies or moves, as the keys decide it.
#include "main/ReportDragAction.h"

#include <gtest/gtest.h>

using namespace kt;

// Only Ctrl with neither Shift nor Alt makes a new drag a copy; the keypad flag does not count
// against it.
TEST(ReportDragAction, AtTheStartOnlyCtrlAloneCopies)
{
    struct Case {
        const char* what;
        Qt::KeyboardModifiers held;
        bool copies;
    };
    const Case cases[] = {
        {"no key", Qt::NoModifier, false},
        {"Ctrl", Qt::ControlModifier, true},
        {"Ctrl and Shift", Qt::ControlModifier | Qt::ShiftModifier, false},
        {"Ctrl and Alt", Qt::ControlModifier | Qt::AltModifier, false},
        {"Shift", Qt::ShiftModifier, false},
        {"Alt", Qt::AltModifier, false},
        {"Ctrl on the keypad's side", Qt::ControlModifier | Qt::KeypadModifier, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CopiesAtStart(c.held), c.copies);
    }
}

// Ctrl down turns a move into a copy and Ctrl up turns a copy into a move. Any other key down in a
// copy makes it a move, while any other key up leaves it a copy, and a key down in a move leaves
// it a move.
TEST(ReportDragAction, KeysDuringTheDrag)
{
    struct Case {
        const char* what;
        bool copies;
        bool down;   // else up
        int key;
        bool after;
    };
    const Case cases[] = {
        {"Ctrl down in a move", false, true, Qt::Key_Control, true},
        {"Ctrl up in a copy", true, false, Qt::Key_Control, false},
        {"another key down in a copy", true, true, Qt::Key_A, false},
        {"Shift down in a copy", true, true, Qt::Key_Shift, false},
        {"another key down in a move", false, true, Qt::Key_Space, false},
        {"another key up in a copy", true, false, Qt::Key_A, true},
        {"Shift up in a copy", true, false, Qt::Key_Shift, true},
        {"Ctrl up in a move", false, false, Qt::Key_Control, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.down ? CopiesAfterKeyDown(c.copies, c.key) : CopiesAfterKeyUp(c.copies, c.key), c.after);
    }
}

// The result follows what changed between the two held sets rather than the whole set. Ctrl newly
// held makes a copy even with Shift already held, but Ctrl and Shift pressed together give a move.
// Shift or Alt newly held turns a copy into a move, and with no change the drag stays as it was.
TEST(ReportDragAction, HeldKeysSeenAtTheDragsEvents)
{
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    struct Case {
        const char* what;
        bool copies;
        Qt::KeyboardModifiers before;
        Qt::KeyboardModifiers now;
        bool after;
    };
    const Case cases[] = {
        {"nothing changed in a copy", true, ctrl, ctrl, true},
        {"nothing changed, Ctrl and Shift held from the start", false, ctrl | shift, ctrl | shift, false},
        {"Ctrl pressed in a move", false, none, ctrl, true},
        {"Ctrl released in a copy", true, ctrl, none, false},
        {"Shift pressed in a copy", true, ctrl, ctrl | shift, false},
        {"Shift released, Ctrl still held", false, ctrl | shift, ctrl, false},
        {"Ctrl pressed while Shift is held", false, shift, shift | ctrl, true},
        {"Ctrl and Shift pressed together", false, none, ctrl | shift, false},
        {"Alt pressed in a copy", true, ctrl, ctrl | Qt::AltModifier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CopiesAfterHeldChange(c.copies, c.before, c.now), c.after);
    }
}

// Each modifier key adds its flag when pressed and removes it when released; other keys, and the
// release of a key not held, leave the held set unchanged.
TEST(ReportDragAction, KeysHeldFollowTheModifierKeys)
{
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    struct Case {
        const char* what;
        Qt::KeyboardModifiers held;
        int key;
        bool down;
        Qt::KeyboardModifiers after;
    };
    const Case cases[] = {
        {"Ctrl down", none, Qt::Key_Control, true, ctrl},
        {"Ctrl up, Shift still held", ctrl | shift, Qt::Key_Control, false, shift},
        {"Shift down with Ctrl held", ctrl, Qt::Key_Shift, true, ctrl | shift},
        {"Alt down", none, Qt::Key_Alt, true, Qt::AltModifier},
        {"a letter down", ctrl, Qt::Key_A, true, ctrl},
        {"a letter up", ctrl, Qt::Key_A, false, ctrl},
        {"Ctrl up when not held", shift, Qt::Key_Control, false, shift},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HeldAfterKey(c.held, c.key, c.down), c.after);
    }
}
