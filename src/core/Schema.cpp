#include "core/Schema.h"

#include "core/SchemaTables.h"
#include "core/db/Database.h"
#include "core/db/FileUse.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cstdio>
#include <map>
#include <memory>

namespace kt {

using db::Database;
using db::DbError;
namespace err = db::err;

namespace {

constexpr int kPathAccessError = 75;

void buildTables(Database& db)
{
    db.createTable(ReportsTableDef());
    db.createTable(FoldersTableDef());
    EnsureEngineIndexes(db);
    {
        db::Recordset root = db.openRecordset(QStringLiteral("SELECT * FROM Folders"), {}, db::RecordsetType::Dynaset,
                                              db::AppendOnly);
        root.addNew();
        root.setValue(QStringLiteral("FolderName"), QStringLiteral("Root"));
        root.setValue(QStringLiteral("Parent"), 0);
        root.update();
    }
    db.createTable(SummaryTableDef());
}

} // namespace

QString OldPitchFilter()
{
    return QStringLiteral("CommentsPitch IN ('10 PITCH', '12 PITCH')");
}

void EnsureEngineIndexes(db::Database& db)
{
    struct EngineIndex {
        const char* name;
        const char* table;
        const char* column;
        bool oldPitchOnly;
    };
    static constexpr EngineIndex indexes[] = {
        {"ReportsByParent", "Reports", "Parent", false},
        {"ReportsBySSN", "Reports", "SSN", false},
        {"ReportsByName", "Reports", "Name", false},
        {"ReportsOldPitch", "Reports", "CommentsPitch", true},
        {"FoldersOldPitch", "Folders", "CommentsPitch", true},
    };
    // Read first: indexes that exist cost no write lock.
    QStringList missing;
    for (const EngineIndex& i : indexes) {
        const db::Recordset found = db.openRecordset(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name = ?"),
            {QString::fromLatin1(i.name)}, db::RecordsetType::Snapshot, db::ReadOnlyOption);
        if (found.recordCount() == 0)
            missing << QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)%4")
                           .arg(QString::fromLatin1(i.name), QString::fromLatin1(i.table),
                                QString::fromLatin1(i.column),
                                i.oldPitchOnly ? QStringLiteral(" WHERE ") + OldPitchFilter() : QString());
    }
    if (missing.isEmpty())
        return;
    db::Transaction tx(db);
    for (const QString& sql : std::as_const(missing))
        db.execute(sql);
    tx.commit();
}

