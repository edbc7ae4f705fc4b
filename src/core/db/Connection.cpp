#include "core/db/Connection.h"

#include "core/db/DbError.h"
#include "core/db/Values.h"

#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <limits>
#include <sqlite3.h>
#include <sys/stat.h>

namespace kt::db {

namespace {

bool IsRefusal(int systemErrno)
{
    return systemErrno == EPERM || systemErrno == EACCES || systemErrno == EROFS;
}

// The system's reason when it refused a write that the file's mode allows (a file marked
// immutable, a read-only mount, rights taken away while it was open): "Operation not
// permitted". Empty when a failed read or write of the file had another cause. Asked
// only right after such a failure (rc). SQLite keeps the system error of some failures
// for the connection, but not of a failed commit: the file's own last error tells then.
QString SystemRefusal(sqlite3* db, int rc)
{
    // The mask reduces an extended code to its primary one (an extended I/O write error becomes
    // SQLITE_IOERR); only I/O and open failures can carry a refusal.
    if (!db || ((rc & 0xFF) != SQLITE_IOERR && (rc & 0xFF) != SQLITE_CANTOPEN))
        return {};
    int e = sqlite3_system_errno(db);
    // When the connection's errno is not a refusal, the file's own last errno is asked for; a
    // failed file-control call gives no refusal.
    if (!IsRefusal(e) && sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &e) != SQLITE_OK)
        return {};
    return IsRefusal(e) ? QString::fromLocal8Bit(std::strerror(e)) : QString();
}

} // namespace

void ThrowSqlite(sqlite3* db, int rc, const QString& context)
{
    const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const QString where = context.isEmpty() ? QString() : context + QStringLiteral(": ");
    // The refusal is checked before the switch, so an I/O or open failure caused by the system
    // refusing a write is reported as such rather than as a general engine or open error.
    if (const QString refusal = SystemRefusal(db, rc); !refusal.isEmpty())
        throw DbError(err::EngineError,
                      QStringLiteral("The database file cannot be written: the system refuses to change it (%1).")
                          .arg(refusal));
    switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw DbError(err::RecordLocked,
                      QStringLiteral("Could not update; the database is currently locked by another user."));
    case SQLITE_READONLY:
        throw ReadOnlyError();
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        throw DbError(err::NotADatabase, QStringLiteral("The database file is damaged or is not a database (%1).").arg(msg));
    case SQLITE_CONSTRAINT:
        // A size failure carries "<size>:<field>" after the mark. For example mark +
        // "30:Standards" names the field 'Standards' and allows at most 30 characters.
        if (msg.startsWith(QLatin1String(kSizeErrorMark))) {
            const QString rest = msg.mid(int(qstrlen(kSizeErrorMark)));
            const int colon = rest.indexOf(QLatin1Char(':'));
            throw DbError(err::FieldTooSmall,
                          QStringLiteral("The field '%1' is too small to accept the amount of data you attempted "
                                         "to add (at most %2 characters).")
                              .arg(rest.mid(colon + 1), rest.left(colon)));
        }
        // Every other constraint failure is reported as a duplicate key.
        throw DbError(err::DuplicateKey,
                      QStringLiteral("The changes you requested were not successful because they would create "
                                     "duplicate values in the index or primary key."));
    case SQLITE_CANTOPEN:
        throw DbError(err::CannotOpen, QStringLiteral("Cannot open the database file (%1).").arg(msg));
    case SQLITE_FULL:
        throw DbError(err::EngineError, QStringLiteral("The disk is full."));
    default:
        // The context prefix appears only in this general case.
        throw DbError(err::EngineError, where + msg);
    }
}

// Prepares afresh with no connection cache; loadCatalog uses this form on the raw handle.
Statement::Statement(sqlite3* db, const QString& sql, const QVariantList& params) : db_(db)
{
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db, text.constData(), text.size(), &stmt_, nullptr);
    if (rc != SQLITE_OK)
        ThrowSqlite(db, rc, QStringLiteral("Invalid statement"));
    bind(params);
}

// A cached handle for the identical SQL text is taken first, so it is prepared only on a miss. The
// owner is recorded only after preparing succeeds.
Statement::Statement(Connection& c, const QString& sql, const QVariantList& params) : db_(c.handle())
{
    stmt_ = c.takeCached(sql);
    if (!stmt_) {
        const QByteArray text = sql.toUtf8();
        const int rc = sqlite3_prepare_v2(db_, text.constData(), text.size(), &stmt_, nullptr);
        if (rc != SQLITE_OK)
            ThrowSqlite(db_, rc, QStringLiteral("Invalid statement"));
    }
    owner_ = &c;
    sql_ = sql;
    bind(params);
}

