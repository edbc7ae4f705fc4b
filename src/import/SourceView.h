#pragma once
#include "import/SourceKind.h"
#include "import/SourceLists.h"
#include "import/SourceTable.h"
#include "import/SourceTree.h"

namespace kt::import {

// A chosen file as the import window shows it: its kind, its records and its tree.
struct SourceView {
    Detection detection;
    Family family = Family::None;
    SourceTable records;
    SourceTree tree;
    QString error;   // a failure while reading the records or building the tree

    QVector<SourceListRow> reports(int node) const;
};

// Detects the file's kind and, for a kind that can be imported, reads it once and builds
// its tree. Never throws: failures land in detection.error or error.
SourceView LoadSourceView(const QString& path);

} // namespace kt::import
