#pragma once
#include "core/EditorContext.h"
#include "main/CommandHost.h"
#include "main/MainLayout.h"

#include <QHash>
#include <QMainWindow>
#include <QRect>
#include <memory>
#include <span>

class QAction;
class QFrame;
class QIcon;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidgetItem;

namespace kt {

class FolderTree;
class ReportDragPointer;
struct MenuItem;

// Where a drag with the mouse stands: none, a report row clicked (a drag may start from
// it), or a drag under way.
enum class DragState { None, RowClicked, MoveFolder, MoveReport, CopyReport };
class ReportList;
class SplitterBar;

// The main window: the first window loaded and the last to go. The caption of its DBPath
// label names the open database; setting it opens a database, emptying it closes it. It
// owns the editing context (EditingContext), which other windows read and write through
// MainWindowContext.
class KT_Main : public QMainWindow, public MainWindowContext, public CommandHost {
    Q_OBJECT
public:
    explicit KT_Main(QWidget* parent = nullptr);
    ~KT_Main() override;

    // Start-up, in the program's fixed order; runs before the window is first shown.
    void Load();

    // The open database.
    void SetDBPath(const QString& path);
    QString DBPath() const override;

    // The editing context, kept in one value; the hidden RecordID and ReportType controls
    // show it under their names.
    const EditingContext& Context() const { return context_; }
    QString SelectedFolderKey() const override;
    QString SelectedFolderPath() const override;
    QString FolderPath(const QString& folderKey) const override;
    QList<int> SelectedReportIds() const override;
    QStringList CurrentReportCells() const override;
    QString RecordID() const override;
    int ReportListCount() const override;
    void SetRecordID(const QString& id) override;
    QString ReportType() const override;
    void SetReportType(const QString& mode) override;

    // Tree and list.
    void InitFolders();
    void LoadFolders();
    void RefreshFolders() override;
    void InitReports();
    void DisplayReports(const QString& folderKey) override;
    void FocusFolders() override;
    void RefreshReports() override;
    bool FolderShown(const QString& folderKey) const override;
    void SelectFolder(const QString& folderKey) override;   // expands its ancestors, selects it, lists its reports
    bool SelectReport(int reportId) override;
    QRect ReportRowRect(int reportId) const override;
    void AddFolderUnderSelected(const QString& folderKey, const QString& text) override;
    void SetSelectedFolderText(const QString& text) override;
    QString DialogFolder() const override;
    void SetDialogFolder(const QString& folder) override;
    // Adds a folder node (last under parent, or at the top); openImage: shows "open" while expanded.
    QTreeWidgetItem* AddFolderNode(QTreeWidgetItem* parent, const QString& key, const QString& text, bool openImage);

    // Layout and commands.
    void AdjustForm();
    void InitForm();
    void InitButtons() override;
    QRect WindowGeometry() const override { return geometry(); }
    void SetWindowEnabled(bool enabled) override { setEnabled(enabled); }
    void RestoreDefaultPosition() override;

    // Commands: the database commands are defined in MainDatabaseCommands.cpp, the folder
    // commands (create, edit, delete, export) in MainFolderCommands.cpp.
    void CreateDatabaseCommand();
    void OpenDatabaseCommand();
    void CloseDatabaseCommand();
    void DeleteFolderCommand();
    void DeleteReportsCommand();
    void RefreshViewCommand();
    void CreateFolderCommand();
    void EditFolderCommand();
    void ExportFolderCommand();
    void ExportReportsCommand();

    // Event handlers of the tree and the list (also reached by tests); the drags and the
    // drops are defined in MainDragDrop.cpp.
    void FolderChosen(QTreeWidgetItem* node);
    void FoldersMouseDown(QTreeWidgetItem* node, Qt::MouseButtons buttons, const QPoint& globalPos);
    void FoldersMouseMoveWithoutLeft();
    void FoldersDragOver(QTreeWidgetItem* node, int y, int state);
    void FoldersDragDrop(const QString& source);
    void StartFolderDrag();
    void StartReportDrag(Qt::KeyboardModifiers held);
    void SetReportDragAction(bool copy);
    void DragKeysHeld(Qt::KeyboardModifiers held);   // the keys held at a drag event over the tree
    void DragKey(int key, bool down);                // a key going down or up while a report drag runs
    void EndDragState();
    void ReportsItemClick();
    void ReportsMouseMoveWithoutLeft();
    void ReportsDoubleClick();
    void ReportsRightClick(const QPoint& globalPos);
    void ReportsKeyDown(int key);
    void ReportsKeyUp(int key);
    void ReportsColumnClick(int column);

