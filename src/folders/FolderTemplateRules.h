#pragma once
// The entry rules of the folder template window's blocks, apart from any widget: what a
// date box or Block 30 says when it is left, and what OK on the Block 16 question does
// to the mark rows (the mark rows' own rules are in core/MarkRowRules.h).
#include "core/MarkRowRules.h"

#include <QString>

namespace kt {

// The message a date box (block 9, 14 or 15) shows when it loses the focus: empty when
// the box is blank or holds a report date text, else "Invalid Block N entry.".
QString DateEntryMessage(int blockNumber, const QString& text);

// The same for Block 30, which also takes "NOT REQ" and "NOT PERF" (trimmed, capitals as
// typed): empty or "Invalid Block 30 entry.".
QString DateCounseledMessage(const QString& text);

// The question ticking Block 16 asks, and the rows after OK: every trait row unticked with
// the mark "-1", the promotion recommendation row on NOB (box 0, mark "0").
QString NobQuestion();
QString NobQuestionTitle();
MarkRowState TraitRowForcedToNob();
MarkRowState PromotionRowForcedToNob();

} // namespace kt
