#include "main/PrintDialogCommands.h"

#include "main/KT_Main.h"
#include "main/KT_PSRRequest.h"
#include "main/KT_SummaryLetter.h"
#include "main/PrintCommand.h"
#include "print/SummaryLetter.h"

#include <QAction>
#include <QPushButton>

namespace kt {

void PrintSummaryCommand(KT_Main* main)
{
    if (main->ReportListCount() > 0)
        KT_SummaryLetter::Open(*main, main);
}

void RequestPSRCommand(KT_Main* main)
{
    KT_PSRRequest::Open(*main, main, KT_PSRRequest::PSRCaption());
}

void RequestMicroficheCommand(KT_Main* main)
{
    KT_PSRRequest::Open(*main, main, KT_PSRRequest::MicroficheCaption());
}

void PrintBlankSummaryLetterCommand(KT_Main* main)
{
    PrintFromDialog(main, [](print::PrintDevice& device) { print::PrintBlankSummaryLetter(device); });
}

void ConnectPrintDialogCommands(KT_Main* main)
{
    const auto item = [main](const char* name, void (*command)(KT_Main*)) {
        if (QAction* a = main->MenuAction(QLatin1String(name)))
            QObject::connect(a, &QAction::triggered, main, [main, command] { command(main); });
    };
    item("PrintSummaryMenu", PrintSummaryCommand);
    item("PUPrintSummary", PrintSummaryCommand);
    item("RequestPSR", RequestPSRCommand);
    item("RequestMicrofiche", RequestMicroficheCommand);
    item("PrintPBSL", PrintBlankSummaryLetterCommand);
    if (QPushButton* b = main->Button(QStringLiteral("PrintSummary")))
        QObject::connect(b, &QPushButton::clicked, main, [main] { PrintSummaryCommand(main); });
}

} // namespace kt
