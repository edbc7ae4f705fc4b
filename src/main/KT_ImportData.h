#pragma once
#include "import/SourceView.h"

#include <QDialog>
#include <QIcon>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kt {

class MainWindowContext;
namespace ui {
class ElidedLabel;
}

// Import Data: the user picks a place, a folder and a file (*.mdb, *.dbf in any letter
// case); the window shows the file's format, its folder tree and a clicked folder's
// reports, and imports the selected folder with its subfolders, or the selected reports,
// into the main window's selected folder. The main window stays disabled while it is open.
class KT_ImportData : public QDialog {
    Q_OBJECT
public:
    // What the main window's Import Data command does: disables the main window, shows
    // the window; closing it enables the main window again.
    static KT_ImportData* Open(MainWindowContext& main, QWidget* opener);

    KT_ImportData(MainWindowContext& main, QWidget* parent = nullptr);

    // The places the place list offers: the root folder, the home folder, mounted media.
    static QStringList Places();

    // The controls' actions, as the user triggers them (and tests do).
    void OpenFolder(const QString& path);        // the folder list shows and opens the folder
    void HighlightFolder(const QString& path);   // a single click on a folder entry
    bool ChooseFile(const QString& fileName);    // a click on a file of the file list
    bool ClickNode(const QString& key);          // a click on a node of the source tree
    void SelectReportRows(const QList<int>& rows);   // a click (with Ctrl) on report rows
    void ImportClick();

    QString FormatCaption() const;
    QTreeWidget* Folders() const { return folders_; }
    QTreeWidget* Reports() const { return reports_; }
    QListWidget* Files() const { return files_; }
    QPushButton* ImportButton() const { return import_; }
    QProgressBar* Progress() const { return progress_; }
    // The file whose tree the window shows, in its real letter case; empty when none.
    QString SourcePath() const { return sourcePath_; }

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void FillFolderList();
    void FillFileList();
    void ClearSource(const QString& caption);
    void FileClick(QListWidgetItem* item);
    void NodeClick(QTreeWidgetItem* node);
    void NodeSelectionChanged();
    void ListReports(QTreeWidgetItem* node);   // the node's reports as view_ holds them
    void ReportRowClick();
    void ReportSelectionChanged();
    void SetNodeIcon(QTreeWidgetItem* node);
    void UpdateImportButton();
    void FillTree();

    MainWindowContext& main_;
    QComboBox* drive_ = nullptr;
    QListWidget* dirs_ = nullptr;
    QListWidget* files_ = nullptr;
    QLabel* fileFormat_ = nullptr;
    ui::ElidedLabel* dirPath_ = nullptr;   // the folder the user is in
    QGroupBox* dataFrame_ = nullptr;
    QTreeWidget* folders_ = nullptr;
    QTreeWidget* reports_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* import_ = nullptr;
    QString shownDir_;   // the folder the folder list shows
    QString fileDir_;    // the folder whose files the file list shows
    QString sourcePath_;   // the chosen file, once its tree is shown
    QIcon closedIcon_;
    QIcon openIcon_;
    QIcon leafIcon_;
    import::SourceView view_;
    // Changes of the tree's selection, in all and when the mouse was last pressed on it.
    int nodeChoices_ = 0;
    int nodeChoicesAtPress_ = -1;
    bool running_ = false;
    bool unloaded_ = false;
};

} // namespace kt
