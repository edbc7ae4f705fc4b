#include "core/ui/MultiLineBox.h"

#include <QMimeData>

namespace kt::ui {

MultiLineBox::MultiLineBox(QWidget* parent) : QPlainTextEdit(parent) {}

bool MultiLineBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source && source->hasText() && !source->text().isEmpty();
}

// Qt's own insertion reads the first of the data's formats without asking whether it has
// any, and takes markdown offered first as formatted text; the plain text is all a box
// of this program holds.
void MultiLineBox::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !canInsertFromMimeData(source))
        return;
    insertPlainText(source->text());
    ensureCursorVisible();
}

} // namespace kt::ui
