#pragma once
#include <QHash>
#include <QTreeWidget>

namespace kt {

// The main window's folder tree. It reports mouse, key and drag-and-drop events through
// its signals; the main window's handlers hold the logic.
class FolderTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit FolderTree(QWidget* parent = nullptr);
    ~FolderTree() override;

    // The node drawn as the target of the current drag, or null.
    QTreeWidgetItem* dropHighlight() const { return dropHighlight_; }
    void setDropHighlight(QTreeWidgetItem* node);

    // What a report drag over the tree does now, as the window decides it from the keys;
    // the drag shows it.
    void setReportDropAction(Qt::DropAction action) { reportDropAction_ = action; }

    // The node of a folder key, or null. Nodes are found through a hash that follows the
    // tree: a node is entered by rememberNode once its key is set, and leaves with its
    // subtree when it is deleted, taken out or the tree is cleared.
    QTreeWidgetItem* nodeFor(const QString& key) const { return nodes_.value(key); }
    void rememberNode(QTreeWidgetItem* node);

signals:
    void nodePressed(QTreeWidgetItem* node, Qt::MouseButtons buttons, const QPoint& globalPos);
    void dragStarting();                       // the left button moved far enough on a node
    void movedWithoutLeft();                   // the pointer moved with another or no button
    void released(Qt::MouseButton button);
    void deleteReleased();                     // the Delete key came up
    void focusEntered();
    void dragOver(QTreeWidgetItem* node, int y, int state);   // state: 0 enter, 1 leave, 2 over
    void dragKeysHeld(Qt::KeyboardModifiers held);   // at every drag event over the tree and at the drop
    void dropped(const QString& source);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void acceptWithAction(QDropEvent* event);
    void rememberSubtree(QTreeWidgetItem* node);
    void forgetSubtree(QTreeWidgetItem* node);

    QTreeWidgetItem* dropHighlight_ = nullptr;
    Qt::DropAction reportDropAction_ = Qt::MoveAction;
    QPoint pressPos_;
    QHash<QString, QTreeWidgetItem*> nodes_;
};

// The main window's report list: six columns, several rows selectable.
class ReportList : public QTreeWidget {
    Q_OBJECT
public:
    explicit ReportList(QWidget* parent = nullptr);

signals:
    void rightClicked(const QPoint& globalPos);   // the row under the pointer is selected first
    void rowClicked();                            // the left button went down on a row
    void dragStarting(Qt::KeyboardModifiers held);
    void movedWithoutLeft();
    void released(Qt::MouseButton button);
    void doubleClicked();
    void keyDown(int key);
    void keyUp(int key);
    void focusEntered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QPoint pressPos_;
    QTreeWidgetItem* pendingToggle_ = nullptr;   // a selected row Ctrl-pressed, not yet un-selected
};

// The drag's payload names its source control: "Folders" or "Reports".
inline const char* const DragMimeType = "application/x-kestrane-source";

} // namespace kt
