/*
 * Builds a dBASE III table in memory from a list of field specs and records, then writes it to
 * disk. write sums the field widths into a record length, emits the 32-byte file header, one
 * 32-byte descriptor per field and a 0x0D terminator, then the records, each led by a deletion
 * flag, and finally 0x1A. Memo texts are collected into a separate buffer of 512-byte blocks, and
 * only the block number is stored in the record. Call addRecord any number of times before write,
 * with values in field order.
 */
#pragma once
// Writes small dBASE III files (.DBF with a .DBT memo file) for tests and the benchmark.
// Values are ASCII; C fields are padded with blanks, N right-aligned, L one character,
// M the memo text (written to the .DBT, its block number in the record).
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVector>

namespace kt::test {

// A field's name is cut to 10 Latin-1 characters when written, and length is ignored for M fields,
// which always take 10 bytes.
struct DbfFieldSpec {
    QString name;
    char type = 'C';
    int length = 10;
    int decimals = 0;
};

class DbfWriter {
public:
    explicit DbfWriter(QVector<DbfFieldSpec> fields) : fields_(std::move(fields)) {}

    void addRecord(const QStringList& values, bool deleted = false)
    {
        records_.append(values);
        deleted_.append(deleted);
    }

    // Writes path and, when a field is a memo, the .DBT beside it (same base name).
    void write(const QString& path) const
    {
        bool hasMemo = false;
        // The record length starts at 1 for the deletion-flag byte, so C(10) plus N(5) gives 16.
        int recordLength = 1;
        for (const DbfFieldSpec& f : fields_) {
            recordLength += f.type == 'M' ? 10 : f.length;
            hasMemo = hasMemo || f.type == 'M';
        }
        // For example, three fields give 32 + 96 + 1 = 129 bytes of header.
        const int headerLength = 32 + 32 * int(fields_.size()) + 1;
        QByteArray out(32, '\0');
        // 0x83 marks a table that has a .DBT memo file, and 0x03 marks one without.
        out[0] = char(hasMemo ? 0x83 : 0x03);
        out[1] = char(99);
        out[2] = char(4);
        out[3] = char(12);
        putLe32(out, 4, quint32(records_.size()));
        out[8] = char(headerLength & 0xff);
        out[9] = char(headerLength >> 8);
        out[10] = char(recordLength & 0xff);
        out[11] = char(recordLength >> 8);
        out[29] = char(0x01);
        for (const DbfFieldSpec& f : fields_) {
            QByteArray d(32, '\0');
            const QByteArray name = f.name.toLatin1().left(10);
            d.replace(0, name.size(), name);
            d[11] = f.type;
            d[16] = char(f.type == 'M' ? 10 : f.length);
            d[17] = char(f.decimals);
            out += d;
        }
        out += '\x0D';
        // Block 0 of the memo file is kept as its header, so the first memo text lands in block 1.
        QByteArray memo(512, '\0');
        for (int r = 0; r < records_.size(); ++r) {
            out += deleted_[r] ? '*' : ' ';
            for (int i = 0; i < fields_.size(); ++i) {
                const DbfFieldSpec& f = fields_[i];
                // value(i) returns an empty string for a missing value, so a short value list
                // leaves its trailing fields blank.
                const QByteArray v = records_[r].value(i).toLatin1();
                if (f.type == 'M') {
                    if (v.isEmpty()) {
                        out += QByteArray(10, ' ');
                        continue;
                    }
                    // The text starts at the current end of the buffer, counted in blocks.
                    const int block = int(memo.size() / 512);
                    // Each text is ended by two 0x1A bytes and padded with zeros to the next block
                    // boundary. A 600-byte text becomes 602 bytes, filling blocks 1 and 2, so the
                    // next text starts at block 3.
                    memo += v + "\x1A\x1A";
                    if (memo.size() % 512)
                        memo += QByteArray(512 - memo.size() % 512, '\0');
                    out += QByteArray::number(block).rightJustified(10, ' ');
                } else if (f.type == 'N') {
                    // The truncate flag cuts values longer than the field, so every record keeps
                    // exactly recordLength bytes.
                    out += v.rightJustified(f.length, ' ', true);
                } else {
                    out += v.leftJustified(f.length, ' ', true);
                }
            }
        }
        out += '\x1A';
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(out);
        if (hasMemo) {
            // The memo header's first four bytes hold the next free block, which is the total
            // block count.
            putLe32(memo, 0, quint32(memo.size() / 512));
            QString memoPath = path;
            // This drops a four-character extension such as ".DBF" and puts ".DBT" in its place.
            memoPath.chop(4);
            QFile m(memoPath + QStringLiteral(".DBT"));
            m.open(QIODevice::WriteOnly | QIODevice::Truncate);
            m.write(memo);
        }
    }

private:
    // Writes v little-endian into the four bytes starting at at, which must already exist.
    static void putLe32(QByteArray& b, int at, quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            b[at + i] = char((v >> (8 * i)) & 0xff);
    }
    QVector<DbfFieldSpec> fields_;
    QVector<QStringList> records_;
    QVector<bool> deleted_;
};

} // namespace kt::test
