#pragma once
#include <QString>

namespace kt {

// Where a click leaves the caret in a box with an input mask ("999-99-9999;_"), which
// shows every place of the mask at all times, unfilled ones as the mask's blank character.
// A click inside what has been typed (up to just after its last filled place) keeps the
// caret where it landed, so that one character can be corrected. A click past that, on
// the blanks, puts the caret where the next character typed goes: the first place after
// the last filled one that takes a character (past a literal such as '-'), or the end of
// the box when it is full. Nothing typed past the mask's end is then lost.
//
// inputMask is the box's mask as the box reports it (with ";blank" or without, then a
// space is the blank); shown is what the box shows; clicked is the place the click fell
// on. An empty mask leaves clicked as it is.
int MaskedCaretForClick(const QString& inputMask, const QString& shown, int clicked);

} // namespace kt
