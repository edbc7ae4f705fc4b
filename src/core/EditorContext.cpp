/*
 * Keeps process-wide pointers to the main window's context and to one summary editor each for the
 * "FitRep" and "Eval" sources. Setters store these pointers and getters return them, with null for
 * an unset pointer or any other source name.
 */
#include "core/EditorContext.h"

namespace kt {

namespace {
MainWindowContext* g_main = nullptr;
SummaryEditor* g_fitRep = nullptr;
SummaryEditor* g_eval = nullptr;
} // namespace

void SetMainWindowContext(MainWindowContext* context) { g_main = context; }
MainWindowContext* MainWindow() { return g_main; }

void SetSummaryEditor(const QString& source, SummaryEditor* editor)
{
    if (source == QLatin1String("FitRep"))
        g_fitRep = editor;
    else if (source == QLatin1String("Eval"))
        g_eval = editor;
}

SummaryEditor* SummaryEditorFor(const QString& source)
{
    if (source == QLatin1String("FitRep"))
        return g_fitRep;
    if (source == QLatin1String("Eval"))
        return g_eval;
    return nullptr;
}

} // namespace kt