    // Drops, as the drag handlers make them: a folder onto a node, reports onto a node.
    void DropFolderOn(QTreeWidgetItem* target);
    void DropReportsOn(QTreeWidgetItem* target, bool copy);

    // Read access for tests and other windows.
    FolderTree* Folders() const { return folders_; }
    ReportList* Reports() const { return reports_; }
    QString ReportsLabelText() const;
    DragState DragMode() const { return dragMode_; }
    void SetDragMode(DragState mode) { dragMode_ = mode; }
    // The command modules' view of this window.
    MainWindowContext& Context() override { return *this; }
    QWidget* Window() override { return this; }
    void OnCommand(const QStringList& names, const std::function<void()>& handler) override;

    QAction* MenuAction(const QString& name) const;
    QPushButton* Button(const QString& name) const;
    QMenu* FolderPopUp() const { return folderPopUp_; }
    QMenu* ReportPopUp() const { return reportPopUp_; }
    const MainLayout& Layout() const { return layout_; }
    QRect DefaultMainPosition() const { return defaultMainPosition_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void BuildPopUps();
    QAction* AddAction(QMenu* menu, const QString& name, const QString& caption);
    void AddActions(QMenu* menu, std::span<const MenuItem> items);
    QPushButton* AddButton(const QString& name, const QString& caption);
    void Command(const QString& name, void (KT_Main::*handler)());
    void OpenRule();
    void LoadRecentFiles();
    QTreeWidgetItem* AddFolderNode(QTreeWidgetItem* parent, const QString& key, const QString& text, bool openImage,
                                   const QIcon& closed);
    void SelectNodeQuietly(QTreeWidgetItem* node);
    void FinishDrop(QTreeWidgetItem* target);
    void ReadLayoutInputs();
    void FinishLayout();   // stores the splitter, places the controls, lists the folder again
    void ApplyLayout();
    void SplitterMoved(int topTwips);
    void SplitterReleased();
    void ShowError(const QString& text);
    void SetReportsLabel(int evals, int fitReps);
    void RecountIfAutoSummary(const QString& folderKey);
    void ExportCommand(bool wholeFolder);

    QTreeWidgetItem* ReportRow(int reportId) const;

    EditingContext context_;
    FolderTree* folders_ = nullptr;
    ReportList* reports_ = nullptr;
    QLabel* folderLabel_ = nullptr;
    QLabel* dbPath_ = nullptr;
    QString dialogFile_;        // the name the file dialogs last held; the next one starts with it
    bool fitColumns_ = false;   // no column widths stored: the first rows shown set them
    QLabel* reportsLabel_ = nullptr;
    QLabel* recordId_ = nullptr;
    QLineEdit* reportType_ = nullptr;
    SplitterBar* adjustFolders_ = nullptr;
    QFrame* reportPanel_ = nullptr;
    QFrame* buttonFrame_ = nullptr;
    QWidget* canvas_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* folderPopUp_ = nullptr;
    QMenu* reportPopUp_ = nullptr;
    QAction* recentSeparatorEnd_ = nullptr;
    QList<QAction*> recentFiles_;
    QHash<QString, QAction*> actions_;
    QHash<QString, QPushButton*> buttons_;
    QList<QPushButton*> buttonOrder_;
    MainLayout layout_;
    QRect defaultMainPosition_;
    DragState dragMode_ = DragState::None;
    Qt::KeyboardModifiers dragHeld_;          // the keys held at the report drag's last event
    std::unique_ptr<QObject> dragKeyWatch_;   // sees the keys pressed while a report drag runs
    std::unique_ptr<ReportDragPointer> reportPointer_;   // the pointer of the report drag that runs
    int sortColumn_ = 1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    bool loadingTree_ = false;
    bool loaded_ = false;
};

} // namespace kt
