#include "main/FolderTree.h"

#include "core/ui/TreeHelpers.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace kt {

namespace {

QString sourceOf(const QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    return mime && mime->hasFormat(QLatin1String(DragMimeType))
               ? QString::fromUtf8(mime->data(QLatin1String(DragMimeType)))
               : QString();
}

bool leftAlone(Qt::MouseButtons buttons)
{
    return buttons == Qt::LeftButton;
}

} // namespace

FolderTree::FolderTree(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("Folders"));
    setHeaderHidden(true);
    setColumnCount(1);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    setAutoScroll(false);   // the drag-over handler scrolls by one node near the edges
    setSelectionMode(QAbstractItemView::SingleSelection);
    setRootIsDecorated(true);
    setItemsExpandable(true);
    // Keeps the key-to-node hash in step with the tree, whoever changes it.
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { nodes_.clear(); });
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
                for (int row = first; row <= last; ++row)
                    forgetSubtree(itemFromIndex(model()->index(row, 0, parent)));
            });
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
        for (int row = first; row <= last; ++row)
            rememberSubtree(itemFromIndex(model()->index(row, 0, parent)));
    });
}

FolderTree::~FolderTree()
{
    // The items go after this class's members: the hash no longer follows them.
    disconnect(model(), nullptr, this, nullptr);
}

void FolderTree::rememberNode(QTreeWidgetItem* node)
{
    const QString key = ui::NodeKey(node);
    if (!key.isEmpty() && !nodes_.contains(key))
        nodes_.insert(key, node);
}

void FolderTree::rememberSubtree(QTreeWidgetItem* node)
{
    if (!node)
        return;
    rememberNode(node);
    for (int i = 0; i < node->childCount(); ++i)
        rememberSubtree(node->child(i));
}

void FolderTree::forgetSubtree(QTreeWidgetItem* node)
{
    if (!node)
        return;
    const QString key = ui::NodeKey(node);
    if (nodes_.value(key) == node)
        nodes_.remove(key);
    for (int i = 0; i < node->childCount(); ++i)
        forgetSubtree(node->child(i));
}

void FolderTree::setDropHighlight(QTreeWidgetItem* node)
{
    if (node == dropHighlight_)
        return;
    if (dropHighlight_ && indexFromItem(dropHighlight_).isValid()) {
        dropHighlight_->setData(0, Qt::BackgroundRole, QVariant());
        dropHighlight_->setData(0, Qt::ForegroundRole, QVariant());
    }
    dropHighlight_ = node;
    if (node) {
        node->setBackground(0, palette().brush(QPalette::Highlight));
        node->setForeground(0, palette().brush(QPalette::HighlightedText));
    }
}

void FolderTree::mousePressEvent(QMouseEvent* event)
{
    pressPos_ = event->position().toPoint();
    QTreeWidgetItem* node = itemAt(pressPos_);
    // A click below the last node changes nothing: the selected folder stays highlighted,
    // as it stays the one the commands act on.
    if (!node) {
        event->accept();
        return;
    }
    // Clicks on the expand sign only expand.
    QTreeWidget::mousePressEvent(event);
    if (node)
        emit nodePressed(node, event->buttons(), event->globalPosition().toPoint());
}

void FolderTree::mouseMoveEvent(QMouseEvent* event)
{
    if (leftAlone(event->buttons())) {
        if ((event->position().toPoint() - pressPos_).manhattanLength() >= QApplication::startDragDistance())
            emit dragStarting();
        return;
    }
    emit movedWithoutLeft();
    QTreeWidget::mouseMoveEvent(event);
}

void FolderTree::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    emit released(event->button());
}

void FolderTree::keyReleaseEvent(QKeyEvent* event)
{
    QTreeWidget::keyReleaseEvent(event);
    if (event->key() == Qt::Key_Delete)
        emit deleteReleased();
}

void FolderTree::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    emit focusEntered();
}

