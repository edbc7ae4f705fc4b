#pragma once
// The folder checks: a folder is one summary group. Each check takes the folder's reports
// in the run's order (ascending ReportID); group decisions come from the first report.
// Every finding names the report's member and SSN (formatted NNN-NN-NNNN; the Block 28
// check passes the SSN as stored).
#include "validation/ReportValues.h"

#include <vector>

namespace kt {

class ValidationLog;

using ReportGroup = std::vector<ReportValues>;

// Field values (first pass), blocks not marked and values not allowed.
void CheckGroupName(ValidationLog& log, const ReportGroup& group);
void CheckGroupPaygrade(ValidationLog& log, const ReportGroup& group);
void CheckGroupDesig(ValidationLog& log, const ReportGroup& group);
void CheckGroupSSN(ValidationLog& log, const ReportGroup& group);
void CheckGroupDutyStatus(ValidationLog& log, const ReportGroup& group);
void CheckGroupUIC(ValidationLog& log, const ReportGroup& group);
void CheckGroupShipStation(ValidationLog& log, const ReportGroup& group);
void CheckGroupPromotionStatus(ValidationLog& log, const ReportGroup& group);
void CheckGroupDateReported(ValidationLog& log, const ReportGroup& group);
void CheckGroupOccasion(ValidationLog& log, const ReportGroup& group);
void CheckGroupPeriodicToDate(ValidationLog& log, const ReportGroup& group);
void CheckGroupFromDate(ValidationLog& log, const ReportGroup& group);
void CheckGroupToDate(ValidationLog& log, const ReportGroup& group);
void CheckGroupTypeOfReport(ValidationLog& log, const ReportGroup& group);
void CheckGroupPhysicalReadiness(ValidationLog& log, const ReportGroup& group);
void CheckGroupBilletSubcat(ValidationLog& log, const ReportGroup& group);
void CheckGroupReportingSenior(ValidationLog& log, const ReportGroup& group);
void CheckGroupRSGrade(ValidationLog& log, const ReportGroup& group);
void CheckGroupRSTitle(ValidationLog& log, const ReportGroup& group);
void CheckGroupRSUIC(ValidationLog& log, const ReportGroup& group);
void CheckGroupAchievements(ValidationLog& log, const ReportGroup& group);
void CheckGroupPrimaryDuty(ValidationLog& log, const ReportGroup& group);
void CheckGroupDuties(ValidationLog& log, const ReportGroup& group);
void CheckGroupDateCounseled(ValidationLog& log, const ReportGroup& group);
void CheckGroupCounselor(ValidationLog& log, const ReportGroup& group);
void CheckGroupTraits(ValidationLog& log, const ReportGroup& group);
void CheckGroupCareerRecommendations(ValidationLog& log, const ReportGroup& group);
void CheckGroupRetention(ValidationLog& log, const ReportGroup& group);
void CheckGroupRSAddress(ValidationLog& log, const ReportGroup& group);
void CheckGroupSeniorRater(ValidationLog& log, const ReportGroup& group);
void CheckGroupConcurrentRSInfo(ValidationLog& log, const ReportGroup& group);

// Consistency with the first report.
void CheckGroupSamePeriodic(ValidationLog& log, const ReportGroup& group);
void CheckGroupSameSpecial(ValidationLog& log, const ReportGroup& group);
void CheckGroupSamePaygrade(ValidationLog& log, const ReportGroup& group);
void CheckGroupSameDesigGroup(ValidationLog& log, const ReportGroup& group);
void CheckGroupSameDutyStatus(ValidationLog& log, const ReportGroup& group);
void CheckGroupSameUIC(ValidationLog& log, const ReportGroup& group);
void CheckGroupSamePromotionStatus(ValidationLog& log, const ReportGroup& group);
void CheckGroupSameToDate(ValidationLog& log, const ReportGroup& group);
void CheckGroupSameNOB(ValidationLog& log, const ReportGroup& group);
void CheckGroupSameRegular(ValidationLog& log, const ReportGroup& group);
void CheckGroupSameBilletSubcat(ValidationLog& log, const ReportGroup& group);
void CheckGroupSameReportingSenior(ValidationLog& log, const ReportGroup& group);
void CheckGroupSameRSGrade(ValidationLog& log, const ReportGroup& group);
void CheckGroupSameRSDesig(ValidationLog& log, const ReportGroup& group);
void CheckGroupSameRSTitle(ValidationLog& log, const ReportGroup& group);
void CheckGroupSameRSUIC(ValidationLog& log, const ReportGroup& group);
void CheckGroupSameRSSSN(ValidationLog& log, const ReportGroup& group);

// The summary line and the promotion quota.
void CheckGroupSummaryLine(ValidationLog& log, const ReportGroup& group);
void CheckGroupPromotionQuota(ValidationLog& log, const ReportGroup& group);
void CheckGroupSummaryVsRecommendations(ValidationLog& log, const ReportGroup& group);

// The two passes of the folder run, in the order of their checks.
void RunFieldValuePass(ValidationLog& log, const ReportGroup& group);
void RunConsistencyPass(ValidationLog& log, const ReportGroup& group);

} // namespace kt
