#pragma once
#include "editor/ui/ReportEditor.h"

namespace kt {

// The evaluation editor: the shared report editor on the evaluation's form.
class KT_Eval : public editor::ui::ReportEditor {
    Q_OBJECT
public:
    // Opens the editor on the context's report: loads it, shows the front page and gives
    // the focus to block 1. Null when the load failed (the reason was shown).
    static KT_Eval* Open(MainWindowContext& main);

    void AdjustEvalData() { AdjustData(); }
    void Save_Eval_Click() { SaveClick(); }
    void New_Eval_Click() { NewClick(); }
    void Save_Eval_New_Click() { SaveNewClick(); }
    void ClearEvalBoxes() { ClearBoxes(); }

private:
    explicit KT_Eval(MainWindowContext& main);
};

} // namespace kt
