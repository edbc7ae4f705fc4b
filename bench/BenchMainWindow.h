#pragma once
// The main window's context as a report editor sees it, for the benchmarks that run an
// editor without the main window: the editing context as a field, a list that shows rows,
// and nothing else asked of it.
#include "core/EditorContext.h"

namespace kt::bench {

class BenchMainWindow : public MainWindowContext {
public:
    EditingContext c;
    int listedRows = 1;   // rows the main window's report list shows

    QString DBPath() const override { return c.dbPath; }
    QString SelectedFolderKey() const override { return c.folderKey; }
    QString SelectedFolderPath() const override { return {}; }
    QString FolderPath(const QString&) const override { return {}; }
    QList<int> SelectedReportIds() const override { return {}; }
    QString RecordID() const override { return c.recordId; }
    void SetRecordID(const QString& id) override { c.recordId = id; }
    QString ReportType() const override { return c.reportType; }
    void SetReportType(const QString& mode) override { c.reportType = mode; }
    int ReportListCount() const override { return listedRows; }
    QStringList CurrentReportCells() const override { return {}; }
    void RefreshReports() override {}
    void DisplayReports(const QString&) override {}
    void FocusFolders() override {}
    void RefreshFolders() override {}
    bool FolderShown(const QString&) const override { return true; }
    void SelectFolder(const QString&) override {}
    bool SelectReport(int) override { return true; }
    QRect ReportRowRect(int) const override { return {}; }
    void AddFolderUnderSelected(const QString&, const QString&) override {}
    void SetSelectedFolderText(const QString&) override {}
    QRect WindowGeometry() const override { return {}; }
    void SetWindowEnabled(bool) override {}
    void InitButtons() override {}
    void RestoreDefaultPosition() override {}
    QString DialogFolder() const override { return {}; }
    void SetDialogFolder(const QString&) override {}
};

} // namespace kt::bench
