#pragma once
// Reports that pass every check, to be spoiled one value at a time by the tests.
#include "validation/ReportValues.h"

#include <QString>

namespace kt::test {

inline QVariant T(const char* text) { return QString::fromLatin1(text); }

// An E5 evaluation: Promotable, periodic, active, with every block filled in.
inline ReportValues CleanEval(int id, const char* name, const char* ssn)
{
    ReportValues r;
    r.ReportID = id;
    r.Name = T(name);
    r.Rate = T("BM2");
    r.Desig = T("AW");
    r.SSN = T(ssn);
    r.Active = -1;
    r.UIC = T("12345");
    r.ShipStation = T("USS NOWHERE");
    r.PromotionStatus = T("REGULAR");
    r.DateReported = T("23MAR16");
    r.Periodic = -1;
    r.FromDate = T("23MAR16");
    r.ToDate = T("24MAR15");
    r.Regular = -1;
    r.PhysicalReadiness = T("P/WS");
    r.BilletSubcat = T("NA");
    r.ReportingSenior = T("SMITH, J M");
    r.RSGrade = T("CDR");
    r.RSDesig = T("1110");
    r.RSTitle = T("CO");
    r.RSUIC = T("54321");
    r.RSSSN = T("987654321");
    r.Achievements = T("Deployed");
    r.PrimaryDuty = T("BOSN");
    r.Duties = T("Deck division");
    r.DateCounseled = T("23SEP15");
    r.Counseler = T("SMITH, J M");
    r.PROF = r.QUAL = r.EO = r.MIL = r.PA = r.TEAM = r.LEAD = 3;
    r.RecommendA = T("LPO");
    r.Rater = T("JONES, A B, BMC");
    r.Comments = T("Good sailor.");
    r.PromotionRecom = 3;
    r.SummarySP = r.SummaryProg = r.SummaryMP = r.SummaryEP = 0;
    r.SummaryProm = 1;
    r.RetentionYes = -1;
    r.RSAddress = T("COMMANDING OFFICER");
    r.SeniorRater = T("BROWN, C D, LCDR");
    return r;
}

// An O4 fitness report: Promotable, periodic, active.
inline ReportValues CleanFitRep(int id, const char* name, const char* ssn)
{
    ReportValues r = CleanEval(id, name, ssn);
    r.Rate = T("LCDR");
    r.Desig = T("1110");
    r.DateReported = r.FromDate = T("23NOV01");
    r.ToDate = T("24OCT31");
    r.QUAL = r.PA = std::nullopt;
    r.MIS = r.TAC = 3;
    r.RetentionYes = 0;
    r.Rater = r.SeniorRater = QVariant();
    return r;
}

// Every report of the group carries the group's Promotable count.
template <typename Group>
void PromotableLine(Group& group)
{
    for (auto& r : group)
        r.SummaryProm = static_cast<int>(group.size());
}

} // namespace kt::test