void FolderTree::dragEnterEvent(QDragEnterEvent* event)
{
    if (sourceOf(event).isEmpty()) {
        event->ignore();
        return;
    }
    emit dragKeysHeld(event->modifiers());
    acceptWithAction(event);
    emit dragOver(itemAt(event->position().toPoint()), event->position().toPoint().y(), 0);
}

void FolderTree::dragMoveEvent(QDragMoveEvent* event)
{
    if (sourceOf(event).isEmpty()) {
        event->ignore();
        return;
    }
    emit dragKeysHeld(event->modifiers());
    acceptWithAction(event);
    emit dragOver(itemAt(event->position().toPoint()), event->position().toPoint().y(), 2);
}

void FolderTree::acceptWithAction(QDropEvent* event)
{
    // A report drag copies or moves as the window says, not as the platform's own rule
    // for the keys held would have it (Ctrl with Shift would be a copy there).
    if (sourceOf(event) == QLatin1String("Reports") && (event->possibleActions() & reportDropAction_)) {
        event->setDropAction(reportDropAction_);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

void FolderTree::dragLeaveEvent(QDragLeaveEvent* event)
{
    QTreeWidget::dragLeaveEvent(event);
    emit dragOver(nullptr, -1, 1);
}

void FolderTree::dropEvent(QDropEvent* event)
{
    const QString source = sourceOf(event);
    setDropHighlight(itemAt(event->position().toPoint()));
    emit dragKeysHeld(event->modifiers());
    acceptWithAction(event);
    emit dropped(source);
}

ReportList::ReportList(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("Reports"));
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAllColumnsShowFocus(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(true);
    header()->setStretchLastSection(false);
}

void ReportList::mousePressEvent(QMouseEvent* event)
{
    pressPos_ = event->position().toPoint();
    QTreeWidgetItem* row = itemAt(pressPos_);
    if (row && event->buttons() == Qt::RightButton) {
        // The row under the pointer becomes the selected item, then its menu opens.
        if (!row->isSelected()) {
            clearSelection();
            row->setSelected(true);
        }
        setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
        emit rightClicked(event->globalPosition().toPoint());
        return;
    }
    // Ctrl on a row already selected may start a copy drag: the selection stays as it is
    // until the button comes up without a drag, and only then does the click un-select it.
    pendingToggle_ = nullptr;
    if (row && row->isSelected() && event->button() == Qt::LeftButton
        && event->modifiers() == Qt::ControlModifier) {
        pendingToggle_ = row;
        setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
    } else {
        QTreeWidget::mousePressEvent(event);
    }
    // The row click is taken when the button goes down, before any drag can start.
    if (row && event->button() == Qt::LeftButton)
        emit rowClicked();
}

void ReportList::mouseMoveEvent(QMouseEvent* event)
{
    if (leftAlone(event->buttons())) {
        if ((event->position().toPoint() - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
            pendingToggle_ = nullptr;
            emit dragStarting(event->modifiers());
        }
        return;
    }
    emit movedWithoutLeft();
    QTreeWidget::mouseMoveEvent(event);
}

void ReportList::mouseReleaseEvent(QMouseEvent* event)
{
    if (pendingToggle_ && event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) == pendingToggle_)
        pendingToggle_->setSelected(false);
    pendingToggle_ = nullptr;
    QTreeWidget::mouseReleaseEvent(event);
    emit released(event->button());
}

void ReportList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void ReportList::keyPressEvent(QKeyEvent* event)
{
    QTreeWidget::keyPressEvent(event);
    emit keyDown(event->key());
}

void ReportList::keyReleaseEvent(QKeyEvent* event)
{
    QTreeWidget::keyReleaseEvent(event);
    emit keyUp(event->key());
}

void ReportList::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    emit focusEntered();
}

void ReportList::dragEnterEvent(QDragEnterEvent* event)
{
    if (sourceOf(event).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void ReportList::dragMoveEvent(QDragMoveEvent* event)
{
    if (sourceOf(event).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void ReportList::dropEvent(QDropEvent* event)
{
    // A drop on the list writes nothing; the drag simply ends.
    event->acceptProposedAction();
}

} // namespace kt
