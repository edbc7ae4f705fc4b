#include "folders/Export.h"

#include "core/FolderKey.h"
#include "core/Schema.h"
#include "core/SchemaTables.h"
#include "core/TextHelpers.h"
#include "core/db/Database.h"
#include "core/db/FileUse.h"
#include "folders/ExportPlan.h"
#include "folders/StoreSupport.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>

namespace kt {

using db::Database;
using db::DbError;
using db::Recordset;

namespace {

// Reports are copied by name from their third field (ReportType) on; the first two,
// Parent and ReportID, are the new file's own.
constexpr int kFirstReportContentField = 2;

// A failure to read the open database, told apart from failures to write the new file.
class ReadFailure : public DbError {
public:
    ReadFailure(const QString& dbPath, const DbError& e)
        : DbError(e.number(), QStringLiteral("Reading '%1' failed: %2").arg(dbPath, e.description()))
    {
    }
};

// The file CreateDatabase writes for a target path (a path naming a folder gets KTDB.MDB).
QString TargetFile(const QString& targetPath)
{
    const QString path = QDir::fromNativeSeparators(targetPath);
    return path.endsWith(QLatin1Char('/')) ? path + QStringLiteral("KTDB.MDB") : path;
}

bool IsReportKey(const QString& field)
{
    return field.compare(QLatin1String("Parent"), Qt::CaseInsensitive) == 0
        || field.compare(QLatin1String("ReportID"), Qt::CaseInsensitive) == 0;
}

// The folder rows of the open database: what the tree is built from, and every field of
// each row in stored order for the copy by position.
struct SourceFolders {
    QList<FolderRow> rows;
    QHash<int, QVariantList> values;
    int nameField = -1;
};

// The open database, read-only.
class Source {
public:
    explicit Source(const QString& path) : path_(path)
    {
        if (!IsBlank(path))
            guard([&] { db_ = Database::open(path, db::OpenMode::ReadOnly); });
    }

    bool isOpen() const { return db_.isOpen(); }

    SourceFolders folders() const
    {
        return guard([&] {
            SourceFolders out;
            Recordset rs = ReadRows(db_, QStringLiteral("SELECT * FROM Folders"));
            const int id = rs.fieldIndex(QStringLiteral("FolderID"));
            const int parent = rs.fieldIndex(QStringLiteral("Parent"));
            out.nameField = rs.fieldIndex(QStringLiteral("FolderName"));
            for (; !rs.isEOF(); rs.moveNext()) {
                QVariantList values;
                values.reserve(rs.fieldCount());
                for (int i = 0; i < rs.fieldCount(); ++i)
                    values.append(rs.value(i));
                const int folderId = values.value(id).toInt();
                out.rows.append({folderId, values.value(parent).toInt(), values.value(out.nameField)});
                out.values.insert(folderId, values);
            }
            return out;
        });
    }

    // The reports whose Parent is the key, compared exactly, in stored order.
    Recordset reportsOf(const QString& folderKey) const
    {
        return guard([&] {
            return ReadRows(db_, QStringLiteral("SELECT * FROM Reports WHERE Parent = ? ORDER BY ReportID"), {folderKey});
        });
    }

    Recordset report(int reportId) const
    {
        return guard([&] { return ReadRows(db_, QStringLiteral("SELECT * FROM Reports WHERE ReportID = ?"), {reportId}); });
    }

private:
    template <typename Read>
    auto guard(Read read) const -> decltype(read())
    {
        try {
            return read();
        } catch (const DbError& e) {
            throw ReadFailure(path_, e);
        }
    }

