#pragma once
#include <QObject>
#include <functional>

class QEvent;

namespace kt::editor::ui {

// Holds one step back while a mouse button is down and runs it once the button is released
// and the release has been handled: a control that takes the focus by a press gets its click
// before the step moves it from under the mouse. With no button down the step runs at once.
// A step held back is dropped by the next one and by cancel().
class AfterRelease : public QObject {
public:
    AfterRelease() = default;
    ~AfterRelease() override;

    void run(std::function<void()> step);
    void cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stopWatching();

    std::function<void()> step_;
    bool watching_ = false;
    quint64 generation_ = 0;   // which step a queued run belongs to
};

} // namespace kt::editor::ui
