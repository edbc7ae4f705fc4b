#pragma once
// What a module of main-window commands (printing, validation, the request windows) needs
// of the main window: its editing context, the window that owns their dialogs, and its
// named commands to wire handlers to.
#include "core/EditorContext.h"

#include <QStringList>
#include <functional>

class QWidget;

namespace kt {

class CommandHost {
public:
    virtual ~CommandHost() = default;
    virtual MainWindowContext& Context() = 0;
    virtual QWidget* Window() = 0;
    // Runs handler whenever any button, menu item or pop-up item of these names is used.
    virtual void OnCommand(const QStringList& names, const std::function<void()>& handler) = 0;
};

} // namespace kt
