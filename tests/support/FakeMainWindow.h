#pragma once
// The main window as other windows see it, for tests of those windows alone: its editing
// context as public fields, and a record of what was asked of it.
#include "core/EditorContext.h"

#include <QHash>
#include <QStringList>
#include <functional>

namespace kt::test {

class FakeMainWindow : public MainWindowContext {
public:
    EditingContext context;
    QString folderPath;
    QList<int> selectedReports;
    int reportListCount = 0;
    QStringList shownFolders;   // keys FolderShown answers true for
    QRect geometry{100, 100, 600, 500};
    bool enabled = true;
    QStringList calls;          // "RefreshReports", "SelectFolder a 2", ...
    // The rows a folder's list shows when it is displayed; when set, DisplayReports makes
    // reportListCount what it answers, as the main window's list reads the store.
    std::function<int(const QString& folderKey)> listedReports;

    QString DBPath() const override { return context.dbPath; }
    QString SelectedFolderKey() const override { return context.folderKey; }
    QString SelectedFolderPath() const override { return folderPath; }
    QHash<QString, QString> folderPaths;   // the paths of folders other than the selected one
    QString FolderPath(const QString& folderKey) const override
    {
        return folderKey == context.folderKey ? folderPath : folderPaths.value(folderKey);
    }
    QList<int> SelectedReportIds() const override { return selectedReports; }
    QString RecordID() const override { return context.recordId; }
    void SetRecordID(const QString& id) override { context.recordId = id; }
    QString ReportType() const override { return context.reportType; }
    void SetReportType(const QString& mode) override { context.reportType = mode; }
    int ReportListCount() const override { return reportListCount; }
    QStringList currentReportCells;
    QStringList CurrentReportCells() const override { return currentReportCells; }

    void RefreshReports() override { calls << QStringLiteral("RefreshReports"); }
    void DisplayReports(const QString& folderKey) override
    {
        calls << QStringLiteral("DisplayReports ") + folderKey;
        if (listedReports)
            reportListCount = listedReports(folderKey);
    }
    void FocusFolders() override { calls << QStringLiteral("FocusFolders"); }
    void RefreshFolders() override { calls << QStringLiteral("RefreshFolders"); }
    bool FolderShown(const QString& folderKey) const override { return shownFolders.contains(folderKey); }
    void SelectFolder(const QString& folderKey) override
    {
        context.folderKey = folderKey;
        calls << QStringLiteral("SelectFolder ") + folderKey;
    }
    bool SelectReport(int reportId) override
    {
        calls << QStringLiteral("SelectReport %1").arg(reportId);
        return false;
    }
    QRect ReportRowRect(int) const override { return {}; }
    void AddFolderUnderSelected(const QString& folderKey, const QString& text) override
    {
        calls << QStringLiteral("AddFolderUnderSelected ") + folderKey + QLatin1Char(' ') + text;
    }
    void SetSelectedFolderText(const QString& text) override { calls << QStringLiteral("SetSelectedFolderText ") + text; }
    QString dialogFolder;
    QString DialogFolder() const override { return dialogFolder; }
    void SetDialogFolder(const QString& folder) override { dialogFolder = folder; }

    QRect WindowGeometry() const override { return geometry; }
    void SetWindowEnabled(bool on) override { enabled = on; }
    void InitButtons() override { calls << QStringLiteral("InitButtons"); }
    void RestoreDefaultPosition() override { calls << QStringLiteral("RestoreDefaultPosition"); }
};

} // namespace kt::test
