#pragma once
// A box whose entry rule selects its text on entry is often entered by a click: the press
// gives the focus, the rule selects, and then the same press would put the caret where it
// fell and drop the selection. Called by the rule once it has selected, this lets the
// click that is entering the box (its press, moves and release) leave the selection as
// the rule made it. The next click places the caret as usual. It does nothing unless the
// box holds a selection; a press that goes elsewhere (a list box's arrow) is left alone.
class QWidget;

namespace kt::ui {

void KeepSelectionThroughEnteringClick(QWidget* box);

} // namespace kt::ui
