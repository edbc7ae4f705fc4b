/*
 * Returns changed copies of a mark row and never edits the one passed in; AfterUserChange reuses
 * AfterProgramTick to untick the other boxes before setting the mark.
 */
#include "core/MarkRowRules.h"

#include "core/TextHelpers.h"

namespace kt {

MarkRowState AfterUserChange(const MarkRowState& row, int box, bool ticked)
{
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
    if (value <= -1)
        return -1;
    // The value is truncated toward zero, so "2.7" ticks box 2 and "-0.5", being above -1, ticks
    // box 0.
    const int box = int(value);
    return box < MarkBoxCount ? box : -1;
}

} // namespace kt
