#pragma once
// Internal to the database layer: one SQLite connection with the layer's catalog.
#include "core/db/FileUse.h"
#include "core/db/TableDef.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace kt::db {

// A prepared statement that finalizes itself, or, taken from a connection's cache, goes
// back to it reset.
class Connection;
class Statement {
public:
    Statement(sqlite3* db, const QString& sql, const QVariantList& params = {});
    // The connection's prepared statement for this text when it is free: statements run
    // again and again (inserts of many rows, the catalog and autonumber look-ups) are
    // compiled once per connection.
    Statement(Connection& c, const QString& sql, const QVariantList& params = {});
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool step();   // true while a row is available
    sqlite3_stmt* handle() const { return stmt_; }
    int columnCount() const;
    QString columnName(int i) const;

private:
    void bind(const QVariantList& params);
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    Connection* owner_ = nullptr;
    QString sql_;
};

// Names of the layer's own system tables.
inline const char* const kTablesCatalog = "SysTableDefs";
inline const char* const kFieldsCatalog = "SysFieldDefs";
inline const char* const kIndexCatalog = "SysIndexes";

class Connection {
public:
    Connection(sqlite3* db, QString path, bool readOnly);
    ~Connection();

    sqlite3* handle() const { return db_; }
    const QString& path() const { return path_; }
    bool readOnly() const { return readOnly_; }
    bool isOpen() const { return db_ != nullptr; }
    void close();
    void requireOpen() const;
    void requireWritable() const;

    // The catalog, reloaded whenever another connection changed it.
    const QList<TableDef>& tables();
    const TableDef* table(const QString& name);
    void catalogChanged();   // bumps the generation others watch

    int execute(const QString& sql, const QVariantList& params = {});

    void begin();
    // A COMMIT that fails on a full disk or an I/O error may have ended the transaction
    // (SQLite rolled it back): the depth is then reset, so the next begin starts afresh.
    void commit();
    // When SQLite has already ended the transaction, only the depth is reset.
    void rollback();
    int depth() const { return depth_; }

    // Ends the open transaction after an error and never throws, so the error that
    // caused it is the one reported. Returns a description when the file could not be
    // restored (see restoreFile), else the empty text.
    QString rollbackAfterError() noexcept;
    // For a catch block of work that began its own transaction: ends it and rethrows the
    // error being handled, told that the file could not be restored when so.
    [[noreturn]] void rethrowAfterRollback();

    // Reserves the next autonumber of a table (never reused, also after a cancel).
    int reserveAutoNumber(const QString& table);

    FileUseMark mark;

    // The statement cache (see Statement): take a free compiled statement, give it back.
    sqlite3_stmt* takeCached(const QString& sql);
    void giveBack(const QString& sql, sqlite3_stmt* stmt);

private:
    // After a rollback that could not write the file back (the disk failed under it),
    // the file is left partly rewritten beside its journal; one read on this connection
    // plays the journal back. Returns the failure of that read, else the empty text.
    QString restoreFile() noexcept;
    void endedBySqlite();   // the depth after SQLite itself ended the transaction
    // No transaction is open any more: the depth follows, and a journal left behind is
    // played back (restoreFile); throws when that fails.
    void settleAfterSqlite();
    bool sqliteInTransaction() const;
    void finalizeCached();
    QHash<QString, sqlite3_stmt*> cached_;   // free statements only
    void loadCatalog();
    int catalogGeneration();

    sqlite3* db_;
    QString path_;
    bool readOnly_;
    int depth_ = 0;
    int generation_ = -1;
    QList<TableDef> tables_;
};

// The start of the message of the file's size checks: "kt-size:<size>:<field>".
inline const char* const kSizeErrorMark = "kt-size:";

// A new catalog generation mark, different from current.
int NewCatalogGeneration(int current);

// A table or field name as SQL text, in double quotes ("Reports").
QString QuotedIdentifier(const QString& identifier);

// Throws the DbError for a failed SQLite call.
[[noreturn]] void ThrowSqlite(sqlite3* db, int rc, const QString& context = QString());

} // namespace kt::db
