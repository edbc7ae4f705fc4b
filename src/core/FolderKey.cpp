#include "core/FolderKey.h"

namespace kt {

QString FolderKey(int folderId)
{
    // A number joined into a key keeps the blank where its sign would stand.
    return folderId < 0 ? QStringLiteral("a%1").arg(folderId) : QStringLiteral("a %1").arg(folderId);
}

int FolderIdFromKey(const QString& key)
{
    if (!key.startsWith(QLatin1Char('a')) && !key.startsWith(QLatin1Char('A')))
        return 0;
    bool ok = false;
    const int id = key.mid(1).trimmed().toInt(&ok);
    return ok ? id : 0;
}

QString RootFolderKey()
{
    return FolderKey(RootFolderId);
}

} // namespace kt
