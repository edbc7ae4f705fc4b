/*
 * Applies the template window's entry rules to plain values. Date texts give a message or none,
 * mark row clicks give the row's next boxes and mark, and OK on the Block 16 question gives fixed
 * row states.
 */
#include "main/FolderTemplateRules.h"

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
    // The words are matched trimmed and with capitals as typed, so " NOT REQ " passes and "not
    // req" does not.
    if (IsBlank(text) || trimmed == QLatin1String("NOT REQ") || trimmed == QLatin1String("NOT PERF")
        || IsValidReportDate(QVariant(text)))
        return QString();
    return QStringLiteral("Invalid Block 30 entry.");
}

MarkRowState AfterUserChange(const MarkRowState& row, int box, bool ticked)
{
    // An untick leaves the other boxes alone and sets the mark to "-1"; ticking box 3 gives mark
    // "3" with box 3 the only one ticked.
    MarkRowState after = ticked ? AfterProgramTick(row, box) : row;
    after.ticked[box] = ticked;
    after.mark = ticked ? QString::number(box) : QStringLiteral("-1");
    return after;
}

MarkRowState AfterProgramTick(const MarkRowState& row, int box)
{
    MarkRowState after = row;
    after.ticked.fill(false);
    after.ticked[box] = true;
    return after;
}

int BoxForMark(const QString& mark)
{
    if (IsBlank(mark))
        return -1;
    const double value = NumericValue(mark);
    // Anything from -1 down gives -1, and a mark past the last box gives -1 at the next check.
    if (value <= -1)
        return -1;
    const int box = int(value);
    return box < MarkBoxCount ? box : -1;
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
    // Starting from an empty row, ticking box 0 gives box 0 alone ticked and mark "0".
    return AfterUserChange({}, 0, true);
}

} // namespace kt
