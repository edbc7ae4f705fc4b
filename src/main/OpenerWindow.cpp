/*
 * Lets windows that are modal by hand find and re-enable the window that opened them, and gives
 * dialogs the main window's icon.
 */
#include "main/OpenerWindow.h"

#include "core/ui/WindowShow.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace kt {

QWidget* WindowNamed(const QString& formName, QWidget* opener)
{
    static const QStringList openers = {QStringLiteral("KT_Main"), QStringLiteral("KT_Eval"), QStringLiteral("KT_FitRep")};
    if (!openers.contains(formName))
        return nullptr;
    // If the opener has the name, it wins; otherwise the first match in topLevelWidgets order is
    // taken.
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

void ShowModalByHand(QDialog* window, QWidget* opener, std::function<void()> reenable)
{
    // The default holds a QPointer, so an opener deleted before the window closes is skipped
    // instead of touched.
    if (!reenable)
        reenable = [guard = QPointer<QWidget>(opener)] {
            if (guard)
                guard->setEnabled(true);
        };
    if (opener)
        opener->setEnabled(false);
    // finished fires on each close, and the shared flag limits reenable to the first one.
    auto done = std::make_shared<bool>(false);
    QObject::connect(window, &QDialog::finished, window, [done, reenable] {
        if (!*done) {
            *done = true;
            reenable();
        }
    });
    ui::ShowActivated(window);
}

QIcon MainWindowIcon()
{
    if (QWidget* main = WindowNamed(QStringLiteral("KT_Main")))
        return main->windowIcon();
    return QApplication::windowIcon();
}

} // namespace kt
