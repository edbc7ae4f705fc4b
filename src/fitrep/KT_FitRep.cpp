/*
 * Builds the fitness report editor on the shared report editor, with the fitness report form and
 * its front and back print pages.
 */
#include "fitrep/KT_FitRep.h"

#include "fitrep/FitRepBlocks.h"
#include "print/forms/FormPage.h"

namespace kt {

KT_FitRep::KT_FitRep(MainWindowContext& main)
    : ReportEditor(main, fitrep::FitRepForm(), print::forms::FitRepFrontPage(), print::forms::FitRepBackPage())
{
}

KT_FitRep* KT_FitRep::Open(MainWindowContext& main)
{
    auto* w = new KT_FitRep(main);
    return w->LoadAndShow() ? w : nullptr;
}

} // namespace kt
