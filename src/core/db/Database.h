#pragma once
#include "core/db/DbError.h"
#include "core/db/Recordset.h"
#include "core/db/TableDef.h"

#include <QString>
#include <QVariantList>
#include <memory>

namespace kt::db {

class Connection;

// ReadWriteWhereAllowed opens read-write, or read-only where the file or its folder may
// not be written (instead of refusing it as ReadWrite does).
enum class OpenMode { ReadWrite, ReadOnly, ReadWriteWhereAllowed };

// One connection to a database file: our files are SQLite files whose table definitions
// (field order, types, sizes, defaults, autonumbers, the primary index) live in the
// layer's own system tables. Files are opened shared; several programs may use a file
// at once, a second writer waits briefly for the first.
//
// Copies share the connection; it closes with the last copy or with close().
class Database {
public:
    Database() = default;

    // Opens an existing file. Throws DbError for a missing, unreadable, damaged or
    // foreign file (nothing is written to it), and for a file of the older program's
    // format, which is recognised by its header.
    static Database open(const QString& path, OpenMode mode = OpenMode::ReadWrite);

    // Creates a new, empty database file (no tables). Fails when anything exists at path.
    static Database create(const QString& path);

    bool isOpen() const;
    void close();
    QString path() const;
    bool isReadOnly() const;

    // Table definitions, in the order the tables were made. System tables are not listed.
    QList<TableDef> tableDefs() const;
    TableDef tableDef(const QString& name) const;   // letter case ignored; ItemNotFound when missing
    bool hasTable(const QString& name) const;       // letter case ignored

    void createTable(const TableDef& def);
    void appendField(const QString& table, const FieldDef& field);   // at the end, also when rows exist
    void setDefaultValue(const QString& table, const QString& field, const QString& value);
    // Makes the file refuse, on every write, a text longer than its field (files made
    // before the file held that check get it here); writes only when a check is missing.
    void enforceFieldSizes();

    // source: a table name, or a single-table "SELECT ... FROM table [WHERE ...] [ORDER BY ...]"
    // with '?' placeholders bound to params. Updatable when the type and options allow it
    // and the rows carry the table's primary key.
    Recordset openRecordset(const QString& source, const QVariantList& params = {},
                            RecordsetType type = RecordsetType::Dynaset, int options = 0) const;

    // Runs one statement with bound parameters; returns the number of rows changed.
    // Values are not converted to the field types, but a text longer than its field is
    // refused (FieldTooSmall) here as on every other write: the file holds the check.
    int execute(const QString& sql, const QVariantList& params = {}) const;

    // Transactions nest; the outermost one takes the write lock at once.
    void beginTrans();
    void commitTrans();
    void rollback();
    bool inTransaction() const;

    std::shared_ptr<Connection> connection() const { return c_; }

private:
    explicit Database(std::shared_ptr<Connection> c) : c_(std::move(c)) {}
    Connection& conn() const;
    std::shared_ptr<Connection> c_;
};

// True when the file keeps the journal of a write that a program left unfinished (it
// stopped or crashed mid-write), which only a connection that may write can roll back.
// Opening the file read-write, or read-only when the file and its folder are writable,
// rolls it back; a read-only open otherwise fails with a description saying so.
bool NeedsRecovery(const QString& path);
QString NeedsRecoveryMessage(const QString& path);   // what a failed read-only open says then

// Rolls back unless committed: work on several rows that must succeed or fail together.
class Transaction {
public:
    explicit Transaction(Database& db) : db_(db) { db_.beginTrans(); }
    ~Transaction();   // rolls back, never throwing
    void commit();
    // For a catch block: rolls back and rethrows the error being handled, told that the
    // file could not be restored when so.
    [[noreturn]] void rethrowAfterRollback();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database& db_;
    bool done_ = false;
};

} // namespace kt::db
