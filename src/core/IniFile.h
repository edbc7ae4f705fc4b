#pragma once
#include <QString>

namespace kt {

// Reads one entry of an INI file the way the classic private-profile reader does:
// section and key names match without regard to case, blanks around names and values
// are trimmed, a value wrapped in a pair of matching quotes (' or ") loses them, and
// lines starting with ';' are comments. Returns defaultText when the file, the section
// or the key is missing; the result is cut to maxLength characters.
QString ReadProfileString(const QString& filePath, const QString& section, const QString& key,
                          const QString& defaultText, int maxLength = 255);

} // namespace kt
