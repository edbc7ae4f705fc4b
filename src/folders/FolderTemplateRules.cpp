/*
 * Turns the template window's entry texts into refusal messages and supplies the Block 16 question
 * and the mark rows its OK sets; every function returns a fresh value and keeps no state.
 */
#include "folders/FolderTemplateRules.h"

#include "core/ReportDate.h"
#include "core/TextHelpers.h"

namespace kt {

QString DateEntryMessage(int blockNumber, const QString& text)
{
    if (IsBlank(text) || IsValidReportDate(QVariant(text)))
        return QString();
    return QStringLiteral("Invalid Block %1 entry.").arg(blockNumber);
}

QString DateCounseledMessage(const QString& text)
{
    const QString trimmed = TrimBlanks(text);
    // The blank test runs on the text as typed, but the two words are compared after trimming, so
    // blanks around "NOT REQ" are allowed while "not req" is refused.
    if (IsBlank(text) || trimmed == QLatin1String("NOT REQ") || trimmed == QLatin1String("NOT PERF")
        || IsValidReportDate(QVariant(text)))
        return QString();
    return QStringLiteral("Invalid Block 30 entry.");
}

QString NobQuestion()
{
    return QStringLiteral("By marking BLOCK 16 (NOB), you will force all traits and promotion recommendations to "
                          "NOB. Is this ok?");
}

QString NobQuestionTitle()
{
    return QStringLiteral("Block 16 - NOB");
}

MarkRowState TraitRowForcedToNob()
{
    return {{}, QStringLiteral("-1")};
}

MarkRowState PromotionRowForcedToNob()
{
    return AfterUserChange({}, 0, true);
}

} // namespace kt
