#pragma once
#include <QString>

namespace kt {

// The root folder's FolderID and key.
constexpr int RootFolderId = 1;
QString RootFolderKey();

// A folder's key: the letter a, one blank and the FolderID ("a 1" is the root folder).
// It keys the tree's nodes and is what Reports.Parent holds.
QString FolderKey(int folderId);

// The FolderID in a folder key; blanks after the "a" are ignored, so "a1" reads as 1.
// Returns 0 for a text that is no folder key.
int FolderIdFromKey(const QString& key);

} // namespace kt
