#pragma once
// The kinds of control a form (the folder template, the report editors) is built from,
// as data: a table row names its kind and where its caption stands, and the form builder
// (core/ui/FormBuilder.h) makes the widget.

namespace kt {

enum class BlockKind {
    Label,      // a caption of its own (titles, column headings)
    Text,       // one line; its limit is the field's size
    Masked,     // digits through an input mask
    PickList,   // editable drop-down list; no limit
    PickBox,    // editable drop-down list limited to its field's size
    Date,       // report date text; a text that names no date keeps the stored date
    Memo,       // several lines; no limit
    Check,      // yes/no
};

// Where a control's caption stands.
enum class CaptionAt { Above, Left, None };

} // namespace kt
