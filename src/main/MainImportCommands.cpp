#include "main/MainImportCommands.h"

#include "core/ui/WaitCursor.h"
#include "main/KT_ImportData.h"
#include "main/KT_Main.h"

#include <QAction>
#include <QPushButton>

namespace kt {

void ImportDataCommand(MainWindowContext& main, QWidget* window)
{
    ui::WaitCursor wait;
    KT_ImportData::Open(main, window);
}

void ConnectImportCommands(KT_Main* main)
{
    const auto run = [main] { ImportDataCommand(*main, main); };
    if (QPushButton* b = main->Button(QStringLiteral("Import")))
        QObject::connect(b, &QPushButton::clicked, main, run);
    for (const char* name : {"ImportDataMenu", "PUImportFolder"})
        if (QAction* a = main->MenuAction(QString::fromLatin1(name)))
            QObject::connect(a, &QAction::triggered, main, run);
}

} // namespace kt
