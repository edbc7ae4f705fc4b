/*
 * Loads pictures from the ICONS folder under the program folder, trying the exact name first and
 * then a case-insensitive match, and makes magenta see-through in bitmaps. ProgramIcon wraps the
 * picture and gives a null icon when it could not be loaded.
 */
#include "core/ui/ProgramIcons.h"

#include "core/ProgramFolder.h"

#include <QBitmap>
#include <QDir>
#include <QFileInfo>

namespace kt::ui {

QPixmap ProgramPixmap(const QString& fileName)
{
    const QDir icons(JoinPath(ProgramFolder(), QStringLiteral("ICONS")));
    // Names are matched without regard to case, as the program's own references vary.
    QString path = icons.filePath(fileName);
    if (!QFileInfo::exists(path)) {
        // The loop does not stop at the first match, so when several names match, the last one
        // listed is used.
        for (const QString& name : icons.entryList(QDir::Files))
            if (name.compare(fileName, Qt::CaseInsensitive) == 0)
                path = icons.filePath(name);
    }
    QPixmap pixmap(path);
    if (pixmap.isNull())
        return pixmap;
    if (fileName.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        pixmap.setMask(pixmap.createMaskFromColor(QColor(255, 0, 255)));
    return pixmap;
}

QIcon ProgramIcon(const QString& fileName)
{
    const QPixmap pixmap = ProgramPixmap(fileName);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

} // namespace kt::ui
