#pragma once
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace kt::ui {

// A picture from the program's ICONS folder ("open.bmp", "CopyRep.ico" ...). Bitmaps use
// magenta as their see-through colour. A missing or unreadable file gives a null picture:
// the program goes on without it.
QPixmap ProgramPixmap(const QString& fileName);
QIcon ProgramIcon(const QString& fileName);

} // namespace kt::ui
