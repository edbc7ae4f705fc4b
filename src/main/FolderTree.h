#pragma once
#include <QHash>
#include <QTreeWidget>

namespace kt {

class KT_Main;

// The main window's folder tree. Mouse, key and drag-and-drop events go to the main
// window's handlers, which hold the logic.
class FolderTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit FolderTree(KT_Main* owner, QWidget* parent = nullptr);
    ~FolderTree() override;

    // The node drawn as the target of the current drag, or null.
    QTreeWidgetItem* dropHighlight() const { return dropHighlight_; }
    void setDropHighlight(QTreeWidgetItem* node);

    // The node of a folder key, or null. Nodes are found through a hash that follows the
    // tree: a node is entered by rememberNode once its key is set, and leaves with its
    // subtree when it is deleted, taken out or the tree is cleared.
    QTreeWidgetItem* nodeFor(const QString& key) const { return nodes_.value(key); }
    void rememberNode(QTreeWidgetItem* node);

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
    void rememberSubtree(QTreeWidgetItem* node);
    void forgetSubtree(QTreeWidgetItem* node);

    KT_Main* owner_;
    QTreeWidgetItem* dropHighlight_ = nullptr;
    QPoint pressPos_;
    QHash<QString, QTreeWidgetItem*> nodes_;
};

// The main window's report list: six columns, several rows selectable.
class ReportList : public QTreeWidget {
    Q_OBJECT
public:
    explicit ReportList(KT_Main* owner, QWidget* parent = nullptr);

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
    KT_Main* owner_;
    QPoint pressPos_;
    QTreeWidgetItem* pendingToggle_ = nullptr;   // a selected row Ctrl-pressed, not yet un-selected
};

// The drag's payload names its source control: "Folders" or "Reports".
inline const char* const DragMimeType = "application/x-kestrane-source";

} // namespace kt
