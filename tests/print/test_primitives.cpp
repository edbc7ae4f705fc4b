// The drawing primitives: how they cut lines and where the offsets put what they draw.
#include "core/Settings.h"
#include "print/Primitives.h"
#include "print/RecordingBackend.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>

using namespace kt::print;

namespace {

// One wrapping case: the text, the line width in characters, the most lines to keep, and the lines
// expected.
struct WrapCase {
    const char* name;
    QString text;
    int width;
    int maxLines;
    QStringList expected;
};

// A word that would end exactly at the width still moves down. With width 10, "abcd efghi jkl"
// gives "abcd " (5) because "efghi" would reach column 10, then "efghi jkl" (9). A blank landing
// at column 10 keeps its line. A run with no blank is cut at the width. A maxLines below 1 still
// yields one line, and a width below 1 is treated as 1.
TEST(WrapTextBlock, CutsLinesAsTheFormExpects)
{
    const QList<WrapCase> cases = {
        {"word that fills the line exactly moves down", "abcd efghi jkl", 10, 5, {"abcd ", "efghi jkl"}},
        {"word without blanks is cut hard", "abcdefghijklm", 10, 5, {"abcdefghij", "klm"}},
        {"CR LF inside a line ends it without an empty line", "ab\r\ncd", 10, 5, {"ab", "cd"}},
        {"CR as the last character takes its LF along", "abcdefghi\r\njk", 10, 5, {"abcdefghi", "jk"}},
        {"LF alone ends a line", "ab\ncd", 10, 5, {"ab", "cd"}},
        {"only maxLines lines", "a\nb\nc\nd\ne", 10, 3, {"a", "b", "c"}},
        {"maxLines 0 still prints one line", "a\nb", 10, 0, {"a"}},
        {"empty text prints nothing", "", 10, 3, {}},
        {"short text is one line", "abc", 10, 3, {"abc"}},
        {"next character a blank still moves the word", "abcd efghi jkl", 10, 5, {"abcd ", "efghi jkl"}},
        {"blank at the end of a full line keeps the line", "abcdefghi jkl", 10, 5, {"abcdefghi ", "jkl"}},
        {"empty line between two breaks", "a\r\n\r\nb", 10, 5, {"a", "", "b"}},
        {"width below 1 counts as 1", "ab", 0, 5, {"a", "b"}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WrapTextBlock(c.text, c.width, c.maxLines), c.expected);
    }
}

// Explicit breaks are applied first; then a line longer than 90 breaks after its last blank.
// Example: 83 x's and a blank (84 characters) followed by 36 y's is 120 characters, so it splits
// after the blank, which stays on the first line. With no blank among 95 characters, the cut falls
// at 90, leaving 5. At most three lines come back, and a remainder of blanks alone adds nothing.
TEST(WrapLines90, BreaksFirstThenAtTheLastBlank)
{
    const QString word84 = QString(83, u'x') + u' ';   // the blank is character 84
    const QString rest36 = QString(36, u'y');
    const QString long95 = QString(95, u'z');
    const struct {
        const char* name;
        QVariant text;
        QStringList expected;
    } cases[] = {
        {"two lines by LF", QStringLiteral("one\ntwo"), {"one", "two"}},
        {"CR LF pair dropped", QStringLiteral("one\r\ntwo"), {"one", "two"}},
        {"remaining blanks stop", QStringLiteral("one\n   "), {"one"}},
        {"break at the start prints an empty line", QStringLiteral("\r\nabc"), {"", "abc"}},
        {"120 characters with the last blank at 84", word84 + rest36, {word84, rest36}},
        {"at most three lines", QStringLiteral("a\nb\nc\nd"), {"a", "b", "c"}},
        {"Null prints nothing", QVariant(), {}},
        {"no blank in 90 characters: hard cut", long95, {long95.left(90), long95.mid(90)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WrapLines90(c.text), c.expected);
    }
}

// Settings are set up before each test so the offsets come from that test's own writes. The font
// is set to Courier New so every recorded text line names it.
class PrimitivesTest : public kt::test::TempEnvTest {
protected:
    void SetUp() override
    {
        kt::InitSettings();
        device = MakeRecordingDevice(&rec);
        device->setFontName(QStringLiteral("Courier New"));
    }
    // Both offsets live in the KT_Main section, where the primitives read them.
    void setOffsets(const QVariant& x, const QVariant& y)
    {
        kt::WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("XOffset"), x);
        kt::WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("YOffset"), y);
    }
    std::unique_ptr<PrintDevice> device;
    RecordingBackend* rec = nullptr;
};

