/*
 * Checks editor rules that run without widgets: reading a typed date into YYMONDD form, choosing a
 * periodic report's end date from the rate and status boxes, asking the NOB question once for each
 * checking, unticking exclusive boxes, cutting a count to a whole number, and repairing a report's
 * rate and kind from a typed answer. Each rule is a plain function or a small class driven by
 * fixed tables.
 */
#include "editor/DateRules.h"
#include "editor/ExclusiveBoxes.h"
#include "editor/KindRepair.h"
#include "editor/NobTracker.h"
#include "editor/SummaryCount.h"

#include "TestEnv.h"

#include <QDate>

using namespace kt::editor;

TEST(DateRules, EntryOfADateBox)
{
    // Blank text is kept exactly as typed, spaces included. Accepted forms (YYMONDD in any case,
    // M/D/YYYY, YYYY-MM-DD) are all shown as uppercase YYMONDD. Refused text is shown uppercased.
    // 99FEB29 is refused and 00FEB29 accepted, so year 00 is read as a leap year.
    struct Case { QString typed; DateEntry::Outcome outcome; QString shown; };
    const Case cases[] = {
        {QString(), DateEntry::Blank, QString()},
        {QStringLiteral("  "), DateEntry::Blank, QStringLiteral("  ")},
        {QStringLiteral("99jul15"), DateEntry::Accepted, QStringLiteral("99JUL15")},
        {QStringLiteral("7/15/1999"), DateEntry::Accepted, QStringLiteral("99JUL15")},
        {QStringLiteral("2001-02-03"), DateEntry::Accepted, QStringLiteral("01FEB03")},
        {QStringLiteral("99FEB29"), DateEntry::Refused, QStringLiteral("99FEB29")},
        {QStringLiteral("00FEB29"), DateEntry::Accepted, QStringLiteral("00FEB29")},
        {QStringLiteral("soon"), DateEntry::Refused, QStringLiteral("SOON")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const DateEntry e = ReportDateEntry(c.typed);
        EXPECT_EQ(e.outcome, c.outcome);
        EXPECT_EQ(e.text, c.shown);
    }
}

TEST(DateRules, PeriodicEndDate)
{
    // The current year's last two digits, zero-padded, so a year ending in 5 gives 05. This
    // matches the end date when none is given.
    const QString year = QString::number(QDate::currentDate().year() % 100).rightJustified(2, QLatin1Char('0'));
    struct Case { QString rate; QString end; bool act, inact, tar; PeriodicEnd::Outcome outcome; QString date; };
    // Order of checks shown: with no status box ticked the result is NeedStatus even for a valid
    // rate. A blank rate gives NeedRate, and an unknown rate gives InvalidRate. For ITC the end is
    // SEP15, in the given end date's year if there is one and in the current year otherwise.
    const Case cases[] = {
        {QStringLiteral("ITC"), QString(), false, false, false, PeriodicEnd::NeedStatus, QString()},
        {QStringLiteral("  "), QString(), true, false, false, PeriodicEnd::NeedRate, QString()},
        {QStringLiteral("ITC"), QString(), true, false, false, PeriodicEnd::Date, year + QStringLiteral("SEP15")},
        {QStringLiteral("ITC"), QStringLiteral("99MAR01"), true, false, false, PeriodicEnd::Date, QStringLiteral("99SEP15")},
        {QStringLiteral("XYZ"), QString(), true, false, false, PeriodicEnd::InvalidRate, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate.toStdString());
        const PeriodicEnd p = DecidePeriodicEnd(c.rate, c.end, c.act, c.inact, c.tar);
        EXPECT_EQ(p.outcome, c.outcome);
        EXPECT_EQ(p.date, c.date);
    }
    EXPECT_TRUE(PeriodicMessage(PeriodicEnd::NeedStatus).startsWith(QStringLiteral("One of these boxes")));
}

TEST(NobTracker, QuestionIsDueOncePerChecking)
{
    // takeQuestion returns true once after a checking and then false until the box is unchecked
    // and checked again. After reset, a check, uncheck and check still yield one question, and an
    // uncheck alone leaves changed() false.
    NobTracker t;
    EXPECT_FALSE(t.takeQuestion());

    t.clicked(true);               // first checking after a row was shown
    EXPECT_TRUE(t.takeQuestion());
    EXPECT_FALSE(t.takeQuestion());   // asked once

    t.clicked(false);
    t.clicked(true);               // checked anew
    EXPECT_TRUE(t.takeQuestion());

    t.reset();
    t.clicked(true);
    t.clicked(false);
    t.clicked(true);               // check, uncheck, check: one question
    EXPECT_TRUE(t.takeQuestion());
    EXPECT_FALSE(t.takeQuestion());

    t.reset();
    t.clicked(false);              // unchecking a stored NOB asks nothing
    EXPECT_FALSE(t.changed());
}

TEST(ExclusiveBoxes, RulesByBox)
{
    // The table maps a box to the boxes it unticks and need not be symmetric: A unticks B, but B
    // unticks nothing.
    const ExclusionTable table{{QStringLiteral("A"), {QStringLiteral("B"), QStringLiteral("C")}},
                               {QStringLiteral("C"), {QStringLiteral("A")}}};
    EXPECT_EQ(BoxesToUntick(table, QStringLiteral("A")), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(BoxesToUntick(table, QStringLiteral("C")), QStringList{QStringLiteral("A")});
    EXPECT_TRUE(BoxesToUntick(table, QStringLiteral("B")).isEmpty());
}

TEST(SummaryCount, WholeCountKeepsCountsOfReports)
{
    struct Case { QString typed; QString shown; };
    // The cases fix these outcomes: the leading digits are kept with leading zeros dropped, and an
    // inner space does not end them. Text with no leading digit becomes 0, a value beyond three
    // digits shows 999, and blank text is returned as typed.
    const Case cases[] = {
        {QStringLiteral("007"), QStringLiteral("7")},  {QStringLiteral("12x"), QStringLiteral("12")},
        {QStringLiteral("x"), QStringLiteral("0")},    {QStringLiteral("-"), QStringLiteral("0")},
        {QStringLiteral("-3"), QStringLiteral("0")},   {QStringLiteral("2.0"), QStringLiteral("2")},
        {QStringLiteral("1e5"), QStringLiteral("1")},  {QStringLiteral("1 2"), QStringLiteral("12")},
        {QStringLiteral("99999999999999999999"), QStringLiteral("999")},
        {QString(), QString()},                        {QStringLiteral("  "), QStringLiteral("  ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(WholeCount(c.typed), c.shown);
    }
}

TEST(KindRepair, Answers)
{
    // A cancelled dialog or a blank answer gives Cancelled. An unknown answer gives AskAgain and
    // keeps the rate. A known answer is trimmed and uppercased, and its kind is chosen from it:
    // IT2 gives Eval, and LCDR and ABCDEFGC give FitRep.
    struct Case { QString answer; bool cancelled; KindRepair::Outcome outcome; QString rate; QString kind; };
    const Case cases[] = {
        {QStringLiteral("ITC"), true, KindRepair::Cancelled, QString(), QString()},
        {QStringLiteral("   "), false, KindRepair::Cancelled, QString(), QString()},
        {QStringLiteral("???"), false, KindRepair::AskAgain, QStringLiteral("???"), QString()},
        {QStringLiteral(" it2 "), false, KindRepair::Store, QStringLiteral("IT2"), QStringLiteral("Eval")},
        {QStringLiteral("lcdr"), false, KindRepair::Store, QStringLiteral("LCDR"), QStringLiteral("FitRep")},
        // not cut to the field's size: the store refuses it
        {QStringLiteral("abcdefgc"), false, KindRepair::Store, QStringLiteral("ABCDEFGC"), QStringLiteral("FitRep")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        const KindRepair r = RepairKind(c.answer, c.cancelled);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.rate, c.rate);
        EXPECT_EQ(r.kind, c.kind);
    }
}
