#pragma once
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <optional>

namespace kt {

// A yes/no value as the checks take it: -1 set, 0 clear; any value but 0 counts as set.
using Flag = int16_t;
// A trait mark, promotion recommendation or summary count: its number, or nothing for Null.
using Number = std::optional<int>;

// The values of one report as the checks read them, from a stored row or an editor's
// boxes. Texts keep Null (an invalid QVariant) apart from the empty text; the three dates
// are report date texts ("99JUL15"), Null when a stored row holds no date.
struct ReportValues {
    int ReportID = 0;
    QVariant Name, Rate, Desig, SSN;
    Flag Active = 0, TAR = 0, Inactive = 0, ATADSW = 0;
    QVariant UIC, ShipStation, PromotionStatus, DateReported;
    Flag Periodic = 0, DetInd = 0, Frocking = 0, Special = 0;
    QVariant FromDate, ToDate;
    Flag NOB = 0, Regular = 0, Concurrent = 0, OpsCdr = 0;
    QVariant PhysicalReadiness, BilletSubcat, ReportingSenior, RSGrade, RSDesig, RSTitle, RSUIC, RSSSN;
    QVariant Achievements, PrimaryDuty, Duties, DateCounseled, Counseler;
    Number PROF, QUAL, EO, MIL, PA, TEAM, LEAD, MIS, TAC;
    QVariant RecommendA, RecommendB, Rater, Comments;
    Number PromotionRecom;
    Number SummarySP, SummaryProg, SummaryProm, SummaryMP, SummaryEP;
    Flag RetentionYes = 0, RetentionNo = 0;
    QVariant RSAddress, SeniorRater, RSInfo;
};

// Which form's block numbers and trait marks a report run uses.
enum class ReportKind { Evaluation, FitnessReport };

// The seven trait marks of Blocks 33 to 39 in the order of the kind's form.
std::array<Number, 7> TraitMarks(const ReportValues& report, ReportKind kind);

// The five summary counts SP, Prog, Prom, MP, EP.
std::array<Number, 5> SummaryCounts(const ReportValues& report);

// The whole number a text begins with: leading blanks, tabs and line breaks skipped, an
// optional sign, then digits up to the first other character; 0 when there are none.
// Only whole numbers are read ("1E3" is 1, "2.5" is 2); the value is held within
// +-99,999,999 so that the sum of five counts stays within 32 bits.
int ReadWholeNumber(const QString& text);

// A mark or count value: nothing for Null, else ReadWholeNumber of its text.
Number NumberOf(const QVariant& value);

// A mark or recommendation as the single-report checks read it: Null is -1.
inline int MarkOrNone(const Number& n) { return n.value_or(-1); }

// A flag from a yes/no value: -1 when set, 0 when clear or Null.
Flag FlagOf(const QVariant& value);

} // namespace kt
