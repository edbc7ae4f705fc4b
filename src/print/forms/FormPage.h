#pragma once
#include <QList>
#include <QString>

// The four pages of the paper report forms as drawing elements: the rules, the mark
// boxes and the printed texts of the blank form, in twips from the top left of the
// printable area, in the order they are drawn. The printer draws them; the report
// editors lay out their on-screen pages on the same elements. Nothing here knows a
// printer or a window.
namespace kt::print::forms {

// A rule (a straight line from the first point to the second) or, when box is set, the
// outline of the rectangle with those two corners.
struct FormLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool box = false;
};

// A text with its top left corner at (x, y), at the size in points, in FormTextFace,
// not bold.
struct FormText {
    int x = 0;
    int y = 0;
    QString text;
    double size = 0;
};

// One page of a form.
struct FormPage {
    // The first rule is the page frame, drawn once with the line width in force before
    // the page sets its own; the rest follow at RuleWidth.
    QList<FormLine> rules;
    QList<FormLine> boxes;        // mark boxes, at BoxWidth
    QList<FormText> texts;
    // The font the page's text procedure names first (before it names FormTextFace).
    QString prologueFace;
};

// Line widths in device pixels.
constexpr int RuleWidth = 3;
constexpr int BoxWidth = 2;

// The face of every form text.
QString FormTextFace();

// The three core values printed in the last standards of the military bearing and
// character block of either front page.
QString CoreValue(int index);   // 0 to 2

const FormPage& FitRepFrontPage();
const FormPage& EvalFrontPage();
const FormPage& FitRepBackPage();
const FormPage& EvalBackPage();

} // namespace kt::print::forms
