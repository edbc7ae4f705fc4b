/*
 * Reads Jet databases through libmdb, fully, in a separate process. The constructor checks the
 * file header, then forks a child that runs ReadAllTables and sends every table back as a
 * QDataStream over a pipe. A crash, hang or runaway allocation in libmdb therefore ends only the
 * child. readTable binds one buffer per column, fetches each row and converts its text to a
 * QVariant by column type, taking null from the cracked row flags. After construction the reader's
 * methods only serve the tables held in memory.
 */
#include "import/JetReader.h"

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <mdbtools.h>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define KT_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KT_UNDER_ASAN 1
#endif
#endif

namespace kt::import {

namespace {

// Bind size for memo and OLE columns; ReadAllTables also gives it to mdb_set_bind_size.
constexpr size_t kBindSize = 4 * 1024 * 1024;
constexpr size_t kShortBind = 64 * 1024;
constexpr int kOffsetMask = 0x1fff;
constexpr unsigned kChildSeconds = 20;
// Address-space cap of the child; it is not applied in builds with AddressSanitizer.
constexpr rlim_t kChildMemory = rlim_t(2) * 1024 * 1024 * 1024;

// Text that does not parse as its type becomes null: " 42 " gives 42 for MDB_INT, "abc" gives
// null. Dates must match the format ReadAllTables sets with mdb_set_date_fmt, and a value at
// exactly 00:00:00 becomes a date without a time.
QVariant convert(int type, const char* text, int len)
{
    const QString s = QString::fromUtf8(text, len);
    bool ok = false;
    switch (type) {
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT: {
        const int i = s.trimmed().toInt(&ok);
        return ok ? QVariant(i) : QVariant();
    }
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC: {
        const double d = s.trimmed().toDouble(&ok);
        return ok ? QVariant(d) : QVariant();
    }
    case MDB_DATETIME: {
        const QDateTime dt = QDateTime::fromString(s.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!dt.isValid())
            return {};
        return dt.time() == QTime(0, 0) ? QVariant(dt.date()) : QVariant(dt);
    }
    default:
        return s;
    }
}

SourceTable readTable(MdbHandle* mdb, const QString& name)
{
    // A missing table or unreadable columns throw ImportError after the definition is freed.
    MdbTableDef* t = mdb_read_table_by_name(mdb, name.toUtf8().data(), MDB_TABLE);
    if (!t || !mdb_read_columns(t)) {
        if (t)
            mdb_free_tabledef(t);
        throw ImportError(QStringLiteral("The table %1 cannot be read.").arg(name));
    }
    SourceTable out;
    out.name = name;
    const int n = int(t->num_cols);
    // Memos may be long; every other value is at most a few hundred bytes as text.
    std::vector<std::vector<char>> buffers(n);
    std::vector<int> lengths(n, 0);
    std::vector<int> types(n, 0);
    for (int c = 0; c < n; ++c) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, c));
        out.fields.append(QString::fromUtf8(col->name));
        types[c] = col->col_type;
        const bool longValue = col->col_type == MDB_MEMO || col->col_type == MDB_OLE;
        // Buffers are bound once and refilled by each mdb_fetch_row; lengths[c] receives the
        // length of the value just fetched.
        buffers[c].assign(longValue ? kBindSize + 1 : kShortBind + 1, '\0');
        // mdb_bind_column numbers columns from 1, hence c + 1.
        mdb_bind_column(t, c + 1, buffers[c].data(), &lengths[c]);
    }
    // At least one element, so data() is usable for a table with no columns.
    std::vector<MdbField> cracked(n > 0 ? n : 1);
    mdb_rewind_table(t);
    int position = 0;
    while (mdb_fetch_row(t)) {
        // The row's null flags: crack the row just fetched once more (its page is still
        // the current one). A row continued on another page keeps the bound texts only.
        std::vector<char> isNull(n, 0);
        int start = 0;
        size_t size = 0;
        // The fetched row is looked up at cur_row - 1; null flags are read only when the lookup
        // succeeds and the 0x8000 bit is clear, otherwise every column is converted from its bound
        // text.
        if (t->cur_row > 0 && mdb_find_row(mdb, int(t->cur_row) - 1, &start, &size) == 0 && !(start & 0x8000)) {
            const int got = mdb_crack_row(t, start & kOffsetMask, size, cracked.data());
            // Column numbers outside 0..n-1 are ignored so a damaged row cannot write outside
            // isNull.
            for (int i = 0; i < got && i < n; ++i)
                if (cracked[i].colnum >= 0 && cracked[i].colnum < n)
                    isNull[cracked[i].colnum] = cracked[i].is_null;
        }
        QVector<QVariant> row;
        row.reserve(n);
        for (int c = 0; c < n; ++c) {
            // Booleans are never null: a bound text starting with '1' is true, anything else,
            // empty included, is false.
            if (types[c] == MDB_BOOL)
                row.append(QVariant(lengths[c] > 0 && buffers[c][0] == '1'));
            else if (isNull[c])
                row.append(QVariant());
            else
                row.append(convert(types[c], buffers[c].data(), lengths[c]));
        }
        out.rows.append(std::move(row));
        // Positions are 1-based and follow fetch order.
        out.positions.append(++position);
    }
    mdb_free_tabledef(t);
    return out;
}

