#include "TestEnv.h"

#include "altprint/FaceFonts.h"
#include "altprint/LogFont.h"
#include "altprint/TextLayout.h"

using namespace kt::altprint;

TEST(AltFontHeight, RoundsHalfToEven)
{
    const struct {
        double points;
        int ppi, height;
    } cases[] = {{6, 300, -25}, {7, 300, -29}, {7.5, 300, -31}, {7.25, 300, -30}, {8, 300, -33}, {9, 300, -38},
                 {10, 300, -42}, {12, 300, -50}, {14, 300, -58}, {6.5, 300, -27}, {7, 600, -58}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(FontHeight(c.points, c.ppi), c.height);
    }
}

namespace {

// The data font at 10 points on the 300-per-inch layout: cells 48 high, 25 wide.
const CellMetrics& Data10() { return MetricsFor(QStringLiteral("Courier New"), 42, 400); }

QStringList Texts(const QList<LaidLine>& lines)
{
    QStringList out;
    for (const LaidLine& l : lines)
        out << l.text;
    return out;
}

} // namespace

TEST(AltTextLayout, WordBreakLineCountsAtTheirBoundaries)
{
    ASSERT_EQ(Data10().advance(QLatin1Char('a')), 25);
    ASSERT_EQ(Data10().cellHeight(), 48);
    const QString word90(90, QLatin1Char('a'));
    const struct {
        QString text;
        TextRect rect;
        int lines;
    } cases[] = {
        // Block 28: 2260 wide (90 cells), 144 high (three whole lines).
        {word90, {10, 556, 2270, 700}, 1},
        {word90 + QLatin1Char('a'), {10, 556, 2270, 700}, 2},
        {QString(89, QLatin1Char('a')) + QStringLiteral(" b"), {10, 556, 2270, 700}, 2},
        {word90 + QStringLiteral("   "), {10, 556, 2270, 700}, 1},   // blanks past the edge do not wrap
        {QStringLiteral("a\r\nb\r\nc"), {10, 556, 2270, 700}, 3},
        {QStringLiteral("a\r\nb\r\nc\r\nd"), {10, 556, 2270, 700}, 3},   // the fourth would be cut: left out
        {QStringLiteral("a\r\nb\r\nc"), {10, 556, 2270, 699}, 2},        // the third only partly visible
        {QStringLiteral("a\nb"), {10, 556, 2270, 700}, 2},
        {QString(300, QLatin1Char('a')), {10, 0, 2270, 1000}, 4},          // 90 + 90 + 90 + 30
        {QStringLiteral("a\r\nb"), {10, 0, 2270, 40}, 1},                 // lower than a line: the first, clipped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(LayoutDrawText(c.text, c.rect, DT_WORDBREAK | DT_EDITCONTROL, Data10()).size(), c.lines);
    }
}

TEST(AltTextLayout, WrapsAtTheLastBlankAndDropsTheBlanksThere)
{
    // 10 cells wide.
    EXPECT_EQ(WrapParagraph(QStringLiteral("one two three four"), 250, Data10()),
              (QStringList{"one two", "three four"}));
    EXPECT_EQ(WrapParagraph(QStringLiteral("abcdefghijklmno"), 250, Data10()), (QStringList{"abcdefghij", "klmno"}));
    EXPECT_EQ(WrapParagraph(QStringLiteral("  lead"), 250, Data10()), (QStringList{"  lead"}));
    EXPECT_EQ(WrapParagraph(QString(), 250, Data10()), (QStringList{QString()}));
}

TEST(AltTextLayout, LeftCentredAndClippedFormats)
{
    const TextRect box{1124, 45, 1393, 100};   // block 2: 269 wide, 55 high
    QList<LaidLine> lines = LayoutDrawText(QStringLiteral("AB1"), box, DT_CENTER, Data10());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first().x, 1124 + (269 - 75) / 2);
    // Format 0 breaks only at line breaks and draws a partly visible line (the device clips it).
    lines = LayoutDrawText(QStringLiteral("a & b\r\nsecond\r\nthird"), box, DT_LEFT, Data10());
    EXPECT_EQ(Texts(lines), (QStringList{"a & b", "second"}));
    EXPECT_EQ(lines.at(1).y, 45 + 48);
    EXPECT_TRUE(LayoutDrawText(QString(), box, DT_LEFT, Data10()).isEmpty());
}

TEST(AltTextLayout, WordBreakWithoutEditControlShowsAPartlyVisibleLastLine)
{
    const TextRect box{10, 556, 2270, 699};   // two whole lines and most of a third
    EXPECT_EQ(Texts(LayoutDrawText(QStringLiteral("a\r\nb\r\nc\r\nd"), box, DT_WORDBREAK, Data10())),
              (QStringList{"a", "b", "c"}));
    EXPECT_EQ(Texts(LayoutDrawText(QStringLiteral("a\r\nb\r\nc\r\nd"), box, DT_WORDBREAK | DT_EDITCONTROL, Data10())),
              (QStringList{"a", "b"}));
}

// The career recommendation boxes at 12 points (em height 50: cells 30 wide, 57 high with
// the base line 42 below the top).
TEST(AltTextLayout, LargestFittingHeightKeepsEveryBaseLineInside)
{
    const QString face = QStringLiteral("Courier New");
    const TextRect evalA{432, 1079, 773, 1189};       // 341 x 110
    const TextRect fitRepA{1458, 1141, 1805, 1252};   // 347 x 111
    const struct {
        QString text;
        TextRect rect;
        int height;
    } cases[] = {
        {QStringLiteral("RECRUITER"), evalA, 50},
        {QStringLiteral("MAJOR COMMAND"), evalA, 50},           // two lines, the second's base line at 99
        {QStringLiteral("RATING INSTRUCTOR"), fitRepA, 50},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRST"), evalA, 50},    // cut between characters: two lines
        {QStringLiteral("SHORE SPECIAL PROG"), evalA, 47},      // three lines at 50; at 47 "SPECIAL PROG" fits a line
        {QStringLiteral("SHORE SPECIAL PROG"), fitRepA, 47},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(LargestFittingHeight(c.text, c.rect, face, 50, 400), c.height);
    }
    // Three paragraphs need three lines: the largest height whose third base line is inside.
    const QString three = QStringLiteral("A\r\nB\r\nC");
    const int h = LargestFittingHeight(three, evalA, face, 50, 400);
    const auto thirdBaseLine = [&](int height) {
        const CellMetrics& m = MetricsFor(face, height, 400);
        return 2 * m.cellHeight() + m.ascent;
    };
    EXPECT_LE(thirdBaseLine(h), 110);
    EXPECT_GT(thirdBaseLine(h + 1), 110);
}
