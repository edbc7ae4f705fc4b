#pragma once
#include <QString>

class QWidget;

namespace kt::ui {

// A window's place under its own settings key: ScreenX holds its top, ScreenY its left,
// ScreenW and ScreenH its size, all in twips. A stored 0 keeps the design value.
// The key is the window's object name unless one is given.
void RestoreWindowPosition(QWidget* window, const QString& name = QString());
void SaveWindowPosition(QWidget* window, const QString& name = QString());

} // namespace kt::ui
