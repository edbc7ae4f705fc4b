/*
 * Carries out an import: load reads the whole source into memory by family, and RunImport plans
 * the work before writing anything. In folder mode the plan is the selected node's subtree plus
 * the source rows grouped by folder key or dBASE group path. In report mode it is the rows of the
 * chosen record ids. Folders and reports are then written inside one transaction. Writer holds the
 * Reports recordset for the whole run and passes each new row to the family's conversion through
 * RecordsetRow, which notes refused values in the summary. Progress counts folders plus reports,
 * so the total is planned before writing begins.
 */
#include "import/ImportRun.h"

#include "core/FolderKey.h"
#include "core/db/DbError.h"
#include "import/Conversions.h"
#include "import/DbfReader.h"
#include "import/GroupPath.h"
#include "import/SourceReader.h"

#include <QFileInfo>
#include <QHash>
#include <memory>

namespace kt::import {

namespace {

// The new report row, on the target's Reports recordset: a value the field refuses is
// skipped and noted for the summary.
class RecordsetRow : public TargetRow {
public:
    // Field names are keyed in upper case, so set and get find a field in whatever letter case the
    // conversions use; if two names differ only by case, the later index replaces the earlier.
    RecordsetRow(db::Recordset& rs, QStringList& notCarried) : rs_(rs), notCarried_(notCarried)
    {
        for (int i = 0; i < rs_.fieldCount(); ++i)
            index_.insert(rs_.fieldName(i).toUpper(), i);
    }
    // The label starts each refused-value note; Writer sets it before each record so the note
    // names the right report.
    void setLabel(const QString& label) { label_ = label; }

    bool set(const QString& field, const QVariant& value) override
    {
        // An unknown field returns false and is not noted; only a value the database refuses with
        // a DbError is noted, for example record 7: RATE "abc".
        const int i = index_.value(field.toUpper(), -1);
        if (i < 0)
            return false;
        try {
            rs_.setValue(i, value);
            return true;
        } catch (const db::DbError&) {
            notCarried_ << QStringLiteral("%1: %2 \"%3\"").arg(label_, field, value.toString());
            return false;
        }
    }
    QVariant get(const QString& field) const override
    {
        const int i = index_.value(field.toUpper(), -1);
        return i < 0 ? QVariant() : rs_.value(i);
    }

private:
    db::Recordset& rs_;
    QStringList& notCarried_;
    QString label_;
    QHash<QString, int> index_;
};

// Everything read from the source at once; folders is filled only for the Kestrane family.
struct LoadedSource {
    Family family = Family::None;
    SourceTable records;
    SourceTable folders;   // own databases: the folder templates
    QString rootText;      // dBASE: the text of the tree's first node
};

// Kestrane databases give both Reports and Folders, Ostrel databases the table detection chose,
// and the dBASE families their single file. An undetermined key throws ImportError before the
// target is touched.
LoadedSource load(const ImportRequest& r)
{
    LoadedSource s;
    s.family = FamilyOfKey(r.importKey);
    switch (s.family) {
    case Family::Kestrane: {
        auto reader = OpenDatabaseSource(r.sourcePath);
        s.records = reader->read(QStringLiteral("Reports"));
        s.folders = reader->read(QStringLiteral("Folders"));
        break;
    }
    case Family::Ostrel: {
        auto reader = OpenDatabaseSource(r.sourcePath);
        s.records = reader->read(r.sourceTable);
        break;
    }
    case Family::Export:
    case Family::EvalFile:
        s.records = DbfReader::read(r.sourcePath);
        break;
    case Family::None:
        throw ImportError(QStringLiteral("Could not determine type of import"));
    }
    return s;
}

// NAME is tried before Name and a null value falls through; with neither, the row's position is
// used, as in "record 12".
QString labelOf(const SourceRow& row)
{
    for (const char* f : {"NAME", "Name"})
        if (row.has(QLatin1String(f)) && !row[QLatin1String(f)].isNull())
            return row[QLatin1String(f)].toString().trimmed();
    return QStringLiteral("record %1").arg(row.position());
}

// Opens Reports once, append-only, and keeps the target's field names for CopyKestraneRecord; its
// RecordsetRow appends to summary.notCarried, so the summary must outlive the writer.
class Writer {
public:
    Writer(db::Database& target, const ImportRequest& request, LoadedSource& source, ImportSummary& summary)
        : r_(request), s_(source), sum_(summary),
          reports_(target.openRecordset(QStringLiteral("Reports"), {}, db::RecordsetType::Dynaset, db::AppendOnly)),
          row_(reports_, summary.notCarried)
    {
        for (int i = 0; i < reports_.fieldCount(); ++i)
            targetFields_ << reports_.fieldName(i);
    }