    QString path_;
    Database db_;
};

// The new file. It is filled under a temporary name beside the target and takes the
// target's place only when complete: a failed export leaves nothing half written behind,
// and a file the user chose to replace stays as it was.
class NewFile {
public:
    NewFile(const QString& targetPath, const QString& dbPath)
        : target_(TargetFile(targetPath)), dbPath_(dbPath),
          // Refuses the open database and files in use; nothing is ours to remove when it fails.
          path_(CreateDatabaseBeside(targetPath, dbPath))
    {
    }
    ~NewFile()
    {
        if (!kept_)
            discard();
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    const QString& path() const { return target_; }

    Database& open()
    {
        db_ = Database::open(path_);
        db_.beginTrans();
        return db_;
    }

    void keep()
    {
        db_.commitTrans();
        db_.close();
        kept_ = true;
        ReplaceWithNewDatabase(path_, target_, dbPath_);
    }

private:
    void discard() noexcept
    {
        try {
            if (db_.isOpen() && db_.inTransaction())
                db_.rollback();
            db_.close();
        } catch (...) {
        }
        DiscardNewDatabase(path_);
    }

    QString target_;
    QString dbPath_;
    QString path_;
    Database db_;
    bool kept_ = false;
};

void RefuseOpenDatabase(const QString& targetPath, const QString& dbPath)
{
    if (!CanExportTo(targetPath, dbPath))
        throw DbError(db::err::FileInUse, QString::fromLatin1(CannotExportText));
}

// Makes the new file and runs copy(newFile, summary) in one transaction on it.
template <typename Copy>
ExportSummary Fill(const QString& targetPath, const QString& dbPath, Copy copy)
{
    ExportSummary summary;
    summary.folders = 1;   // a new file's root folder
    NewFile file(targetPath, dbPath);
    try {
        copy(file.open(), summary);
        file.keep();
    } catch (const ReadFailure&) {
        throw;
    } catch (const DbError& e) {
        throw DbError(e.number(), QStringLiteral("Writing '%1' failed: %2").arg(file.path(), e.description()));
    }
    return summary;
}

Recordset AppendTo(const Database& db, const QString& table)
{
    return db.openRecordset(QStringLiteral("SELECT * FROM %1").arg(table), {}, db::RecordsetType::Dynaset, db::AppendOnly);
}

// A copied value that the new file refuses is skipped; the field keeps a new row's value.
void SetOrSkip(Recordset& to, int field, const QVariant& value, ExportSummary& summary)
{
    try {
        to.setValue(field, value);
    } catch (const DbError&) {
        ++summary.skippedFields;
    }
}

// A folder's template (the fourth field to the last), by position.
void CopyTemplate(Recordset& to, const QVariantList& from, ExportSummary& summary)
{
    const int last = std::min(to.fieldCount(), int(from.size()));
    for (int i = FirstFolderTemplateField; i < last; ++i)
        SetOrSkip(to, i, from[i], summary);
}

void AppendReport(Recordset& reports, const Recordset& from, const QString& folderKey, ExportSummary& summary)
{
    const int skippedBefore = summary.skippedFields;
    reports.addNew();
    reports.setValue(QStringLiteral("Parent"), folderKey);
    for (int i = kFirstReportContentField; i < from.fieldCount(); ++i) {
        const QString name = from.fieldName(i);
        if (IsReportKey(name))
            continue;
        const int at = reports.fieldIndex(name);
        if (at < 0)
            ++summary.skippedFields;
        else
            SetOrSkip(reports, at, from.value(i), summary);
    }
    reports.update();
    ++summary.reports;
    if (summary.skippedFields != skippedBefore) {
        const int name = from.fieldIndex(QStringLiteral("Name"));
        const QString text = name >= 0 ? from.value(name).toString() : QString();
        summary.incompleteReports << (IsBlank(text) ? QStringLiteral("(report %1)").arg(from.value(QStringLiteral("ReportID")).toInt())
                                                    : text.trimmed());
    }
}

} // namespace

QString IncompleteExportMessage(const ExportSummary& summary)
{
    if (summary.incompleteReports.isEmpty())
        return QString();
    return QStringLiteral("Some values of these reports could not be copied; the new file holds them without "
                          "those values:\r\n")
           + summary.incompleteReports.join(QStringLiteral("\r\n"));
}

bool CanExportTo(const QString& targetPath, const QString& dbPath)
{
    return !db::IsSameFile(TargetFile(targetPath), dbPath);
}

ExportSummary ExportFolder(const QString& dbPath, int folderId, const QString& targetPath)
{
    RefuseOpenDatabase(targetPath, dbPath);
    QList<ExportNode> order;
    if (!IsBlank(dbPath) && folderId > 0) {
        const Source source(dbPath);
        order = ExportOrder(source.folders().rows, folderId);
        if (order.isEmpty())
            throw FolderDeletedError();
    }
    return ExportFolder(dbPath, order, targetPath);
}

ExportSummary ExportFolder(const QString& dbPath, const QList<ExportNode>& tree, const QString& targetPath)
{
    RefuseOpenDatabase(targetPath, dbPath);
    const Source source(dbPath);
    SourceFolders folders;
    QList<ExportNode> order;
    if (source.isOpen()) {
        folders = source.folders();
        order = tree;
    }

    return Fill(targetPath, dbPath, [&](Database& out, ExportSummary& summary) {
        Recordset newFolders = AppendTo(out, QString::fromLatin1(FoldersTable));
        Recordset newReports = AppendTo(out, QString::fromLatin1(ReportsTable));
        QList<int> newIds;   // by the index of the node in order
        newIds.reserve(order.size());
        for (const ExportNode& node : order) {
            const auto row = folders.values.constFind(node.folderId);
            const bool stored = row != folders.values.constEnd();
            int newId = RootFolderId;
            if (node.parentIndex < 0) {
                // The exported folder takes the place of the new file's root row.
                Recordset root = out.openRecordset(QStringLiteral("SELECT * FROM Folders WHERE FolderID = ?"), {RootFolderId});
                root.edit();
                SetOrSkip(root, root.fieldIndex(QStringLiteral("FolderName")), node.text, summary);
                if (stored)
                    CopyTemplate(root, *row, summary);
                root.update();
            } else {
                newFolders.addNew();
                newId = newFolders.value(QStringLiteral("FolderID")).toInt();
                newFolders.setValue(QStringLiteral("Parent"), newIds.value(node.parentIndex, RootFolderId));
                SetOrSkip(newFolders, newFolders.fieldIndex(QStringLiteral("FolderName")), node.text, summary);
                if (stored)
                    CopyTemplate(newFolders, *row, summary);
                newFolders.update();
                ++summary.folders;
            }
            newIds.append(newId);

            const QString oldKey = FolderKey(node.folderId);
            const QString newKey = FolderKey(newId);
            Recordset reports = source.reportsOf(oldKey);
            const int parent = reports.fieldIndex(QStringLiteral("Parent"));
            for (; !reports.isEOF(); reports.moveNext())
                if (reports.value(parent).toString() == oldKey)
                    AppendReport(newReports, reports, newKey, summary);
        }
    });
}

ExportSummary ExportReports(const QString& dbPath, const QList<int>& reportIds, const QString& targetPath)
{
    RefuseOpenDatabase(targetPath, dbPath);
    const Source source(dbPath);
    return Fill(targetPath, dbPath, [&](Database& out, ExportSummary& summary) {
        if (!source.isOpen())
            return;
        Recordset newReports = AppendTo(out, QString::fromLatin1(ReportsTable));
        const QString rootKey = FolderKey(RootFolderId);
        for (int id : reportIds) {
            const Recordset report = source.report(id);
            if (!report.isEOF())
                AppendReport(newReports, report, rootKey, summary);
        }
    });
}

} // namespace kt
