/*
 * Builds the on/off map for the main window's selection-dependent controls from four flags. Folder
 * commands follow a folder selection, the print, validate and summary ones also need rows in the
 * list, and report commands follow a report selection. SelectionCommands names the same controls,
 * so a caller can walk every one the map sets.
 */
#include "main/CommandStates.h"

namespace kt {

namespace {

const QStringList kFolderCommands{"AddFolder", "EditFolder", "DeleteFolder", "Import", "Export",
                                  "AddFolderMenu", "EditFolderMenu", "DeleteFolderMenu", "ImportDataMenu",
                                  "ExportDataMenu", "AddEval", "AddFitRep", "AddEvalMenu", "AddFitRepMenu"};
const QStringList kFolderWithRowsCommands{"PrintFolder", "ValidateFolder", "PrintSummary", "PrintFolderMenu",
                                          "ValidateFolderMenu", "PrintSummaryMenu"};
const QStringList kReportCommands{"EditReport", "DeleteReport", "PrintReport", "ValidateReport", "ExportReport",
                                  "EditReportMenu", "RemoveReportMenu", "PrintReportMenu", "ExportReportMenu",
                                  "FrontPageMenu", "BackPageMenu"};

} // namespace

QHash<QString, bool> CommandStates(bool folder, bool report, bool listHasRows, bool treeHasNodes)
{
    QHash<QString, bool> on;
    for (const QString& c : kFolderCommands)
        on.insert(c, folder);
    for (const QString& c : kFolderWithRowsCommands)
        on.insert(c, folder && listHasRows);
    for (const QString& c : kReportCommands)
        on.insert(c, report);
    // Needs both a folder and a report selected, so it sits outside the three lists.
    on.insert(QStringLiteral("ValidateReportMenu"), folder && report);
    on.insert(QStringLiteral("FindReport"), treeHasNodes);
    return on;
}

QStringList SelectionCommands()
{
    // Must name the same two extras CommandStates inserts by hand, or that control drops out of
    // the walk.
    return kFolderCommands + kFolderWithRowsCommands + kReportCommands
           + QStringList{QStringLiteral("ValidateReportMenu"), QStringLiteral("FindReport")};
}

} // namespace kt
