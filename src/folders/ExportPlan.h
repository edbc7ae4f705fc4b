#pragma once
#include "folders/FolderPlacement.h"

#include <QList>

namespace kt {

// One folder of an export, in the order the new file numbers them.
struct ExportNode {
    int folderId = 0;       // the folder's FolderID in the open database
    int parentIndex = -1;   // index in the list of the folder it goes under; -1 for the exported folder
    QString text;           // the name it is exported with: the text its node shows
    bool operator==(const ExportNode&) const = default;
};

// The folder folderId and everything under it as the folder tree shows them: the nodes
// the tree loading places, rows it cannot place under the root, and siblings in the
// tree's display order (sorted by their text, letter case counting, ties in placing
// order). Depth first: a folder, then its subtree, then its next sibling. Empty when
// the tree has no node for folderId. Each node's text is the one the tree shows ("???"
// for a blank or Null name).
QList<ExportNode> ExportOrder(const QList<FolderRow>& rows, int folderId);

} // namespace kt
