/*
 * Binds the shared report editor to the evaluation form and print pages; Open returns null when
 * loading fails.
 */
#include "eval/KT_Eval.h"

#include "eval/EvalBlocks.h"
#include "print/forms/FormPage.h"

namespace kt {

KT_Eval::KT_Eval(MainWindowContext& main)
    : ReportEditor(main, eval::EvalForm(), print::forms::EvalFrontPage(), print::forms::EvalBackPage())
{
}

KT_Eval* KT_Eval::Open(MainWindowContext& main)
{
    auto* w = new KT_Eval(main);
    return w->LoadAndShow() ? w : nullptr;
}

} // namespace kt
