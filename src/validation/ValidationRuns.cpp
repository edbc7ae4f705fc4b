/*
 * Carries out the three validation runs against the log. The folder run reads a folder's rows
 * once, then runs the field-value and consistency passes over that group. The report run writes a
 * header and calls the block checks for one report in block order, with the evaluation-only checks
 * gated on the kind. The runs share the bold header helper, the per-pass result line and the
 * trailer, and the selected-report run reads one row by id before handing it to the report run.
 */
#include "validation/ValidationRuns.h"

#include "core/Paygrade.h"
#include "core/TextHelpers.h"
#include "core/db/Database.h"
#include "validation/ReportRowReader.h"
#include "validation/SingleReportChecks.h"
#include "validation/ValidationLog.h"

namespace kt {

namespace {

const QString kStart = QStringLiteral("Starting Validation");
const QString kOpeningRule = QString(19, QLatin1Char('-'));
const QString kClosingRule = QString(26, QLatin1Char('-'));
const QString kNoErrors = QStringLiteral("No errors found");

// The header lines go out bold and the weight returns to regular, so the check output written next
// is regular.
void WriteBold(ValidationLog& log, std::initializer_list<QString> lines)
{
    log.SetBold(true);
    for (const QString& line : lines)
        log.WriteProblemLine(line);
    log.SetBold(false);
}

// After a pass: "No errors found" when it found nothing, else the flag back to "No".
void EndPass(ValidationLog& log)
{
    if (!log.Errors())
        log.WriteProblemLine(kNoErrors);
    else
        log.SetErrors(false);
}

void WriteTrailer(ValidationLog& log)
{
    // Bold is left on after the trailer; only the next Clear returns the log to regular.
    log.SetBold(true);
    log.WriteProblemLine(kClosingRule);
    log.WriteProblemLine(QStringLiteral("Finished Validation"));
}

// The block checks of one report, in block order.
void RunBlockChecks(ValidationLog& log, const ReportValues& r, ReportKind kind)
{
    const bool eval = kind == ReportKind::Evaluation;
    // The seven marks are gathered once and shared by the trait, comment and
    // promotion-recommendation checks.
    const Marks marks = TraitMarks(r, kind);
    // The date checks get each stored date as text, not as the stored value.
    const auto dateText = [](const QVariant& v) { return QVariant(v.toString()); };
    CheckName(log, r.Name);
    CheckGradeRate(log, r.Rate);
    CheckDesig(log, r.Rate, r.Desig);
    CheckSSN(log, r.SSN);
    CheckDutyStatus(log, r.Active, r.Inactive, r.TAR, r.ATADSW);
    CheckUIC(log, r.UIC);
    CheckShipStation(log, r.ShipStation);
    CheckPromotionStatus(log, r.PromotionStatus);
    CheckDateReported(log, dateText(r.DateReported));
    CheckOccasion(log, r.Periodic, r.DetInd, r.Frocking, r.Special);
    CheckFromDate(log, dateText(r.FromDate), dateText(r.ToDate));
    CheckToDate(log, r.Rate, dateText(r.FromDate), dateText(r.ToDate), r.Periodic, r.Active, r.Inactive, r.TAR);
    CheckTypeOfReport(log, r.Regular, r.Concurrent, r.OpsCdr);
    CheckPhysicalReadiness(log, r.PhysicalReadiness);
    CheckBilletSubcat(log, r.NOB, r.BilletSubcat);
    CheckReportingSenior(log, r.ReportingSenior);
    CheckRSGrade(log, r.RSGrade);
    CheckNoRule(log, r.RSDesig);
    CheckRSTitle(log, r.RSTitle);
    CheckNoRule(log, r.RSUIC);
    CheckRSSSN(log, r.RSSSN);
    CheckNoRule(log, r.Achievements);
    CheckDuties(log, r.PrimaryDuty, r.Duties);
    CheckDateCounseled(log, r.DateCounseled);
    CheckCounselor(log, r.DateCounseled, r.Counseler, r.NOB);
    CheckTraits(log, r.NOB, r.Rate, marks, r.PhysicalReadiness);
    // Fitness reports skip the five evaluation-only calls; CheckEvalNoRule stands in at two block
    // positions, after the traits and after the comments.
    if (eval)
        CheckEvalNoRule(log);
    CheckCareerRecommendations(log, r.NOB, r.Rate, r.RecommendA, r.RecommendB);
    if (eval)
        CheckRater(log, r.Rater, r.SeniorRater);
    CheckComments(log, r.Rate, r.Comments, marks);
    if (eval)
        CheckEvalNoRule(log);
    CheckPromotionRecom(log, r.NOB, r.Rate, r.PhysicalReadiness, marks, r.PromotionRecom);
    CheckSummary(log, r.NOB, r.Rate, r.PromotionRecom, r.SummarySP, r.SummaryProg, r.SummaryProm, r.SummaryMP,
                 r.SummaryEP);
    if (eval)
        CheckRetention(log, r.NOB, r.RetentionYes, r.RetentionNo);
    CheckRSAddress(log, r.Rate, r.RSAddress);
    if (eval)
        CheckSeniorRater(log, r.SeniorRater, r.Rater);
    CheckConcurrentRSInfo(log, r.Rate, r.Concurrent, r.RSInfo);
}

} // namespace

ReportGroup ReadFolderGroup(const QString& dbPath, const QString& folderKey)
{
    db::Database database = db::Database::open(dbPath, db::OpenMode::ReadOnly);
    db::Recordset rs = database.openRecordset(
        QStringLiteral("SELECT * FROM Reports WHERE Parent = ? ORDER BY ReportID"), {folderKey},
        db::RecordsetType::Snapshot, db::ReadOnlyOption);
    ReportGroup group;
    // recordCount is used only to reserve space; rows are collected until EOF regardless.
    group.reserve(rs.recordCount());
    // The reader is built once from the recordset and reused for each row.
    const ReportRowReader reader(rs);
    for (; !rs.isEOF(); rs.moveNext())
        group.push_back(reader.Read(rs));
    return group;
}

void ValidateFolderRows(ValidationLog& log, const QString& folderPath, const ReportGroup& group)
{
    WriteBold(log, {QStringLiteral("Folder - ") + folderPath, kStart, kOpeningRule});
    if (group.empty()) {
        log.WriteProblemLine(QStringLiteral("No reports in folder"));
    } else {
        WriteBold(log, {QStringLiteral("Checking field values")});
        RunFieldValuePass(log, group);
        // EndPass lowers the flag after the first pass, so the flag left after the run, which the
        // window shows as Errors, reflects only the consistency pass.
        EndPass(log);
        WriteBold(log, {QStringLiteral("Checking field consistency")});
        RunConsistencyPass(log, group);
        if (!log.Errors())
            log.WriteProblemLine(kNoErrors);
    }
    WriteTrailer(log);
}

void ValidateFolderReports(ValidationLog& log, const QString& dbPath, const QString& folderKey,
                           const QString& folderPath)
{
    ValidateFolderRows(log, folderPath, ReadFolderGroup(dbPath, folderKey));
}

void ValidateSelectedReport(ValidationLog& log, const QString& dbPath, const QString& folderPath,
                            const ReportSelection& selection)
{
    db::Database database = db::Database::open(dbPath, db::OpenMode::ReadOnly);
    // A report id that is not an integer, such as an empty cell, ends the run with nothing
    // written.
    bool isNumber = false;
    const int id = selection.reportId.toInt(&isNumber);
    if (!isNumber)
        return;
    db::Recordset rs = database.openRecordset(QStringLiteral("SELECT * FROM Reports WHERE ReportID = ?"), {id},
                                              db::RecordsetType::Snapshot, db::ReadOnlyOption);
    // An id with no matching row ends the run with nothing written.
    if (rs.isEOF())
        return;
    const ReportValues values = ReportRowReader(rs).Read(rs);
    // Built from the list cells exactly as shown, unlike EditorReportLine, which reformats name
    // and SSN.
    const QString reportLine = QStringLiteral("Report - ") + selection.rate + QLatin1Char(' ') + selection.name
                               + QStringLiteral(" (") + selection.ssn + QLatin1Char(')');
    // The kind comes from the stored rate, so a rate that IsEvalPaygrade rejects is checked as a
    // fitness report.
    ValidateReportValues(log, folderPath, reportLine, values,
                         IsEvalPaygrade(values.Rate) ? ReportKind::Evaluation : ReportKind::FitnessReport);
}

void ValidateReportValues(ValidationLog& log, const QString& folderPath, const QString& reportLine,
                          const ReportValues& values, ReportKind kind)
{
    WriteBold(log, {QStringLiteral("Folder - ") + folderPath, reportLine, kStart, kOpeningRule,
                    QStringLiteral("Check field values")});
    RunBlockChecks(log, values, kind);
    EndPass(log);
    WriteTrailer(log);
}

QString EditorReportLine(const QString& rate, const QString& name, const QString& ssn)
{
    // The editors' header line passes the name and SSN from their boxes through NameFirstLast and
    // FormatSSN before joining them with the rate.
    return QStringLiteral("Report - ") + rate + QLatin1Char(' ') + NameFirstLast(QVariant(name)) + QStringLiteral(" (")
           + FormatSSN(QVariant(ssn)) + QLatin1Char(')');
}

} // namespace kt
