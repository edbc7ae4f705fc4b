/*
 * Lists the folder folderId and its subtree in the order an export numbers them, from the tree
 * placement that PlaceFolders works out. Each ExportNode points to its parent by index in the
 * result, so the first node, the exported folder, has -1. Only ids that the placement shows can be
 * exported.
 */
#include "folders/ExportPlan.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace kt {

QList<ExportNode> ExportOrder(const QList<FolderRow>& rows, int folderId)
{
    const FolderPlacement placement = PlaceFolders(rows);
    const int rootId = placement.root.id;
    QSet<int> shown{rootId};
    QHash<int, QString> texts{{rootId, placement.root.text}};
    QHash<int, QList<FolderNode>> children;
    for (const FolderNode& n : placement.nodes) {
        shown.insert(n.id);
        texts.insert(n.id, n.text);
        children[n.parentId].append(n);
    }
    // A leftover whose id is already shown is a duplicate and is skipped, so each id appears at
    // most once and keeps its first text.
    for (const FolderNode& n : placement.leftovers) {
        if (shown.contains(n.id))
            continue;
        shown.insert(n.id);
        texts.insert(n.id, n.text);
        children[rootId].append(n);
    }
    if (!shown.contains(folderId))
        return {};
    for (QList<FolderNode>& siblings : children)
        std::stable_sort(siblings.begin(), siblings.end(),
                         [](const FolderNode& a, const FolderNode& b) { return a.text.compare(b.text) < 0; });

    // A stack rather than recursion: a chain of folders may be deep.
    QList<ExportNode> out;
    // Depth first: children are pushed in reverse, so the first sorted child is popped next. For
    // example, with root 1 having children A and B, the order is root (-1), A (0), then A's
    // subtree, then B (0).
    QList<ExportNode> pending{{folderId, -1, texts.value(folderId)}};
    while (!pending.isEmpty()) {
        const ExportNode node = pending.takeLast();
        const int index = out.size();
        out.append(node);
        const QList<FolderNode> kids = children.value(node.folderId);
        for (auto it = kids.crbegin(); it != kids.crend(); ++it)
            pending.append({it->id, index, it->text});
    }
    return out;
}

} // namespace kt
