/*
 * Names the application, builds and loads the main window, shows it activated, then runs the event
 * loop.
 */
#include "main/KT_Main.h"
#include "core/ui/WindowShow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrane"));
    kt::KT_Main window;
    window.Load();
    kt::ui::ShowActivated(&window);
    return app.exec();
}
