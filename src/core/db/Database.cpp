/*
 * Opens, creates and changes the layer's database files on top of a Connection. open checks the
 * path and the file's 100-byte header, chooses read-only or read-write, and rolls back a journal
 * left by an interrupted write when it can. It then opens the SQLite handle and reads both the
 * schema and the catalog, so a damaged file is reported at once. create writes the three system
 * tables and the first catalog generation in one transaction, and deletes the file if any step
 * fails. Each schema change runs between begin and commit, calls catalogChanged so other
 * connections reload, and keeps the size triggers in line with the catalog. On any error it ends
 * the transaction through rethrowAfterRollback, and Transaction rolls back from its destructor
 * unless commit or rethrowAfterRollback has marked it done.
 */
#include "core/db/Database.h"

#include "core/db/Connection.h"
#include "core/db/Values.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace kt::db {

// The text asks for a user who can write both the file and its folder, because only a connection
// that may write can play back the journal that SQLite keeps beside the file.
QString NeedsRecoveryMessage(const QString& path)
{
    return QStringLiteral("'%1' was left in the middle of a write (a program stopped while writing it). "
                          "It needs recovery: a user who can write the file and its folder must open it "
                          "once to undo the unfinished write.")
        .arg(path);
}

namespace {

// Marks our files, so a SQLite file of another program is not taken for a database of ours.
constexpr int kApplicationId = 0x4B544442;   // "KTDB"
// Passed to sqlite3_busy_timeout: a call that meets another connection's lock keeps retrying for
// up to this many milliseconds before it fails as busy.
constexpr int kBusyTimeoutMs = 5000;

// Builds one column of CREATE TABLE or ALTER TABLE ADD COLUMN. Boolean, Integer and Long all map
// to INTEGER, and DateTime is stored as TEXT. For example, a Text primary-key field Name gives
// "Name" TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, with the name in double quotes.
QString columnDecl(const FieldDef& f, bool primaryKey)
{
    QString decl = QuotedIdentifier(f.name);
    switch (f.type) {
    case FieldType::Boolean:
    case FieldType::Integer:
    case FieldType::Long:
        decl += QStringLiteral(" INTEGER");
        break;
    case FieldType::DateTime:
        decl += QStringLiteral(" TEXT");
        break;
    case FieldType::Text:
    case FieldType::Memo:
        // Text compares and sorts without regard to letter case.
        decl += QStringLiteral(" TEXT COLLATE NOCASE");
        break;
    }
    if (primaryKey)
        decl += QStringLiteral(" NOT NULL PRIMARY KEY");
    return decl;
}

// Makes a single-quoted SQL literal by doubling every inner quote, so it's becomes 'it''s'.
// sizeTriggers needs this because the RAISE message is written into the trigger text rather than
// bound as a parameter.
QString textLiteral(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

// The triggers that hold every write to the sizes of a table's text fields, whatever
// statement writes it: (name, SQL) pairs, none for a table without sized text fields.
// SQLite's length() counts characters, as the layer's own check does.
QList<QPair<QString, QString>> sizeTriggers(const TableDef& t)
{
    // Only Text fields with a positive size get a check; Memo fields and Text fields of size 0 or
    // less are never limited.
    QStringList checks;
    QStringList columns;
    for (const FieldDef& f : t.fields) {
        if (f.type != FieldType::Text || f.size <= 0)
            continue;
        // The first arg fills %1 and %2 and the second fills %3. For a field Title of size 50 the
        // check is SELECT RAISE(ABORT, 'kt-size:50:Title') WHERE length(NEW."Title") > 50, so the
        // error message carries both the size and the field name.
        checks << QStringLiteral("SELECT RAISE(ABORT, %1) WHERE length(NEW.%2) > %3;")
                      .arg(textLiteral(QStringLiteral("%1%2:%3").arg(QLatin1String(kSizeErrorMark)).arg(f.size).arg(f.name)),
                           QuotedIdentifier(f.name))
                      .arg(f.size);
        columns << QuotedIdentifier(f.name);
    }
    if (checks.isEmpty())
        return {};
    // The insert trigger and the update trigger share the same body. The update trigger fires only
    // when one of the sized columns is named in the UPDATE, so updates to other columns skip the
    // checks.
    const QString body = QStringLiteral(" BEGIN ") + checks.join(QLatin1Char(' ')) + QStringLiteral(" END");
    const QString insertName = QStringLiteral("kt_size_insert_") + t.name;
    const QString updateName = QStringLiteral("kt_size_update_") + t.name;
    return {{insertName, QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2").arg(QuotedIdentifier(insertName), QuotedIdentifier(t.name)) + body},
            {updateName, QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE OF %2 ON %3")
                                 .arg(QuotedIdentifier(updateName), columns.join(QStringLiteral(", ")), QuotedIdentifier(t.name))
                             + body}};
}

// Brings a table's size triggers in line with its definition; true when it wrote.
bool refreshSizeTriggers(Connection& c, const TableDef& t)
{
    // Compares the stored CREATE text of each trigger with the text wanted now. When the two
    // strings are equal (both empty included), nothing is written. Otherwise the old trigger is
    // dropped and the new one created, so a change in size or in the set of sized fields rewrites
    // the trigger.
    bool wrote = false;
    for (const QString& prefix : {QStringLiteral("kt_size_insert_"), QStringLiteral("kt_size_update_")}) {
        const QString name = prefix + t.name;
        QString wanted;
        for (const auto& trigger : sizeTriggers(t))
            if (trigger.first == name)
                wanted = trigger.second;
        QString stored;
        {
            // The braces finalize this look-up before the DROP or CREATE runs, since SQLite
            // refuses to drop a trigger while a statement is still active.
            Statement st(c.handle(), QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?"), {name});
            if (st.step())
                stored = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.handle(), 0)));
        }
        if (stored == wanted)
            continue;
        if (!stored.isEmpty())
            c.execute(QStringLiteral("DROP TRIGGER %1").arg(QuotedIdentifier(name)));
        if (!wanted.isEmpty())
            c.execute(wanted);
        wrote = true;
    }
    return wrote;
}

// Reads the header through the file's shared use-mark descriptor: opening and closing
// another descriptor would drop the locks of every connection of ours on the file.
void checkHeader(const QString& path, const FileUseMark& mark)
{
    // read stays -1 when the mark holds no descriptor, and that case is reported as a permission
    // problem. The file is accepted only when a full 100 bytes were read and they begin with
    // SQLite's 16-byte magic text, including its closing zero byte.
    char buffer[100] = {};
    const int read = mark.held() ? mark.readHead(buffer, sizeof buffer) : -1;
    if (read < 0)
        throw DbError(err::CannotOpen,
                      QStringLiteral("Cannot open '%1'. You may not have permission to read it.").arg(path));
    const QByteArray head(buffer, read);
    if (head.startsWith(QByteArrayLiteral("SQLite format 3\0")) && head.size() == 100)
        return;
    // Bytes 4 to 18 identify files of the earlier program's format, which get their own error
    // number so the caller can offer an import instead.
    if (head.size() >= 19 && (head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB"))
        throw DbError(err::OlderFormat,
                      QStringLiteral("'%1' is a database of an earlier program's format. It cannot be opened "
                                     "as a Kestrane database; import its reports instead.")
                          .arg(path));
    throw DbError(err::NotADatabase,
                  QStringLiteral("'%1' is not a Kestrane database (unrecognized database format).").arg(path));
}

DbError needsRecoveryError(const QString& path)
{
    return DbError(err::CannotOpen, NeedsRecoveryMessage(path));
}

// The folder must be writable too, because SQLite creates and deletes its rollback journal beside
// the file.
bool writable(const QFileInfo& info)
{
    return info.isWritable() && QFileInfo(info.absolutePath()).isWritable();
}

// When sqlite3_open_v2 fails it may still hand back a handle. The message is then taken from that
// handle, or from the result code when there is none, and the handle is closed before the throw.
// Extended result codes are turned off, so callers compare results against the primary codes.
sqlite3* openHandle(const QString& path, int flags)
{
    sqlite3* h = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &h, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QString::fromUtf8(sqlite3_errstr(rc));
        if (h)
            sqlite3_close_v2(h);
        throw DbError(err::CannotOpen, QStringLiteral("Cannot open '%1' (%2).").arg(path, msg));
    }
    sqlite3_busy_timeout(h, kBusyTimeoutMs);
    sqlite3_extended_result_codes(h, 0);
    return h;
}

void RollBackHotJournal(const QString& path)
{
    // Any read through a connection that may write rolls a hot journal back; a journal of
    // another program's running write is left alone (its lock tells SQLite it is live).
    // A failure here is left to the open that follows, which reports it.
    sqlite3* h = openHandle(path, SQLITE_OPEN_READWRITE);
    sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_close_v2(h);
}

} // namespace

// The order matters: the path checks come first, then the header is read through a mark, then the
// mode is chosen, and only after that is a SQLite handle opened.
Database Database::open(const QString& path, OpenMode mode)
{
    if (path.trimmed().isEmpty())
        throw DbError(err::FileNotFound, QStringLiteral("No database file was named."));
    const QFileInfo info(path);
    if (!info.exists())
        throw DbError(err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
    if (info.isDir())
        throw DbError(err::NotADatabase, QStringLiteral("'%1' is a folder, not a database file.").arg(path));
    // checkHeader reads only through a held mark, because with none its read stays -1 and the open
    // fails as unreadable.
    const FileUseMark probe(path);
    checkHeader(path, probe);
    // ReadOnly is always read-only, and ReadWriteWhereAllowed falls back to read-only on a file it
    // cannot write. Any other mode needs write access, or the next check throws ReadOnly.
    const bool readOnly =
        mode == OpenMode::ReadOnly || (mode == OpenMode::ReadWriteWhereAllowed && !writable(info));
    if (!readOnly && !writable(info))
        throw DbError(err::ReadOnly,
                      QStringLiteral("'%1' is read-only (the file or its folder cannot be written).").arg(path));
    // A journal left by a program that stopped in the middle of a write can only be rolled
    // back by a connection that may write; a read-only one would fail on it every time.
    if (readOnly && QFileInfo::exists(path + QStringLiteral("-journal")) && writable(info))
        RollBackHotJournal(path);

    sqlite3* h = openHandle(path, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    auto conn = std::make_shared<Connection>(h, info.absoluteFilePath(), readOnly);
    conn->mark.acquire(conn->path());
    try {
        try {
            // Reads the schema even when the catalog is known from another connection,
            // so a damaged file is told at once.
            conn->execute(QStringLiteral("SELECT count(*) FROM sqlite_master"));
            conn->tables();
        } catch (const DbError& e) {
            // A read-only connection that meets a hot journal fails with SQLITE_READONLY_ROLLBACK.
            // The mask keeps the extended code, which here is read with sqlite3_extended_errcode,
            // since extended codes are off on the handle.
            if (readOnly && (sqlite3_extended_errcode(h) & 0xFFFF) == SQLITE_READONLY_ROLLBACK)
                throw needsRecoveryError(path);
            // Tell a SQLite file of another program (no catalog) from other failures.
            if (e.number() == err::NotADatabase)
                throw;
            // A file with no SysTableDefs table is a SQLite file that never had this layer's
            // catalog. Any other failure is rethrown unchanged.
            Statement st(h, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"),
                         {QStringLiteral("SysTableDefs")});
            if (!st.step() || sqlite3_column_int(st.handle(), 0) == 0)
                throw DbError(err::NotADatabase,
                              QStringLiteral("'%1' is not a Kestrane database (unrecognized database format).").arg(path));
            throw;
        }
    } catch (const DbError& e) {
        // Every DbError closes the new connection before it leaves open. A NotADatabase message
        // that does not name the file is replaced by one that does.
        conn->close();
        if (e.number() == err::NotADatabase && !e.description().contains(path))
            throw DbError(err::NotADatabase,
                          QStringLiteral("'%1' is damaged or is not a Kestrane database.").arg(path));
        throw;
    }
    return Database(conn);
}

// Returns false at once when there is no -journal file. Otherwise it opens the file read-only with
// extended codes on, so that only SQLITE_READONLY_ROLLBACK counts as needing recovery; a failed
// open also yields false.
bool NeedsRecovery(const QString& path)
{
    if (!QFileInfo::exists(path + QStringLiteral("-journal")))
        return false;
    const FileUseMark mark(path);   // keeps the descriptors of our other connections' file open
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(h);
        return false;
    }
    sqlite3_extended_result_codes(h, 1);
    const int rc = sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_close_v2(h);
    return rc == SQLITE_READONLY_ROLLBACK;
}

// Refuses a path that already exists and a folder that does not exist, before SQLite creates
// anything.
Database Database::create(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        throw DbError(err::DatabaseExists, QStringLiteral("Database '%1' already exists.").arg(path));
    if (!QFileInfo(info.absolutePath()).isDir())
        throw DbError(err::PathNotFound, QStringLiteral("'%1' is not a valid path.").arg(info.absolutePath()));
    sqlite3* h = openHandle(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    auto conn = std::make_shared<Connection>(h, info.absoluteFilePath(), false);
    try {
        // DELETE journal mode keeps the journal in a separate -journal file that is removed at
        // commit, which is the file that open and NeedsRecovery look for.
        conn->execute(QStringLiteral("PRAGMA journal_mode = DELETE"));
        conn->begin();
        conn->execute(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId));
        conn->execute(QStringLiteral(
            "CREATE TABLE SysTableDefs (Name TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, Position INTEGER NOT NULL, "
            "AutoNumber INTEGER NOT NULL DEFAULT 0)"));
        conn->execute(QStringLiteral(
            "CREATE TABLE SysFieldDefs (TableName TEXT NOT NULL COLLATE NOCASE, Position INTEGER NOT NULL, "
            "Name TEXT NOT NULL, Type INTEGER NOT NULL, Size INTEGER NOT NULL, Attributes INTEGER NOT NULL, "
            "AllowZeroLength INTEGER NOT NULL, Required INTEGER NOT NULL, DefaultValue TEXT, "
            "PRIMARY KEY (TableName, Position))"));
        conn->execute(QStringLiteral(
            "CREATE TABLE SysIndexes (TableName TEXT NOT NULL COLLATE NOCASE, Name TEXT NOT NULL, "
            "FieldName TEXT NOT NULL, IsPrimary INTEGER NOT NULL, Required INTEGER NOT NULL, "
            "PRIMARY KEY (TableName, Name))"));
        // user_version holds the catalog generation, and NewCatalogGeneration(0) gives a first
        // mark that differs from 0.
        conn->execute(QStringLiteral("PRAGMA user_version = %1").arg(NewCatalogGeneration(0)));
        conn->commit();
    } catch (...) {
        conn->close();
        QFile::remove(path);
        throw;
    }
    // The mark is acquired only after the commit succeeds, so the catch above never has to release
    // one.
    conn->mark.acquire(conn->path());
    return Database(conn);
}

// Throws ObjectClosed when close has dropped the connection. requireOpen covers a Connection that
// was closed through another holder.
Connection& Database::conn() const
{
    if (!c_)
        throw DbError(err::ObjectClosed, QStringLiteral("The database is closed."));
    c_->requireOpen();
    return *c_;
}

bool Database::isOpen() const
{
    return c_ && c_->isOpen();
}

// After this, every method that goes through conn throws ObjectClosed, while path returns an empty
// string and isOpen returns false.
void Database::close()
{
    if (c_)
        c_->close();
    c_.reset();
}

QString Database::path() const
{
    return c_ ? c_->path() : QString();
}

bool Database::isReadOnly() const
{
    return conn().readOnly();
}

QList<TableDef> Database::tableDefs() const
{
    return conn().tables();
}

// Returns a copy, so the caller's value does not depend on later reloads of the catalog.
TableDef Database::tableDef(const QString& name) const
{
    const TableDef* t = conn().table(name);
    if (!t)
        throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection (table '%1').").arg(name));
    return *t;
}

bool Database::hasTable(const QString& name) const
{
    return conn().table(name) != nullptr;
}

void Database::createTable(const TableDef& def)
{
    Connection& c = conn();
    c.requireWritable();
    if (def.name.trimmed().isEmpty())
        throw DbError(err::InvalidArgument, QStringLiteral("A table needs a name."));
    {
        // The check runs against sqlite_master without regard to case, so the name may not clash
        // with any table, index or trigger, as well as any catalog entry.
        Statement st(c.handle(), QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = ? COLLATE NOCASE"),
                     {def.name});
        if ((st.step() && sqlite3_column_int(st.handle(), 0) > 0) || c.table(def.name))
            throw DbError(err::TableExists, QStringLiteral("Table '%1' already exists.").arg(def.name));
    }
    // fieldIndex finds the first field with that name. With fields [Title, Year, Title], index 2
    // finds 0, and the table is refused.
    for (int i = 0; i < def.fields.size(); ++i)
        if (def.fieldIndex(def.fields[i].name) != i)
            throw DbError(err::FieldDefinedTwice, QStringLiteral("Cannot define field '%1' more than once.").arg(def.fields[i].name));
    const IndexDef* pk = def.primaryIndex();
    if (pk && def.fieldIndex(pk->field) < 0)
        throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection (field '%1').").arg(pk->field));

    QStringList columns;
    for (const FieldDef& f : def.fields)
        columns << columnDecl(f, pk && f.name.compare(pk->field, Qt::CaseInsensitive) == 0);

    c.begin();
    try {
        c.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(QuotedIdentifier(def.name), columns.join(QStringLiteral(", "))));
        // The new table gets the largest stored position plus one, which is 1 when the catalog is
        // empty.
        int position = 0;
        {
            Statement st(c.handle(), QStringLiteral("SELECT coalesce(max(Position), 0) + 1 FROM SysTableDefs"));
            if (st.step())
                position = sqlite3_column_int(st.handle(), 0);
        }
        c.execute(QStringLiteral("INSERT INTO SysTableDefs (Name, Position, AutoNumber) VALUES (?, ?, 0)"),
                  {def.name, position});
        // Field positions count from 1. The size is stored only for Text fields, and an empty
        // default is stored as NULL rather than as an empty text.
        for (int i = 0; i < def.fields.size(); ++i) {
            const FieldDef& f = def.fields[i];
            c.execute(QStringLiteral("INSERT INTO SysFieldDefs (TableName, Position, Name, Type, Size, Attributes, "
                                     "AllowZeroLength, Required, DefaultValue) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {def.name, i + 1, f.name, int(f.type), f.type == FieldType::Text ? f.size : 0, f.attributes,
                       int(f.allowZeroLength), int(f.required),
                       f.defaultValue.isEmpty() ? QVariant() : QVariant(f.defaultValue)});
        }
        for (const IndexDef& ix : def.indexes)
            c.execute(QStringLiteral("INSERT INTO SysIndexes (TableName, Name, FieldName, IsPrimary, Required) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {def.name, ix.name, ix.field, int(ix.primary), int(ix.required)});
        c.catalogChanged();
        // The triggers are built from the catalog's stored definition, the same form that
        // enforceFieldSizes later compares against.
        refreshSizeTriggers(c, *c.table(def.name));
        c.commit();
    } catch (...) {
        c.rethrowAfterRollback();
    }
}

void Database::appendField(const QString& table, const FieldDef& field)
{
    Connection& c = conn();
    c.requireWritable();
    const TableDef* t = c.table(table);
    if (!t)
        throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection (table '%1').").arg(table));
    if (t->fieldIndex(field.name) >= 0)
        throw DbError(err::FieldDefinedTwice, QStringLiteral("Cannot define field '%1' more than once.").arg(field.name));
    if (field.isAutoNumber())
        throw DbError(err::InvalidArgument, QStringLiteral("An autonumber field cannot be added to an existing table."));
    // The name and the position are copied while t is still valid, because catalogChanged may
    // reload the list that t points into. The new field goes after the last one, so a table with 3
    // fields gets position 4.
    const QString tableName = t->name;
    const int position = t->fields.size() + 1;
    c.begin();
    try {
        c.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(QuotedIdentifier(tableName), columnDecl(field, false)));
        c.execute(QStringLiteral("INSERT INTO SysFieldDefs (TableName, Position, Name, Type, Size, Attributes, "
                                 "AllowZeroLength, Required, DefaultValue) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {tableName, position, field.name, int(field.type), field.type == FieldType::Text ? field.size : 0,
                   field.attributes, int(field.allowZeroLength), int(field.required),
                   field.defaultValue.isEmpty() ? QVariant() : QVariant(field.defaultValue)});
        c.catalogChanged();
        refreshSizeTriggers(c, *c.table(tableName));
        c.commit();
    } catch (...) {
        c.rethrowAfterRollback();
    }
}

void Database::setDefaultValue(const QString& table, const QString& field, const QString& value)
{
    Connection& c = conn();
    const TableDef* t = c.table(table);
    const FieldDef* f = t ? t->field(field) : nullptr;
    if (!f)
        throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection (field '%1').").arg(field));
    // The look-up comes before requireWritable, so setting an unchanged value succeeds even on a
    // read-only file.
    if (f->defaultValue == value)
        return;   // written only when it changes
    c.requireWritable();
    const QString tableName = t->name;
    const QString fieldName = f->name;
    c.begin();
    try {
        c.execute(QStringLiteral("UPDATE SysFieldDefs SET DefaultValue = ? WHERE TableName = ? AND Name = ?"),
                  {value.isEmpty() ? QVariant() : QVariant(value), tableName, fieldName});
        c.catalogChanged();
        c.commit();
    } catch (...) {
        c.rethrowAfterRollback();
    }
}

void Database::enforceFieldSizes()
{
    Connection& c = conn();
    // A copy, because refreshSizeTriggers may reload the catalog while the loop is running.
    const QList<TableDef> tables = c.tables();
    bool needed = false;
    for (const TableDef& t : tables) {
        // A trigger counts as needing work only when it is missing or its stored text differs from
        // the wanted text. Only a file that needs work must be writable, so a read-only file whose
        // checks match opens without error.
        for (const auto& trigger : sizeTriggers(t)) {
            Statement st(c.handle(), QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?"),
                         {trigger.first});
            if (!st.step() || QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.handle(), 0))) != trigger.second)
                needed = true;
        }
    }
    if (!needed)
        return;   // written only when a check is missing
    c.requireWritable();
    c.begin();
    try {
        for (const TableDef& t : tables)
            refreshSizeTriggers(c, t);
        c.commit();
    } catch (...) {
        c.rethrowAfterRollback();
    }
}

int Database::execute(const QString& sql, const QVariantList& params) const
{
    return conn().execute(sql, params);
}

void Database::beginTrans()
{
    conn().begin();
}

void Database::commitTrans()
{
    conn().commit();
}

void Database::rollback()
{
    conn().rollback();
}

// Unlike the calls above, this one never throws and returns false for a closed database.
bool Database::inTransaction() const
{
    return c_ && c_->depth() > 0;
}

// rollbackAfterError never throws, so a destructor run during unwinding is safe. The restore
// description it returns is not used here.
Transaction::~Transaction()
{
    if (done_)
        return;
    if (const auto c = db_.connection())
        c->rollbackAfterError();
}

// done_ is set first, so the destructor does not roll back a second time. Must be called from a
// catch block, because the bare throw rethrows the exception being handled when no connection is
// left.
void Transaction::rethrowAfterRollback()
{
    done_ = true;
    if (const auto c = db_.connection())
        c->rethrowAfterRollback();
    throw;
}

// done_ is set only after a successful commit, so a commit that throws still leaves the destructor
// to roll back.
void Transaction::commit()
{
    db_.commitTrans();
    done_ = true;
}

} // namespace kt::db
