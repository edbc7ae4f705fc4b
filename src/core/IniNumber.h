#pragma once
#include <QString>

#include <optional>

namespace kt {

// A number written as text in the old settings file, converted to a 32-bit integer as
// the program that wrote the file converted it: blanks around it are ignored; a decimal
// number may have a sign, a fraction and an exponent ("1e3", "2.5D1") and is rounded
// half to even ("12.6" is 13, "2.5" is 2); "&H" starts a hexadecimal and "&O" an octal
// number, taken as the 32-bit pattern they spell ("&HFFFFFFFF" is -1). Nothing when the
// text is not such a number or lies outside the 32-bit range.
std::optional<qint32> IniTextToLong(const QString& text);

} // namespace kt
