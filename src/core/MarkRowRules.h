#pragma once
// A mark row of a report form or a folder template: six boxes (0 not observed, 1 to 5 the
// columns) over one mark field. What a click or key does to the row's boxes and mark, and
// which box a stored mark ticks.
#include <QString>
#include <array>

namespace kt {

constexpr int MarkBoxCount = 6;

// One mark row: its six boxes and the text of its mark ("-1", "0" to "5", or empty for
// Null).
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

} // namespace kt
