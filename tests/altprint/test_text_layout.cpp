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

// Texts far longer than their boxes hold (the comments' box is 927 units high, 2260 wide)
// shrink to the largest height at which every line is drawn whole, as trying every height
// in turn finds it.
TEST(AltTextLayout, LargestFittingHeightOfATextFarTooLongForItsBox)
{
    const QString face = QStringLiteral("Courier New");
    const TextRect box{20, 1332, 2280, 2259};
    const auto whole = [&](const QString& text, const TextRect& rect, int h) {
        const CellMetrics& m = MetricsFor(face, h, 400);
        const qsizetype lines = WrapText(text, rect.right - rect.left, m).size();
        return rect.top + (lines - 1) * m.cellHeight() < rect.bottom &&
               LinesWhole(LayoutDrawText(text, rect, DT_WORDBREAK, m), rect, m, face, h, 400);
    };
    QString paragraphs;
    for (int i = 0; i < 60; ++i)
        paragraphs += QStringLiteral("Paragraph %1 of the comments, jq.\r\n").arg(i);
    const struct {
        const char* name;
        QString text;
        TextRect rect;
    } cases[] = {
        {"words", QString(1800, QLatin1Char('c')).replace(QLatin1Char('c'), QStringLiteral("comment ")), box},
        {"descenders", QString(700, QLatin1Char('g')).replace(QLatin1Char('g'), QStringLiteral("jqpyg, ")), box},
        {"one long word", QString(6000, QLatin1Char('W')), box},
        {"short paragraphs", paragraphs, box},
        {"a box a few lines high", QString(90, QLatin1Char('w')).replace(QLatin1Char('w'), QStringLiteral("word ")),
         TextRect{432, 1079, 773, 1189}},
        {"a box narrower than a character", QStringLiteral("WW"), TextRect{100, 200, 120, 400}},
    };
    const auto expectLargest = [&](const QString& text, const TextRect& rect, int asked) {
        int expected = 1;
        for (int h = asked; h >= 2 && expected == 1; --h)
            if (whole(text, rect, h))
                expected = h;
        EXPECT_EQ(LargestFittingHeight(text, rect, face, asked, 400), expected)
            << "asked " << asked << " in " << rect.right - rect.left << " by " << rect.bottom - rect.top;
        return expected;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int asked : {42, 50})
            EXPECT_LT(expectLargest(c.text, c.rect, asked), asked);
    }
    // Boxes of many heights, so that at the height found the last line just fits or just
    // fails to fit, the rows of a text without blanks filled to the last cell.
    const QString run(1500, QLatin1Char('W'));
    const QString words = QString(300, QLatin1Char('w')).replace(QLatin1Char('w'), QStringLiteral("word "));
    for (const int width : {341, 600, 2260}) {
        for (int height = 60; height <= 700; height += 17) {
            const TextRect rect{100, 200, 100 + width, 200 + height};
            expectLargest(run, rect, 50);
            expectLargest(words, rect, 50);
        }
    }
}

// Value boxes lower than a 12-point cell (57 units, base line 42 below the top): a value is
// drawn at the size asked for when its glyphs stand whole inside the box, else smaller.
TEST(AltTextLayout, LargestWholeHeightKeepsEveryGlyphInside)
{
    const QString face = QStringLiteral("Courier New");
    const TextRect seniorRater{20, 2708, 1184, 2743};   // 35 high
    const TextRect rater{1278, 1144, 2260, 1189};       // 45 high
    const TextRect name{35, 45, 1124, 100};             // 55 high
    const TextRect mark{234, 382, 293, 437};            // 59 by 55
    const struct {
        QString text;
        TextRect rect;
        int format;
        int height;
    } cases[] = {
        {QStringLiteral("White, S"), seniorRater, DT_LEFT, 34},    // the comma's tail sets the size
        {QStringLiteral("WHITE S"), seniorRater, DT_LEFT, 41},     // the round S dips just below the base line
        {QStringLiteral("Green, P & Q ltjg"), rater, DT_LEFT, 43},
        {QStringLiteral("GREEN P"), rater, DT_LEFT, 50},
        {QStringLiteral("QUIGLEY, JAY (PQ)"), name, DT_LEFT, 50},  // the deepest tails fit 55
        {QStringLiteral("X"), mark, DT_CENTER, 50},
        {QStringLiteral("ABC"), mark, DT_CENTER, 32},              // three cells of 19 fit 59, of 20 not
        {QStringLiteral("regular senior"), TextRect{1214, 2808, 2260, 2853}, DT_WORDBREAK | DT_EDITCONTROL, 43},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const int h = LargestWholeHeight(c.text, c.rect, c.format, face, 50, 400);
        EXPECT_EQ(h, c.height);
        const CellMetrics& m = MetricsFor(face, h, 400);
        EXPECT_TRUE(LinesWhole(LayoutDrawText(c.text, c.rect, c.format, m), c.rect, m, face, h, 400));
        if (h < 50) {
            const CellMetrics& larger = MetricsFor(face, h + 1, 400);
            EXPECT_FALSE(
                LinesWhole(LayoutDrawText(c.text, c.rect, c.format, larger), c.rect, larger, face, h + 1, 400));
        }
    }
}

// A 12-point line of the comments' box (2260 wide, cells 30 wide) holds 75 characters.
TEST(AltTextLayout, LargestHeightHoldingALine)
{
    const QString face = QStringLiteral("Courier New");
    EXPECT_EQ(LargestHeightHolding(75, 2260, face, 50, 400), 50);
    EXPECT_EQ(LargestHeightHolding(76, 2260, face, 50, 400), 49);   // 29 a cell
    EXPECT_EQ(LargestHeightHolding(90, 2260, face, 42, 400), 42);   // 10 points, 25 a cell
}
