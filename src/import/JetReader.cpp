#include "import/JetReader.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <mdbtools.h>

#include <vector>

namespace kt::import {

namespace {

constexpr size_t kBindSize = 4 * 1024 * 1024;
constexpr int kOffsetMask = 0x1fff;
constexpr size_t kShortBind = 64 * 1024;

QVariant convert(int type, const char* text, int len)
{
    const QString s = QString::fromUtf8(text, len);
    bool ok = false;
    switch (type) {
    case MDB_BOOL:
        return s.trimmed() != QLatin1String("0") && !s.trimmed().isEmpty();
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

} // namespace

struct JetReader::Handle {
    MdbHandle* mdb = nullptr;
};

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

JetReader::JetReader(const QString& path) : path_(path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw ImportError(QStringLiteral("Could not open %1: %2").arg(path, f.errorString()));
    if (!LooksLikeJet(f.read(0x20), f.size()))
        throw ImportError(QStringLiteral("%1 is not a database this program can read.").arg(QFileInfo(path).fileName()));
    f.close();

    h_ = new Handle;
    h_->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);   // read-only
    if (!h_->mdb || !mdb_read_catalog(h_->mdb, MDB_TABLE)) {
        if (h_->mdb)
            mdb_close(h_->mdb);
        delete h_;
        h_ = nullptr;
        throw ImportError(QStringLiteral("%1 is damaged or is not a database.").arg(QFileInfo(path).fileName()));
    }
    mdb_set_bind_size(h_->mdb, kBindSize);
    mdb_set_date_fmt(h_->mdb, "%Y-%m-%d %H:%M:%S");
    for (unsigned int i = 0; i < h_->mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(h_->mdb->catalog, i));
        if (entry->object_type != MDB_TABLE || mdb_is_system_table(entry))
            continue;
        tables_.append(QString::fromUtf8(entry->object_name));
    }
}

JetReader::~JetReader()
{
    if (h_) {
        mdb_close(h_->mdb);
        delete h_;
    }
}

int JetReader::recordCount(const QString& table)
{
    MdbTableDef* t = mdb_read_table_by_name(h_->mdb, table.toUtf8().data(), MDB_TABLE);
    if (!t)
        throw ImportError(QStringLiteral("The table %1 cannot be found.").arg(table));
    const int n = int(t->num_rows);
    mdb_free_tabledef(t);
    return n;
}

SourceTable JetReader::readRows(const QString& name, bool firstOnly)
{
    if (!tables_.contains(name))
        throw ImportError(QStringLiteral("The table %1 cannot be found.").arg(name));
    MdbTableDef* t = mdb_read_table_by_name(h_->mdb, name.toUtf8().data(), MDB_TABLE);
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
        buffers[c].assign(longValue ? kBindSize + 1 : kShortBind + 1, '\0');
        mdb_bind_column(t, c + 1, buffers[c].data(), &lengths[c]);
    }
    std::vector<MdbField> cracked(n > 0 ? n : 1);
    mdb_rewind_table(t);
    int position = 0;
    while (mdb_fetch_row(t)) {
        // The row's null flags: crack the row just fetched once more (its page is still
        // the current one). A row continued on another page keeps the bound texts only.
        std::vector<char> isNull(n, 0);
        int start = 0;
        size_t size = 0;
        if (t->cur_row > 0 && mdb_find_row(h_->mdb, int(t->cur_row) - 1, &start, &size) == 0
            && !(start & 0x8000)) {
            const int got = mdb_crack_row(t, start & kOffsetMask, size, cracked.data());
            for (int i = 0; i < got && i < n; ++i)
                if (cracked[i].colnum >= 0 && cracked[i].colnum < n)
                    isNull[cracked[i].colnum] = cracked[i].is_null;
        }
        QVector<QVariant> row;
        row.reserve(n);
        for (int c = 0; c < n; ++c) {
            if (types[c] == MDB_BOOL)
                row.append(QVariant(lengths[c] > 0 && buffers[c][0] == '1'));
            else if (isNull[c])
                row.append(QVariant());
            else
                row.append(convert(types[c], buffers[c].data(), lengths[c]));
        }
        out.rows.append(std::move(row));
        out.positions.append(++position);
        if (firstOnly)
            break;
    }
    mdb_free_tabledef(t);
    return out;
}

} // namespace kt::import
