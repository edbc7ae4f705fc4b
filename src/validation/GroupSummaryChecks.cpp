/*
 * Checks each folder's summary line, promotion quota and promotion recommendations in the
 * consistency pass, and sets the order in which both passes run their checks. Every report's five
 * summary counts are read with Null as 0. They are compared with the first report's line, with the
 * group size and with the group's own tally of recommendations, and they are also checked against
 * the quota rule for that report's paygrade. The summary block number depends on whether the first
 * report is an evaluation. The two pass functions call the checks one after another, so their
 * order is the order of the findings in the log.
 */
#include "validation/GroupSupport.h"
#include "validation/PromotionQuota.h"

namespace kt {

using group::IsSet;
using group::Problem;

namespace {

// The five counts of a report's summary line; blank and Null counts read as 0.
std::array<int, 5> CountsOf(const ReportValues& r)
{
    // Because a Null count becomes 0 through value_or, a line with no counts totals 0.
    const std::array<Number, 5> counts = SummaryCounts(r);
    std::array<int, 5> n{};
    for (int i = 0; i < 5; ++i)
        n[i] = counts[i].value_or(0);
    return n;
}

// Added in 32 bits: the counts are read within +-99,999,999.
int Total(const std::array<int, 5>& counts)
{
    int t = 0;
    for (int c : counts)
        t += c;
    return t;
}

QString SummaryBlock(const ReportGroup& g)
{
    // The group's kind comes from its first report: evaluation groups report under Block 46, other
    // groups under 43.
    return group::EvalGroup(g) ? QStringLiteral("46") : QStringLiteral("43");
}

} // namespace

void CheckGroupSummaryLine(ValidationLog& log, const ReportGroup& g)
{
    const int size = static_cast<int>(g.size());
    const QString block = SummaryBlock(g);
    const QString wrongTotal = QStringLiteral("Summary total not same as group size");
    const ReportValues& first = g.front();
    // Only the first report's NOB flag decides this path, and the return skips the comparison with
    // the first report's line and the group size.
    if (IsSet(first.NOB)) {
        // A not-observed group carries an empty summary line.
        for (const ReportValues& r : g)
            if (Total(CountsOf(r)) != 0)
                Problem(log, block, r, wrongTotal);
        return;
    }
    const std::array<int, 5> line = CountsOf(first);
    for (const ReportValues& r : g) {
        const std::array<int, 5> counts = CountsOf(r);
        // Both findings can fire for one report. For example, in a group of 4 where the first
        // report's line is 0,1,2,1,0, a report with 0,1,2,1,1 is flagged as inconsistent and as
        // totalling 5.
        if (counts != line)
            Problem(log, block, r, QStringLiteral("Not consistent within group"));
        if (Total(counts) != size)
            Problem(log, block, r, wrongTotal);
    }
}

void CheckGroupPromotionQuota(ValidationLog& log, const ReportGroup& g)
{
    const QString block = SummaryBlock(g);
    for (const ReportValues& r : g) {
        const std::array<int, 5> counts = CountsOf(r);
        // Each report is judged with its own paygrade and its own line. Counts 3 and 4 of the
        // array are passed as the Must Promote and Early Promote counts.
        if (!WithinPromotionQuota(PaygradeOf(r.Rate), Total(counts), counts[3], counts[4]))
            Problem(log, block, r, QStringLiteral("Not within TAVHQ guidelines"));
    }
}

void CheckGroupSummaryVsRecommendations(ValidationLog& log, const ReportGroup& g)
{
    std::array<int, 5> marked{};
    for (const ReportValues& r : g) {
        // Null and values outside 1 to 5 are not counted. For example, recommendations 4, 4 and 5
        // give the tally 0,0,0,2,1.
        const int recom = r.PromotionRecom.value_or(-1);
        if (recom >= 1 && recom <= 5)
            ++marked[recom - 1];
    }
    const QString block = SummaryBlock(g);
    for (const ReportValues& r : g)
        if (CountsOf(r) != marked)
            Problem(log, block, r, QStringLiteral("Group promotion recommendations do not match Summary Line"));
}

void RunFieldValuePass(ValidationLog& log, const ReportGroup& g)
{
    using Check = void (*)(ValidationLog&, const ReportGroup&);
    // Built once on first use. This pass also runs the periodic and special flag consistency
    // checks, placed between the value checks of the neighbouring blocks.
    static const Check checks[] = {
        CheckGroupName, CheckGroupPaygrade, CheckGroupDesig, CheckGroupSSN, CheckGroupDutyStatus, CheckGroupUIC,
        CheckGroupShipStation, CheckGroupPromotionStatus, CheckGroupDateReported, CheckGroupOccasion,
        CheckGroupSamePeriodic, CheckGroupPeriodicToDate, CheckGroupSameSpecial, CheckGroupFromDate,
        CheckGroupToDate, CheckGroupTypeOfReport, CheckGroupPhysicalReadiness, CheckGroupBilletSubcat,
        CheckGroupReportingSenior, CheckGroupRSGrade, CheckGroupRSTitle, CheckGroupRSUIC, CheckGroupAchievements,
        CheckGroupPrimaryDuty, CheckGroupDuties, CheckGroupDateCounseled, CheckGroupCounselor, CheckGroupTraits,
        CheckGroupCareerRecommendations, CheckGroupRetention, CheckGroupRSAddress, CheckGroupSeniorRater,
        CheckGroupConcurrentRSInfo,
    };
    for (Check check : checks)
        check(log, g);
}

void RunConsistencyPass(ValidationLog& log, const ReportGroup& g)
{
    using Check = void (*)(ValidationLog&, const ReportGroup&);
    // The summary line checks run last, after the field consistency checks.
    static const Check checks[] = {
        CheckGroupSamePaygrade, CheckGroupSameDesigGroup, CheckGroupSameDutyStatus, CheckGroupSameUIC,
        CheckGroupSamePromotionStatus, CheckGroupSameToDate, CheckGroupSameNOB, CheckGroupSameRegular,
        CheckGroupSameBilletSubcat, CheckGroupSameReportingSenior, CheckGroupSameRSGrade, CheckGroupSameRSDesig,
        CheckGroupSameRSTitle, CheckGroupSameRSUIC, CheckGroupSameRSSSN, CheckGroupSummaryLine,
        CheckGroupPromotionQuota, CheckGroupSummaryVsRecommendations,
    };
    for (Check check : checks)
        check(log, g);
}

} // namespace kt
