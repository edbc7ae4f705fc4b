#include "main/MainMenus.h"

namespace kt {

const QSet<QString>& SwitchedOffCommands()
{
    static const QSet<QString> off{
        "AddEval", "AddFitRep", "AddEvalMenu", "AddFitRepMenu", "PUNewFEval", "PUNewFFitRep", "PUNewREval", "PUNewRFitRep",
        "EditReport", "EditReportMenu", "PUEditReport",
        "PrintReport", "PrintReportMenu", "FrontPageMenu", "BackPageMenu", "PrintFolder", "PrintFolderMenu",
        "PrintSummary", "PrintSummaryMenu", "PUPrintFolder", "PUPrintSummary", "PUPrintReport", "PrintSetup",
        "Print_Alternate_Method_Menu", "PrintPBE", "PrintPBFR", "PrintPBSL", "RequestPSR", "RequestMicrofiche",
        "ValidateFolder", "ValidateReport", "ValidateFolderMenu", "ValidateReportMenu", "PUValidateFolder",
        "PUValidateReport",
        "Import", "ImportDataMenu", "PUImportFolder",
    };
    return off;
}

} // namespace kt

