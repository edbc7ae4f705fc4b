/*
 * Parses dBASE III tables held whole in memory. read loads the .DBF and, when the version byte's
 * high bit marks memo fields and memoPath finds a file, the .DBT too, then hands both to parse.
 * parse checks the header, walks the field descriptors to lay out each field's offset, checks that
 * the fields add up to the record length, and decodes each live record through fieldValue, which
 * follows M pointers into the memo through memoText. Sizes are checked against the buffer before
 * records are read, and each problem raises ImportError naming the table's file.
 */
#include "import/DbfReader.h"

#include "import/CodePages.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kt::import {

namespace {

// Memo pointer N starts at byte N * 512 of the memo file.
constexpr int kMemoBlock = 512;
// The table header and each field descriptor are both 32 bytes long.
constexpr int kDescriptorSize = 32;

struct Field {
    QString name;
    char type = 'C';
    int length = 0;
    int decimals = 0;
    int offset = 0;   // from the start of the record, after the deletion flag
};

// Little-endian: bytes 01 02 00 00 give 0x0201, i.e. 513.
quint32 le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

quint16 le16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint16(u[0] | u[1] << 8);
}

QByteArray readWhole(const QString& path, const QString& what)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw ImportError(QStringLiteral("Could not open the %1 %2: %3").arg(what, path, f.errorString()));
    return f.readAll();
}

QString trimmedRight(const QString& s)
{
    int n = int(s.size());
    while (n > 0 && s[n - 1] == QLatin1Char(' '))
        --n;
    return s.left(n);
}

QVariant memoText(const QByteArray* memo, const QString& pointer, CodePage cp, const QString& name)
{
    // The pointer is the block number as blank-padded decimal text; an all-blank pointer means no
    // memo and reads as Null.
    const QString t = pointer.trimmed();
    if (t.isEmpty())
        return {};
    bool ok = false;
    const qint64 block = t.toLongLong(&ok);
    // The pointer is checked before the memo file, so a table whose memo file was not found fails
    // at its first non-blank pointer, "0" included.
    if (!ok || block < 0)
        throw ImportError(QStringLiteral("The table %1 holds a damaged memo reference.").arg(name));
    if (!memo)
        throw ImportError(QStringLiteral("The memo file of %1 is missing.").arg(name));
    if (block == 0)
        return {};   // block 0 is the memo file's header: no memo
    // Pointer 3 starts at byte 1536; the text runs up to the next 0x1A byte, which must exist, and
    // the marker is not included.
    const qint64 start = block * kMemoBlock;
    if (start >= memo->size())
        throw ImportError(QStringLiteral("The memo file of %1 is damaged or cut short.").arg(name));
    const qsizetype end = memo->indexOf('\x1A', start);
    if (end < 0)
        throw ImportError(QStringLiteral("The memo file of %1 is damaged or cut short.").arg(name));
    return DecodeCodePage(memo->constData() + start, int(end - start), cp);
}

