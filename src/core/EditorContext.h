#pragma once
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <Qt>

namespace kt {

// The editing context the main window keeps for every window: the open database, the
// selected folder, the report being edited and its kind. One plain value, owned by the
// main window.
struct EditingContext {
    QString dbPath;      // the open database, empty when none
    QString folderKey;   // the selected folder's key
    QString recordId;    // ReportID being edited, empty for a whole folder
    QString reportType;  // the kind of report being edited
};

// What other windows read and ask of the main window. They never reach its controls.
class MainWindowContext {
public:
    virtual ~MainWindowContext() = default;

    // The editing context.
    virtual QString DBPath() const = 0;              // the open database, empty when none
    virtual QString SelectedFolderKey() const = 0;   // key of the selected folder node
    // The selected folder's node texts from the root down, joined with a backslash
    // ("Root\Wardroom\Department Heads"); empty when none is selected.
    virtual QString SelectedFolderPath() const = 0;
    // The same for any folder by its key (the folder a report was moved to, say); empty
    // when the file has no such folder.
    virtual QString FolderPath(const QString& folderKey) const = 0;
    virtual QList<int> SelectedReportIds() const = 0;   // ReportIDs of the selected rows, in list order
    virtual QString RecordID() const = 0;            // ReportID being edited, empty for a whole folder
    virtual void SetRecordID(const QString& id) = 0;
    virtual QString ReportType() const = 0;
    virtual void SetReportType(const QString& mode) = 0;
    virtual int ReportListCount() const = 0;         // rows in the report list
    // The cells of the current report row ("Rank/Rate", "Name", "SSN", "Report", "ToDate",
    // "Record ID"): the current row when it is selected, else the first selected one;
    // empty when no row is selected.
    virtual QStringList CurrentReportCells() const = 0;

    // The tree and the list.
    virtual void RefreshReports() = 0;               // picks up rows added or removed meanwhile
    // Lists the folder's reports afresh, every cell read from the store again, sorted and
    // with no row selected.
    virtual void DisplayReports(const QString& folderKey) = 0;
    virtual void FocusFolders() = 0;                 // the folder tree takes the focus
    virtual void RefreshFolders() = 0;
    virtual bool FolderShown(const QString& folderKey) const = 0;   // the tree has a node for it
    // Expands the folder's ancestors, selects its node and lists its reports.
    virtual void SelectFolder(const QString& folderKey) = 0;
    // Selects the listed report's row alone, makes it current and scrolls to it; false
    // when the list does not show it.
    virtual bool SelectReport(int reportId) = 0;
    // Where the report's row is on the screen, in global coordinates; empty when not listed.
    virtual QRect ReportRowRect(int reportId) const = 0;
    // A new folder's node under the selected one, which is sorted and expanded again.
    virtual void AddFolderUnderSelected(const QString& folderKey, const QString& text) = 0;
    virtual void SetSelectedFolderText(const QString& text) = 0;

    // The folder the program's file dialogs and the Import Data window last browsed in
    // (the open database's folder, or DATA, before any did); the next one starts there.
    virtual QString DialogFolder() const = 0;
    virtual void SetDialogFolder(const QString& folder) = 0;

    // The window.
    virtual QRect WindowGeometry() const = 0;        // the main window's place on the screen
    virtual void SetWindowEnabled(bool enabled) = 0;
    virtual void InitButtons() = 0;                  // the commands follow the selection
    virtual void RestoreDefaultPosition() = 0;       // the main window's design place and size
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
