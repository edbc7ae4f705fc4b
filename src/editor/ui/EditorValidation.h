#pragma once
// A report editor's side of the Validate window: registered under the editor's window
// name while the editor lives, it runs the block checks over the values on screen.
#include "validation/ValidationContext.h"

#include <QString>
#include <functional>

class QWidget;

namespace kt { struct ReportValues; }
namespace kt::editor { struct EditorForm; }

namespace kt::editor::ui {

class ReportEditor;

class EditorValidation : public ReportEditorValidation {
public:
    explicit EditorValidation(ReportEditor& editor);
    ~EditorValidation() override;
    bool KT_ValidateReport(ValidationLog& log) override;

private:
    ReportEditor& editor_;
};

// The values on screen as the block checks read them: each field from the first control
// of the form bound to it, the marks from the hidden bound boxes (an empty mark is no
// mark), a field the form shows no control for as Null (a flag as clear).
ReportValues ShownValues(const EditorForm& form, const std::function<QWidget*(const QString&)>& control);

} // namespace kt::editor::ui
