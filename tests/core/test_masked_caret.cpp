// Where a click leaves the caret in a masked box: inside what is typed where it fell, past
// it where the next character typed goes.
#include "core/MaskedCaret.h"

#include <gtest/gtest.h>

using namespace kt;

TEST(MaskedCaret, AClickPastWhatIsTypedGoesWhereTheNextCharacterGoes)
{
    const QString ssn = QStringLiteral("999-99-9999;_");
    const struct {
        QString mask, shown;
        int clicked, caret;
    } cases[] = {
        // Empty: the first place, wherever the click fell.
        {ssn, "___-__-____", 0, 0},
        {ssn, "___-__-____", 7, 0},
        {ssn, "___-__-____", 11, 0},
        // Part typed: inside it where it fell, past it after the literal that follows.
        {ssn, "444-55-____", 2, 2},
        {ssn, "444-55-____", 5, 5},
        {ssn, "444-55-____", 6, 6},
        {ssn, "444-55-____", 9, 7},
        {ssn, "444-5_-____", 11, 5},
        {ssn, "444-__-____", 5, 4},
        // A place left blank inside what is typed is inside it.
        {ssn, "4_4-55-6___", 1, 1},
        {ssn, "4_4-55-6___", 10, 8},
        // Full: the end.
        {ssn, "444-55-6666", 11, 11},
        {ssn, "444-55-6666", 4, 4},
        // A space as the blank (no ";" in the mask).
        {"999-99-9999", "444-55-    ", 10, 7},
        {"999-99-9999; ", "           ", 6, 0},
        // Literals first, case marks that take no place, letters and digits.
        {"(nnn) 999-9999;_", "(___) ___-____", 0, 0},
        {"(nnn) 999-9999;_", "(___) ___-____", 9, 1},
        {"(nnn) 999-9999;_", "(555) 12_-____", 13, 8},
        {"(nnn) 999-9999;_", "(555) ___-____", 12, 6},
        {">99aaa99;_", "99J____", 6, 3},
        {">99aaa99;_", "99JUL15", 7, 7},
        {"\\A99;_", "A1_", 3, 2},
        // No mask: as clicked.
        {"", "abc", 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.mask + QLatin1String(" | ") + c.shown + QLatin1String(" | ") + QString::number(c.clicked)).toStdString());
        EXPECT_EQ(MaskedCaretForClick(c.mask, c.shown, c.clicked), c.caret);
    }
}
