#include "folders/FolderPlacement.h"

#include "core/FolderKey.h"
#include "core/TextHelpers.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVector>

namespace kt {

namespace {


// Passes over the rows in stored order: a row not yet done goes under its parent once
// the parent is placed. Passes repeat while some row waits for its parent, and end when
// a pass places nothing, so rows that can never be placed (a missing parent, a cycle, an
// id that is placed already) stop the loading instead of holding it forever.
template <typename Place>
void PlaceInPasses(const QList<FolderRow>& rows, QSet<int>& placed, QVector<bool>& done, Place place)
{
    bool waiting = true;
    while (waiting) {
        waiting = false;
        int placedNow = 0;
        for (int i = 0; i < rows.size(); ++i) {
            const FolderRow& row = rows[i];
            if (done[i] || row.parent == 0)
                continue;
            if (!placed.contains(row.parent)) {
                waiting = true;
                continue;
            }
            if (placed.contains(row.folderId))
                continue;
            placed.insert(row.folderId);
            done[i] = true;
            place(row);
            ++placedNow;
        }
        if (placedNow == 0)
            break;
    }
}

QList<FolderNode> Leftovers(const QList<FolderRow>& rows, const QVector<bool>& done, bool trimmed)
{
    QList<FolderNode> out;
    for (int i = 0; i < rows.size(); ++i) {
        if (done[i] || rows[i].parent == 0)
            continue;
        const QString text = FolderNodeText(rows[i].folderName);
        out.append({rows[i].folderId, rows[i].parent, trimmed ? TrimBlanks(text) : text});
    }
    return out;
}

} // namespace

QString FolderNode::key() const
{
    return FolderKey(id);
}

QString FolderNode::parentKey() const
{
    return FolderKey(parentId);
}

QString FolderNodeText(const QVariant& folderName)
{
    return IsBlank(folderName) ? QStringLiteral("???") : folderName.toString();
}

FolderPlacement PlaceFolders(const QList<FolderRow>& rows)
{
    FolderPlacement out;
    QVector<bool> done(rows.size(), false);
    QSet<int> placed{RootFolderId};

    out.root = {RootFolderId, 0, FolderNodeText(QVariant())};
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].folderId == RootFolderId) {
            out.root.text = FolderNodeText(rows[i].folderName);
            out.rootStored = true;
            done[i] = true;
            break;
        }
    }

    PlaceInPasses(rows, placed, done, [&](const FolderRow& row) {
        out.nodes.append({row.folderId, row.parent, FolderNodeText(row.folderName)});
    });
    out.leftovers = Leftovers(rows, done, false);
    return out;
}

QString PlacedFolderPath(const FolderPlacement& placement, int folderId)
{
    QHash<int, const FolderNode*> placed;
    for (const FolderNode& n : placement.nodes)
        placed.insert(n.id, &n);
    QHash<int, const FolderNode*> leftovers;   // shown under the root
    for (const FolderNode& n : placement.leftovers)
        if (!placed.contains(n.id) && !leftovers.contains(n.id))
            leftovers.insert(n.id, &n);
    QStringList texts;
    // Every placed node's parent was placed before it, so the walk reaches the root.
    for (int id = folderId; id != placement.root.id;) {
        if (const FolderNode* n = placed.value(id)) {
            texts.prepend(n->text);
            id = n->parentId;
        } else if (const FolderNode* left = leftovers.value(id)) {
            texts.prepend(left->text);
            id = placement.root.id;
        } else {
            return QString();
        }
    }
    texts.prepend(placement.root.text);
    return texts.join(QLatin1Char('\\'));
}

FolderRefresh CompareFolders(const QList<FolderRow>& rows, const QStringList& nodeKeys)
{
    FolderRefresh out;
    if (rows.size() == nodeKeys.size()) {
        out.unchanged = true;
        return out;
    }

    QSet<int> rowIds;
    for (const FolderRow& row : rows)
        rowIds.insert(row.folderId);
    QSet<int> nodeIds;
    for (const QString& key : nodeKeys)
        nodeIds.insert(FolderIdFromKey(key));

    // New rows go only under nodes that stay: a node whose row is gone is about to be removed.
    QSet<int> placed{RootFolderId};
    for (int id : std::as_const(nodeIds))
        if (rowIds.contains(id))
            placed.insert(id);

    QVector<bool> done(rows.size(), false);
    for (int i = 0; i < rows.size(); ++i)
        done[i] = nodeIds.contains(rows[i].folderId);

    PlaceInPasses(rows, placed, done, [&](const FolderRow& row) {
        out.added.append({row.folderId, row.parent, TrimBlanks(FolderNodeText(row.folderName))});
    });
    out.leftovers = Leftovers(rows, done, true);

    for (const QString& key : nodeKeys) {
        const int id = FolderIdFromKey(key);
        if (id != RootFolderId && !rowIds.contains(id))
            out.removed.append(key);
    }
    return out;
}

} // namespace kt
