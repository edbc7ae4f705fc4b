#include "main/OpenerWindow.h"

#include <QApplication>
#include <QWidget>

namespace kt {

QWidget* WindowNamed(const QString& formName, QWidget* opener)
{
    static const QStringList openers = {QStringLiteral("KT_Main"), QStringLiteral("KT_Eval"), QStringLiteral("KT_FitRep")};
    if (!openers.contains(formName))
        return nullptr;
    if (opener && opener->isWindow() && opener->objectName() == formName)
        return opener;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == formName)
            return w;
    return nullptr;
}

void EnableWindowNamed(const QString& formName, QWidget* opener)
{
    if (QWidget* w = WindowNamed(formName, opener))
        w->setEnabled(true);
}

QIcon MainWindowIcon()
{
    if (QWidget* main = WindowNamed(QStringLiteral("KT_Main")))
        return main->windowIcon();
    return QApplication::windowIcon();
}

} // namespace kt
