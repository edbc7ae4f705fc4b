#pragma once
#include "print/PrintDevice.h"
#include "print/forms/FormPage.h"

namespace kt::print {

// The three procedures that put a blank form page on the printer: its rules (the frame
// first, then the page prologue, then the rest at width 3), its mark boxes (width 2)
// and its form text (Times New Roman). Each opens with its page prologue and draws on
// the open page; none starts or ends a page.
void DrawFormRules(PrintDevice& device, const forms::FormPage& page);
void DrawFormBoxes(PrintDevice& device, const forms::FormPage& page);
void PrintFormText(PrintDevice& device, const forms::FormPage& page);

// The four pages by name.
inline void DrawFitRepFrontLines(PrintDevice& d) { DrawFormRules(d, forms::FitRepFrontPage()); }
inline void DrawFitRepFrontBoxes(PrintDevice& d) { DrawFormBoxes(d, forms::FitRepFrontPage()); }
inline void PrintFitRepFrontForm(PrintDevice& d) { PrintFormText(d, forms::FitRepFrontPage()); }
inline void DrawEvalFrontLines(PrintDevice& d) { DrawFormRules(d, forms::EvalFrontPage()); }
inline void DrawEvalFrontBoxes(PrintDevice& d) { DrawFormBoxes(d, forms::EvalFrontPage()); }
inline void PrintEvalFrontForm(PrintDevice& d) { PrintFormText(d, forms::EvalFrontPage()); }
inline void DrawFitRepBackLines(PrintDevice& d) { DrawFormRules(d, forms::FitRepBackPage()); }
inline void DrawFitRepBackBoxes(PrintDevice& d) { DrawFormBoxes(d, forms::FitRepBackPage()); }
inline void PrintFitRepBackForm(PrintDevice& d) { PrintFormText(d, forms::FitRepBackPage()); }
inline void DrawEvalBackLines(PrintDevice& d) { DrawFormRules(d, forms::EvalBackPage()); }
inline void DrawEvalBackBoxes(PrintDevice& d) { DrawFormBoxes(d, forms::EvalBackPage()); }
inline void PrintEvalBackForm(PrintDevice& d) { PrintFormText(d, forms::EvalBackPage()); }

} // namespace kt::print
