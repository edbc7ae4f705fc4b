#pragma once
#include "import/SourceTable.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace kt::import {

// A file reports are imported from, open read-only. Nothing is written beside it (no lock
// or journal file) and the file itself is never changed.
class SourceReader {
public:
    virtual ~SourceReader() = default;
    virtual QStringList tables() const = 0;
    // Exact, case-sensitive comparison of the whole name.
    bool hasTable(const QString& name) const { return tables().contains(name); }
    virtual int recordCount(const QString& table) = 0;
    // The whole table in stored order. Throws ImportError.
    virtual SourceTable read(const QString& table) = 0;
    // Only the first row in stored order (or none): enough to recognise a file.
    virtual SourceTable readFirst(const QString& table) = 0;
};

enum class SourceFormat { Unknown, OwnDatabase, Jet, DBase };

// What the file's first bytes say it is.
SourceFormat SniffFormat(const QString& path);

// Opens a database file (.MDB): ours or a Jet file, told apart by their headers.
// Throws ImportError for a missing, damaged or foreign file.
std::unique_ptr<SourceReader> OpenDatabaseSource(const QString& path);

} // namespace kt::import
