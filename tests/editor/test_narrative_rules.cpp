/*
 * Checks the text rules the editor applies to narrative boxes: the duties lead-in and where the
 * caret may sit after it, the line and character limits of achievements, duties and comments, the
 * pitch names that set the comments' font and width, and which counseling date entries pass. Each
 * test feeds fixed inputs to one free function and compares the result, with table cases marked by
 * SCOPED_TRACE so a failure names its input.
 */
#include "editor/NarrativeRules.h"

#include "TestEnv.h"

using namespace kt::editor;

TEST(NarrativeRules, DutiesLeadIn)
{
    // The lead-in is 21 spaces. A null, empty or blank text becomes the lead-in alone, and text
    // with fewer leading spaces gets exactly the lead-in. Text that already starts with at least
    // 21 spaces comes back unchanged, as the 25-space case shows.
    const QString lead(21, QLatin1Char(' '));
    struct Case { QVariant text; QString shown; };
    const Case cases[] = {
        {QVariant(), lead},
        {QString(), lead},
        {QStringLiteral("    "), lead},
        {QStringLiteral("DIVO"), lead + QStringLiteral("DIVO")},
        {QStringLiteral("   DIVO"), lead + QStringLiteral("DIVO")},
        {QString(25, QLatin1Char(' ')) + QStringLiteral("X"), QString(25, QLatin1Char(' ')) + QStringLiteral("X")},
        {lead + QStringLiteral("X"), lead + QStringLiteral("X")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toString().toStdString());
        EXPECT_EQ(WithDutiesLeadIn(c.text), c.shown);
    }
}

TEST(NarrativeRules, DutiesCaretStaysBehindTheLeadIn)
{
    // The caret is moved to 21 when it sits inside the lead-in and is kept when it sits beyond it,
    // but it never passes the text's length.
    EXPECT_EQ(DutiesCaret(0, 30), 21);
    EXPECT_EQ(DutiesCaret(20, 30), 21);
    EXPECT_EQ(DutiesCaret(21, 30), 21);
    EXPECT_EQ(DutiesCaret(28, 30), 28);
    EXPECT_EQ(DutiesCaret(3, 10), 10);   // a text shorter than the lead-in: its end
}

TEST(NarrativeRules, LineLimitsAtTheirBoundaries)
{
    // A typed line break right after a full line starts an empty line of its own, so the
    // full-width lines here end one short of the width.
    const QString line(90, QLatin1Char('A'));
    const QString crlf = QStringLiteral("\r\n");
    // Three 90-character lines joined by CRLF fit, and a fourth line of one character goes over
    // the limit.
    EXPECT_FALSE(AchievementsOverLimit(line + crlf + line + crlf + line));
    EXPECT_TRUE(AchievementsOverLimit(line + crlf + line + crlf + line + crlf + QStringLiteral("X")));
    // Unbroken text fits up to 273 characters (three lines of 91), so the 274th character goes
    // over.
    EXPECT_FALSE(AchievementsOverLimit(QString(91 * 3, QLatin1Char('A'))));
    EXPECT_TRUE(AchievementsOverLimit(QString(91 * 3 + 1, QLatin1Char('A'))));
    EXPECT_FALSE(AchievementsOverLimit(QString()));

    const QString lead(21, QLatin1Char(' '));
    const QString first(60, QLatin1Char('A'));
    const QString later(80, QLatin1Char('B'));
    // With the lead-in, the first line holds 81 characters and the next three hold 80 each. These
    // four lines fit, and a fifth line goes over.
    const QString four = first + crlf + later + crlf + later + crlf + later;
    EXPECT_FALSE(DutiesOverLimit(lead + four));
    EXPECT_TRUE(DutiesOverLimit(lead + four + crlf + QStringLiteral("C")));

    QString comments;
    for (int i = 0; i < 18; ++i)
        comments += QString(75, QLatin1Char('x'));
    // 18 lines of 75 make 1350 characters, which fit exactly. One more character goes over, and so
    // does the same text at 74 per line, since 74 × 18 = 1332.
    EXPECT_FALSE(CommentsOverLimit(comments, 75, 18));
    EXPECT_TRUE(CommentsOverLimit(comments + QStringLiteral("x"), 75, 18));
    EXPECT_TRUE(CommentsOverLimit(comments, 74, 18));
}

TEST(NarrativeRules, PitchMatchesWholeItemsOnly)
{
    // A pitch is valid only when it matches one whole item, in any case. A number or word alone,
    // or two items joined, is invalid and yields a layout of zeros.
    struct Case { QString pitch; bool valid; double font; int width; };
    const Case cases[] = {
        {QStringLiteral("10 POINT"), true, 9, 91},
        // A printed line at 12 points holds 75 characters: 76 would cross the form's rule.
        {QStringLiteral("12 point"), true, 10, 75},
        {QStringLiteral("12"), false, 0, 0},
        {QStringLiteral("POINT"), false, 0, 0},
        {QStringLiteral("10 POINT*12 POINT"), false, 0, 0},
        {QString(), false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch.toStdString());
        EXPECT_EQ(IsCommentsPitch(c.pitch), c.valid);
        const CommentsLayout l = CommentsLayoutFor(c.pitch);
        EXPECT_EQ(l.fontSize, c.font);
        EXPECT_EQ(l.charactersPerLine, c.width);
    }
    // For 10 POINT, PitchFontSize gives 8 while the layout's fontSize gives 9. For 12 POINT both
    // give 10.
    EXPECT_EQ(PitchFontSize(QStringLiteral("10 POINT")), 8);
    EXPECT_EQ(PitchFontSize(QStringLiteral("12 POINT")), 10);
}

TEST(NarrativeRules, CounselingDate)
{
    // Blank entries pass. List words pass only in capitals and only as a whole item, with spaces
    // around them allowed. A date passes in the YYMONDD form, but the slashed form is refused.
    struct Case { QString text; bool valid; };
    const Case cases[] = {
        {QString(), true},
        {QStringLiteral("   "), true},
        {QStringLiteral("NOT REQ"), true},
        {QStringLiteral("not perf"), false},   // the list words in capitals only
        {QStringLiteral("Not Req"), false},
        {QStringLiteral(" NOT PERF "), true},
        {QStringLiteral("NOT"), false},      // only part of an item
        {QStringLiteral("REQ"), false},
        {QStringLiteral("99JUL15"), true},
        {QStringLiteral("99feb29"), false},
        {QStringLiteral("7/15/99"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(IsValidCounselingDate(c.text), c.valid);
    }
}
