#pragma once
#include <QString>
#include <Qt>

namespace kt {

// What the core library reads of the main window's shared editing context.
class MainWindowContext {
public:
    virtual ~MainWindowContext() = default;
    virtual QString DBPath() const = 0;              // the open database, empty when none
    virtual QString SelectedFolderKey() const = 0;   // key of the selected folder node
    virtual QString RecordID() const = 0;            // ReportID being edited, empty for a whole folder
    virtual int ReportListCount() const = 0;         // rows in the report list
};

// What the folder summary reads and writes of an open report editor: its six
// promotion-recommendation boxes (0 not observed, 1 to 5 the recommendation) and its
// five summary boxes (0 Significant Problems ... 4 Early Promote).
class SummaryEditor {
public:
    virtual ~SummaryEditor() = default;
    virtual Qt::CheckState PromRecomState(int box) const = 0;
    virtual QString SummaryBoxText(int box) const = 0;
    virtual void SetSummaryBoxText(int box, const QString& text) = 0;   // runs the box's change handler
    // True while the editor unticks its grade boxes: their click handlers then recount nothing.
    virtual bool ClearingBoxes() const = 0;
};

} // namespace kt
