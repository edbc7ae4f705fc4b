#pragma once
#include <QString>
#include <QStringList>

namespace kt {

// Moves an opened database path to the top of the recent-file settings (RecentFile1 to
// RecentFile4 under KT_Main) and makes it the start-up database (DB). Nothing is written
// when it is already at the top (letter case ignored).
void RotateRecentFiles(const QString& openedPath);

// The recent paths to show, newest first, up to the first empty slot.
QStringList RecentFileList();

} // namespace kt
