#pragma once
// Repairing a report whose kind could not be told from its rate ("???"): the user types
// a rate, from which the kind follows.
#include <QString>

namespace kt::editor {

struct KindRepair {
    enum Outcome { Cancelled, AskAgain, Store };
    Outcome outcome = Cancelled;
    QString rate;   // for Store (and the next default for AskAgain): trimmed, upper-cased
    QString kind;   // for Store: "Eval" or "FitRep"
};

// The answer to the repair's question. Cancel and a blank answer store nothing; a rate
// with no paygrade asks again. A rate longer than the field is not cut: storing it fails
// and says so.
KindRepair RepairKind(const QString& answer, bool cancelled);

// The question's prompt: the main window's Edit Report asks with KindRepairPrompt, the
// report editors' report switch with EditorKindRepairPrompt; each keeps its own words.
QString KindRepairPrompt();
QString EditorKindRepairPrompt();

} // namespace kt::editor
