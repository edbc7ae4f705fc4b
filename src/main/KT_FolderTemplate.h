#pragma once
#include "core/ui/BoundRecord.h"
#include "core/ui/RefusedEntries.h"
#include "folders/FolderTemplateRules.h"
#include "main/FolderTemplateBlocks.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <array>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kt {

namespace ui { class MarkRow; }
class MainWindowContext;

// The folder template window: the name and the block defaults of one Folders row, for a
// new folder under the selected one (starting from its parent's template) or for the
// selected folder itself. Modal by hand: the command disables the main window and the
// window enables it again when it closes. Save stores the row, Cancel, Esc and the close
// box drop it. The controls are built from the block table (FolderTemplateBlocks.h).
class KT_FolderTemplate : public QDialog {
    Q_OBJECT
public:
    // The main window's Create Folder command (button AddFolder, File > New > Folder, the
    // folder pop-up's New > Folder): a new folder under the selected one. Returns the
    // window, or null when nothing was opened (no folder selected, the database failed).
    static KT_FolderTemplate* CreateFolder(MainWindowContext& main, QWidget* opener);

    // The main window's Edit Folder command (button EditFolder, Edit > Edit Folder, the
    // folder pop-up's Edit Folder): the selected folder's template. Null when nothing was
    // opened (no folder selected, the folder deleted meanwhile, the row not editable).
    static KT_FolderTemplate* EditFolder(MainWindowContext& main, QWidget* opener);

    // The open window, or null. There is one at a time.
    static KT_FolderTemplate* Current();

    // Limits the folder name and the one-line text blocks to the sizes of their fields.
    void SetUpInputBoxes();
    // The same, for a folder opened for editing.
    void AdjustTemplateData();

    // The buttons' commands.
    void SaveButtonClick();
    void CancelButtonClick();

    // A control by name ("Block_1", "PRO", "PRO_Trait(3)", "SaveButton" ...), or null.
    QWidget* Control(const QString& name) const;
    BoundRecord& FolderData() { return folderData_; }

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KT_FolderTemplate(MainWindowContext& main, QWidget* opener);
    static KT_FolderTemplate* Open(MainWindowContext& main, QWidget* opener);
    void BuildControls();
    QWidget* MakeControl(const TemplateBlock& block);
    void BuildMarkRows(const QString& area, QGridLayout* grid);
    void ConnectRules();
    void Load();
    void Unload();

    void LostFocus(QWidget* control, const TemplateBlock& block);
    // What leaving a block does to its entry (capitals), and the message refusing it.
    QString Leave(QWidget* control, const TemplateBlock& block);
    // The block a control with a leave rule is, or null.
    const TemplateBlock* LeaveRuleOf(const QWidget* control) const;
    void ShowEntryError(QWidget* control, const QString& message);
    void ExclusionClick(const QString& box, bool ticked);
    void NobClick(bool ticked);
    MarkRowState ReadMarkRow(int row) const;
    void ApplyMarkRow(int row, const MarkRowState& state);
    bool Save();
    void AddFolderNode(int folderId, const QString& text);

    MainWindowContext* main_;
    QPointer<QWidget> opener_;   // the main window; the context is used only while it exists
    BoundRecord folderData_;
    QTabWidget* tabs_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QHash<QString, QWidget*> controls_;
    QList<ui::MarkRow*> markRows_;
    bool unloaded_ = false;
    bool returningFocus_ = false;   // an entry error puts the focus back
    ui::RefusedEntries refused_;
};

} // namespace kt
