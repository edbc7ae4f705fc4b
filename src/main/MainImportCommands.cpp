/*
 * Binds the Import button, the File menu's Import Data item and the folder pop-up's Import Folder
 * item to one command, which opens the Import Data window while the wait cursor is shown.
 */
#include "main/MainImportCommands.h"

#include "core/ui/WaitCursor.h"
#include "main/KT_ImportData.h"
#include "main/CommandHost.h"

namespace kt {

void ImportDataCommand(MainWindowContext& main, QWidget* window)
{
    ui::WaitCursor wait;
    KT_ImportData::Open(main, window);
}

void ConnectImportCommands(CommandHost& host)
{
    CommandHost* h = &host;
    host.OnCommand({QStringLiteral("Import"), QStringLiteral("ImportDataMenu"), QStringLiteral("PUImportFolder")},
                   [h] { ImportDataCommand(h->Context(), h->Window()); });
}

} // namespace kt
