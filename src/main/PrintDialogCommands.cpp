/*
 * Binds the main window's summary-letter and request-form commands to the dialogs and print job
 * that carry them out, with the context and parent window taken from the command host.
 */
#include "main/PrintDialogCommands.h"

#include "main/CommandHost.h"
#include "main/KT_PSRRequest.h"
#include "main/KT_SummaryLetter.h"
#include "main/PrintCommand.h"
#include "print/SummaryLetter.h"


namespace kt {

void PrintSummaryCommand(CommandHost& host)
{
    // When no reports are listed, the command does nothing and shows no message.
    if (host.Context().ReportListCount() > 0)
        KT_SummaryLetter::Open(host.Context(), host.Window());
}

void RequestPSRCommand(CommandHost& host)
{
    KT_PSRRequest::Open(host.Context(), host.Window(), KT_PSRRequest::PSRCaption());
}

void RequestMicroficheCommand(CommandHost& host)
{
    KT_PSRRequest::Open(host.Context(), host.Window(), KT_PSRRequest::MicroficheCaption());
}

void PrintBlankSummaryLetterCommand(CommandHost& host)
{
    // No window of its own opens here: the printer dialog in PrintFromDialog leads straight into
    // printing the blank letter.
    PrintFromDialog(host.Window(), [](print::PrintDevice& device) { print::PrintBlankSummaryLetter(device); });
}

void ConnectPrintDialogCommands(CommandHost& host)
{
    CommandHost* h = &host;
    host.OnCommand({QStringLiteral("PrintSummary"), QStringLiteral("PrintSummaryMenu"), QStringLiteral("PUPrintSummary")},
                   [h] { PrintSummaryCommand(*h); });
    host.OnCommand({QStringLiteral("RequestPSR")}, [h] { RequestPSRCommand(*h); });
    host.OnCommand({QStringLiteral("RequestMicrofiche")}, [h] { RequestMicroficheCommand(*h); });
    host.OnCommand({QStringLiteral("PrintPBSL")}, [h] { PrintBlankSummaryLetterCommand(*h); });
}

} // namespace kt
