/*
 * Holds the object names of the commands that are switched off.
 */
#include "main/MainMenus.h"

namespace kt {

const QSet<QString>& SwitchedOffCommands()
{
    static const QSet<QString> off{
        "AddEval", "AddEvalMenu", "PUNewFEval", "PUNewREval",
    };
    return off;
}

} // namespace kt

