#include "main/MainMenus.h"

namespace kt {

const QSet<QString>& SwitchedOffCommands()
{
    static const QSet<QString> off{
        "AddEval", "AddFitRep", "AddEvalMenu", "AddFitRepMenu", "PUNewFEval", "PUNewFFitRep", "PUNewREval", "PUNewRFitRep",
        "EditReport", "EditReportMenu", "PUEditReport",
        "Import", "ImportDataMenu", "PUImportFolder",
    };
    return off;
}

} // namespace kt