    void addReport(int sourceRow, const QString& folderKey)
    {
        const SourceRow row(s_.records, sourceRow);
        row_.setLabel(labelOf(row));
        // addNew must come before the conversion so the set calls fill the new row; update stores
        // it, and any exception from either goes up to RunImport's rollback.
        reports_.addNew();
        switch (s_.family) {
        case Family::Kestrane:
            CopyKestraneRecord(row_, row, targetFields_, folderKey);
            break;
        case Family::EvalFile:
            ConvertEvalRecord(row_, row, folderKey);
            break;
        // Ostrel and the dBASE export family both go through ConvertOstrelRecord.
        default:
            ConvertOstrelRecord(row_, row, folderKey);
            break;
        }
        reports_.update();
        ++sum_.reports;
    }

private:
    const ImportRequest& r_;
    LoadedSource& s_;
    ImportSummary& sum_;
    db::Recordset reports_;
    RecordsetRow row_;
    QStringList targetFields_;
};

// The rows of each folder of the source, found once.
QHash<QString, QVector<int>> groupRows(const LoadedSource& s, const SourceTree* tree)
{
    // The keys must match what RunImport looks up: the Parent value for Kestrane, FolderKey of
    // XX_Cat_ID for Ostrel, and for dBASE the root text joined to the record's group path.
    QHash<QString, QVector<int>> groups;
    const SourceTable& t = s.records;
    for (int i = 0; i < t.rowCount(); ++i) {
        const SourceRow row(t, i);
        QString key;
        switch (s.family) {
        case Family::Kestrane:
            key = row[QStringLiteral("Parent")].toString();
            break;
        case Family::Ostrel: {
            const std::optional<qint64> cat = SourceWholeNumber(row[QStringLiteral("XX_Cat_ID")]);
            // Ostrel rows without a whole-number category fall in no group, so folder mode never
            // imports them.
            if (!cat)
                continue;
            key = FolderKey(int(*cat));
            break;
        }
        case Family::Export:
        case Family::EvalFile:
            key = GroupMatchPath(tree ? tree->node(tree->root()).text : QString(),
                                 ReportGroupPath(row, s.family == Family::EvalFile ? DbfLayout::Block : DbfLayout::Export));
            break;
        case Family::None:
            break;
        }
        groups[key].append(i);
    }
    return groups;
}

int findRecord(const LoadedSource& s, qint64 id)
{
    const SourceTable& t = s.records;
    // Kestrane and Ostrel rows are matched by their id field, dBASE rows by their 1-based
    // position; the first match wins, and an id found nowhere gives -1, which RunImport drops
    // without a note.
    const char* idField = s.family == Family::Kestrane ? "ReportID" : s.family == Family::Ostrel ? "XX_ID" : nullptr;
    for (int i = 0; i < t.rowCount(); ++i) {
        if (idField ? SourceWholeNumber(t.value(i, QLatin1String(idField))) == id : t.positions[i] == id)
            return i;
    }
    return -1;
}

} // namespace

// Each list is added only when it has entries, so a clean run gives just "Imported 2 folder(s) and
// 5 report(s).".
QString ImportSummary::text() const
{
    QString t = QStringLiteral("Imported %1 folder(s) and %2 report(s).").arg(folders).arg(reports);
    if (!cutNames.isEmpty())
        t += QStringLiteral("\n\nFolder names cut to fit:\n") + cutNames.join(QLatin1Char('\n'));
    if (!notCarried.isEmpty())
        t += QStringLiteral("\n\nValues that could not be carried over:\n") + notCarried.join(QLatin1Char('\n'));
    return t;
}

ImportSummary RunImport(db::Database& target, const ImportRequest& r, const ImportProgress& progress)
{
    ImportSummary summary;
    LoadedSource source = load(r);
    // Folder mode needs a tree and a selected node inside it; otherwise the request's record ids
    // are used.
    const bool folderMode = r.tree && r.selectedNode >= 0 && r.selectedNode < r.tree->size();
    const bool dbase = source.family == Family::Export || source.family == Family::EvalFile;

    // Plan the work first: which folders, which rows go where.
    QVector<int> nodes;
    QHash<QString, QVector<int>> groups;
    QVector<int> rowsOfMode;
    int total = 0;
    if (folderMode) {
        nodes = r.tree->subtree(r.selectedNode);
        groups = groupRows(source, r.tree);
        for (int n : nodes) {
            const SourceTree::Node& node = r.tree->node(n);
            // For dBASE only the selected node and leaves take reports, looked up by full path, so
            // inner nodes get a folder alone; other families take reports at every node by its
            // key.
            const bool takesReports = !dbase || n == r.selectedNode || node.children.isEmpty();
            if (takesReports)
                total += int(groups.value(dbase ? r.tree->fullPath(n) : node.key).size());
        }
        // One tick per folder is added to the reports, e.g. three nodes with leaves holding 4 and
        // 6 reports give 13.
        total += int(nodes.size());
    } else {
        for (qint64 id : r.recordIds) {
            const int row = findRecord(source, id);
            if (row >= 0)
                rowsOfMode.append(row);
        }
        total = int(rowsOfMode.size());
    }

    // Everything after this point is written in this single transaction.
    db::Transaction tr(target);
    // A failure rolls everything back; the message says so when the file could not be
    // restored at once.
    try {
        Writer writer(target, r, source, summary);
        int done = 0;
        // Each folder and each report advances done by one, matching how total was counted.
        const auto tick = [&] {
            ++done;
            if (progress)
                progress(done, total);
        };
        if (progress)
            progress(0, total);

        if (folderMode) {
            db::Recordset folders = target.openRecordset(QStringLiteral("Folders"), {}, db::RecordsetType::Dynaset,
                                                         db::AppendOnly);
            const int nameIndex = folders.fieldIndex(QStringLiteral("FolderName"));
            // A missing FolderName field or a size of 0 turns name cutting off.
            const int nameSize = nameIndex >= 0 ? folders.fieldDef(nameIndex).size : 0;
            QHash<int, int> newIds;   // source node -> new FolderID
            for (int n : nodes) {
                const SourceTree::Node& node = r.tree->node(n);
                folders.addNew();
                QString name = node.text;
                // With a size of 30, a 34-character name is listed in cutNames and keeps its first
                // 30 characters.
                if (nameSize > 0 && name.size() > nameSize) {
                    summary.cutNames << name;
                    name = name.left(nameSize);
                }
                folders.setValue(QStringLiteral("FolderName"), name);
                // The selected node hangs under the target folder and every other node under its
                // parent's new id, which is present only if the parent came earlier in nodes;
                // otherwise value() yields 0.
                folders.setValue(QStringLiteral("Parent"), n == r.selectedNode ? r.targetFolderId : newIds.value(node.parent));
                // FolderID is read after addNew and before update, so the recordset must already
                // supply the new id here.
                const int newId = folders.value(QStringLiteral("FolderID")).toInt();
                newIds.insert(n, newId);
                if (source.family == Family::Kestrane) {
                    // The folder's default report values, by position from the fourth field on.
                    const SourceTable& sf = source.folders;
                    const int idCol = sf.fieldIndex(QStringLiteral("FolderID"));
                    for (int row = 0; idCol >= 0 && row < sf.rowCount(); ++row) {
                        if (SourceWholeNumber(sf.rows[row][idCol]) != node.number)
                            continue;
                        // Columns are copied by position from index 3, so the source and target
                        // Folders tables must share their field order; the loop stops at the
                        // shorter of the two.
                        for (int i = 3; i < folders.fieldCount() && i < sf.fields.size(); ++i) {
                            try {
                                folders.setValue(i, sf.rows[row][i]);
                            } catch (const db::DbError&) {
                                summary.notCarried << QStringLiteral("%1: %2 \"%3\"").arg(name, folders.fieldName(i),
                                                                                       sf.rows[row][i].toString());
                            }
                        }
                        // Only the first source row with this node's FolderID is used.
                        break;
                    }
                }
                folders.update();
                ++summary.folders;
                tick();
                const QString newKey = FolderKey(newId);
                const bool takesReports = !dbase || n == r.selectedNode || node.children.isEmpty();
                if (!takesReports)
                    continue;
                // The lookup key is built the same way as in the planning loop so the counts and
                // the writes agree.
                for (int row : groups.value(dbase ? r.tree->fullPath(n) : node.key)) {
                    writer.addReport(row, newKey);
                    tick();
                }
            }
        } else {
            const QString key = FolderKey(r.targetFolderId);
            for (int row : rowsOfMode) {
                writer.addReport(row, key);
                tick();
            }
        }
        // Commits only after every folder and report; any exception, including one from opening a
        // recordset, rolls all of it back and is thrown again.
        tr.commit();
    } catch (...) {
        tr.rethrowAfterRollback();
    }
    return summary;
}

} // namespace kt::import
