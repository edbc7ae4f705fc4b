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

// A prepared statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const QString& sql, const QVariantList& params = {});
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool step();   // true while a row is available
    sqlite3_stmt* handle() const { return stmt_; }
    int columnCount() const;
    QString columnName(int i) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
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
    void commit();
    void rollback();
    int depth() const { return depth_; }

    // Reserves the next autonumber of a table (never reused, also after a cancel).
    int reserveAutoNumber(const QString& table);

    FileUseMark mark;

private:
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
