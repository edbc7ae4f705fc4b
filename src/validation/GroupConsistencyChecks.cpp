/*
 * Compares each report in a folder with the folder's first report, one block at a time, and logs a
 * "Failed" finding for each report that disagrees. Two helpers carry most checks: SameText
 * compares stored values as text, skipping any Null, and SameFlag compares only whether a flag is
 * set. Designator and duty status use their own rules, and a few checks run only for officer or
 * only for enlisted groups, as decided by the first report. Every check reads g.front(), so a
 * group must hold at least one report.
 */
#include "validation/GroupSupport.h"

namespace kt {

using group::IsSet;
using group::Problem;

namespace {

// The message used by every check here except Block 21, which reads "Not consistent with group".
const QString kNotConsistent = QStringLiteral("Not consistent within group");

// A stored value differs from the group's when neither is Null and their texts differ
// (exactly: case and blanks count).
bool Differs(const QVariant& groupValue, const QVariant& value)
{
    // For example, "SEA" against "Sea" differs and is flagged, while Null against "SEA" is never
    // flagged, whichever side holds the Null.
    return !IsNullValue(groupValue) && !IsNullValue(value) && groupValue.toString() != value.toString();
}

template <typename Field>
void SameText(ValidationLog& log, const ReportGroup& g, const QString& block, Field field,
              const QString& message = kNotConsistent)
{
    // The loop also compares the first report with itself, which never differs. If the first
    // report's value is Null, no report in the group is flagged.
    const QVariant groupValue = field(g.front());
    for (const ReportValues& r : g)
        if (Differs(groupValue, field(r)))
            Problem(log, block, r, message);
}

template <typename Field>
void SameFlag(ValidationLog& log, const ReportGroup& g, const QString& block, Field field)
{
    // Only set against not set counts, so two different nonzero flag values agree.
    const bool groupValue = IsSet(field(g.front()));
    for (const ReportValues& r : g)
        if (IsSet(field(r)) != groupValue)
            Problem(log, block, r, kNotConsistent);
}

} // namespace

void CheckGroupSamePeriodic(ValidationLog& log, const ReportGroup& g)
{
    SameFlag(log, g, QStringLiteral("10"), [](const ReportValues& r) { return r.Periodic; });
}

void CheckGroupSameSpecial(ValidationLog& log, const ReportGroup& g)
{
    SameFlag(log, g, QStringLiteral("13"), [](const ReportValues& r) { return r.Special; });
}

void CheckGroupSamePaygrade(ValidationLog& log, const ReportGroup& g)
{
    // Rates are compared through their paygrade codes, so two rates that give the same code agree.
    const QString groupCode = PaygradeOf(g.front().Rate);
    for (const ReportValues& r : g)
        if (PaygradeOf(r.Rate) != groupCode)
            Problem(log, QStringLiteral("2"), r, kNotConsistent);
}

void CheckGroupSameDesigGroup(ValidationLog& log, const ReportGroup& g)
{
    const ReportValues& first = g.front();
    // Only groups whose first report has an officer grade are checked. Enlisted groups pass this
    // block.
    if (!IsOfficerGrade(first.Rate))
        return;
    // The first designator's group decides how many leading characters must agree.
    const QString desig = first.Desig.toString();
    // Worked cases: a first designator of 1110 matches neither list and gives the prefix "1"; 1610
    // gives "161"; 6510 misses the three-character list but matches "65". An empty or Null first
    // designator makes left(3) empty, which contains() always finds, so the prefix is empty and no
    // report is flagged.
    int length = 1;
    if (QStringLiteral("756*510*410*310*290*250*230*220*180*165*163*161*154*152*151*150").contains(desig.left(3)))
        length = 3;
    else if (QStringLiteral("65*16*14").contains(desig.left(2)))
        length = 2;
    const QString prefix = desig.left(length);
    // Reports with a Null designator are skipped. A designator shorter than the prefix cannot
    // match it and is flagged.
    for (const ReportValues& r : g)
        if (!IsNullValue(r.Desig) && r.Desig.toString().left(prefix.size()) != prefix)
            Problem(log, QStringLiteral("3"), r, kNotConsistent);
}

void CheckGroupSameDutyStatus(ValidationLog& log, const ReportGroup& g)
{
    const ReportValues& first = g.front();
    const QString block = QStringLiteral("5");
    // Each report gets at most two findings here: a TAR or Active mismatch that is not allowed
    // ends the report's checks, and otherwise the ATADSW and Inactive comparisons may each add
    // one.
    for (const ReportValues& r : g) {
        bool reported = false;
        if (IsSet(r.TAR) != IsSet(first.TAR) || IsSet(r.Active) != IsSet(first.Active)) {
            // An evaluation paygrade may mix TAR and Active members in one group.
            const bool evalGrade = QStringLiteral("E1E2E3E4E5E6").contains(PaygradeOf(r.Rate));
            // The only mix allowed is an exact swap, for example an E5 member marked Active in a
            // group whose first report is TAR. The same swap at O3 is flagged.
            const bool accepted = evalGrade && ((IsSet(r.Active) && IsSet(first.TAR)) || (IsSet(r.TAR) && IsSet(first.Active)));
            if (!accepted) {
                Problem(log, block, r, kNotConsistent);
                reported = true;
            }
        }
        if (!reported && IsSet(r.ATADSW) != IsSet(first.ATADSW))
            Problem(log, block, r, kNotConsistent);
        if (!reported && IsSet(r.Inactive) != IsSet(first.Inactive))
            Problem(log, block, r, kNotConsistent);
    }
}

void CheckGroupSameUIC(ValidationLog& log, const ReportGroup& g)
{
    // Block 6 must agree only in groups whose first report is enlisted.
    if (!IsEnlisted(g.front().Rate))
        return;
    SameText(log, g, QStringLiteral("6"), [](const ReportValues& r) { return r.UIC; });
}

void CheckGroupSamePromotionStatus(ValidationLog& log, const ReportGroup& g)
{
    SameText(log, g, QStringLiteral("8"), [](const ReportValues& r) { return r.PromotionStatus; });
}

void CheckGroupSameToDate(ValidationLog& log, const ReportGroup& g)
{
    SameText(log, g, QStringLiteral("15"), [](const ReportValues& r) { return r.ToDate; });
}

void CheckGroupSameNOB(ValidationLog& log, const ReportGroup& g)
{
    SameFlag(log, g, QStringLiteral("16"), [](const ReportValues& r) { return r.NOB; });
}

void CheckGroupSameRegular(ValidationLog& log, const ReportGroup& g)
{
    SameFlag(log, g, QStringLiteral("17"), [](const ReportValues& r) { return r.Regular; });
}

void CheckGroupSameBilletSubcat(ValidationLog& log, const ReportGroup& g)
{
    SameText(log, g, QStringLiteral("21"), [](const ReportValues& r) { return r.BilletSubcat; },
             QStringLiteral("Not consistent with group"));
}

void CheckGroupSameReportingSenior(ValidationLog& log, const ReportGroup& g)
{
    SameText(log, g, QStringLiteral("22"), [](const ReportValues& r) { return r.ReportingSenior; });
}

void CheckGroupSameRSGrade(ValidationLog& log, const ReportGroup& g)
{
    SameText(log, g, QStringLiteral("23"), [](const ReportValues& r) { return r.RSGrade; });
}

void CheckGroupSameRSDesig(ValidationLog& log, const ReportGroup& g)
{
    SameText(log, g, QStringLiteral("24"), [](const ReportValues& r) { return r.RSDesig; });
}

void CheckGroupSameRSTitle(ValidationLog& log, const ReportGroup& g)
{
    SameText(log, g, QStringLiteral("25"), [](const ReportValues& r) { return r.RSTitle; });
}

void CheckGroupSameRSUIC(ValidationLog& log, const ReportGroup& g)
{
    SameText(log, g, QStringLiteral("26"), [](const ReportValues& r) { return r.RSUIC; });
}

void CheckGroupSameRSSSN(ValidationLog& log, const ReportGroup& g)
{
    SameText(log, g, QStringLiteral("27"), [](const ReportValues& r) { return r.RSSSN; });
}

} // namespace kt