// On a count mismatch the handle is released here: the constructor then throws, so the destructor
// will not run.
void Statement::bind(const QVariantList& params)
{
    if (sqlite3_bind_parameter_count(stmt_) != params.size()) {
        if (owner_)
            owner_->giveBack(sql_, stmt_);
        else
            sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw DbError(err::InvalidArgument,
                      QStringLiteral("Too few or too many parameters: expected %1.").arg(params.size()));
    }
    // SQLite numbers parameters from 1.
    for (int i = 0; i < params.size(); ++i)
        BindValue(stmt_, i + 1, params[i]);
}

Statement::~Statement()
{
    if (!stmt_)
        return;
    // A handle is given back only while the owner still holds the same connection. After close,
    // db_ is null, so the handle is finalized; sqlite3_close_v2 keeps the connection alive until
    // such statements are finalized.
    if (owner_ && owner_->handle() == db_)
        owner_->giveBack(sql_, stmt_);
    else
        sqlite3_finalize(stmt_);
}

sqlite3_stmt* Connection::takeCached(const QString& sql)
{
    return cached_.take(sql);
}

void Connection::giveBack(const QString& sql, sqlite3_stmt* stmt)
{
    // Reset and cleared bindings let the next taker start fresh.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    // The handle is finalized instead of cached when the connection is closed, when another handle
    // with the same SQL text is already cached (two were alive at once), or when the cache holds
    // 64.
    if (!db_ || cached_.contains(sql) || cached_.size() >= 64) {
        sqlite3_finalize(stmt);
        return;
    }
    cached_.insert(sql, stmt);
}

void Connection::finalizeCached()
{
    for (sqlite3_stmt* st : std::as_const(cached_))
        sqlite3_finalize(st);
    cached_.clear();
}

bool Statement::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // ThrowSqlite throws in every case, so no value is returned here.
    ThrowSqlite(db_, rc);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

QString Statement::columnName(int i) const
{
    return QString::fromUtf8(sqlite3_column_name(stmt_, i));
}

Connection::Connection(sqlite3* db, QString path, bool readOnly)
    : db_(db), path_(std::move(path)), readOnly_(readOnly)
{
}

Connection::~Connection()
{
    close();
}

void Connection::close()
{
    if (!db_)
        return;
    // Cached statements are finalized and any open transaction is rolled back before the handle is
    // closed; the count is reset even when the rollback fails.
    finalizeCached();
    rollbackAfterError();
    depth_ = 0;
    sqlite3_close_v2(db_);
    db_ = nullptr;
    mark.release();
}

void Connection::requireOpen() const
{
    if (!db_)
        throw DbError(err::ObjectClosed, QStringLiteral("The database is closed."));
}

void Connection::requireWritable() const
{
    requireOpen();
    if (readOnly_)
        throw ReadOnlyError();
}

int Connection::execute(const QString& sql, const QVariantList& params)
{
    requireOpen();
    Statement st(*this, sql, params);
    while (st.step()) {
    }
    return sqlite3_changes(db_);
}

int Connection::catalogGeneration()
{
    Statement st(*this, QStringLiteral("PRAGMA user_version"));
    // The catalog generation is the file's user_version, read as 0 when no row comes back.
    return st.step() ? sqlite3_column_int(st.handle(), 0) : 0;
}

int NewCatalogGeneration(int current)
{
    // A random mark rather than a counter, so that two files never share one by chance
    // (a file's identity on disk can be reused once it is deleted).
    int next = 0;
    do
        next = int(QRandomGenerator::global()->bounded(1, std::numeric_limits<int>::max()));
    while (next == current);
    return next;
}

void Connection::catalogChanged()
{
    execute(QStringLiteral("PRAGMA user_version = %1").arg(NewCatalogGeneration(catalogGeneration())));
    // -1 is never drawn, so the next tables() call reloads.
    generation_ = -1;   // reload on next use
}

