/*
 * Keeps the four RecentFile settings under KT_Main as a newest-first list; RotateRecentFiles
 * writes it and RecentFileList reads it back.
 */
#include "folders/RecentFiles.h"

#include "core/Settings.h"
#include "core/TextHelpers.h"

namespace kt {

namespace {
const QString kMain = QStringLiteral("KT_Main");

QString recent(int i)
{
    return SettingText(ReadSetting(kMain, QStringLiteral("RecentFile%1").arg(i)));
}

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

void RotateRecentFiles(const QString& path)
{
    const QString old1 = recent(1), old2 = recent(2), old3 = recent(3);
    if (same(path, old1))
        return;
    // Example: with slots A, B, C, D, opening C writes C, A, B and leaves slot 4 as D, because
    // old3 equals the path and is not moved down.
    WriteSetting(kMain, QStringLiteral("DB"), path);
    WriteSetting(kMain, QStringLiteral("RecentFile1"), path);
    WriteSetting(kMain, QStringLiteral("RecentFile2"), old1);
    // A slot moves down only when it held another path; the rest keep their order.
    if (!same(old2, old1) && !same(old2, path)) {
        WriteSetting(kMain, QStringLiteral("RecentFile3"), old2);
        if (!same(old3, old2) && !same(old3, old1) && !same(old3, path))
            WriteSetting(kMain, QStringLiteral("RecentFile4"), old3);
    }
}

QStringList RecentFileList()
{
    QStringList list;
    for (int i = 1; i <= 4; ++i) {
        const QString value = recent(i);
        // A blank slot ends the list even when a later slot still holds a path.
        if (IsBlank(value))
            break;
        list << value;
    }
    return list;
}

} // namespace kt
