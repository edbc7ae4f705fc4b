#pragma once
// The validation runs: the folder run, the selected-report run and the report run the
// editors call. Each writes its header, pass titles, results and trailer into the log and
// calls the checks; the caller has emptied the log and cleared its Errors flag. A database
// that cannot be opened throws db::DbError.
#include "validation/GroupChecks.h"
#include "validation/ReportValues.h"

#include <QString>

namespace kt {

class ValidationLog;

// The reports of a folder (Parent = folderKey) in ascending ReportID order, read once.
ReportGroup ReadFolderGroup(const QString& dbPath, const QString& folderKey);

// The folder run over rows already read: header, "Checking field values" and its 33
// checks, "Checking field consistency" and its 18 checks, trailer. An empty folder logs
// "No reports in folder" between header and trailer.
void ValidateFolderRows(ValidationLog& log, const QString& folderPath, const ReportGroup& group);

// The folder run of the folder with this key, whose full path heads the log.
void ValidateFolderReports(ValidationLog& log, const QString& dbPath, const QString& folderKey,
                           const QString& folderPath);

// What the main window's report list shows of the selected report.
struct ReportSelection {
    QString reportId;   // the "Record ID" cell
    QString rate;       // the "Rank/Rate" cell
    QString name;
    QString ssn;
};

// The selected-report run: finds the report by its id and validates its stored values;
// writes nothing when the report is gone. The kind follows IsEvalPaygrade of its rate.
void ValidateSelectedReport(ValidationLog& log, const QString& dbPath, const QString& folderPath,
                            const ReportSelection& selection);

// The report run shared by the selected-report run and the editors: header lines
// ("Folder - " path, reportLine, "Starting Validation", 19 hyphens, "Check field values"),
// the block checks in block order for the kind, the pass result and the trailer.
void ValidateReportValues(ValidationLog& log, const QString& folderPath, const QString& reportLine,
                          const ReportValues& values, ReportKind kind);

// The editors' report line: "Report - " rate, the name first-name-first, " (" FormatSSN ")".
QString EditorReportLine(const QString& rate, const QString& name, const QString& ssn);

} // namespace kt