namespace {

// Table definitions already read, shared by every connection to the same file while its
// catalog generation stays the same: opening a connection then reads no definitions.
struct CachedCatalog {
    int generation = -1;
    QList<TableDef> tables;
};

QHash<QPair<quint64, quint64>, CachedCatalog>& catalogCache()
{
    static QHash<QPair<quint64, quint64>, CachedCatalog> cache;
    return cache;
}

// The (device, inode) pair identifies the file whatever path reached it; {0,0} when stat fails,
// and tables() then keeps it out of the shared cache.
QPair<quint64, quint64> fileIdentity(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {0, 0};
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

} // namespace

const QList<TableDef>& Connection::tables()
{
    requireOpen();
    // The generation is read on every call, so a change made by another connection or program is
    // noticed at the next call.
    const int gen = catalogGeneration();
    if (gen != generation_) {
        const auto identity = fileIdentity(path_);
        auto& cache = catalogCache();
        const auto it = cache.constFind(identity);
        // A shared entry is used only when it has the same generation; otherwise the definitions
        // are read and the entry is replaced.
        if (identity.second != 0 && it != cache.constEnd() && it->generation == gen) {
            tables_ = it->tables;
        } else {
            loadCatalog();
            if (identity.second != 0)
                cache.insert(identity, CachedCatalog{gen, tables_});
        }
        generation_ = gen;
    }
    // The returned list and pointers from table() stay valid only until the next reload replaces
    // tables_.
    return tables_;
}

const TableDef* Connection::table(const QString& name)
{
    for (const TableDef& t : tables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

void Connection::loadCatalog()
{
    QList<TableDef> tables;
    {
        // The names are read in a first pass whose statement is closed before the per-table
        // queries run.
        Statement st(db_, QStringLiteral("SELECT Name FROM SysTableDefs ORDER BY Position"));
        while (st.step()) {
            TableDef t;
            t.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.handle(), 0)));
            tables.append(t);
        }
    }
    for (TableDef& t : tables) {
        Statement st(db_,
                     QStringLiteral("SELECT Name, Type, Size, Attributes, AllowZeroLength, Required, DefaultValue "
                                    "FROM SysFieldDefs WHERE TableName = ? ORDER BY Position"),
                     {t.name});
        while (st.step()) {
            sqlite3_stmt* h = st.handle();
            FieldDef f;
            f.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(h, 0)));
            // The type is stored as its enum's integer.
            f.type = static_cast<FieldType>(sqlite3_column_int(h, 1));
            f.size = sqlite3_column_int(h, 2);
            f.attributes = sqlite3_column_int(h, 3);
            f.allowZeroLength = sqlite3_column_int(h, 4) != 0;
            f.required = sqlite3_column_int(h, 5) != 0;
            // A NULL default leaves defaultValue as constructed.
            if (sqlite3_column_type(h, 6) != SQLITE_NULL)
                f.defaultValue = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(h, 6)));
            t.fields.append(f);
        }
        Statement ix(db_, QStringLiteral("SELECT Name, FieldName, IsPrimary, Required FROM SysIndexes WHERE TableName = ?"),
                     {t.name});
        while (ix.step()) {
            sqlite3_stmt* h = ix.handle();
            IndexDef d;
            d.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(h, 0)));
            d.field = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(h, 1)));
            d.primary = sqlite3_column_int(h, 2) != 0;
            d.required = sqlite3_column_int(h, 3) != 0;
            t.indexes.append(d);
        }
    }
    tables_ = tables;
}

void Connection::begin()
{
    requireWritable();
    // IMMEDIATE takes the write lock at the start, so a busy file fails here rather than at the
    // first write. Inner levels are savepoints named after the depth before them: depth 1 opens
    // kt_1, and commit at depth 2 releases kt_1.
    if (depth_ == 0)
        execute(QStringLiteral("BEGIN IMMEDIATE"));
    else
        execute(QStringLiteral("SAVEPOINT kt_%1").arg(depth_));
    ++depth_;
}

namespace {

// The first error, told what else went wrong after it.
DbError WithNote(const DbError& first, const QString& note)
{
    QString text = first.description();
    // "Disk full" with a note becomes "Disk full. <note>".
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return DbError(first.number(), text + QLatin1Char(' ') + note);
}

} // namespace

bool Connection::sqliteInTransaction() const
{
    return db_ && !sqlite3_get_autocommit(db_);
}

void Connection::endedBySqlite()
{
    // When SQLite has ended the transaction itself, every level is gone at once.
    depth_ = 0;
}

