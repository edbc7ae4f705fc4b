#include "main/FileDialogStart.h"

#include "core/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace kt {

QString FileDialogStart(const QString& lastName, const QString& dbPath)
{
    if (!lastName.trimmed().isEmpty() && QDir::isAbsolutePath(lastName))
        return lastName;
    const QString folder = dbPath.trimmed().isEmpty() ? QFileInfo(DefaultDatabasePath()).absolutePath()
                                                      : QFileInfo(dbPath).absolutePath();
    return lastName.trimmed().isEmpty() ? folder : QDir(folder).filePath(lastName);
}

} // namespace kt
