#pragma once
// What the Validate window asks of the windows that open it.
#include "validation/ValidationRuns.h"

#include <QString>
#include <optional>

namespace kt {

class ValidationLog;

// The main window's side: the open database and its tree and list selection.
class ValidationSource {
public:
    virtual ~ValidationSource() = default;
    virtual QString DBPath() const = 0;
    // The selected folder's key and its full path from the root; nothing when none is selected.
    virtual std::optional<QString> SelectedFolderKey() const = 0;
    virtual QString SelectedFolderPath() const = 0;
    // The selected report row as the list shows it; nothing when no row is selected.
    virtual std::optional<ReportSelection> SelectedReport() const = 0;
};

// A report editor's side: its own run over the values in its boxes, written into the log
// (ValidateReportValues with EditorReportLine). False when the editor could not run it.
class ReportEditorValidation {
public:
    virtual ~ReportEditorValidation() = default;
    virtual bool KT_ValidateReport(ValidationLog& log) = 0;
};

// The editors register under their window names ("KT_Eval", "KT_FitRep") while they are
// open; null clears.
void SetReportEditorValidation(const QString& windowName, ReportEditorValidation* editor);
ReportEditorValidation* ReportEditorValidationFor(const QString& windowName);

} // namespace kt