QString Connection::restoreFile() noexcept
{
    // Only a journal left beside the file asks for it.
    if (!db_ || readOnly_ || sqliteInTransaction() || !QFileInfo::exists(path_ + QStringLiteral("-journal")))
        return {};
    // Any read makes SQLite play back a leftover journal.
    const int rc = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    // A program writing the file now owns that journal, or plays ours back at its next read.
    if (rc == SQLITE_OK || (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED)
        return {};
    const QString refusal = SystemRefusal(db_, rc);
    return QStringLiteral("The file could not be restored after the failed write (%1); it is restored the next "
                          "time it is opened for writing.")
        .arg(refusal.isEmpty() ? QString::fromUtf8(sqlite3_errmsg(db_)) : refusal);
}

void Connection::commit()
{
    requireOpen();
    if (depth_ == 0)
        throw DbError(err::InvalidArgument, QStringLiteral("You tried to commit a transaction without first beginning one."));
    try {
        // The outermost level commits; inner ones release their savepoint. depth_ falls only when
        // this succeeds.
        if (depth_ == 1)
            execute(QStringLiteral("COMMIT"));
        else
            execute(QStringLiteral("RELEASE kt_%1").arg(depth_ - 1));
    } catch (const DbError& e) {
        // When SQLite closed the transaction while failing, the count is reset and the leftover
        // journal is checked, so the note can be added to the error.
        if (sqliteInTransaction())
            throw;   // still open (a lock not had): the caller rolls it back
        endedBySqlite();
        const QString note = restoreFile();
        if (note.isEmpty())
            throw;
        throw WithNote(e, note);
    }
    --depth_;
}

void Connection::rollback()
{
    requireOpen();
    if (depth_ == 0)
        throw DbError(err::InvalidArgument, QStringLiteral("You tried to roll back a transaction without first beginning one."));
    // When SQLite has already ended the transaction, there is nothing to roll back: only the count
    // and the journal are settled.
    if (!sqliteInTransaction()) {
        settleAfterSqlite();
        return;
    }
    try {
        if (depth_ == 1) {
            execute(QStringLiteral("ROLLBACK"));
        } else {
            // ROLLBACK TO keeps the savepoint open, so it is released afterwards to leave the
            // outer levels as they were.
            execute(QStringLiteral("ROLLBACK TO kt_%1").arg(depth_ - 1));
            execute(QStringLiteral("RELEASE kt_%1").arg(depth_ - 1));
        }
    } catch (const DbError&) {
        if (sqliteInTransaction())
            throw;
        settleAfterSqlite();
        throw;
    }
    if (--depth_ == 0)
        settleAfterSqlite();
}

void Connection::settleAfterSqlite()
{
    endedBySqlite();
    if (const QString note = restoreFile(); !note.isEmpty())
        throw DbError(err::EngineError, note);
}

QString Connection::rollbackAfterError() noexcept
{
    // Never throws: it serves close and error paths and returns the rollback's failure as text, so
    // that it can be added to the first error.
    if (!db_ || depth_ == 0)
        return {};
    try {
        rollback();
        return {};
    } catch (const DbError& e) {
        if (!sqliteInTransaction())
            endedBySqlite();
        return e.description();
    } catch (...) {
        if (!sqliteInTransaction())
            endedBySqlite();
        return {};
    }
}

void Connection::rethrowAfterRollback()
{
    // Must be called from inside a catch handler, because the bare throw rethrows the exception
    // being handled.
    const QString note = rollbackAfterError();
    if (note.isEmpty())
        throw;
    try {
        throw;
    } catch (const DbError& e) {
        // An exception that is not a DbError passes through unchanged, without the note.
        throw WithNote(e, note);
    }
}

int Connection::reserveAutoNumber(const QString& table)
{
    const TableDef* t = this->table(table);
    const IndexDef* pk = t ? t->primaryIndex() : nullptr;
    if (!t || !pk)
        throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection."));
    // A transaction is opened only when none is open, so inside a caller's transaction the
    // reservation commits or rolls back with the caller's insert.
    const bool own = depth_ == 0;
    if (own)
        begin();
    try {
        qint64 counter = 0;
        {
            Statement st(*this, QStringLiteral("SELECT AutoNumber FROM SysTableDefs WHERE Name = ?"), {t->name});
            if (st.step())
                counter = sqlite3_column_int64(st.handle(), 0);
        }
        {
            // Rows stored with an explicit key move the counter on, so no number is handed out twice.
            Statement st(*this, QStringLiteral("SELECT max(%1) FROM %2").arg(QuotedIdentifier(pk->field),
                                                                              QuotedIdentifier(t->name)));
            if (st.step() && sqlite3_column_type(st.handle(), 0) == SQLITE_INTEGER)
                counter = std::max<qint64>(counter, sqlite3_column_int64(st.handle(), 0));
        }
        const qint64 next = counter + 1;
        if (next > std::numeric_limits<qint32>::max())
            throw DbError(err::NumericOverflow, QStringLiteral("No more autonumbers can be given in table '%1'.").arg(t->name));
        execute(QStringLiteral("UPDATE SysTableDefs SET AutoNumber = ? WHERE Name = ?"), {QVariant(next), t->name});
        if (own)
            commit();
        return int(next);
    } catch (...) {
        if (own)
            rethrowAfterRollback();
        // Inside a caller's transaction the error passes up, and rolling back is left to the
        // caller.
        throw;
    }
}

QString QuotedIdentifier(const QString& identifier)
{
    QString s = identifier;
    // Inner double quotes are doubled: a"b becomes "a""b".
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace kt::db
