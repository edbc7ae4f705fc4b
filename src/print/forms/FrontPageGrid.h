#pragma once
#include "print/forms/FormPage.h"

namespace kt::print::forms {

// The grid both front pages are drawn on: the frame (twice), the 39 rules and the mark
// boxes, block 19's box included; and the texts above the trait blocks as the fitness
// report prints them. The evaluation front page takes these with its own changes.
QList<FormLine> FrontPageRules();
QList<FormLine> FitRepFrontBoxes();
QList<FormText> FitRepFrontHeadTexts();

// The box of block 19 (Ops Cdr), which only the fitness report has.
FormLine Block19Box();

} // namespace kt::print::forms
