#include "folders/StartupDatabase.h"

#include "core/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace kt {

StartupAction DecideStartupDatabase(const QString& path)
{
    if (path.isEmpty())
        return StartupAction::Nothing;
    if (QFileInfo(path).isFile())
        return StartupAction::Open;
    if (path == DefaultDatabasePath())
        return StartupAction::CreateThenOpen;
    return StartupAction::Nothing;
}

namespace {

// Write access as the file system shows it; the owner's write bit also counts, so that a
// read-only mark is reported even to a user whom the system lets write anyway.
bool writable(const QFileInfo& info)
{
    return info.isWritable() && (info.permissions() & QFileDevice::WriteOwner);
}

} // namespace

QString CouldNotOpenReason(const QString& path)
{
    const QFileInfo file(path);
    if (file.exists())
        return writable(file) ? QString() : QStringLiteral("The file is read-only.");
    // The nearest part of the path that exists decides whether the file can be made.
    QFileInfo part(file.absolutePath());
    while (!part.exists() && !part.isRoot() && part.absoluteFilePath() != part.absolutePath())
        part = QFileInfo(part.absolutePath());
    if (!part.exists())
        return QString();
    const QString name = QDir::toNativeSeparators(part.absoluteFilePath());
    if (!part.isDir())
        return QStringLiteral("%1 is a file, not a folder.").arg(name);
    if (!writable(part))
        return QStringLiteral("The folder %1 is read-only.").arg(name);
    return QString();
}

} // namespace kt
