#pragma once
// Where a form's printed texts stand on a page, measured in the face's design metrics
// (the same on paper and on screen), and how far a text is narrowed so that it ends
// clear of the rule that bounds its block on the right. Some captions of the forms run
// a little past their block's rule; the report editors draw them narrowed so that every
// caption reads within its block.
#include "print/forms/FormPage.h"

#include <QList>
#include <QRectF>

namespace kt::print::forms {

// A text's extent: its advance width by the height of its ink.
QRectF TextExtent(const FormText& text);

// The gap a narrowed text keeps from the rule it would cross, in twips.
constexpr double TextRuleGap = 30;

struct FittedText {
    QRectF rect;           // the extent after narrowing
    double squeeze = 1.0;  // the horizontal scale it is drawn at (1: as printed)
};

// Every text of the page in its order, each ending at least TextRuleGap short of the
// first vertical rule, box side or the page's right edge that stands right of its start
// and beside its line.
QList<FittedText> FittedTexts(const FormPage& page, int pageWidth);

} // namespace kt::print::forms
