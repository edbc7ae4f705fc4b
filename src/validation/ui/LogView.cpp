/*
 * A read-only log view that wraps at the widget width.
 */
#include "validation/ui/LogView.h"

namespace kt {

LogView::LogView(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void LogView::SetRightMargin(int pixels)
{
    // Negative widths are clamped to zero.
    setViewportMargins(0, 0, std::max(0, pixels), 0);
}

} // namespace kt
