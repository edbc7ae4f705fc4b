#pragma once
#include <QString>
#include <Qt>

class QTreeWidget;
class QTreeWidgetItem;

namespace kt::ui {

// Folder nodes carry their key (FolderKey) in this role of column 0.
constexpr int NodeKeyRole = Qt::UserRole + 1;

QString NodeKey(const QTreeWidgetItem* node);
QTreeWidgetItem* FindNode(const QTreeWidget* tree, const QString& key);

// A node is visible when all its ancestors are expanded.
bool IsNodeVisible(const QTreeWidgetItem* node);

// The node that follows node on the screen (its first visible child when descend is
// set, else its next sibling, else the next sibling of the nearest ancestor that has
// one, stopping below the top node), or null.
QTreeWidgetItem* NextVisibleNode(QTreeWidgetItem* node, bool descend);

// The previous sibling when there is one and it is visible, otherwise the parent.
QTreeWidgetItem* PreviousVisibleNode(QTreeWidgetItem* node);

bool NodeExists(const QTreeWidget* tree, const QString& key);

// True when an ancestor of node has the key of other (node itself is not compared).
bool IsUnderNode(const QTreeWidgetItem* node, const QTreeWidgetItem* other);

} // namespace kt::ui
