// The main window's drag and drop: a folder dragged onto another folder moves it there,
// reports dragged from the list onto a folder move there, or are copied with Ctrl held.
#include "main/KT_Main.h"

#include "core/FolderKey.h"
#include "core/db/DbError.h"
#include "core/ui/ProgramIcons.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/Twips.h"
#include "core/ui/WaitCursor.h"
#include "folders/FolderStore.h"
#include "folders/ReportStore.h"
#include "main/FolderTree.h"
#include "main/ReportDragAction.h"
#include "main/ReportDragPointer.h"

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>
#include <functional>

namespace kt {

using ui::NodeKey;
using ui::PixelsToTwipsY;

namespace {

// While a report drag runs, the platform's drag takes every key before any control sees
// it, wherever the pointer is; this filter, installed on the application once the drag
// runs (so that it comes before the drag's own), hands each key going down or up to the
// window.
class DragKeyWatch : public QObject {
public:
    explicit DragKeyWatch(std::function<void(int, bool)> key) : key_(std::move(key)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (!key->isAutoRepeat())
                key_(key->key(), type == QEvent::KeyPress);
        }
        return false;
    }

private:
    std::function<void(int, bool)> key_;
};

} // namespace

void KT_Main::StartFolderDrag()
{
    QTreeWidgetItem* node = folders_->currentItem();
    dragMode_ = DragState::MoveFolder;
    if (!node)
        return;
    auto* drag = new QDrag(folders_);
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(DragMimeType), QByteArrayLiteral("Folders"));
    drag->setMimeData(mime);
    const QPixmap icon = ui::ProgramPixmap(QStringLiteral("dragfldr.ico"));
    if (!icon.isNull())
        drag->setPixmap(icon);
    drag->exec(Qt::MoveAction);
}

void KT_Main::StartReportDrag(Qt::KeyboardModifiers held)
{
    if (dragMode_ != DragState::RowClicked)
        return;
    const bool copy = CopiesAtStart(held);
    dragMode_ = copy ? DragState::CopyReport : DragState::MoveReport;
    dragHeld_ = held;
    folders_->setReportDropAction(copy ? Qt::CopyAction : Qt::MoveAction);
    auto* drag = new QDrag(reports_);
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(DragMimeType), QByteArrayLiteral("Reports"));
    drag->setMimeData(mime);
    // The icon is the pointer itself, which follows a change between copy and move; a
    // picture beside it would keep the icon of the start.
    reportPointer_ = std::make_unique<ReportDragPointer>(ui::ProgramPixmap(QStringLiteral("MoveRep.ico")),
                                                         ui::ProgramPixmap(QStringLiteral("CopyRep.ico")));
    reportPointer_->attach(drag, copy);
    QTimer::singleShot(0, this, [this] {
        if (!reportPointer_ || dragKeyWatch_)
            return;   // the drag has already ended
        dragKeyWatch_ = std::make_unique<DragKeyWatch>([this](int key, bool down) { DragKey(key, down); });
        qApp->installEventFilter(dragKeyWatch_.get());
    });
    drag->exec(Qt::MoveAction | Qt::CopyAction, copy ? Qt::CopyAction : Qt::MoveAction);
    reportPointer_.reset();
    dragKeyWatch_.reset();   // leaves the application's filters as it goes
}

void KT_Main::SetReportDragAction(bool copy)
{
    if (dragMode_ == DragState::MoveReport || dragMode_ == DragState::CopyReport) {
        dragMode_ = copy ? DragState::CopyReport : DragState::MoveReport;
        folders_->setReportDropAction(copy ? Qt::CopyAction : Qt::MoveAction);
        if (reportPointer_)
            reportPointer_->show(copy);
    }
}

void KT_Main::DragKeysHeld(Qt::KeyboardModifiers held)
{
    if (dragMode_ != DragState::MoveReport && dragMode_ != DragState::CopyReport)
        return;
    SetReportDragAction(CopiesAfterHeldChange(dragMode_ == DragState::CopyReport, dragHeld_, held));
    dragHeld_ = held;
}

void KT_Main::DragKey(int key, bool down)
{
    if (dragMode_ != DragState::MoveReport && dragMode_ != DragState::CopyReport)
        return;
    // The keys held are kept in step, so that the next drag event over the tree sees no
    // change that was taken already.
    dragHeld_ = HeldAfterKey(dragHeld_, key, down);
    const bool copies = dragMode_ == DragState::CopyReport;
    SetReportDragAction(down ? CopiesAfterKeyDown(copies, key) : CopiesAfterKeyUp(copies, key));
}

