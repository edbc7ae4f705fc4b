/*
 * A QLineEdit with an input mask that changes two base behaviours: on gaining focus it restores a
 * selection the base handling dropped, keeping the caret at the same end, and a plain left click
 * moves the caret to where MaskedCaretForClick places it for the mask and shown text.
 */
#include "core/ui/MaskedBox.h"

#include "core/MaskedCaret.h"

#include <QMouseEvent>

namespace kt::ui {

MaskedBox::MaskedBox(const QString& inputMask, QWidget* parent) : QLineEdit(parent)
{
    setInputMask(inputMask);
}

void MaskedBox::focusInEvent(QFocusEvent* event)
{
    const int start = selectionStart();
    const int length = selectionLength();
    const bool caretAtStart = cursorPosition() == start;
    QLineEdit::focusInEvent(event);
    if (start < 0 || hasSelectedText())
        return;
    // A negative length reverses the selection so the caret ends at its start, as before the focus
    // change.
    if (caretAtStart)
        setSelection(start + length, -length);
    else
        setSelection(start, length);
}

void MaskedBox::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // A shift-click extends a selection and a triple click selects all: both stay.
    if (event->button() != Qt::LeftButton || (event->modifiers() & Qt::ShiftModifier) || hasSelectedText())
        return;
    const int caret = MaskedCaretForClick(inputMask(), displayText(), cursorPosition());
    if (caret != cursorPosition())
        setCursorPosition(caret);
}

} // namespace kt::ui
