#pragma once
// What the read-only database tests compare: a database file as it stands, with what lies
// beside it, and the messages the dialogs showed.
#include "core/ui/Dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace kt::test {

// The file's bytes and modification time, and whether a journal or a write-ahead log
// stands beside it: equal before and after when nothing was written.
inline QStringList FileState(const QString& path)
{
    QFile f(path);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const QFileInfo info(path);
    return {QString::fromLatin1(bytes.toHex()), QString::number(info.lastModified().toMSecsSinceEpoch()),
            QString::number(QFileInfo::exists(path + QStringLiteral("-journal"))),
            QString::number(QFileInfo::exists(path + QStringLiteral("-wal")))};
}

// The text of the last message shown, empty when none was.
inline QString LastMessage()
{
    const QList<ui::ShownDialog> shown = ui::Dialogs::shown();
    return shown.isEmpty() ? QString() : shown.last().text;
}

} // namespace kt::test
