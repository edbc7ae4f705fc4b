/*
 * Walks and searches a folder tree whose nodes carry keys in column 0 under NodeKeyRole. Searches
 * go by key over the whole tree, and visibility follows the expanded state of the ancestors. Next
 * and previous steps move among siblings, taken from the parent's children or, for a top-level
 * node, from the tree's top-level items.
 */
#include "core/ui/TreeHelpers.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace kt::ui {

namespace {

QTreeWidgetItem* topNodeOf(QTreeWidgetItem* node)
{
    while (node->parent())
        node = node->parent();
    return node;
}

QTreeWidgetItem* nextSibling(QTreeWidgetItem* node)
{
    if (QTreeWidgetItem* parent = node->parent()) {
        const int i = parent->indexOfChild(node);
        // The last child has no next sibling: the result is null, with no wrap to the first child.
        return i + 1 < parent->childCount() ? parent->child(i + 1) : nullptr;
    }
    QTreeWidget* tree = node->treeWidget();
    if (!tree)
        return nullptr;
    const int i = tree->indexOfTopLevelItem(node);
    return i + 1 < tree->topLevelItemCount() ? tree->topLevelItem(i + 1) : nullptr;
}

QTreeWidgetItem* previousSibling(QTreeWidgetItem* node)
{
    if (QTreeWidgetItem* parent = node->parent()) {
        const int i = parent->indexOfChild(node);
        return i > 0 ? parent->child(i - 1) : nullptr;
    }
    QTreeWidget* tree = node->treeWidget();
    if (!tree)
        return nullptr;
    const int i = tree->indexOfTopLevelItem(node);
    return i > 0 ? tree->topLevelItem(i - 1) : nullptr;
}

} // namespace

QString NodeKey(const QTreeWidgetItem* node)
{
    return node ? node->data(0, NodeKeyRole).toString() : QString();
}

QTreeWidgetItem* FindNode(const QTreeWidget* tree, const QString& key)
{
    if (!tree)
        return nullptr;
    // Goes depth-first in display order, collapsed branches included. The first node with the key
    // is returned, so a repeated key finds its earliest node. The iterator needs a non-const tree.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        if (NodeKey(*it) == key)
            return *it;
    return nullptr;
}

bool IsNodeVisible(const QTreeWidgetItem* node)
{
    for (const QTreeWidgetItem* p = node ? node->parent() : nullptr; p; p = p->parent())
        if (!p->isExpanded())
            return false;
    // A top-level node has no ancestors and counts as visible; null does not.
    return node != nullptr;
}

QTreeWidgetItem* NextVisibleNode(QTreeWidgetItem* node, bool descend)
{
    if (!node)
        return nullptr;
    // The step goes into the children only when the first child shows, that is, when the node is
    // expanded and is itself visible.
    if (descend && node->childCount() > 0 && IsNodeVisible(node->child(0)))
        return node->child(0);
    if (QTreeWidgetItem* sibling = nextSibling(node))
        return sibling;
    QTreeWidgetItem* parent = node->parent();
    // The climb ends at a top-level node, or when the parent's column-0 text equals the top
    // node's, as it does when the parent is the top node. Climbing therefore never reaches the top
    // node's own next sibling.
    if (!parent || parent->text(0) == topNodeOf(node)->text(0))
        return nullptr;
    return NextVisibleNode(parent, false);
}

QTreeWidgetItem* PreviousVisibleNode(QTreeWidgetItem* node)
{
    if (!node)
        return nullptr;
    QTreeWidgetItem* sibling = previousSibling(node);
    if (sibling && IsNodeVisible(sibling))
        return sibling;
    // The sibling's last visible descendant is not searched for. With no visible previous sibling,
    // the parent is returned, which is null for a top-level node.
    return node->parent();
}

bool NodeExists(const QTreeWidget* tree, const QString& key)
{
    return FindNode(tree, key) != nullptr;
}

bool IsUnderNode(const QTreeWidgetItem* node, const QTreeWidgetItem* other)
{
    if (!node || !other)
        return false;
    const QString key = NodeKey(other);
    for (const QTreeWidgetItem* p = node->parent(); p; p = p->parent())
        if (NodeKey(p) == key)
            return true;
    return false;
}

} // namespace kt::ui
