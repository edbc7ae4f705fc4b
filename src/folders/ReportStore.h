#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace kt {

// Report reads and writes of the main window. Each call opens its own connection to the
// database file at dbPath and closes it before returning; failures are thrown as
// db::DbError, whose description the window shows.

// One row of the report list.
struct ReportListRow {
    QStringList cells;   // Rate, Name, SSN, Report, ToDate, Record ID (ReportListCells)
    QString kind;        // ReportType as stored; empty for Null
    int reportId = 0;
};

// The reports whose Parent is folderKey, ordered by Name (read-only).
QList<ReportListRow> ReadFolderReports(const QString& dbPath, const QString& folderKey);

// Evaluations ("Eval") and fitness reports ("FitRep"), compared exactly; other kinds,
// "???" included, count in neither.
struct ReportKindCounts {
    int evals = 0;
    int fitReps = 0;
};
ReportKindCounts CountReportKinds(const QStringList& kinds);
ReportKindCounts CountReportKinds(const QList<ReportListRow>& rows);

// "Reports" when both counts are 0, else "Reports ( 3 Evals / 2 Fit Reps)".
QString ReportsLabelText(const ReportKindCounts& counts);

// What a list showing the reports listedIds needs to match the folder's reports. When
// the folder holds as many reports as the list has rows, nothing is compared.
struct ReportRefresh {
    bool unchanged = false;
    QList<ReportListRow> added;   // the folder's reports the list lacks, in name order
    QList<int> gone;              // listed ids that no report in any folder has
};
ReportRefresh CompareReports(const QString& dbPath, const QString& folderKey, const QList<int>& listedIds);

// Moves the reports into the folder targetKey in one transaction; a report already
// there is not written and a report that is gone is skipped. Returns how many moved.
// When the target folder is gone nothing moves: "That folder has been deleted by
// another user."
int MoveReports(const QString& dbPath, const QList<int>& reportIds, const QString& targetKey);

// Copies the reports into the folder targetKey in one transaction: every field but the
// ReportID (each copy gets its own) and the Parent. Reports that are gone are skipped.
// Returns the copies' ids in the order of reportIds. Same refusal as MoveReports.
QList<int> CopyReports(const QString& dbPath, const QList<int>& reportIds, const QString& targetKey);

// Deletes the reports in one transaction; ids no longer present are skipped. Returns
// how many were deleted.
int DeleteReports(const QString& dbPath, const QList<int>& reportIds);

} // namespace kt
