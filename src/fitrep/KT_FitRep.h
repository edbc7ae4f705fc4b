#pragma once
#include "editor/ui/ReportEditor.h"

namespace kt {

// The fitness report editor: the shared report editor on the fitness report's form.
class KT_FitRep : public editor::ui::ReportEditor {
    Q_OBJECT
public:
    // Opens the editor on the context's report: loads it, shows the front page and gives
    // the focus to block 1. Null when the load failed (the reason was shown).
    static KT_FitRep* Open(MainWindowContext& main);

    void AdjustFitRepData() { AdjustData(); }
    void Save_FitRep_Click() { SaveClick(); }
    void New_FitRep_Click() { NewClick(); }
    void Save_FitRep_New_Click() { SaveNewClick(); }
    void ClearFitRepBoxes() { ClearBoxes(); }

    // Where an evaluation chosen in this editor is handed over.
    static void SetEvalOpener(std::function<void(MainWindowContext&)> opener)
    {
        SetOpener(QStringLiteral("Eval"), std::move(opener));
    }

private:
    explicit KT_FitRep(MainWindowContext& main);
};

} // namespace kt
