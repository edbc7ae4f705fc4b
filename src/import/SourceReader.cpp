/*
 * Identifies a source file from its first 32 bytes and opens a reader for database files.
 * SniffFormat tries the SQLite header, then the Jet test, then the first byte; OpenDatabaseSource
 * maps the result to a reader or throws ImportError.
 */
#include "import/SourceReader.h"

#include "import/JetReader.h"
#include "import/OwnDbReader.h"

#include <QFile>
#include <QFileInfo>

namespace kt::import {

SourceFormat SniffFormat(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened counts as Unknown rather than raising an error.
    if (!f.open(QIODevice::ReadOnly))
        return SourceFormat::Unknown;
    const QByteArray head = f.read(0x20);
    if (head.startsWith(QByteArrayLiteral("SQLite format 3")))
        return SourceFormat::OwnDatabase;
    if (JetReader::LooksLikeJet(head, f.size()))
        return SourceFormat::Jet;
    if (!head.isEmpty() && (head[0] == '\x03' || head[0] == '\x83'))
        return SourceFormat::DBase;
    return SourceFormat::Unknown;
}

std::unique_ptr<SourceReader> OpenDatabaseSource(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw ImportError(QStringLiteral("The file %1 cannot be found.").arg(path));
    switch (SniffFormat(path)) {
    case SourceFormat::OwnDatabase:
        return std::make_unique<OwnDbReader>(path);
    case SourceFormat::Jet:
        return std::make_unique<JetReader>(path);
    // DBase and Unknown both land here, so dBASE files are never opened through this function.
    default:
        throw ImportError(QStringLiteral("'%1' is damaged or is not a database.").arg(QFileInfo(path).fileName()));
    }
}

} // namespace kt::import
