/*
 * Turns the user's answer to the repair question into an outcome: cancelling or a blank answer
 * stores nothing, a rate with no paygrade asks again, and any other rate is stored with the kind
 * its paygrade implies.
 */
#include "editor/KindRepair.h"

#include "core/Paygrade.h"
#include "core/TextHelpers.h"

namespace kt::editor {

KindRepair RepairKind(const QString& answer, bool cancelled)
{
    if (cancelled || IsBlank(answer))
        return {KindRepair::Cancelled, {}, {}};
    const QString rate = TrimBlanks(answer.toUpper());
    // A rate is handed back even when the question is asked again, so it can stand as the next
    // default.
    if (PaygradeOf(rate).trimmed().isEmpty())
        return {KindRepair::AskAgain, rate, {}};
    return {KindRepair::Store, rate, IsEvalPaygrade(rate) ? QStringLiteral("Eval") : QStringLiteral("FitRep")};
}

QString KindRepairPrompt()
{
    return QStringLiteral("Cannot determine the paygrade of this report \r\nbased on the Rank/Rate field. Please correct.");
}

QString EditorKindRepairPrompt()
{
    return QStringLiteral("Ostrel cannot determine the paygrade of this report \r\nbased on the Rank/Rate field.");
}

} // namespace kt::editor
