/*
 * Keeps one process-wide map from window name to the registered editor; registering null removes
 * the name, and looking up an unregistered name returns null.
 */
#include "validation/ValidationContext.h"

#include <QHash>

namespace kt {

namespace {
QHash<QString, ReportEditorValidation*>& editors()
{
    static QHash<QString, ReportEditorValidation*> registry;
    return registry;
}
} // namespace

void SetReportEditorValidation(const QString& windowName, ReportEditorValidation* editor)
{
    if (editor)
        editors().insert(windowName, editor);
    else
        editors().remove(windowName);
}

ReportEditorValidation* ReportEditorValidationFor(const QString& windowName)
{
    return editors().value(windowName);
}

} // namespace kt
