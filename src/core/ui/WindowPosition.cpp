/*
 * Stores window geometry in the settings as twips and places windows on the screen. Restore
 * applies the non-zero stored values and then keeps the frame on the screen; Save writes the
 * values back unless the window is minimized. The placement helpers work on rectangles in pixels
 * and end in KeepOnScreen.
 */
#include "core/ui/WindowPosition.h"

#include "core/Settings.h"
#include "core/ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kt::ui {

void RestoreWindowPosition(QWidget* window, const QString& name)
{
    const QString key = name.isEmpty() ? window->objectName() : name;
    const qint32 top = SettingNumber(ReadSetting(key, QStringLiteral("ScreenX")));
    // ScreenX goes to the vertical position and ScreenY to the horizontal one, matching what
    // SaveWindowPosition writes.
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
    // Runs after the resize, so a restored size that reaches past the screen's edge moves the
    // window back.
    KeepWindowOnScreen(window);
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

QRect KeepOnScreen(const QRect& window, const QRect& available)
{
    if (!available.isValid())
        return window;
    QRect r = window;
    // Right and bottom are pulled in first and left and top last, so a window larger than the area
    // keeps its top left corner inside it. A window 2000 pixels wide in an area from 0 to 1919 is
    // first moved to end at 1919, then moved to start at 0, overhanging on the right.
    if (r.right() > available.right())
        r.moveRight(available.right());
    if (r.bottom() > available.bottom())
        r.moveBottom(available.bottom());
    if (r.left() < available.left())
        r.moveLeft(available.left());
    if (r.top() < available.top())
        r.moveTop(available.top());
    return r;
}

QPoint BesideOpener(const QRect& opener, const QSize& size, const QRect& available)
{
    constexpr int gap = 8;
    const QRect right(QPoint(opener.right() + 1 + gap, opener.top()), size);
    const QRect candidates[] = {
        right,
        QRect(QPoint(opener.left() - gap - size.width(), opener.top()), size),
        QRect(QPoint(opener.left(), opener.bottom() + 1 + gap), size),
        QRect(QPoint(opener.left(), opener.top() - gap - size.height()), size),
    };
    // Candidates are tried in the order right, left, below, above, and an invalid area takes the
    // first. An opener at x 100 that is 200 wide has right() 299, so the right candidate starts at
    // 308.
    for (const QRect& r : candidates)
        if (!available.isValid() || available.contains(r))
            return r.topLeft();
    // No side has room: to the right, pushed back onto the screen, covering the least.
    return KeepOnScreen(right, available).topLeft();
}

QPoint ClearOf(const QRect& window, const QRect& keepVisible, const QRect& available)
{
    constexpr int gap = 8;
    if (!window.intersects(keepVisible))
        return KeepOnScreen(window, available).topLeft();
    QRect below = window;
    below.moveTop(keepVisible.bottom() + 1 + gap);
    QRect above = window;
    above.moveBottom(keepVisible.top() - 1 - gap);
    // Below is chosen when its bottom fits, and above when its top fits; otherwise the window
    // stays where it is, only kept on the screen.
    if (!available.isValid() || below.bottom() <= available.bottom())
        return KeepOnScreen(below, available).topLeft();
    if (above.top() >= available.top())
        return KeepOnScreen(above, available).topLeft();
    return KeepOnScreen(window, available).topLeft();
}

QRect AvailableScreenArea(const QWidget* window)
{
    // Uses the screen under the frame's centre. A centre that is off every screen falls back to
    // the primary screen, and no screen at all gives an invalid rectangle, which KeepOnScreen
    // leaves unchanged.
    QScreen* screen = QGuiApplication::screenAt(window->frameGeometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void KeepWindowOnScreen(QWidget* window)
{
    // The frame (title bar and borders) counts: it must stay reachable too.
    const QRect frame = window->frameGeometry();
    const QRect kept = KeepOnScreen(frame, AvailableScreenArea(window));
    if (kept != frame)
        window->move(window->pos() + (kept.topLeft() - frame.topLeft()));
}

} // namespace kt::ui