// Runs the reading in a child process and takes its tables back through a pipe.
QVector<SourceTable> readInChild(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const auto damaged = [&] { return ImportError(QStringLiteral("%1 is damaged or is not a database.").arg(name)); };
    int fds[2];
    if (pipe(fds) != 0)
        throw ImportError(QStringLiteral("Could not read %1.").arg(name));
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        throw ImportError(QStringLiteral("Could not read %1.").arg(name));
    }
    // Child process: reads, serializes and exits without returning to the caller.
    if (pid == 0) {
        close(fds[0]);
        // A file that keeps libmdb busy ends with the child; no handler may catch the alarm.
        signal(SIGALRM, SIG_DFL);
        alarm(kChildSeconds);
#ifndef KT_UNDER_ASAN
        const rlimit limit{kChildMemory, kChildMemory};
        setrlimit(RLIMIT_AS, &limit);
#endif
        QByteArray out;
        {
            QDataStream stream(&out, QIODevice::WriteOnly);
            try {
                const QVector<SourceTable> tables = JetReader::ReadAllTables(path);
                // The stream holds a success flag, the table count and each table's four members;
                // an ImportError gives false and its message instead. Any other exception ends the
                // child abnormally, which the parent treats as a damaged file.
                stream << true << qint32(tables.size());
                for (const SourceTable& t : tables)
                    stream << t.name << t.fields << t.rows << t.positions;
            } catch (const ImportError& e) {
                stream << false << e.text();
            }
        }
        const char* p = out.constData();
        qsizetype left = out.size();
        // Writes until every byte is in the pipe; a failed write exits with 3, which the parent
        // reports as damaged.
        while (left > 0) {
            const ssize_t w = write(fds[1], p, size_t(left));
            if (w <= 0)
                _exit(3);
            p += w;
            left -= w;
        }
        // _exit skips the atexit handlers and static destructors inherited from the parent.
        _exit(0);
    }
    // The parent closes its write end so read sees end of file once the child is done.
    close(fds[1]);
    QByteArray in;
    char buf[65536];
    // Reading everything before waitpid keeps a child whose output exceeds the pipe's capacity
    // from blocking forever.
    for (;;) {
        const ssize_t r = read(fds[0], buf, sizeof buf);
        if (r > 0)
            in.append(buf, r);
        else if (r == 0 || errno != EINTR)
            break;
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A death by signal (the alarm, a crash, the memory limit) or a nonzero exit code becomes the
    // damaged error.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw damaged();
    QDataStream stream(in);
    bool ok = false;
    stream >> ok;
    if (!ok) {
        QString text;
        stream >> text;
        // An empty message falls back to the damaged text.
        throw ImportError(text.isEmpty() ? damaged().text() : text);
    }
    qint32 count = 0;
    stream >> count;
    QVector<SourceTable> tables;
    // Reading stops at the first stream error, which is then thrown as damaged.
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        SourceTable t;
        stream >> t.name >> t.fields >> t.rows >> t.positions;
        tables.append(std::move(t));
    }
    if (stream.status() != QDataStream::Ok)
        throw damaged();
    return tables;
}

} // namespace

