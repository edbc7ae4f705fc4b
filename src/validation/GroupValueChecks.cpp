/*
 * Checks each report in a folder for values that are missing or not allowed, one function per
 * block, each logging a "Failed" finding for a report. Most checks flag a blank value as "Not
 * marked" through NotMarkedWhenBlank. Others check allowed codes or formats, or require that a set
 * of flags has at least one member set. The first report decides the group's kind and whether it
 * is a not-observed (NOB) or OPSCDR/concurrent group. That choice decides which checks apply and
 * which block number a finding carries. Checks that read g.front() need a group with at least one
 * report.
 */
#include "core/PeriodicEndDate.h"
#include "core/ReportDate.h"
#include "validation/GroupSupport.h"

namespace kt {

using group::IsSet;
using group::NotMarkedWhenBlank;
using group::Problem;

namespace {
const QString kNotMarked = QStringLiteral("Not marked");
}

void CheckGroupName(ValidationLog& log, const ReportGroup& g)
{
    NotMarkedWhenBlank(log, g, QStringLiteral("1"), [](const ReportValues& r) { return r.Name; });
}

void CheckGroupPaygrade(ValidationLog& log, const ReportGroup& g)
{
    for (const ReportValues& r : g)
        if (PaygradeOf(r.Rate) == QLatin1String("  "))
            Problem(log, QStringLiteral("2"), r, QStringLiteral("Not a valid paygrade"));
}

void CheckGroupDesig(ValidationLog& log, const ReportGroup& g)
{
    // Designators are not checked at all in groups whose first report is not observed.
    if (IsSet(g.front().NOB))
        return;
    const QString block = QStringLiteral("3");
    for (const ReportValues& r : g) {
        if (IsNullValue(r.Desig))
            continue;
        const QString desig = r.Desig.toString();
        // Enlisted designators may hold at most one slash. For example, "A/B" passes and "A/B/C"
        // is flagged.
        if (IsEnlisted(r.Rate) && !IsBlank(r.Desig)) {
            if (desig.contains(QLatin1Char(' ')))
                Problem(log, block, r, QStringLiteral("Contains a space"));
            if (desig.count(QLatin1Char('/')) > 1)
                Problem(log, block, r, QStringLiteral("More than 2 desigs listed"));
        } else if (!IsBlank(r.Desig) && desig.size() == 4) {
            bool digits = true;
            for (QChar c : desig)
                digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
            if (!digits)
                Problem(log, block, r, QStringLiteral("Not valid officer desig"));
        }
    }
}

void CheckGroupSSN(ValidationLog& log, const ReportGroup& g)
{
    NotMarkedWhenBlank(log, g, QStringLiteral("4"), [](const ReportValues& r) { return r.SSN; });
}

void CheckGroupDutyStatus(ValidationLog& log, const ReportGroup& g)
{
    for (const ReportValues& r : g)
        if (!IsSet(r.Active) && !IsSet(r.Inactive) && !IsSet(r.TAR) && !IsSet(r.ATADSW))
            Problem(log, QStringLiteral("5"), r, kNotMarked);
}

void CheckGroupUIC(ValidationLog& log, const ReportGroup& g)
{
    NotMarkedWhenBlank(log, g, QStringLiteral("6"), [](const ReportValues& r) { return r.UIC; });
}

void CheckGroupShipStation(ValidationLog& log, const ReportGroup& g)
{
    NotMarkedWhenBlank(log, g, QStringLiteral("7"), [](const ReportValues& r) { return r.ShipStation; });
}

void CheckGroupPromotionStatus(ValidationLog& log, const ReportGroup& g)
{
    // Promotion status is not checked at all in groups whose first report is not observed.
    if (IsSet(g.front().NOB))
        return;
    const QString block = QStringLiteral("8");
    for (const ReportValues& r : g) {
        if (IsBlank(r.PromotionStatus))
            Problem(log, block, r, kNotMarked);
        // A Null status is found nowhere and reported nowhere: only "Not marked" for it.
        if (!IsNullValue(r.PromotionStatus)
            && !QStringLiteral("REGULAR*FROCKED*SELECTED*SPOT").contains(r.PromotionStatus.toString()))
            Problem(log, block, r, QStringLiteral("Not a valid Promotion Status"));
    }
}

void CheckGroupDateReported(ValidationLog& log, const ReportGroup& g)
{
    NotMarkedWhenBlank(log, g, QStringLiteral("9"), [](const ReportValues& r) { return r.DateReported; });
}

void CheckGroupOccasion(ValidationLog& log, const ReportGroup& g)
{
    for (const ReportValues& r : g)
        if (!IsSet(r.Periodic) && !IsSet(r.DetInd) && !IsSet(r.Frocking) && !IsSet(r.Special))
            Problem(log, QStringLiteral("10-13"), r, kNotMarked);
}

void CheckGroupPeriodicToDate(ValidationLog& log, const ReportGroup& g)
{
    for (const ReportValues& r : g) {
        // Only periodic reports need a periodic end date.
        if (!IsSet(r.Periodic))
            continue;
        // Upper-cased before the test. The value was formatted by the row reader, and a Null reads
        // as empty text.
        const QString endDate = r.ToDate.toString().toUpper();
        if (!IsValidToDate(r.Rate, endDate, IsSet(r.Active), IsSet(r.Inactive), IsSet(r.TAR)))
            Problem(log, QStringLiteral("15"), r, QStringLiteral("xx ToDate not periodic date"));
    }
}

void CheckGroupFromDate(ValidationLog& log, const ReportGroup& g)
{
    NotMarkedWhenBlank(log, g, QStringLiteral("14"), [](const ReportValues& r) { return r.FromDate; });
}

void CheckGroupToDate(ValidationLog& log, const ReportGroup& g)
{
    NotMarkedWhenBlank(log, g, QStringLiteral("15"), [](const ReportValues& r) { return r.ToDate; });
}

void CheckGroupTypeOfReport(ValidationLog& log, const ReportGroup& g)
{
    for (const ReportValues& r : g)
        if (!IsSet(r.Regular) && !IsSet(r.Concurrent) && !IsSet(r.OpsCdr))
            Problem(log, QStringLiteral("17-19"), r, kNotMarked);
}

void CheckGroupPhysicalReadiness(ValidationLog& log, const ReportGroup& g)
{
    const QString block = QStringLiteral("20");
    for (const ReportValues& r : g) {
        if (IsBlank(r.PhysicalReadiness)) {
            // A blank code is allowed on OPSCDR or concurrent reports. Otherwise it is flagged,
            // and the code tests below are skipped either way.
            if (!IsSet(r.OpsCdr) && !IsSet(r.Concurrent))
                Problem(log, block, r, kNotMarked);
            continue;
        }
        const QString code = r.PhysicalReadiness.toString();
        // The first character must be one of P, F, E, M or N, and characters three and four must
        // be one of the listed pairs. The second character is not checked. For example, "P/WS"
        // passes, and "Q/WS" fails only the first test.
        if (!QStringLiteral("PFEMN").contains(code.left(1)))
            Problem(log, block, r, QStringLiteral("Invalid PRT code"));
        if (!QStringLiteral("WS*NS*MW*XX").contains(code.mid(2, 2)))
            Problem(log, block, r, QStringLiteral("Invalid Height/Weight or Body Fat code"));
    }
}

void CheckGroupBilletSubcat(ValidationLog& log, const ReportGroup& g)
{
    for (const ReportValues& r : g) {
        if (IsBlank(r.BilletSubcat))
            Problem(log, QStringLiteral("21"), r, kNotMarked);
        // This runs whether or not the value is blank, so a blank value can get both findings.
        if (!IsValidBilletSubcat(r.BilletSubcat))
            Problem(log, QStringLiteral("21"), r, QStringLiteral("Not a valid Billet Subcat"));
    }
}

void CheckGroupReportingSenior(ValidationLog& log, const ReportGroup& g)
{
    NotMarkedWhenBlank(log, g, QStringLiteral("22"), [](const ReportValues& r) { return r.ReportingSenior; });
}

void CheckGroupRSGrade(ValidationLog& log, const ReportGroup& g)
{
    NotMarkedWhenBlank(log, g, QStringLiteral("23"), [](const ReportValues& r) { return r.RSGrade; });
}

void CheckGroupRSTitle(ValidationLog& log, const ReportGroup& g)
{
    NotMarkedWhenBlank(log, g, QStringLiteral("25"), [](const ReportValues& r) { return r.RSTitle; });
}

void CheckGroupRSUIC(ValidationLog& log, const ReportGroup& g)
{
    NotMarkedWhenBlank(log, g, QStringLiteral("26"), [](const ReportValues& r) { return r.RSUIC; });
}

void CheckGroupAchievements(ValidationLog& log, const ReportGroup& g)
{
    // This line shows the SSN as stored, without dashes.
    for (const ReportValues& r : g)
        if (IsBlank(r.Achievements))
            log.ReportProblem(QStringLiteral("28"), QStringLiteral("Failed"), r.SSN, r.Name, kNotMarked);
}

void CheckGroupPrimaryDuty(ValidationLog& log, const ReportGroup& g)
{
    NotMarkedWhenBlank(log, g, QStringLiteral("29"), [](const ReportValues& r) { return r.PrimaryDuty; });
}

void CheckGroupDuties(ValidationLog& log, const ReportGroup& g)
{
    // Primary duty and duties share Block 29, so a report can get two "Not marked" findings there.
    NotMarkedWhenBlank(log, g, QStringLiteral("29"), [](const ReportValues& r) { return r.Duties; });
}

void CheckGroupDateCounseled(ValidationLog& log, const ReportGroup& g)
{
    const ReportValues& first = g.front();
    const QString block = QStringLiteral("30");
    // The first report decides the rule for the whole group. In OPSCDR or concurrent groups the
    // date must be blank, other groups need one, and not-observed groups are not checked.
    if (IsSet(first.OpsCdr) || IsSet(first.Concurrent)) {
        for (const ReportValues& r : g)
            if (!IsBlank(r.DateCounseled))
                Problem(log, block, r, QStringLiteral("Must be blank on OPSCDR report"));
    } else if (!IsSet(first.NOB)) {
        for (const ReportValues& r : g)
            if (IsBlank(r.DateCounseled))
                Problem(log, block, r, QStringLiteral("Cannot be blank"));
    }
}

void CheckGroupCounselor(ValidationLog& log, const ReportGroup& g)
{
    const ReportValues& first = g.front();
    const QString block = QStringLiteral("31");
    // As in Block 30, the first report's OPSCDR or concurrent flag decides the rule, and the
    // counselor must then be blank.
    if (IsSet(first.OpsCdr) || IsSet(first.Concurrent)) {
        for (const ReportValues& r : g)
            if (!IsBlank(r.Counseler))
                Problem(log, block, r, QStringLiteral("Must be blank on OPSCDR report"));
        return;
    }
    for (const ReportValues& r : g) {
        const QString date = r.DateCounseled.toString();
        const bool counselor = !IsBlank(r.Counseler);
        // Only three date cases are checked. A valid date or "NOT PERF" needs a counselor, and
        // "NOT REQ" forbids one. Any other text, including a blank date, is not checked here. The
        // NOB flag plays no part.
        if (IsValidReportDate(r.DateCounseled)) {
            if (!counselor)
                Problem(log, block, r, QStringLiteral("Cannot be blank"));
        } else if (date == QLatin1String("NOT PERF")) {
            if (!counselor)
                Problem(log, block, r, QStringLiteral("Must contain explaination for 'NOT PERF' in Block 30"));
        } else if (date == QLatin1String("NOT REQ")) {
            if (counselor)
                Problem(log, block, r, QStringLiteral("Cannot contain a value if Block 30 is 'NOT REQ'"));
        }
    }
}

void CheckGroupTraits(ValidationLog& log, const ReportGroup& g)
{
    // Which seven traits are read depends on the group's kind, taken from the first report.
    const ReportKind kind = group::EvalGroup(g) ? ReportKind::Evaluation : ReportKind::FitnessReport;
    for (const ReportValues& r : g) {
        const std::array<Number, 7> marks = TraitMarks(r, kind);
        for (int i = 0; i < 7; ++i) {
            if (!marks[i])
                continue;   // a field holding no value is reported under neither rule
            // The seven traits map to Blocks 33 to 39. A mark of -1 means not marked. A
            // not-observed report must hold -1 in each trait, and any other report must not.
            const QString block = QString::number(33 + i);
            if (IsSet(r.NOB) && *marks[i] != -1)
                Problem(log, block, r, QStringLiteral("Trait marked on NOB report"));
            else if (!IsSet(r.NOB) && *marks[i] == -1)
                Problem(log, block, r, kNotMarked);
        }
    }
}

void CheckGroupCareerRecommendations(ValidationLog& log, const ReportGroup& g)
{
    // Unlike the trait check, which reads each report's own NOB flag, this check takes NOB from
    // the first report. In a not-observed group only officer-grade reports with a recommendation
    // are flagged.
    const QString block = group::EvalGroup(g) ? QStringLiteral("41") : QStringLiteral("40");
    if (IsSet(g.front().NOB)) {
        for (const ReportValues& r : g)
            if (IsOfficerGrade(r.Rate) && !IsBlank(r.RecommendA))
                Problem(log, block, r, QStringLiteral("Marked on NOB report"));
        return;
    }
    NotMarkedWhenBlank(log, g, block, [](const ReportValues& r) { return r.RecommendA; });
}

void CheckGroupRetention(ValidationLog& log, const ReportGroup& g)
{
    // Retention is checked only in evaluation groups. A not-observed group must have neither
    // retention flag set, and any other group needs at least one.
    if (!group::EvalGroup(g))
        return;
    const QString block = QStringLiteral("47");
    const bool nobGroup = IsSet(g.front().NOB);
    for (const ReportValues& r : g) {
        const bool marked = IsSet(r.RetentionYes) || IsSet(r.RetentionNo);
        if (nobGroup && marked)
            Problem(log, block, r, QStringLiteral("Marked on NOB report"));
        else if (!nobGroup && !marked)
            Problem(log, block, r, kNotMarked);
    }
}

void CheckGroupRSAddress(ValidationLog& log, const ReportGroup& g)
{
    NotMarkedWhenBlank(log, g, group::EvalGroup(g) ? QStringLiteral("48") : QStringLiteral("44"),
                       [](const ReportValues& r) { return r.RSAddress; });
}

void CheckGroupSeniorRater(ValidationLog& log, const ReportGroup& g)
{
    // The senior rater is required only in evaluation groups that are not not-observed.
    if (!group::EvalGroup(g) || IsSet(g.front().NOB))
        return;
    NotMarkedWhenBlank(log, g, QStringLiteral("49"), [](const ReportValues& r) { return r.SeniorRater; });
}

void CheckGroupConcurrentRSInfo(ValidationLog& log, const ReportGroup& g)
{
    // Only concurrent reports need this information. The block is 52 in evaluation groups and 47
    // otherwise.
    const QString block = group::EvalGroup(g) ? QStringLiteral("52") : QStringLiteral("47");
    for (const ReportValues& r : g)
        if (IsSet(r.Concurrent) && IsBlank(r.RSInfo))
            Problem(log, block, r, kNotMarked);
}

} // namespace kt
