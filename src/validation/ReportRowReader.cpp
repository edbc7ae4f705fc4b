/*
 * Reads one report row from a recordset into a ReportValues. The constructor looks up each named
 * field's column once. Read then takes the columns in that same order, turning flags, numbers and
 * dates into their stored forms.
 */
#include "validation/ReportRowReader.h"

#include "core/ReportDate.h"
#include "core/TextHelpers.h"
#include "core/db/Recordset.h"

namespace kt {

namespace {

// The fields read, in the order of the reader's columns.
const char* const kFields[] = {
    "ReportID", "Name", "Rate", "Desig", "SSN", "Active", "TAR", "Inactive", "ATADSW", "UIC", "ShipStation",
    "PromotionStatus", "DateReported", "Periodic", "DetInd", "Frocking", "Special", "FromDate", "ToDate", "NOB",
    "Regular", "Concurrent", "OpsCdr", "PhysicalReadiness", "BilletSubcat", "ReportingSenior", "RSGrade", "RSDesig",
    "RSTitle", "RSUIC", "RSSSN", "Achievements", "PrimaryDuty", "Duties", "DateCounseled", "Counseler", "PROF",
    "QUAL", "EO", "MIL", "PA", "TEAM", "LEAD", "MIS", "TAC", "RecommendA", "RecommendB", "Rater", "Comments",
    "PromotionRecom", "SummarySP", "SummaryProg", "SummaryProm", "SummaryMP", "SummaryEP", "RetentionYes",
    "RetentionNo", "RSAddress", "SeniorRater", "RSInfo",
};
constexpr int kFieldCount = sizeof(kFields) / sizeof(kFields[0]);
// Keeps the field count within the fixed size of the column index array.
static_assert(kFieldCount <= 64);

QVariant DateText(const QVariant& v)
{
    // Null stays Null so that blank-date tests still see no value. Any other value becomes
    // formatted date text.
    return IsNullValue(v) ? QVariant() : QVariant(FormatReportDate(v));
}

} // namespace

ReportRowReader::ReportRowReader(const db::Recordset& rs)
{
    for (int i = 0; i < kFieldCount; ++i)
        columns_[i] = rs.fieldIndex(QString::fromLatin1(kFields[i]));
}

ReportValues ReportRowReader::Read(const db::Recordset& rs) const
{
    int i = 0;
    // Fields a database lacks read as Null.
    const auto next = [&]() { const int c = columns_[i++]; return c < 0 ? QVariant() : rs.value(c); };
    ReportValues r;
    // A Null ReportID reads as 0 through QVariant::toInt.
    r.ReportID = next().toInt();
    r.Name = next(); r.Rate = next(); r.Desig = next(); r.SSN = next();
    r.Active = FlagOf(next()); r.TAR = FlagOf(next()); r.Inactive = FlagOf(next()); r.ATADSW = FlagOf(next());
    r.UIC = next(); r.ShipStation = next(); r.PromotionStatus = next(); r.DateReported = DateText(next());
    r.Periodic = FlagOf(next()); r.DetInd = FlagOf(next()); r.Frocking = FlagOf(next()); r.Special = FlagOf(next());
    r.FromDate = DateText(next()); r.ToDate = DateText(next());
    r.NOB = FlagOf(next()); r.Regular = FlagOf(next()); r.Concurrent = FlagOf(next()); r.OpsCdr = FlagOf(next());
    r.PhysicalReadiness = next(); r.BilletSubcat = next(); r.ReportingSenior = next(); r.RSGrade = next();
    r.RSDesig = next(); r.RSTitle = next(); r.RSUIC = next(); r.RSSSN = next();
    r.Achievements = next(); r.PrimaryDuty = next(); r.Duties = next(); r.DateCounseled = next(); r.Counseler = next();
    r.PROF = NumberOf(next()); r.QUAL = NumberOf(next()); r.EO = NumberOf(next()); r.MIL = NumberOf(next());
    r.PA = NumberOf(next()); r.TEAM = NumberOf(next()); r.LEAD = NumberOf(next()); r.MIS = NumberOf(next());
    r.TAC = NumberOf(next());
    r.RecommendA = next(); r.RecommendB = next(); r.Rater = next(); r.Comments = next();
    r.PromotionRecom = NumberOf(next());
    r.SummarySP = NumberOf(next()); r.SummaryProg = NumberOf(next()); r.SummaryProm = NumberOf(next());
    r.SummaryMP = NumberOf(next()); r.SummaryEP = NumberOf(next());
    r.RetentionYes = FlagOf(next()); r.RetentionNo = FlagOf(next());
    r.RSAddress = next(); r.SeniorRater = next(); r.RSInfo = next();
    return r;
}

} // namespace kt
