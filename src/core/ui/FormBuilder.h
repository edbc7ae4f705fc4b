#pragma once
// Makes a form's controls from the rows of its block table.
#include "core/FormControls.h"

#include <QString>

class QGridLayout;
class QWidget;

namespace kt::ui {

// What the builder needs of a block's row.
struct FormControlRow {
    BlockKind kind = BlockKind::Text;
    QString caption;           // a label's text, a check box's own text
    CaptionAt captionAt = CaptionAt::Above;
    QString mask;              // Masked only
    int width = 0;             // twips; 0 lets the layout decide
    bool centred = false;      // a label centred in its cell (column headings)
};

// A new control of the kind the row names: QLabel, QLineEdit (with its mask), DateBox, an
// editable QComboBox or PickBox, QPlainTextEdit (Tab leaves it) or QCheckBox.
QWidget* MakeFormControl(const FormControlRow& row);

// The control with its caption above it or to its left, as one cell; the control alone
// for a check box, a label or a control without a caption.
QWidget* Captioned(QWidget* control, const FormControlRow& row, QWidget* parent);

// A grid with the narrow margins and spacing of a paper form.
QGridLayout* CompactGrid(QWidget* owner);

} // namespace kt::ui
