// The main window's folder commands: Create Folder and Edit Folder (the folder template
// window), Delete Folder, and Export Folder and Export Report.
#include "main/KT_Main.h"

#include "core/FolderKey.h"
#include "core/TextHelpers.h"
#include "core/db/DbError.h"
#include "core/ui/Dialogs.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/WaitCursor.h"
#include "folders/Export.h"
#include "folders/FolderStore.h"
#include "main/FileDialogStart.h"
#include "main/FolderTree.h"
#include "main/KT_FolderTemplate.h"

#include <QFileInfo>

namespace kt {

using ui::Dialogs;
using ui::NodeKey;

void KT_Main::CreateFolderCommand()
{
    KT_FolderTemplate::CreateFolder(*this, this);
}

void KT_Main::EditFolderCommand()
{
    KT_FolderTemplate::EditFolder(*this, this);
}

void KT_Main::DeleteFolderCommand()
{
    // With no current folder the command does nothing.
    QTreeWidgetItem* node = folders_->currentItem();
    if (!node)
        return;
    // The root is refused before the confirmation, so the user is never asked to confirm a delete
    // that cannot happen.
    if (NodeKey(node) == RootFolderKey()) {
        ShowError(QStringLiteral("Cannot remove 'ROOT' folder."));
        return;
    }
    // Only OK goes on. DefaultButton2 makes the second button, Cancel, the default.
    if (Dialogs::message(QStringLiteral("Delete this folder and all of its contents?"),
                         ui::OKCancel | ui::Question | ui::DefaultButton2, QStringLiteral("Delete Folder"), this)
        != ui::AnswerOK)
        return;
    ui::WaitCursor wait;
    try {
        // The call returns the ids of the folders it removed, and each matching tree node is
        // deleted afterwards.
        const QList<int> gone = DeleteFolderAndContents(context_.dbPath, FolderIdFromKey(NodeKey(node)));
        // Raised around the node deletions and lowered on the failure path too, so the flag is
        // never left raised.
        loadingTree_ = true;
        for (int id : gone)
            delete folders_->nodeFor(FolderKey(id));
        loadingTree_ = false;
    } catch (const db::DbError& e) {
        loadingTree_ = false;
        ShowError(QStringLiteral("Could not delete the folder. ") + e.description());
        return;
    }
    // After the deletions the list shows the reports of whichever node is now current. If there is
    // none, the list is not refreshed.
    if (QTreeWidgetItem* now = folders_->currentItem())
        DisplayReports(NodeKey(now));
}

void KT_Main::ExportFolderCommand()
{
    // true exports the selected folder's subtree, and false below exports the selected reports.
    ExportCommand(true);
}

void KT_Main::ExportReportsCommand()
{
    ExportCommand(false);
}

namespace {

// The folder of node and everything under it as the tree shows them now: a node, then
// its subtree, then its next sibling, each with its shown text.
QList<ExportNode> ShownSubtree(QTreeWidgetItem* node)
{
    // Depth-first, parent before child, using pending as a stack. Children are pushed in reverse
    // so the first child is taken first. For example, A with children B and C, where B holds D,
    // gives A(-1), B(0), D(1), C(0); each number is the parent's position in out. A null node
    // gives an empty list.
    QList<ExportNode> out;
    QList<std::pair<QTreeWidgetItem*, int>> pending;   // a node and the index of its parent
    if (node)
        pending.append({node, -1});
    while (!pending.isEmpty()) {
        const auto [item, parentIndex] = pending.takeLast();
        // This node's position in out, recorded for each of its children.
        const int index = out.size();
        out.append(ExportNode{FolderIdFromKey(NodeKey(item)), parentIndex, item->text(0)});
        for (int i = item->childCount() - 1; i >= 0; --i)
            pending.append({item->child(i), index});
    }
    return out;
}

} // namespace

void KT_Main::ExportCommand(bool wholeFolder)
{
    QString file = Dialogs::saveFileName(this, QString::fromLatin1(ExportDialogTitle),
                                         FileDialogStart(dialogFile_, context_.dbPath),
                                         QString::fromLatin1(ExportFileFilter));
    // A blank name means the dialog was cancelled.
    if (IsBlank(file))
        return;
    // The default suffix is added only when the name has none, so "report" gets it and
    // "report.txt" keeps its own.
    if (QFileInfo(file).suffix().isEmpty())
        file += QString::fromLatin1(ExportDefaultSuffix);
    // Remembered before the check, so the next dialog starts at this file even if the export is
    // refused.
    dialogFile_ = file;
    if (!CanExportTo(file, context_.dbPath)) {
        ShowError(QString::fromLatin1(CannotExportText));
        return;
    }
    ui::WaitCursor wait;
    try {
        const ExportSummary summary = wholeFolder
                                          ? ExportFolder(context_.dbPath, ShownSubtree(folders_->currentItem()), file)
                                          : ExportReports(context_.dbPath, SelectedReportIds(), file);
        // Incomplete reports do not fail the export. A warning lists them after the file is
        // written.
        if (!summary.incompleteReports.isEmpty())
            Dialogs::message(IncompleteExportMessage(summary), ui::Exclamation, ui::ErrorTitleText(), this);
    } catch (const db::DbError& e) {
        ShowError(QString::fromLatin1(ExportFailedText) + e.description());
    }
}

} // namespace kt
