/*
 * Loads a chosen file once for the import window and answers report-list queries on it.
 * LoadSourceView detects the kind, maps it to a family, reads the records and builds the tree with
 * the matching reader; reports then filters the stored records for a node without reading the file
 * again.
 */
#include "import/SourceView.h"

#include "import/DbfReader.h"
#include "import/SourceReader.h"

#include <QFileInfo>

namespace kt::import {

QVector<SourceListRow> SourceView::reports(int node) const
{
    // Only the Ostrel family uses this flag, set when the table detection chose is "Eval Report".
    return SourceReports(records, family, tree, node, detection.table == QLatin1String("Eval Report"));
}

SourceView LoadSourceView(const QString& path)
{
    SourceView v;
    v.detection = DetectImportFormat(path);
    v.family = FamilyOfKey(ImportKeyFor(v.detection.kind));
    try {
        switch (v.family) {
        case Family::Kestrane: {
            // The reader lives only within this case and is released at its end, after both tables
            // are read.
            auto reader = OpenDatabaseSource(path);
            v.records = reader->read(QStringLiteral("Reports"));
            v.tree = BuildFolderTree(reader->read(QStringLiteral("Folders")), QStringLiteral("FolderID"),
                                     QStringLiteral("FolderName"), QStringLiteral("Parent"), true);
            break;
        }
        case Family::Ostrel: {
            auto reader = OpenDatabaseSource(path);
            v.records = reader->read(v.detection.table);
            v.tree = BuildFolderTree(reader->read(QStringLiteral("Category")), QStringLiteral("cat_id"),
                                     QStringLiteral("cat_name"), QStringLiteral("cat_parent"), false);
            break;
        }
        case Family::Export:
        case Family::EvalFile:
            v.records = DbfReader::read(path);
            v.tree = BuildGroupTree(v.records, v.family == Family::EvalFile ? DbfLayout::Block : DbfLayout::Export,
                                    QFileInfo(path).fileName());
            break;
        case Family::None:
            break;
        }
    } catch (const ImportError& e) {
        // Records read before the failure stay; the tree is emptied so the window shows no
        // folders.
        v.error = e.text();
        v.tree = SourceTree();
    }
    return v;
}

} // namespace kt::import
