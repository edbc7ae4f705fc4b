#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kt {

// One row of Folders as the tree reads it.
struct FolderRow {
    int folderId = 0;
    int parent = 0;          // the parent's FolderID; 0 for none (a Null Parent reads as 0)
    QVariant folderName;     // Null when the row has no name
};

// A tree node to add: the folder's id, the id of the node it goes under, its text.
struct FolderNode {
    int id = 0;
    int parentId = 0;
    QString text;

    QString key() const;         // FolderKey(id)
    QString parentKey() const;   // FolderKey(parentId)
    bool operator==(const FolderNode&) const = default;
};

// What the tree shows for a folder name: the name, or "???" when it is blank or Null.
QString FolderNodeText(const QVariant& folderName);

struct FolderPlacement {
    // The root node (FolderID 1). Always given: when no row has FolderID 1, rootStored is
    // false and the root is made up (text "???"), so the rows under it are still shown.
    FolderNode root;
    bool rootStored = false;
    // The nodes to add, each after its parent, in the order the passes place them.
    QList<FolderNode> nodes;
    // Rows that no pass could place (a parent that does not exist, a cycle, a FolderID
    // that is already placed), in stored order; the tree shows them under the root.
    // parentId keeps the row's stored Parent. A duplicate's id equals a placed node's.
    QList<FolderNode> leftovers;
};

// Places the rows as the tree loading does: a row with Parent 0 is skipped; a row goes
// under its parent once the parent is placed; passes over the rows in stored order
// repeat while a row waits for its parent, and stop when a pass places nothing more.
// Node texts are the names as stored.
FolderPlacement PlaceFolders(const QList<FolderRow>& rows);

// A placed folder's node texts from the root down, joined with a backslash, as the tree
// shows them ("Root\Wardroom\Department Heads"; a leftover lies under the root); empty
// for a folder not placed.
QString PlacedFolderPath(const FolderPlacement& placement, int folderId);

struct FolderRefresh {
    bool unchanged = false;         // as many rows as nodes: the tree is left alone
    QList<FolderNode> added;        // new rows, each after its parent; texts trimmed of blanks
    QList<FolderNode> leftovers;    // new rows that cannot be placed; shown under the root
    QStringList removed;            // keys of nodes whose row is gone (never the root's)
};

// Brings a tree holding the nodes nodeKeys in line with the rows. A new row whose
// parent is new too is placed after it, whatever their stored order.
FolderRefresh CompareFolders(const QList<FolderRow>& rows, const QStringList& nodeKeys);

} // namespace kt
