#pragma once
#include "import/SourceTable.h"

#include <QByteArray>
#include <QString>

namespace kt::import {

// dBASE III files: a .DBF table with its .DBT memo file beside it. Field types C, N, L,
// D and M; deleted records are left out, so positions count the live records from 1.
// Character fields lose their blanks on the right and an all-blank value reads as Null.
// Texts are in the code page that the header's language byte names (437 when unset).
// A truncated or malformed file is refused with an ImportError; the reader never reads
// beyond what it was given.
class DbfReader {
public:
    // Reads the file at path, and its memo file (same base name, extension .DBT in any
    // letter case) when the table has memo fields. firstOnly: only the first live record.
    static SourceTable read(const QString& path, bool firstOnly = false);

    // The same from bytes in memory; memo is null when there is no memo file.
    static SourceTable parse(const QByteArray& dbf, const QByteArray* memo, const QString& name,
                             bool firstOnly = false);

    // The memo file beside a .DBF file, found without regard to letter case; empty when none.
    static QString memoPath(const QString& dbfPath);
};

} // namespace kt::import
