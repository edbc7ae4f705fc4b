#pragma once
#include "core/db/Database.h"
#include "import/SourceReader.h"

namespace kt::import {

// A database file of our own kind, read through the database layer, opened read-only.
class OwnDbReader : public SourceReader {
public:
    explicit OwnDbReader(const QString& path);   // throws ImportError

    QStringList tables() const override;
    int recordCount(const QString& table) override;
    SourceTable read(const QString& table) override { return readRows(table, false); }
    SourceTable readFirst(const QString& table) override { return readRows(table, true); }

private:
    SourceTable readRows(const QString& table, bool firstOnly);
    db::Database db_;
};

} // namespace kt::import
