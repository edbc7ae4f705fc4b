#include "core/ui/WindowPosition.h"

#include "core/Settings.h"
#include "core/ui/Twips.h"

#include <QWidget>

namespace kt::ui {

void RestoreWindowPosition(QWidget* window, const QString& name)
{
    const QString key = name.isEmpty() ? window->objectName() : name;
    const qint32 top = SettingNumber(ReadSetting(key, QStringLiteral("ScreenX")));
    const qint32 left = SettingNumber(ReadSetting(key, QStringLiteral("ScreenY")));
    const qint32 width = SettingNumber(ReadSetting(key, QStringLiteral("ScreenW")));
    const qint32 height = SettingNumber(ReadSetting(key, QStringLiteral("ScreenH")));
    QPoint pos = window->pos();
    QSize size = window->size();
    if (top != 0)
        pos.setY(TwipsToPixelsY(top));
    if (left != 0)
        pos.setX(TwipsToPixelsX(left));
    if (width != 0)
        size.setWidth(TwipsToPixelsX(width));
    if (height != 0)
        size.setHeight(TwipsToPixelsY(height));
    window->move(pos);
    window->resize(size);
}

void SaveWindowPosition(QWidget* window, const QString& name)
{
    if (window->isMinimized())
        return;
    const QString key = name.isEmpty() ? window->objectName() : name;
    // A maximized window keeps its maximized geometry, as it is shown.
    WriteSetting(key, QStringLiteral("ScreenX"), QString::number(PixelsToTwipsY(window->y())));
    WriteSetting(key, QStringLiteral("ScreenY"), QString::number(PixelsToTwipsX(window->x())));
    WriteSetting(key, QStringLiteral("ScreenW"), QString::number(PixelsToTwipsX(window->width())));
    WriteSetting(key, QStringLiteral("ScreenH"), QString::number(PixelsToTwipsY(window->height())));
}

} // namespace kt::ui
