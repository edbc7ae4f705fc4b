/*
 * Defers one step until every mouse button is up. run either calls the step at once or stores it
 * and filters the application's events. A release that leaves no button down queues the step for
 * the next event-loop pass. A generation counter, raised by each run and cancel, lets a queued
 * call tell that its step was replaced.
 */
#include "editor/ui/AfterRelease.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>

namespace kt::editor::ui {

AfterRelease::~AfterRelease() { stopWatching(); }

void AfterRelease::run(std::function<void()> step)
{
    // The cancel comes first, so a step already held back is dropped before the new one is stored.
    cancel();
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        step();
        return;
    }
    step_ = std::move(step);
    watching_ = true;
    QCoreApplication::instance()->installEventFilter(this);
}

void AfterRelease::cancel()
{
    ++generation_;
    step_ = {};
    stopWatching();
}

void AfterRelease::stopWatching()
{
    if (watching_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    watching_ = false;
}

bool AfterRelease::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
        stopWatching();
        // The filter sees the release before the control it goes to: the step waits for
        // the release to be handled.
        QTimer::singleShot(0, this, [this, generation = generation_] {
            if (generation != generation_ || !step_)
                return;
            const std::function<void()> step = std::move(step_);
            step_ = {};
            step();
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kt::editor::ui
