#pragma once
// The entry rules of the folder template window's blocks, apart from any widget: what a
// date box or Block 30 says when it is left, what a click or key in a mark row does to
// the row's boxes and mark, and what OK on the Block 16 question does to the mark rows.
#include "main/FolderTemplateBlocks.h"

#include <QString>
#include <array>

namespace kt {

// The message a date box (block 9, 14 or 15) shows when it loses the focus: empty when
// the box is blank or holds a report date text, else "Invalid Block N entry.".
QString DateEntryMessage(int blockNumber, const QString& text);

// The same for Block 30, which also takes "NOT REQ" and "NOT PERF" (trimmed, capitals as
// typed): empty or "Invalid Block 30 entry.".
QString DateCounseledMessage(const QString& text);

// One mark row: its six boxes and the text of its hidden mark box ("-1", "0" to "5", or
// empty for Null).
struct MarkRowState {
    std::array<bool, MarkBoxCount> ticked{};
    QString mark;
    bool operator==(const MarkRowState&) const = default;
};

// The user clicked box, or changed it from the keyboard, leaving it ticked or not: a tick
// unticks the row's other boxes and makes box the mark; an untick leaves the mark "-1".
MarkRowState AfterUserChange(const MarkRowState& row, int box, bool ticked);

// The program ticked box: the row's other boxes are unticked; the mark stays.
MarkRowState AfterProgramTick(const MarkRowState& row, int box);

// The box a mark ticks when a row is shown: its number for "0" to "5", -1 for a blank
// mark, -1 and anything below, and for a mark above 5 (which has no box).
int BoxForMark(const QString& mark);

// The question ticking Block 16 asks, and the rows after OK: every trait row unticked with
// the mark "-1", the promotion recommendation row on NOB (box 0, mark "0").
QString NobQuestion();
QString NobQuestionTitle();
MarkRowState TraitRowForcedToNob();
MarkRowState PromotionRowForcedToNob();

} // namespace kt