QVariant fieldValue(const Field& f, const char* data, const QByteArray* memo, CodePage cp,
                    const QString& name)
{
    // Every type is decoded through the code page first, then interpreted.
    const QString raw = DecodeCodePage(data, f.length, cp);
    switch (f.type) {
    case 'L': {
        // Only the first character counts: T or Y is true, F or N false, in either case; anything
        // else, such as ? or a blank, is Null.
        const QChar c = raw.isEmpty() ? QChar() : raw[0].toUpper();
        if (c == QLatin1Char('T') || c == QLatin1Char('Y'))
            return true;
        if (c == QLatin1Char('F') || c == QLatin1Char('N'))
            return false;
        return {};
    }
    case 'N':
    case 'F': {
        const QString t = raw.trimmed();
        if (t.isEmpty())
            return {};
        bool ok = false;
        // An int is tried only when no decimals are declared; a value too large for int, such as
        // 3000000000, falls through to double.
        if (f.decimals == 0) {
            const int i = t.toInt(&ok);
            if (ok)
                return i;
        }
        const double d = t.toDouble(&ok);
        return ok ? QVariant(d) : QVariant();
    }
    case 'D': {
        // Eight digits yyyyMMdd; an all-blank or invalid date is Null.
        const QDate d = QDate::fromString(raw, QStringLiteral("yyyyMMdd"));
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case 'M':
        return memoText(memo, raw, cp, name);
    default: {
        // Character fields lose only trailing spaces; leading spaces stay.
        const QString t = trimmedRight(raw);
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    }
}

} // namespace

QString DbfReader::memoPath(const QString& dbfPath)
{
    const QFileInfo info(dbfPath);
    const QString wanted = info.completeBaseName() + QStringLiteral(".DBT");
    const QDir dir = info.absoluteDir();
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    // The exact name first, then any letter case.
    if (entries.contains(info.completeBaseName() + QStringLiteral(".DBT")))
        return dir.filePath(wanted);
    if (entries.contains(info.completeBaseName() + QStringLiteral(".dbt")))
        return dir.filePath(info.completeBaseName() + QStringLiteral(".dbt"));
    // The final pass finds mixed-case names such as .Dbt, taking the first match in the listing.
    for (const QString& e : entries)
        if (e.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return {};
}

SourceTable DbfReader::read(const QString& path, bool firstOnly)
{
    const QByteArray dbf = readWhole(path, QStringLiteral("file"));
    QByteArray memo;
    bool hasMemo = false;
    // 0x83 sets the high bit. Without a memo file found, memo stays null and the failure surfaces
    // only when a non-blank memo pointer is read.
    if (dbf.size() > 0 && (static_cast<unsigned char>(dbf[0]) & 0x80)) {
        const QString mp = memoPath(path);
        if (!mp.isEmpty()) {
            memo = readWhole(mp, QStringLiteral("memo file"));
            hasMemo = true;
        }
    }
    return parse(dbf, hasMemo ? &memo : nullptr, QFileInfo(path).fileName(), firstOnly);
}

SourceTable DbfReader::parse(const QByteArray& dbf, const QByteArray* memo, const QString& name,
                             bool firstOnly)
{
    const auto notDbf = [&] {
        return ImportError(QStringLiteral("%1 is not a dBASE III file.").arg(name));
    };
    const auto damaged = [&] {
        return ImportError(QStringLiteral("%1 is damaged or cut short.").arg(name));
    };
    // 33 bytes at least: the 32-byte header plus one byte for the terminator of the descriptor
    // list.
    if (dbf.size() < kDescriptorSize + 1)
        throw notDbf();
    const char* d = dbf.constData();
    const unsigned char version = static_cast<unsigned char>(d[0]);
    // Only 0x03 and 0x83 are accepted; other dBASE variants are refused.
    if (version != 0x03 && version != 0x83)
        throw notDbf();
    // Record count in bytes 4-7, header length in bytes 8-9, record length in bytes 10-11, each
    // little-endian.
    const quint32 count = le32(d + 4);
    const int headerLength = le16(d + 8);
    const int recordLength = le16(d + 10);
    const CodePage cp = DBaseCodePage(static_cast<unsigned char>(d[29]));
    if (headerLength < kDescriptorSize + 1 || headerLength > dbf.size() || recordLength < 1)
        throw damaged();

    SourceTable table;
    table.name = name;
    QVector<Field> fields;
    int offset = 0;
    // Descriptors start at byte 32 and stop at the 0x0D terminator or where a whole descriptor
    // would pass headerLength.
    for (int pos = kDescriptorSize; pos + kDescriptorSize <= headerLength; pos += kDescriptorSize) {
        if (d[pos] == '\x0D')
            break;
        Field f;
        const char* desc = d + pos;
        int n = 0;
        // The name takes at most 11 bytes and ends at the first NUL.
        while (n < 11 && desc[n] != '\0')
            ++n;
        f.name = QString::fromLatin1(desc, n).trimmed();
        f.type = desc[11];
        f.length = static_cast<unsigned char>(desc[16]);
        f.decimals = static_cast<unsigned char>(desc[17]);
        // Length byte 10 with decimals byte 1 gives a C field of 10 + 256 = 266 characters.
        if (f.type == 'C')   // long character fields keep the high byte in the decimals
            f.length += f.decimals * 256, f.decimals = 0;
        f.offset = offset;
        offset += f.length;
        if (f.name.isEmpty() || f.length == 0)
            throw damaged();
        if (!QByteArrayView("CNLDMF").contains(f.type))
            throw ImportError(QStringLiteral("%1 holds a field of a type this program cannot read.").arg(name));
        fields.append(f);
        table.fields.append(f.name);
    }
    // Fields of lengths 10, 8 and 1 need a record length of 20; the extra byte is the deletion
    // flag in front.
    if (fields.isEmpty() || 1 + offset != recordLength)
        throw damaged();
    // A file cut short is refused as a whole; only a look at the first record (detection)
    // needs no more than that record.
    const qint64 end = qint64(headerLength) + qint64(count) * recordLength;
    if (!firstOnly && end > dbf.size())
        throw damaged();

    int live = 0;
    for (quint32 r = 0; r < count; ++r) {
        const qint64 at = qint64(headerLength) + qint64(r) * recordLength;
        // Checked per record as well, which is what guards firstOnly, where the whole-file check
        // is skipped.
        if (at + recordLength > dbf.size())
            throw damaged();
        const char* rec = d + at;
        // A deleted record is skipped and not counted; any flag byte other than '*' or a space
        // refuses the file.
        if (rec[0] == '*')
            continue;
        if (rec[0] != ' ')
            throw damaged();
        ++live;
        QVector<QVariant> row;
        row.reserve(fields.size());
        for (const Field& f : fields)
            row.append(fieldValue(f, rec + 1 + f.offset, memo, cp, name));
        table.rows.append(std::move(row));
        // Live, deleted, live records get positions 1 and 2.
        table.positions.append(live);
        if (firstOnly)
            break;
    }
    return table;
}

} // namespace kt::import