// Needs 0x20 header bytes, one of the two 15-byte signatures at offset 4, and a size of at least
// two whole pages; version byte 0 at 0x14 means 2048-byte pages, any other 4096. A 10240-byte file
// passes with version 0 (5 pages) and fails with version 1 (2.5 pages).
bool JetReader::LooksLikeJet(const QByteArray& head, qint64 fileSize)
{
    if (head.size() < 0x20)
        return false;
    const QByteArray magic = head.mid(4, 15);
    if (magic != QByteArrayLiteral("Standard Jet DB") && magic != QByteArrayLiteral("Standard ACE DB"))
        return false;
    const unsigned char version = static_cast<unsigned char>(head[0x14]);
    const qint64 page = version == 0 ? 2048 : 4096;
    return fileSize >= 2 * page && fileSize % page == 0;
}

QVector<SourceTable> JetReader::ReadAllTables(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    MdbHandle* mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);   // read-only
    if (!mdb || !mdb_read_catalog(mdb, MDB_TABLE)) {
        if (mdb)
            mdb_close(mdb);
        throw ImportError(QStringLiteral("%1 is damaged or is not a database.").arg(name));
    }
    mdb_set_bind_size(mdb, kBindSize);
    mdb_set_date_fmt(mdb, "%Y-%m-%d %H:%M:%S");
    QStringList names;
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        // System tables are skipped, so only user tables are returned.
        if (entry->object_type == MDB_TABLE && !mdb_is_system_table(entry))
            names.append(QString::fromUtf8(entry->object_name));
    }
    QVector<SourceTable> tables;
    // The handle is closed on both paths; one table that fails ends the whole read.
    try {
        for (const QString& t : names)
            tables.append(readTable(mdb, t));
    } catch (...) {
        mdb_close(mdb);
        throw;
    }
    mdb_close(mdb);
    return tables;
}

JetReader::JetReader(const QString& path) : path_(path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw ImportError(QStringLiteral("Could not open %1: %2").arg(path, f.errorString()));
    if (!LooksLikeJet(f.read(0x20), f.size()))
        throw ImportError(QStringLiteral("%1 is not a database this program can read.").arg(QFileInfo(path).fileName()));
    f.close();
    // Every table is read here, so the later calls never touch the file.
    tables_ = readInChild(path);
}

JetReader::~JetReader() = default;

QStringList JetReader::tables() const
{
    QStringList names;
    for (const SourceTable& t : tables_)
        names << t.name;
    return names;
}

// Linear search by exact, case-sensitive name; the first match wins.
const SourceTable& JetReader::table(const QString& name) const
{
    for (const SourceTable& t : tables_)
        if (t.name == name)
            return t;
    throw ImportError(QStringLiteral("The table %1 cannot be found.").arg(name));
}

int JetReader::recordCount(const QString& name)
{
    return table(name).rowCount();
}

SourceTable JetReader::read(const QString& name)
{
    return table(name);
}

// Works on a copy cut to one row; an empty table stays empty.
SourceTable JetReader::readFirst(const QString& name)
{
    SourceTable t = table(name);
    if (t.rows.size() > 1) {
        t.rows.resize(1);
        t.positions.resize(1);
    }
    return t;
}

} // namespace kt::import
