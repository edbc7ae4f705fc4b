#include "core/ui/ListChoice.h"

#include <QComboBox>
#include <QLineEdit>

namespace kt::ui {

void OnListChoice(QComboBox* box, QObject* context, std::function<void(int index)> chosen)
{
    Q_ASSERT(box->isEditable());
    box->setCompleter(nullptr);
    // The look-up of the typed text runs on the line edit's editingFinished (Enter, focus
    // out); the box's other connections to its line edit stay.
    [[maybe_unused]] const bool cut =
        QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
    Q_ASSERT(cut);
    // What still reports `activated` is the list: a click or Enter in the open list, a step by
    // the arrow keys or the wheel.
    QObject::connect(box, &QComboBox::activated, context, std::move(chosen));
}

} // namespace kt::ui
