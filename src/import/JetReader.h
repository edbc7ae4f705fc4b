#pragma once
#include "import/SourceReader.h"

namespace kt::import {

// Jet databases (the earlier programs' EVAL.MDB and FITREP.MDB, and Jet files of our own
// layout), read through libmdb without write access. Null comes from the row's null
// flags, so it stays apart from the empty text; memos are read whole (up to 4 MB each),
// Jet 3 texts as code page 1252, dates as dates.
class JetReader : public SourceReader {
public:
    // Throws ImportError when the file is no Jet database or cannot be read.
    explicit JetReader(const QString& path);
    ~JetReader() override;
    JetReader(const JetReader&) = delete;
    JetReader& operator=(const JetReader&) = delete;

    QStringList tables() const override { return tables_; }
    int recordCount(const QString& table) override;
    SourceTable read(const QString& table) override { return readRows(table, false); }
    SourceTable readFirst(const QString& table) override { return readRows(table, true); }

    // True when the bytes start like a Jet database page of a size libmdb can read.
    static bool LooksLikeJet(const QByteArray& head, qint64 fileSize);

private:
    SourceTable readRows(const QString& table, bool firstOnly);
    struct Handle;
    Handle* h_ = nullptr;
    QString path_;
    QStringList tables_;
};

} // namespace kt::import
