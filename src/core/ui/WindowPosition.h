#pragma once
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace kt::ui {

// A window's place under its own settings key: ScreenX holds its top, ScreenY its left,
// ScreenW and ScreenH its size, all in twips. A stored 0 keeps the design value.
// The key is the window's object name unless one is given.
void RestoreWindowPosition(QWidget* window, const QString& name = QString());
void SaveWindowPosition(QWidget* window, const QString& name = QString());

// Window placement on the screen, worked out on rectangles in screen pixels.
// The window moved (not resized) so that as much of it as fits lies inside available,
// its top left corner first.
QRect KeepOnScreen(const QRect& window, const QRect& available);
// A place for a window of this size beside the opener: to its right where that fits on
// the screen, else to its left, below or above it; where none fits, to its right pushed
// back onto the screen.
QPoint BesideOpener(const QRect& opener, const QSize& size, const QRect& available);
// The window moved just clear of keepVisible (below it, else above it) when it covers it;
// kept on the screen.
QPoint ClearOf(const QRect& window, const QRect& keepVisible, const QRect& available);

// The available area of the screen that holds most of the window (the primary screen
// when none does), and the window moved into it.
QRect AvailableScreenArea(const QWidget* window);
void KeepWindowOnScreen(QWidget* window);

} // namespace kt::ui
