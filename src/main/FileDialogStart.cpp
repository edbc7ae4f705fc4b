/*
 * Works out where the file dialogs start from the name last held and the open database's path,
 * falling back to the default database's folder when no database is open.
 */
#include "main/FileDialogStart.h"

#include "core/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace kt {

QString FileDialogStart(const QString& lastName, const QString& dbPath)
{
    // An absolute name is kept as it is; a bare "out.txt" with database "C:/db/x.mdb" becomes
    // "C:/db/out.txt".
    if (!lastName.trimmed().isEmpty() && QDir::isAbsolutePath(lastName))
        return lastName;
    const QString folder = dbPath.trimmed().isEmpty() ? QFileInfo(DefaultDatabasePath()).absolutePath()
                                                      : QFileInfo(dbPath).absolutePath();
    return lastName.trimmed().isEmpty() ? folder : QDir(folder).filePath(lastName);
}

QString FileDialogFolder(const QString& lastName, const QString& dbPath)
{
    const QString start = FileDialogStart(lastName, dbPath);
    return lastName.trimmed().isEmpty() ? start : QFileInfo(start).absolutePath();
}

QString FileDialogNameIn(const QString& lastName, const QString& folder)
{
    const QString name = lastName.trimmed().isEmpty() ? QString() : QFileInfo(lastName).fileName();
    // The path is joined with '/' directly, so an empty last name gives the folder with a trailing
    // slash.
    return QDir(folder).absolutePath() + QLatin1Char('/') + name;
}

} // namespace kt
