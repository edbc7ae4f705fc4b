#pragma once
#include <functional>

class QComboBox;
class QObject;

namespace kt::ui {

// An editable combo box in which a name can be typed or chosen from the list. The typed
// text stays as typed, and `chosen` is called with the entry's index only when the user
// chooses an entry from the list: a click or Enter in the open list, or a step through the
// list with the arrow keys or the wheel.
//
// Left to itself Qt does more: its completer fills in the rest of an entry while the user
// types, and on Enter and on leaving the box it looks the typed text up in the list (without
// regard to case while the box has a completer), puts the entry's text in place of the typed
// one and reports the match as a choice (QComboBox::activated). Both are taken away here, so
// call this after the box is made editable and not give it another line edit afterwards.
void OnListChoice(QComboBox* box, QObject* context, std::function<void(int index)> chosen);

} // namespace kt::ui