void KT_Main::EndDragState()
{
    dragMode_ = DragState::None;
}

void KT_Main::FoldersMouseMoveWithoutLeft()
{
    dragMode_ = DragState::None;
}

void KT_Main::ReportsMouseMoveWithoutLeft()
{
    if (dragMode_ == DragState::RowClicked)
        dragMode_ = DragState::None;
}

void KT_Main::FoldersDragOver(QTreeWidgetItem* node, int y, int state)
{
    folders_->setDropHighlight(node);
    if (!node || state != 2)
        return;
    const int yTwips = PixelsToTwipsY(y);
    const int heightTwips = PixelsToTwipsY(folders_->viewport()->height());
    QTreeWidgetItem* candidate = nullptr;
    if (yTwips < 100 && yTwips > -500)
        candidate = ui::PreviousVisibleNode(node);
    else if (yTwips > heightTwips - 100)
        candidate = ui::NextVisibleNode(node, true);
    else
        return;
    if (candidate) {
        folders_->scrollToItem(candidate);
        folders_->setDropHighlight(candidate);
    }
}

void KT_Main::FoldersDragDrop(const QString& source)
{
    QTreeWidgetItem* target = folders_->dropHighlight();
    if (source == QLatin1String("Folders"))
        DropFolderOn(target);
    else if (source == QLatin1String("Reports"))
        DropReportsOn(target, dragMode_ != DragState::MoveReport);
    else
        folders_->setDropHighlight(nullptr);
}

void KT_Main::FinishDrop(QTreeWidgetItem* target)
{
    // Every drop on the tree ends here: the target becomes the selected folder.
    if (target)
        SelectNodeQuietly(target);
    folders_->setDropHighlight(nullptr);
    dragMode_ = DragState::None;
    dragKeyWatch_.reset();
    InitButtons();   // the list was filled again
}

void KT_Main::DropFolderOn(QTreeWidgetItem* target)
{
    QTreeWidgetItem* moved = folders_->currentItem();
    if (!target || !moved || NodeKey(target) == NodeKey(moved)) {
        FinishDrop(target);
        return;
    }
    if (ui::IsUnderNode(target, moved)) {
        // A folder never goes inside its own subtree: refused without a word.
        folders_->setDropHighlight(nullptr);
        return;
    }
    try {
        ui::WaitCursor wait;
        MoveFolder(context_.dbPath, FolderIdFromKey(NodeKey(moved)), FolderIdFromKey(NodeKey(target)));
    } catch (const db::DbError& e) {
        folders_->setDropHighlight(nullptr);
        dragMode_ = DragState::None;
        ShowError(e.description());
        return;
    }
    loadingTree_ = true;
    QTreeWidgetItem* oldParent = moved->parent();
    QTreeWidgetItem* taken = oldParent ? oldParent->takeChild(oldParent->indexOfChild(moved))
                                       : folders_->takeTopLevelItem(folders_->indexOfTopLevelItem(moved));
    target->addChild(taken);
    target->sortChildren(0, Qt::AscendingOrder);
    target->setExpanded(true);
    loadingTree_ = false;
    DisplayReports(NodeKey(target));
    FinishDrop(target);
}

void KT_Main::DropReportsOn(QTreeWidgetItem* target, bool copy)
{
    if (!target) {
        FinishDrop(target);
        return;
    }
    const QString targetKey = NodeKey(target);
    const QString sourceKey = SelectedFolderKey();
    const QList<int> ids = SelectedReportIds();
    ui::WaitCursor wait;
    try {
        if (copy)
            CopyReports(context_.dbPath, ids, targetKey);
        else
            MoveReports(context_.dbPath, ids, targetKey);
    } catch (const db::DbError& e) {
        FinishDrop(target);
        DisplayReports(targetKey);
        ShowError(e.description());
        return;
    }
    try {
        // The source folder is still the selected one for its recount, then the target.
        RecountIfAutoSummary(sourceKey);
        SelectNodeQuietly(target);
        RecountIfAutoSummary(targetKey);
    } catch (const db::DbError& e) {
        loadingTree_ = false;
        ShowError(QStringLiteral("The folder summary could not be recounted. ") + e.description());
    }
    DisplayReports(targetKey);
    FinishDrop(target);
}

} // namespace kt
