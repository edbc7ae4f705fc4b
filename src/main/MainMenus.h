#pragma once
#include <QString>

namespace kt {

// The main window's menus, pop-ups and buttons as tables: one row per item, in the order
// shown. The name is the item's object name; a row of nulls stands for a separator.
struct MenuItem {
    const char* name;
    const char* caption;
};

// File > New.
inline constexpr MenuItem NewMenuItems[] = {
    {"AddFolderMenu", "&Folder"},
    {"AddEvalMenu", "&Evaluation"},
    {"AddFitRepMenu", "Fitness &Report"},
};

// The File menu, after New.
inline constexpr MenuItem FileMenuItems[] = {
    {"CreateDB", "Create &Database"},
    {"OpenDB", "&Open Database"},
    {"CloseDB", "&Close Database"},
    {nullptr, nullptr},
    {"ImportDataMenu", "&Import Data"},
    {"ExportDataMenu", "&Export Folder"},
    {"ExportReportMenu", "Export &Report"},
};

// The Edit menu, before Find Report and Options.
inline constexpr MenuItem EditMenuItems[] = {
    {"EditFolderMenu", "Edit &Folder"},
    {"DeleteFolderMenu", "Delete Fol&der"},
    {nullptr, nullptr},
    {"EditReportMenu", "Edit &Report"},
    {"RemoveReportMenu", "Delete Re&port(s)"},
    {nullptr, nullptr},
    {"ValidateFolderMenu", "&Validate Folder"},
    {"ValidateReportMenu", "V&alidate Report"},
};

// The Print menu, before Print Alternate Method.
inline constexpr MenuItem PrintMenuItems[] = {
    {"PrintSetup", "Printer &Setup"},
    {nullptr, nullptr},
    {"PrintReportMenu", "Print &Report"},
    {"FrontPageMenu", "Print Report Fr&ont Page"},
    {"BackPageMenu", "Print Report &Back Page"},
    {"PrintFolderMenu", "Print &Folder"},
    {"PrintSummaryMenu", "Print Summary &Letter"},
};

// Print > Print Alternate Method.
inline constexpr MenuItem AlternatePrintItems[] = {
    {"Print_Alternate_Method_PR_Menu", "Print Report"},
    {"Print_Alternate_Method_PRFP_Menu", "Print Report Front Page"},
    {"Print_Alternate_Method_PRBP_Menu", "Print Report Back Page"},
    {"Print_Alternate_Method_Folder_Menu", "Print Folder"},
    {"Print_Alternate_Method_Blank_Eval_Menu", "Print Blank Eval"},
    {"Print_Alternate_Method_Blank_Fitrep_Menu", "Print Blank Fitrep"},
};

// The Print menu, after Print Alternate Method.
inline constexpr MenuItem BlankFormItems[] = {
    {"PrintPBE", "Print Blank &Evaluation"},
    {"PrintPBFR", "Print Blank F&itness Report"},
    {"PrintPBSL", "Print Blank S&ummary Letter"},
    {nullptr, nullptr},
    {"RequestPSR", "Print &PSR Request Form"},
    {"RequestMicrofiche", "Print &Microfiche Request Form"},
};

// The Help menu, before ORVMSGs.
inline constexpr MenuItem HelpMenuItems[] = {
    {"HelpContents", "&Contents"},
    {"HelpSearch", "&Search for Help on ..."},
    {"TechSupport", "&Technical Support"},
    {"AdminSupport", "&Administrative Support"},
    {nullptr, nullptr},
    {"Instruction7710", "&TAVBUR Instruction 7710"},
};

// The folder pop-up's New.
inline constexpr MenuItem FolderPopUpNewItems[] = {
    {"PUNewFEval", "Evaluation"},
    {"PUNewFFitRep", "Fitness Report"},
    {"PUNewFFolder", "Folder"},
};

// The folder pop-up, after New.
inline constexpr MenuItem FolderPopUpItems[] = {
    {"PUEditFolder", "Edit Folder"},
    {"PUDeleteFolder", "Delete Folder"},
    {nullptr, nullptr},
    {"PUPrintFolder", "Print Folder"},
    {"PUPrintSummary", "Print Summary"},
    {nullptr, nullptr},
    {"PUValidateFolder", "Validate Folder"},
    {nullptr, nullptr},
    {"PUExportFolder", "Export Folder"},
    {"PUImportFolder", "Import Folder"},
};

// The report pop-up.
inline constexpr MenuItem ReportPopUpItems[] = {
    {"PUNewREval", "New Evaluation"},
    {"PUNewRFitRep", "New Fitness Report"},
    {nullptr, nullptr},
    {"PUEditReport", "Edit Report"},
    {"PUDeleteReport", "Delete Report"},
    {nullptr, nullptr},
    {"PUPrintReport", "Print Report"},
    {nullptr, nullptr},
    {"PUValidateReport", "Validate Report"},
    {nullptr, nullptr},
    {"PUExportReport", "Export Report"},
};

// The command buttons, row by row, three to a row.
inline constexpr MenuItem ButtonGrid[] = {
    {"AddFolder", "Create Folder"},     {"AddFitRep", "Create FitRep"},    {"PrintReport", "Print Report"},
    {"EditFolder", "Edit Folder"},      {"AddEval", "Create Eval"},        {"PrintSummary", "Print Summary"},
    {"DeleteFolder", "Delete Folder"},  {"EditReport", "Edit Report"},     {"Import", "Import Data"},
    {"PrintFolder", "Print Folder"},    {"DeleteReport", "Delete Report"}, {"Export", "Export Folder"},
    {"ValidateFolder", "Validate Folder"}, {"ValidateReport", "Validate Report"},
    {"ExportReport", "Export Report(s)"},
};


} // namespace kt
