#pragma once
// The comments box at a pitch: its place on the page and a font whose line holds exactly
// the characters of one printed line.
#include <QRect>

class QPlainTextEdit;

namespace kt::editor::ui {

// Sets the box in the printing's Courier New (the face file the printed comments use)
// at the whole pixel size whose line of charactersPerLine characters comes nearest the
// width of the given rectangle, and puts the box there with its width trimmed so that a
// line holds exactly that many characters: the text wraps on screen where it wraps on
// paper. No scroll bar ever takes a part of the box's lines.
void LayOutCommentsBox(QPlainTextEdit* box, QRect pixels, int charactersPerLine);

} // namespace kt::editor::ui
