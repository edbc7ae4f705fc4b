#pragma once
#include "import/GroupPath.h"
#include "import/SourceTable.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace kt::import {

// The folders of a source as a tree, without widgets: the window shows it, the report
// lists and the import read it. Node keys are folder keys ("a 12"); a node's number is the
// source folder's id (databases) or a running number (dBASE group trees, root 1).
class SourceTree {
public:
    struct Node {
        QString key;
        QString text;
        qint64 number = 0;
        int parent = -1;
        QVector<int> children;      // in the order they were added
        bool sortedChildren = true;  // shown sorted by text (every node but the root)
    };

    bool isEmpty() const { return nodes_.isEmpty(); }
    int size() const { return int(nodes_.size()); }
    const Node& node(int i) const { return nodes_[i]; }
    int root() const { return nodes_.isEmpty() ? -1 : 0; }
    int find(const QString& key) const;   // -1 when missing
    int addRoot(qint64 number, const QString& text);
    int addChild(int parent, qint64 number, const QString& text);
    // The children as they are shown: sorted by text below the root, as added under it.
    QVector<int> shownChildren(int node) const;
    // The texts from the root down to the node, joined by backslashes.
    QString fullPath(int node) const;
    // Every node of the subtree in the order the import walks it: the node, then each
    // shown child's subtree.
    QVector<int> subtree(int node) const;

    // Places a group path (elements each ending in a backslash) under node: one node per
    // element, reusing a child whose text is exactly the element. id is the next node
    // number and goes up by one for every node made.
    void insertPath(int node, const QString& path, qint64& id);

private:
    QVector<Node> nodes_;
};

// The tree of a database's folder table: the row with id 1 is the root, the others hang
// under their parent once it is placed; a row whose parent never turns up is left out.
// idField/nameField/parentField name the table's columns (Folders or Ostrel's Category).
SourceTree BuildFolderTree(const SourceTable& folders, const QString& idField, const QString& nameField,
                           const QString& parentField, bool trimRootName);

// The group tree of a dBASE file: root "a 1" named after the file without its extension,
// then every record's group path, records taken in order of NAME.
SourceTree BuildGroupTree(const SourceTable& records, DbfLayout layout, const QString& fileName);

// The records of a dBASE file sorted by NAME (Null first), as the tree reads them.
QVector<int> RowsByName(const SourceTable& records);

} // namespace kt::import
