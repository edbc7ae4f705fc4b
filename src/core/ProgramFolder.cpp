/*
 * Resolves the program folder from an override set through SetProgramFolder, else the executable's
 * folder once a QCoreApplication exists, else the working directory, and builds paths under it.
 */
#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace kt {

namespace {
QString& overrideFolder()
{
    // An empty text means no override, so SetProgramFolder with an empty text restores the default
    // lookup.
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void SetProgramFolder(const QString& folder)
{
    overrideFolder() = folder;
}

QString JoinPath(const QString& folder, const QString& relative)
{
    QString f = folder;
    // Trailing slashes are dropped but a lone "/" is kept: "/opt/kt//" with "DATA/KTDB.MDB" gives
    // "/opt/kt/DATA/KTDB.MDB".
    while (f.endsWith(QLatin1Char('/')) && f.size() > 1)
        f.chop(1);
    return f + QLatin1Char('/') + relative;
}

QString DefaultDatabasePath()
{
    return JoinPath(ProgramFolder(), QStringLiteral("DATA/KTDB.MDB"));
}

} // namespace kt
