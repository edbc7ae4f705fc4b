#pragma once
#include <QString>

namespace kt {

// The phone box of a summary-letter profile shows "(AAA) ###-####": three letters or
// digits in parentheses, a blank, three digits, a hyphen and four digits. Its value is
// the ten characters typed into those places, without the mask's literal characters.

// The box's input mask; unfilled places show the blank character '_'.
QString PhoneInputMask();

// The value of a box showing displayText: the ten places, an unfilled one as a blank,
// trailing blanks removed ("" for an empty box).
QString PhoneFromMaskedText(const QString& displayText);

// What the box shows for a stored value: its first ten characters in the ten places,
// missing or blank ones unfilled.
QString MaskedTextForPhone(const QString& phone);

} // namespace kt