namespace {

// The file a database path names: a path ending in a separator gets KTDB.MDB.
QString DatabaseFile(const QString& givenPath)
{
    QString path = QDir::fromNativeSeparators(givenPath);
    if (!path.contains(QLatin1Char('/')))
        throw DbError(err::InvalidArgument, QStringLiteral("Invalid procedure call or argument: '%1' names no folder.").arg(givenPath));
    if (path.endsWith(QLatin1Char('/')))
        path += QStringLiteral("KTDB.MDB");
    return path;
}

const QString kNewFilePrefix = QStringLiteral(".kestrane-new-");
const QString kNewFileSuffix = QStringLiteral(".tmp");
const QString kJournalSuffix = QStringLiteral("-journal");

// Use marks on the new files this process is making, so that another program clearing
// leftovers in the same folder leaves them alone until they are in place or discarded.
std::map<QString, std::unique_ptr<db::FileUseMark>>& pendingNewFiles()
{
    static std::map<QString, std::unique_ptr<db::FileUseMark>> pending;
    return pending;
}

void forgetNewFile(const QString& temp)
{
    pendingNewFiles().erase(temp);
}

// Removes new files of ours that a killed program left in the folder, with their journals.
void removeLeftovers(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList({kNewFilePrefix + QStringLiteral("*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const bool journal = name.endsWith(kNewFileSuffix + kJournalSuffix);
        if (!journal && !name.endsWith(kNewFileSuffix))
            continue;
        const QString file = dir.filePath(journal ? name.chopped(kJournalSuffix.size()) : name);
        if (QFileInfo::exists(file) && db::IsFileInUse(file))
            continue;
        QFile::remove(dir.filePath(name));
    }
}

// Removes a journal that belongs to the file at path, so that SQLite never replays it
// into the new file that takes the old one's place.
void removeStaleJournal(const QString& path)
{
    const QString journal = path + kJournalSuffix;
    if (QFileInfo::exists(journal) && !QFile::remove(journal))
        throw DbError(err::FileInUse,
                      QStringLiteral("The journal '%1' of the file being replaced cannot be removed; the file was not replaced.")
                          .arg(journal));
}

} // namespace

void CheckReplaceable(const QString& path, const QString& openDatabase)
{
    const QFileInfo target(path);
    if (!target.exists())
        return;
    if (target.isDir())
        throw DbError(err::DatabaseExists, QStringLiteral("'%1' is a folder; a database cannot be created there.").arg(path));
    if (db::IsSameFile(path, openDatabase))
        throw DbError(err::FileInUse,
                      QStringLiteral("'%1' is the database that is open now; it cannot be replaced.").arg(path));
    if (db::IsFileInUse(path))
        throw DbError(err::FileInUse, QStringLiteral("'%1' is in use by another program; it cannot be replaced.").arg(path));
    if (!target.isWritable())
        throw DbError(err::ReadOnly, QStringLiteral("'%1' is read-only; it cannot be replaced.").arg(path));
}

QString CreateDatabaseBeside(const QString& givenPath, const QString& openDatabase)
{
    const QString path = DatabaseFile(givenPath);
    CheckReplaceable(path, openDatabase);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(folder))
        MakePath(folder);
    // The new file is written beside the target and takes its place only when complete,
    // so a failure never leaves the target destroyed or half written.
    removeLeftovers(folder);
    const QString temp = folder + QLatin1Char('/') + kNewFilePrefix + QUuid::createUuid().toString(QUuid::Id128) + kNewFileSuffix;
    try {
        Database db = Database::create(temp);
        pendingNewFiles()[temp] = std::make_unique<db::FileUseMark>(temp);
        buildTables(db);
        db.close();
    } catch (...) {
        DiscardNewDatabase(temp);
        throw;
    }
    return temp;
}

void DiscardNewDatabase(const QString& temp)
{
    forgetNewFile(temp);
    QFile::remove(temp);
    QFile::remove(temp + kJournalSuffix);
}

void ReplaceWithNewDatabase(const QString& temp, const QString& givenPath, const QString& openDatabase)
{
    const QString path = DatabaseFile(givenPath);
    try {
        CheckReplaceable(path, openDatabase);   // again: the file may have been opened meanwhile
        removeStaleJournal(path);
    } catch (...) {
        DiscardNewDatabase(temp);
        throw;
    }
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) != 0) {
        DiscardNewDatabase(temp);
        throw DbError(kPathAccessError, QStringLiteral("Path/File access error: could not write '%1'.").arg(path));
    }
    forgetNewFile(temp);
}

void CreateDatabase(const QString& path, const QString& openDatabase)
{
    ReplaceWithNewDatabase(CreateDatabaseBeside(path, openDatabase), path, openDatabase);
}

bool FieldExists(const db::TableDef& source, const QString& fieldName)
{
    return source.fieldIndex(fieldName) >= 0;
}

bool FieldExists(const db::Recordset& source, const QString& fieldName)
{
    return source.fieldIndex(fieldName) >= 0;
}

bool TableExists(const Database& db, const QString& tableName)
{
    for (const char* system : {"SysTableDefs", "SysFieldDefs", "SysIndexes"})
        if (tableName == QLatin1String(system))
            return true;
    for (const db::TableDef& t : db.tableDefs())
        if (t.name == tableName)
            return true;
    return false;
}

bool DriveAvailable(const QString& givenPath)
{
    const QString path = QDir::fromNativeSeparators(givenPath);
    // A network path is reachable when the file itself is there.
    if (path.startsWith(QLatin1String("//")))
        return QFileInfo::exists(path);
    // A local path: the top folder it lies under (a mount point such as /media or /mnt,
    // our stand-in for a drive) must be there and readable; the file may be missing.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString top = parts.size() > 1 ? QStringLiteral("/") + parts.first() : QStringLiteral("/");
    const QFileInfo info(top);
    return info.isDir() && info.isReadable();
}

void MakePath(const QString& givenPath)
{
    const QString path = QDir::fromNativeSeparators(givenPath);
    if (path.isEmpty() || QFileInfo::exists(path))
        return;
    if (!QDir().mkpath(path))
        throw DbError(kPathAccessError, QStringLiteral("Path/File access error: could not create folder '%1'.").arg(path));
}

} // namespace kt
