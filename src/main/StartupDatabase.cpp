/*
 * Chooses the start-up action from whether the file exists and whether the path is the default
 * database.
 */
#include "main/StartupDatabase.h"

#include "core/ProgramFolder.h"

#include <QFileInfo>

namespace kt {

StartupAction DecideStartupDatabase(const QString& path)
{
    if (path.isEmpty())
        return StartupAction::Nothing;
    if (QFileInfo(path).isFile())
        return StartupAction::Open;
    if (path == DefaultDatabasePath())
        return StartupAction::CreateThenOpen;
    return StartupAction::Nothing;
}

} // namespace kt
