#pragma once
#include "core/db/Database.h"
#include "import/SourceKind.h"
#include "import/SourceTree.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace kt::import {

// What the user chose to import, and where to.
struct ImportRequest {
    QString sourcePath;   // the file, in its real letter case
    QString importKey;    // "Kestrane", "Ostrel", "KTExport", "EvalExport", "Delrina" or "Eval"
    QString sourceTable;  // Ostrel databases: the table detection decided on
    // Folder mode: the source tree and its selected node, imported with its subtree.
    const SourceTree* tree = nullptr;
    int selectedNode = -1;
    // Report mode (no node selected): the list's record ids (ReportID, XX_ID, or the 1-based
    // position of a dBASE record), in list order.
    QVector<qint64> recordIds;
    // The folder that receives the import: the main window's selected folder.
    int targetFolderId = 0;
};

// What an import brought in, and what it could not carry.
struct ImportSummary {
    int folders = 0;
    int reports = 0;
    QStringList notCarried;   // values a field refused: "<report>: <field> \"<value>\""
    QStringList cutNames;     // folder names cut to the size of the field
    QString text() const;     // the summary in words, for the window
};

// done, total: rows written so far and rows to write.
using ImportProgress = std::function<void(int done, int total)>;

// Imports into target in one transaction: the source is read once and grouped in memory,
// the rows are written with the same recordsets throughout. Any failure (source unreadable,
// a row that cannot be stored) rolls everything back and is thrown (ImportError or
// db::DbError); nothing is then written.
ImportSummary RunImport(db::Database& target, const ImportRequest& request,
                        const ImportProgress& progress = {});

} // namespace kt::import
