/*
 * Tests the record value helpers and the drawing device context. SplitDuties cuts duty text into a
 * first line and a remainder. SsnForm, NotBlank, IsTrue and MarkColumn apply the record's value
 * rules. DeviceContext keeps count of its font handles. AltDraw draws text groups through an
 * AltJob. Each drawing test wraps a RecordingSurface in a DeviceContext, points the job's hDC at
 * it and then reads back the recorded operations, filtered by Ops.
 */
#include "AltPrintFixture.h"

#include "altprint/DeviceContext.h"
#include "altprint/RecordData.h"
#include "altprint/RecordingSurface.h"

using namespace kt::altprint;
using namespace kt::test;

TEST(AltRecordData, DutiesFirstLineAndRemainder)
{
    // The expected split for this text is worked out from the text itself: the first line runs up
    // to and including the last blank found searching back from index 68, and the rest starts just
    // after that blank.
    const QString words100 = QStringLiteral(
        "Division officer for the deck department and the ship's boats, also the first lieutenant and safety off");
    // Sixty-seven characters with a blank at index 30, then two blanks at indices 67 and 68 before
    // the tail. The expected split falls after the blank at index 30 (left(31)), so the blanks at
    // 67 and 68 are not taken as the break.
    const QString blanksAt68 = QString(67, QLatin1Char('w')).replace(30, 1, QLatin1Char(' ')) + QStringLiteral("  tail end");
    // Each case gives the duties value and the expected first line and remainder. Null, blank-only
    // text, trailing blanks and CR LF or bare LF breaks are covered. Leading blanks of the
    // remainder are kept. A text with no blank is cut after 69 characters, even when a line break
    // follows soon after.
    const struct {
        QVariant duties;
        QString first, rest;
    } cases[] = {
        {QVariant(), {}, {}},
        {QStringLiteral("    "), {}, {}},
        {QStringLiteral("  Short duty text of 25 c  "), QStringLiteral("Short duty text of 25 c"), {}},
        {QStringLiteral("Nineteen characters\r\n  next line  "), QStringLiteral("Nineteen characters"),
         QStringLiteral("  next line")},
        {QStringLiteral("Line feed only  \nsecond"), QStringLiteral("Line feed only"), QStringLiteral("second")},
        {words100, words100.left(words100.lastIndexOf(QLatin1Char(' '), 68) + 1),
         words100.mid(words100.lastIndexOf(QLatin1Char(' '), 68) + 1)},
        {blanksAt68, blanksAt68.left(31), blanksAt68.mid(31)},
        {QString(80, QLatin1Char('x')), QString(69, QLatin1Char('x')), QString(11, QLatin1Char('x'))},
        {QString(70, QLatin1Char('y')) + QStringLiteral("\r\nz"), QString(69, QLatin1Char('y')),
         QStringLiteral("y\r\nz")},
    };
    for (const auto& c : cases) {
        // A null QVariant traces as an empty string.
        SCOPED_TRACE(c.duties.toString().toStdString());
        const auto [first, rest] = SplitDuties(c.duties);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(rest, c.rest);
    }
}

TEST(AltRecordData, ValueConventions)
{
    EXPECT_EQ(SsnForm(QStringLiteral("123456789")), QStringLiteral("123-45-6789"));
    // Hyphens still follow the third and fifth positions when the digits run out: five digits give
    // a trailing hyphen, four give "123-4-".
    EXPECT_EQ(SsnForm(QStringLiteral("12345")), QStringLiteral("123-45-"));
    EXPECT_EQ(SsnForm(QStringLiteral("1234")), QStringLiteral("123-4-"));
    // Only empty text or a null value counts as blank; a single space does not.
    EXPECT_TRUE(NotBlank(QStringLiteral(" ")));
    EXPECT_FALSE(NotBlank(QStringLiteral("")));
    EXPECT_FALSE(NotBlank(QVariant()));
    EXPECT_FALSE(IsTrue(QVariant()));
    // MarkColumn keeps 0 through 5 as the column. Null, -1, 6 and 32767 all give -1.
    const struct {
        QVariant mark;
        int column;
    } marks[] = {{QVariant(), -1}, {-1, -1}, {0, 0}, {5, 5}, {6, -1}, {32767, -1}};
    for (const auto& m : marks)
        EXPECT_EQ(MarkColumn(m.mark), m.column) << m.mark.toString().toStdString();
}

