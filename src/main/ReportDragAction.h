#pragma once
#include <Qt>

namespace kt {

// Whether a drag of reports copies them or moves them, as the keys decide it. A drag
// copies when it starts with Ctrl alone held (Ctrl with Shift is a move). While it lasts,
// Ctrl going down makes it a copy; Ctrl coming up, or any other key going down, makes it
// a move; other keys coming up change nothing.
bool CopiesAtStart(Qt::KeyboardModifiers held);
bool CopiesAfterKeyDown(bool copies, int key);
bool CopiesAfterKeyUp(bool copies, int key);

// The same rule for the keys held as the drag's events report them, when the key events
// themselves are not seen: a modifier held now and not before went down, one held before
// and not now came up. Ctrl going down together with another key counts as a move.
bool CopiesAfterHeldChange(bool copies, Qt::KeyboardModifiers before, Qt::KeyboardModifiers now);

// The keys held after a key went down or up: a modifier key adds or takes away its own.
Qt::KeyboardModifiers HeldAfterKey(Qt::KeyboardModifiers held, int key, bool down);

} // namespace kt
