#pragma once
// The block checks of one report. Each takes the log and its values in the order the
// report runs pass them, tests them and writes one problem line per finding (block text,
// "Failed", no name, no SSN). Values may be Null (a stored row) or a box's text; flags
// count as set when not 0; marks, recommendations and counts read Null as -1.
#include "validation/ReportValues.h"

#include <QVariant>
#include <array>

namespace kt {

class ValidationLog;

using Marks = std::array<Number, 7>;

// Blocks 1 to 9.
void CheckName(ValidationLog& log, const QVariant& name);
void CheckGradeRate(ValidationLog& log, const QVariant& rate);
void CheckDesig(ValidationLog& log, const QVariant& rate, const QVariant& desig);
void CheckSSN(ValidationLog& log, const QVariant& ssn);
void CheckDutyStatus(ValidationLog& log, Flag active, Flag inactive, Flag tar, Flag atadsw);
void CheckUIC(ValidationLog& log, const QVariant& uic);
void CheckShipStation(ValidationLog& log, const QVariant& shipStation);
void CheckPromotionStatus(ValidationLog& log, const QVariant& status);
void CheckDateReported(ValidationLog& log, const QVariant& date);

// Blocks 10 to 21.
void CheckOccasion(ValidationLog& log, Flag periodic, Flag detInd, Flag frocking, Flag special);
void CheckFromDate(ValidationLog& log, const QVariant& fromDate, const QVariant& toDate);
void CheckToDate(ValidationLog& log, const QVariant& rate, const QVariant& fromDate, const QVariant& toDate,
                 Flag periodic, Flag active, Flag inactive, Flag tar);
void CheckTypeOfReport(ValidationLog& log, Flag regular, Flag concurrent, Flag opsCdr);
void CheckPhysicalReadiness(ValidationLog& log, const QVariant& code);
void CheckBilletSubcat(ValidationLog& log, Flag nob, const QVariant& billetSubcat);

// Blocks 22 to 31.
void CheckReportingSenior(ValidationLog& log, const QVariant& reportingSenior);
void CheckRSGrade(ValidationLog& log, const QVariant& grade);
void CheckNoRule(ValidationLog& log, const QVariant& value);
void CheckRSTitle(ValidationLog& log, const QVariant& title);
void CheckRSSSN(ValidationLog& log, const QVariant& ssn);
void CheckDuties(ValidationLog& log, const QVariant& primaryDuty, const QVariant& duties);
void CheckDateCounseled(ValidationLog& log, const QVariant& dateCounseled);
void CheckCounselor(ValidationLog& log, const QVariant& dateCounseled, const QVariant& counselor, Flag nob);

// Blocks 33 to 52.
void CheckTraits(ValidationLog& log, Flag nob, const QVariant& rate, const Marks& marks,
                 const QVariant& physicalReadiness);
void CheckEvalNoRule(ValidationLog& log);
void CheckCareerRecommendations(ValidationLog& log, Flag nob, const QVariant& rate, const QVariant& recommendA,
                                const QVariant& recommendB);
void CheckRater(ValidationLog& log, const QVariant& rater, const QVariant& seniorRater);
void CheckComments(ValidationLog& log, const QVariant& rate, const QVariant& comments, const Marks& marks);
void CheckPromotionRecom(ValidationLog& log, Flag nob, const QVariant& rate, const QVariant& physicalReadiness,
                         const Marks& marks, const Number& promotionRecom);
void CheckSummary(ValidationLog& log, Flag nob, const QVariant& rate, const Number& promotionRecom,
                  const Number& sp, const Number& prog, const Number& prom, const Number& mp, const Number& ep);
void CheckRetention(ValidationLog& log, Flag nob, Flag retentionYes, Flag retentionNo);
void CheckRSAddress(ValidationLog& log, const QVariant& rate, const QVariant& address);
void CheckSeniorRater(ValidationLog& log, const QVariant& seniorRater, const QVariant& rater);
void CheckConcurrentRSInfo(ValidationLog& log, const QVariant& rate, Flag concurrent, const QVariant& rsInfo);

} // namespace kt