// CreateFontIndirect returns 0 for an unknown face, and SelectObject returns the handle it
// replaces, which starts as StockFont. DeleteObject refuses a font that is still selected or
// already deleted. liveFonts counts fonts created and not yet deleted. -29 is the height
// FontHeight gives for 7 points at 300 per inch.
TEST(AltDeviceContext, FontHandlesShowLeaksAndDoubleDeletes)
{
    auto surface = std::make_shared<RecordingSurface>();
    DeviceContext dc(surface);
    const int font = dc.CreateFontIndirect(LogFont{-29, 0, QStringLiteral("Times New Roman")});
    ASSERT_NE(font, 0);
    EXPECT_EQ(dc.CreateFontIndirect(LogFont{-29, 0, QStringLiteral("No Such Face")}), 0);
    EXPECT_EQ(dc.SelectObject(font), DeviceContext::StockFont);
    EXPECT_FALSE(dc.DeleteObject(font));   // still selected
    EXPECT_EQ(dc.liveFonts(), 1);
    EXPECT_EQ(dc.SelectObject(DeviceContext::StockFont), font);
    EXPECT_TRUE(dc.DeleteObject(font));
    EXPECT_FALSE(dc.DeleteObject(font));   // deleted twice
    EXPECT_EQ(dc.liveFonts(), 0);
}

TEST(AltDeviceContext, TextLinesDrawBlankEntriesAndSkipEmptyOnes)
{
    auto surface = std::make_shared<RecordingSurface>();
    DeviceContext dc(surface);
    AltJob job;
    job.hDC = &dc;
    AltDraw d(job);
    d.SetUpFormFont();
    // The empty entry is skipped and the single blank is drawn. Each drawn entry's y is 200 plus
    // its entry in the second offset list: "third" at index 2 gives 260 and " " at index 3 gives
    // 290. The trailing 99 entries are never reached.
    d.DrawTextGroup({"first", "", "third", " "}, 100, 200, {0, 0, 0, 0, 99}, {0, 30, 60, 90, 99}, 7, true, true);
    EXPECT_EQ(Ops(surface->lines(), QStringLiteral("textout")),
              (QStringList{"textout 100 200 \"Times New Roman\" -29 0 \"first\"",
                           "textout 100 260 \"Times New Roman\" -29 0 \"third\"",
                           "textout 100 290 \"Times New Roman\" -29 0 \" \""}));
    // With both flags set, the group's font is made and released within the one call, so no font
    // is left alive.
    EXPECT_EQ(dc.liveFonts(), 0);
}

TEST(AltDeviceContext, AFailedGroupFontReleaseIsReportedAndDrawingGoesOn)
{
    auto surface = std::make_shared<RecordingSurface>();
    DeviceContext dc(surface);
    AltJob job;
    job.hDC = &dc;
    int failures = 0;
    // deleteObjectFailed is called each time a font release fails; the lambda counts the calls.
    job.deleteObjectFailed = [&] { ++failures; };
    AltDraw d(job);
    d.SetUpFormFont();
    // The release flag is false here, so the group's font stays selected after the call.
    d.DrawTextGroup({"a"}, 0, 0, {0}, {0}, 7, true, false);
    // Something else deletes the group's font behind its back: the release then fails.
    const int groupFont = dc.SelectObject(DeviceContext::StockFont);
    ASSERT_TRUE(dc.DeleteObject(groupFont));
    d.DrawTextGroup({"b"}, 0, 0, {0}, {0}, 7, false, true);
    // The second call, with only the release flag set, fails to release the already-deleted font;
    // that one failure is reported once.
    EXPECT_EQ(failures, 1);
    d.DrawFormText(QStringLiteral("after"), 0, 0, 7);
    // Three text outputs in all, "a", "b" and "after": drawing carries on after the failed
    // release.
    EXPECT_EQ(Ops(surface->lines(), QStringLiteral("textout")).size(), 3);
}
