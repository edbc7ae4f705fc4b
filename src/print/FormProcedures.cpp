/*
 * Puts a blank form page's rules, boxes and text on the open page through the drawing primitives,
 * each element drawn inside its own Guarded call.
 */
#include "print/FormProcedures.h"

#include "print/Primitives.h"

namespace kt::print {

namespace {

void Draw(PrintDevice& device, const forms::FormLine& line)
{
    // A box flag of "B" makes DrawLine draw a rectangle between the two corners; an empty flag
    // draws a straight line between them.
    Guarded([&] { DrawLine(device, line.x1, line.y1, line.x2, line.y2, line.box ? QStringLiteral("B") : QString()); });
}

} // namespace

void DrawFormRules(PrintDevice& device, const forms::FormPage& page)
{
    if (page.rules.isEmpty())
        return;
    // The first rule is drawn before RulesPrologue sets width 3, so it takes whatever draw width
    // the device already holds.
    Draw(device, page.rules.first());
    RulesPrologue(device);
    for (qsizetype i = 1; i < page.rules.size(); ++i)
        Draw(device, page.rules.at(i));
}

void DrawFormBoxes(PrintDevice& device, const forms::FormPage& page)
{
    BoxesPrologue(device);
    for (const forms::FormLine& box : page.boxes)
        Draw(device, box);
}

void PrintFormText(PrintDevice& device, const forms::FormPage& page)
{
    TextPrologue(device, page.prologueFace);
    // The form text uses FormTextFace, which replaces the face the prologue set for its empty
    // line.
    device.setFontName(forms::FormTextFace());
    for (const forms::FormText& text : page.texts)
        Guarded([&] { PrintTextAt(device, text.x, text.y, text.text, text.size); });
}

} // namespace kt::print
