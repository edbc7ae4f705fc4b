#pragma once
// What a report editor reads and writes of the main window's editing context. The names
// are those of the main window's context interface (MainWindowContext), which is growing
// the same setters; the main window's editor commands hand the editor an adapter over it.
#include <QString>

namespace kt::editor {

class ReportEditorHost {
public:
    virtual ~ReportEditorHost() = default;
    virtual QString DBPath() const = 0;
    virtual QString SelectedFolderKey() const = 0;
    virtual QString RecordID() const = 0;          // the ReportID the editor shows
    virtual void SetRecordID(const QString& id) = 0;
    virtual QString ReportType() const = 0;        // "Add FitRep", "Edit FitRep", "Edit Eval" ...
    virtual void SetReportType(const QString& mode) = 0;
    virtual int ReportListCount() const = 0;       // rows in the main window's report list
};

} // namespace kt::editor