// The offsets are added to every coordinate of text, lines and boxes. X keeps fractions, while Y
// rounds half to even: 12.5 becomes 12 (200 gives 212) and 13.5 becomes 14 (200 gives 214). A
// value that is not a number counts as 0 and raises offsetNotNumber. An empty style string records
// a "line", "B" records a "box".
TEST_F(PrimitivesTest, OffsetsMoveEveryElement)
{
    const struct {
        const char* name;
        QVariant x, y;
        QStringList expected;
        bool notNumber;
    } cases[] = {
        {"no offsets", QStringLiteral("0"), QStringLiteral("0"),
         {"text 100 200 \"Courier New\" 12 0 \"A\"", "line 10 20 30 40 1", "box 10 20 30 40 1"}, false},
        {"YOffset 200 moves down", QStringLiteral("0"), QStringLiteral("200"),
         {"text 100 400 \"Courier New\" 12 0 \"A\"", "line 10 220 30 240 1", "box 10 220 30 240 1"}, false},
        {"XOffset -100 moves left", QStringLiteral("-100"), QStringLiteral("0"),
         {"text 0 200 \"Courier New\" 12 0 \"A\"", "line -90 20 -70 40 1", "box -90 20 -70 40 1"}, false},
        {"XOffset 12.5 kept, YOffset 12.5 rounds to even", QStringLiteral("12.5"), QStringLiteral("12.5"),
         {"text 112.5 212 \"Courier New\" 12 0 \"A\"", "line 22.5 32 42.5 52 1", "box 22.5 32 42.5 52 1"}, false},
        {"YOffset 13.5 rounds to 14", QStringLiteral("0"), QStringLiteral("13.5"),
         {"text 100 214 \"Courier New\" 12 0 \"A\"", "line 10 34 30 54 1", "box 10 34 30 54 1"}, false},
        {"not a number counts as 0 and is noted", QStringLiteral("abc"), QStringLiteral("0"),
         {"text 100 200 \"Courier New\" 12 0 \"A\"", "line 10 20 30 40 1", "box 10 20 30 40 1"}, true},
        {"absent counts as 0", QVariant(), QVariant(),
         {"text 100 200 \"Courier New\" 12 0 \"A\"", "line 10 20 30 40 1", "box 10 20 30 40 1"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The absent case writes empty strings rather than writing nothing, since the settings
        // from the previous case would otherwise still apply.
        if (c.x.isValid()) {
            setOffsets(c.x, c.y);
        } else {
            setOffsets(QStringLiteral(""), QStringLiteral(""));
        }
        // The recording and the not-a-number flag are cleared so each case is judged only by its
        // own three elements.
        rec->clear();
        device->clearOffsetNotNumber();
        PrintTextAt(*device, 100, 200, QStringLiteral("A"), 12);
        DrawLine(*device, 10, 20, 30, 40, QString());
        DrawLine(*device, 10, 20, 30, 40, QStringLiteral("B"));
        EXPECT_EQ(rec->lines(), c.expected);
        EXPECT_EQ(device->offsetNotNumber(), c.notNumber);
    }
}

// Null text records nothing and leaves the font size at 10. Quotes and backslashes are escaped in
// the recording. Both multi-line calls step 240 twips per line whatever the size: the block goes
// from 60 to 300, and the wrapped lines from 80 to 320.
TEST_F(PrimitivesTest, TextAndLinePrimitives)
{
    PrintTextAt(*device, 10, 20, QVariant(), 7.25);
    EXPECT_EQ(device->fontSize(), 10) << "Null leaves the size alone";
    EXPECT_TRUE(rec->lines().isEmpty());

    PrintTextAt(*device, 10, 20, QStringLiteral("x"), 7.25);
    PrintTextAt(*device, 10, 20, QStringLiteral("say \"hi\" \\o/"), 7.5);
    DrawLine(*device, 1, 2, 3, 4, QStringLiteral("b"));
    PrintTextBlock(*device, 50, 60, QStringLiteral("abcd efghi jkl"), 9, 10, 4);
    PrintWrappedLines(*device, 70, 80, QStringLiteral("one\r\ntwo"), 8);
    EXPECT_EQ(rec->lines(), (QStringList{
                                "text 10 20 \"Courier New\" 7.25 0 \"x\"",
                                "text 10 20 \"Courier New\" 7.5 0 \"say \\\"hi\\\" \\\\o/\"",
                                "line 1 2 3 4 1",
                                "text 50 60 \"Courier New\" 9 0 \"abcd \"",
                                "text 50 300 \"Courier New\" 9 0 \"efghi jkl\"",
                                "text 70 80 \"Courier New\" 8 0 \"one\"",
                                "text 70 320 \"Courier New\" 8 0 \"two\"",
                            }));
}

// With YOffset 32000, text at 1000 (33000) is lost while 700 (32700) is kept. Guarded lets later
// calls go on after one element fails. A line whose y1 lands at 33000 is lost, but one with y1 at
// 32000 and y2 at 33000 is kept. The block keeps "a" at 32500 and "b" at 32740 and loses "c" and
// "d", which fall past the limit.
TEST_F(PrimitivesTest, OverflowLosesOnlyThatElement)
{
    setOffsets(QStringLiteral("0"), QStringLiteral("32000"));
    Guarded([&] { PrintTextAt(*device, 0, 1000, QStringLiteral("lost"), 10); });
    Guarded([&] { PrintTextAt(*device, 0, 700, QStringLiteral("kept"), 10); });
    Guarded([&] { DrawLine(*device, 0, 1000, 5, 1000, QString()); });
    Guarded([&] { DrawLine(*device, 0, 0, 5, 1000, QString()); });   // y2 is 32-bit
    Guarded([&] { PrintTextBlock(*device, 0, 500, QStringLiteral("a\nb\nc\nd"), 10, 5, 4); });
    EXPECT_EQ(rec->lines(), (QStringList{
                                "text 0 32700 \"Courier New\" 10 0 \"kept\"",
                                "line 0 32000 5 33000 1",
                                "text 0 32500 \"Courier New\" 10 0 \"a\"",
                                "text 0 32740 \"Courier New\" 10 0 \"b\"",
                            }));
}

} // namespace
