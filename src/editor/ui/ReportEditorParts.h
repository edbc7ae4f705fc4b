#pragma once
// What the report editor's own files share: the openers and printing handed in by the
// main window, and reading and writing a control's text.
#include "core/EditorContext.h"
#include "editor/ReportPrinting.h"

#include <QHash>
#include <QString>
#include <functional>

class QWidget;

namespace kt::editor::ui {

// The editor that opens a report of each kind ("FitRep", "Eval").
QHash<QString, std::function<void(MainWindowContext&)>>& Openers();
extern ReportPrinting* g_printing;
extern std::function<void(QWidget*)> g_optionsOpener;
extern std::function<void(QWidget*)> g_aboutOpener;

// A grade row's box i ("Eval_PRO(3)").
QString MarkBoxName(const QString& row, int i);

// The text of a line, pick or memo box (empty for any other control), and setting it
// only when it differs, so that a box's change handling runs for real changes alone.
QString ControlText(const QWidget* w);
void SetControlText(QWidget* w, const QString& text);

} // namespace kt::editor::ui
