/*
 * Unit tests for the text and number helpers: blank and null checks, space trimming, reading a
 * leading number, SSN and name formatting, rounding up, character replacement, searching,
 * centring, and counting wrapped lines. Each test runs a table of inputs through one helper and
 * compares each result with the expected text or number. Several tests also check that the
 * argument string is unchanged after the call. The cases cover invalid QVariants, null and empty
 * strings, and widths below 1.
 */
#include "core/TextHelpers.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace kt;

namespace {

// Shared by the blank and line-count cases, where a CR LF pair is expected to count as one line
// break.
const QString CRLF = QStringLiteral("\r\n");

// Builds n copies of c, so a case can be an exact length, such as 69 against 70 characters.
QString repeated(QChar c, int n)
{
    return QString(n, c);
}

} // namespace

// IsBlank counts only invalid, null, empty and space-only values as blank. A tab or CR LF is not
// blank, and neither is "0", zero or a date.
TEST(TextHelpers, BlankAndNullValues)
{
    struct Case { QVariant value; bool blank; };
    const Case cases[] = {
        {QVariant(), true},
        {QString(), true},
        {QStringLiteral(""), true},
        {QStringLiteral("   "), true},
        {QStringLiteral("0"), false},
        {0, false},
        {QDate(1999, 7, 15), false},
        {QStringLiteral("\t"), false},
        {CRLF, false},
        {QStringLiteral("  x "), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsBlank(c.value), c.blank) << c.value.toString().toStdString();

    // IsNullValue is true only for an invalid or nullptr QVariant. A null QString and zero are not
    // null values.
    EXPECT_TRUE(IsNullValue(QVariant()));
    EXPECT_TRUE(IsNullValue(QVariant::fromValue(nullptr)));
    EXPECT_FALSE(IsNullValue(QVariant(QString())));
    EXPECT_FALSE(IsNullValue(QVariant(0)));
}

// TrimBlanks strips spaces only. " \tx\r\n " keeps its tab and CR LF, and an all-space text gives
// a null QString.
TEST(TextHelpers, TrimBlanksLeavesOtherWhitespace)
{
    EXPECT_EQ(TrimBlanks(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(TrimBlanks(QStringLiteral(" \tx\r\n ")), QStringLiteral("\tx\r\n"));
    EXPECT_EQ(TrimBlanks(QStringLiteral("   ")), QString());
}

// NumericValue reads the longest leading number and skips spaces anywhere in it, so "1 2" gives
// 12. It stops at the first other character, so "1.2.3" gives 1.2, "1E" gives 1 and "2e-1x" gives
// 0.2. Text with no digits ("-", "-.", "A1") gives 0.
TEST(TextHelpers, NumericValue)
{
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"", 0}, {"AB", 0}, {"12", 12}, {"12AB", 12}, {"  7", 7}, {"1 2", 12}, {"9 ", 9},
        {"-3.5x", -3.5}, {"+4", 4}, {".5", 0.5}, {"5.", 5}, {"1.2.3", 1.2}, {"1E2", 100},
        {"1E", 1}, {"2e-1x", 0.2}, {"-", 0}, {"-.", 0}, {"0X", 0}, {"A1", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(NumericValue(QString::fromLatin1(c.text)), c.value) << c.text;
}

// FormatSSN puts the dashes after the third and fifth characters even when the text is short:
// "12345" gives "123-45-" and "12" gives "12--". A null or blank value gives an empty string.
TEST(TextHelpers, FormatSSN)
{
    struct Case { QVariant value; const char* expected; };
    const Case cases[] = {
        {QStringLiteral("123456789"), "123-45-6789"},
        {QStringLiteral("12345"), "123-45-"},
        {QStringLiteral("12"), "12--"},
        {QVariant(), ""},
        {QStringLiteral("  "), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatSSN(c.value), QString::fromLatin1(c.expected));
}

// Each result joins four parts with single spaces, so an empty part still leaves its space. "DOE,
// JOHN" gives "JOHN  DOE ", and a one-word, blank or null name gives three spaces. "DOE, JOHN A V
// SMITH" gives "JOHN A DOE V", and "DOE, JOHN A B C" gives "JOHN A B DOE C".
TEST(TextHelpers, NameFirstLast)
{
    struct Case { QVariant name; const char* expected; };
    const Case cases[] = {
        {QStringLiteral("DOE, JOHN A"), "JOHN A DOE "},
        {QStringLiteral("DOE, JOHN"), "JOHN  DOE "},
        {QStringLiteral("DOE,JOHN"), "JOHN  DOE "},
        {QStringLiteral("DOE, JOHN ALBERT B JR III"), "JOHN ALBERT B DOE JR"},
        {QStringLiteral("DOE, JOHN A V SMITH"), "JOHN A DOE V"},
        {QStringLiteral("DOE, JOHN A B C"), "JOHN A B DOE C"},
        {QStringLiteral("DOE, JOHN A jr"), "JOHN A DOE jr"},
        {QStringLiteral("DOE, John  Adam   Baker   Smith"), "John Adam Baker DOE Smith"},
        {QStringLiteral("JOHN DOE"), "DOE  JOHN "},
        {QStringLiteral("DOE"), "   "},
        {QStringLiteral("   "), "   "},
        {QVariant(), "   "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameFirstLast(c.name), QString::fromLatin1(c.expected)) << c.name.toString().toStdString();
}

// RoundUp rounds toward plus infinity: -1.5 gives -1 and 0.0001 gives 1. The QVariant overload
// passes a null value through as null.
TEST(TextHelpers, NumberHelpers)
{
    struct Case { double value; double up; };
    const Case cases[] = {{2.1, 3}, {2, 2}, {-1.5, -1}, {-2, -2}, {0.0001, 1}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RoundUp(c.value), c.up) << c.value;
    EXPECT_TRUE(IsNullValue(RoundUp(QVariant())));
    EXPECT_DOUBLE_EQ(RoundUp(QVariant(2.1)).toDouble(), 3);

    EXPECT_EQ(MaxOf(3, 5), 5);
    EXPECT_EQ(MaxOf(5, 3), 5);
    EXPECT_EQ(MinOf(3, 5), 3);
    EXPECT_EQ(MinOf(-2, -7), -7);
}

// ReplaceChar replaces each CR and each LF in "AB\r\nCD\r\n" with one space, so the result keeps
// all eight characters.
TEST(TextHelpers, ReplaceCharReturnsTheChangedText)
{
    const QString text = QStringLiteral("AB\r\nCD\r\n");
    const QString result = ReplaceChar(ReplaceChar(text, QLatin1Char('\r'), QStringLiteral(" ")), QLatin1Char('\n'),
                                       QStringLiteral(" "));
    EXPECT_EQ(result, QStringLiteral("AB  CD  "));

    // The argument is compared again after the call to show that ReplaceChar returns a new string
    // and leaves its input as it was.
    const QString fixed = QStringLiteral("a-b-c");
    EXPECT_EQ(ReplaceChar(fixed, QLatin1Char('-'), QStringLiteral("")), QStringLiteral("abc"));
    EXPECT_EQ(fixed, QStringLiteral("a-b-c"));
}

// IsDigit is true when the argument appears inside the ascending digit run. So "" and "12" pass
// while "21" and " " fail.
TEST(TextHelpers, IsDigitIsASubstringTest)
{
    struct Case { const char* ch; bool digit; };
    const Case cases[] = {{"0", true}, {"9", true}, {"a", false}, {"", true}, {"12", true}, {"21", false}, {" ", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsDigit(QString::fromLatin1(c.ch)), c.digit) << c.ch;
}

TEST(TextHelpers, LastCharOfTheTrimmedValue)
{
    EXPECT_EQ(LastChar(QStringLiteral("  C:\\DATA\\  ")), QStringLiteral("\\"));
    EXPECT_EQ(LastChar(QStringLiteral("   ")), QString());
    EXPECT_EQ(LastChar(QVariant()), QString());

    const QString fixed = QStringLiteral(" ab ");
    EXPECT_EQ(LastChar(fixed), QStringLiteral("b"));
    EXPECT_EQ(fixed, QStringLiteral(" ab "));
}

// After each hit the search moves on by one character, so "aa" is found twice in "aaa". An empty
// pattern counts 0.
TEST(TextHelpers, CountOccurrencesCountsOverlappingHits)
{
    EXPECT_EQ(CountOccurrences(QStringLiteral("aaa"), QStringLiteral("aa")), 2);
    EXPECT_EQ(CountOccurrences(QStringLiteral("x*y*z"), QStringLiteral("*")), 2);
    EXPECT_EQ(CountOccurrences(QStringLiteral("abc"), QStringLiteral("x")), 0);
    EXPECT_EQ(CountOccurrences(QStringLiteral("abc"), QString()), 0);

    const QString fixed = QStringLiteral("abab");
    EXPECT_EQ(CountOccurrences(fixed, QStringLiteral("ab")), 2);
    EXPECT_EQ(fixed, QStringLiteral("abab"));
}

// LastPosition gives the 1-based position of the last hit. In "A\\BC\\D" the last backslash is at
// index 4, so the result is 5. A pattern that is absent or empty gives 0.
TEST(TextHelpers, LastPosition)
{
    EXPECT_EQ(LastPosition(QStringLiteral("A\\BC\\D"), QStringLiteral("\\")), 5);
    EXPECT_EQ(LastPosition(QStringLiteral("aaa"), QStringLiteral("aa")), 2);
    EXPECT_EQ(LastPosition(QStringLiteral("ABC"), QStringLiteral("\\")), 0);
    EXPECT_EQ(LastPosition(QStringLiteral("ABC"), QString()), 0);
}

// A non-negative number is first written with a leading blank: 5 becomes " 5", which width 0
// returns as is. Padding then goes one space at a time, right side first and then alternating.
// "AB" in width 5 gets three spaces, right-left-right, giving " AB  ". Text longer than the width
// comes back unchanged.
TEST(TextHelpers, CenterTextAlternatesSides)
{
    struct Case { QVariant value; int width; const char* expected; };
    const Case cases[] = {
        {QStringLiteral("AB"), 5, " AB  "},
        {QStringLiteral("X"), 7, "   X   "},
        {QStringLiteral("LCDR"), 7, " LCDR  "},
        {QVariant(), 3, "   "},
        {5, 4, "  5 "},
        {-5, 4, " -5 "},
        {qlonglong(3), 3, " 3 "},
        {2.5, 6, "  2.5 "},
        {10, 3, " 10"},
        {QStringLiteral("10"), 3, "10 "},
        {5, 0, " 5"},
        {QStringLiteral("ABCDEF"), 4, "ABCDEF"},
        {QStringLiteral("AB"), 0, "AB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CenterText(c.value, c.width), QString::fromLatin1(c.expected)) << c.value.toString().toStdString();
    }
}

TEST(TextHelpers, CountDutiesLines)
{
    // Eight chunks of nine w's and a space, 80 characters in all: within the 90 of a later line,
    // so it takes exactly one line.
    const QString words80 = (repeated(QLatin1Char('w'), 9) + QLatin1Char(' ')).repeated(8);
    const QString sixLines = QStringList(6, QStringLiteral("line")).join(CRLF);
    struct Case { const char* name; QVariant text; int lines; };
    const Case cases[] = {
        {"empty", QString(), 1},
        {"null", QVariant(), 1},
        {"69 characters", repeated(QLatin1Char('x'), 69), 1},
        {"70 characters", repeated(QLatin1Char('x'), 70), 2},
        {"ending in CR LF", QStringLiteral("abc") + CRLF, 1},
        {"LF alone breaks", QStringLiteral("abc\ndef"), 2},
        {"blank remainder", QStringLiteral("abc") + CRLF + QStringLiteral("   "), 1},
        {"10, 80 with blanks, 3", repeated(QLatin1Char('a'), 10) + CRLF + words80 + CRLF + QStringLiteral("end"), 3},
        {"wraps at last blank", repeated(QLatin1Char('a'), 60) + QLatin1Char(' ') + repeated(QLatin1Char('b'), 20), 2},
        {"later lines take 90", repeated(QLatin1Char('x'), 69 + 90), 2},
        {"later lines take 90 only", repeated(QLatin1Char('x'), 69 + 91), 3},
        {"break beyond width wraps", repeated(QLatin1Char('x'), 75) + CRLF + QStringLiteral("y"), 3},
        {"five lines", QStringList(5, QStringLiteral("line")).join(CRLF), 5},
        {"six lines", sixLines, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountDutiesLines(c.text), c.lines) << c.name;
}

// Unlike CountDutiesLines, empty text counts 0 lines. A word that reaches the width moves to the
// next line, as in "abc defghi" at width 10. A blank at the width ends the line in place. A word
// longer than the width is cut: 25 x's at width 10 take 3 lines. A width below 1 acts as 1, so
// "abc" takes 3.
TEST(TextHelpers, CountWrappedLines)
{
    struct Case { const char* name; QString text; int width; int lines; };
    const Case cases[] = {
        {"empty", QString(), 10, 0},
        {"partial word moves on", QStringLiteral("abcd efghi jk"), 10, 2},
        {"word ending at the width moves on", QStringLiteral("abc defghi"), 10, 2},
        {"blank at the width keeps the line", QStringLiteral("abc defgh ij"), 10, 2},
        {"long word is cut", repeated(QLatin1Char('x'), 25), 10, 3},
        {"exactly the width", repeated(QLatin1Char('x'), 10), 10, 1},
        {"one CR LF", QStringLiteral("ABC") + CRLF, 10, 1},
        {"two CR LF", QStringLiteral("ABC") + CRLF + CRLF, 10, 2},
        {"CR LF between", QStringLiteral("ABC") + CRLF + QStringLiteral("DEF"), 10, 2},
        {"LF alone", QStringLiteral("ABC\nDEF"), 10, 2},
        {"CR at the width", QStringLiteral("ABCD\r\nEF"), 5, 2},
        {"width below 1", QStringLiteral("abc"), 0, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountWrappedLines(c.text, c.width), c.lines) << c.name;
    }
    // The QVariant overload treats an invalid value as empty, giving 0.
    EXPECT_EQ(CountWrappedLines(QVariant(), 10), 0);

    // Shows that counting leaves the caller's string untouched.
    const QString fixed = QStringLiteral("abcd efghi jk");
    EXPECT_EQ(CountWrappedLines(fixed, 10), 2);
    EXPECT_EQ(fixed, QStringLiteral("abcd efghi jk"));
}
