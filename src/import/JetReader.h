#pragma once
#include "import/SourceReader.h"

#include <QVector>

namespace kt::import {

// Jet databases (the earlier programs' EVAL.MDB and FITREP.MDB, and Jet files of our own
// layout), read through libmdb without write access. Null comes from the row's null
// flags, so it stays apart from the empty text; memos are read whole (up to 4 MB each),
// Jet 3 texts as code page 1252, dates as dates.
//
// libmdb is not hardened against damaged files (it may crash, loop or allocate without
// bound), so the whole file is read once in a child process with a time and memory limit;
// whatever goes wrong there comes back as an ImportError.
class JetReader : public SourceReader {
public:
    // Throws ImportError when the file is no Jet database or cannot be read.
    explicit JetReader(const QString& path);
    ~JetReader() override;
    JetReader(const JetReader&) = delete;
    JetReader& operator=(const JetReader&) = delete;

    QStringList tables() const override;
    int recordCount(const QString& table) override;
    SourceTable read(const QString& table) override;
    SourceTable readFirst(const QString& table) override;

    // True when the bytes start like a Jet database page of a size libmdb can read.
    static bool LooksLikeJet(const QByteArray& head, qint64 fileSize);

    // Reads every table in this process (what the child runs). Throws ImportError.
    static QVector<SourceTable> ReadAllTables(const QString& path);

private:
    const SourceTable& table(const QString& name) const;
    QString path_;
    QVector<SourceTable> tables_;
};

} // namespace kt::import
