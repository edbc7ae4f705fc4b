#pragma once
#include <QString>

namespace kt::import {

enum class CodePage { Cp437, Cp1252 };

// Bytes in a DOS or Windows code page to text. Bytes the code page leaves undefined
// become U+FFFD.
QString DecodeCodePage(const char* data, int size, CodePage page);

// The code page a dBASE header's language byte (byte 29) names; the DOS code page 437
// when the byte is unset or names one this reader does not know.
CodePage DBaseCodePage(unsigned char languageByte);

} // namespace kt::import
