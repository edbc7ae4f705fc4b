#include "core/ui/EntryClick.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

namespace kt::ui {

namespace {

bool HoldsSelection(QWidget* box)
{
    if (auto* combo = qobject_cast<QComboBox*>(box))
        return combo->lineEdit() && combo->lineEdit()->hasSelectedText();
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->hasSelectedText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        return memo->textCursor().hasSelection();
    return false;
}

// The widget that a click on the box's text reaches.
QWidget* ClickTarget(QWidget* box)
{
    if (auto* combo = qobject_cast<QComboBox*>(box))
        return combo->lineEdit();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(box))
        return area->viewport();
    return box;
}

// Takes the press, the moves and the release of one click from the box's text, then goes.
// It waits for the press from the application: a filter installed on the box while the
// box's own filters are handing it its focus would be handed that focus again. From the
// press on it watches the box's text itself, so that the release still passes the
// application's filters (the page scrolls after it) before it is taken from the text.
class EnteringClick : public QObject {
public:
    explicit EnteringClick(QWidget* target) : target_(target)
    {
        QCoreApplication::instance()->installEventFilter(this);
        // The press that gave the focus reaches the box right after its entry; when it
        // went elsewhere, the next click is the user's own.
        QTimer::singleShot(0, this, [this] {
            if (!pressed_)
                finish();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (done_ || watched != target_)
            return false;
        const QEvent::Type type = event->type();
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        if (!pressed_) {
            if (!press)
                return false;
            pressed_ = true;
            QCoreApplication::instance()->removeEventFilter(this);
            target_->installEventFilter(this);
            return true;
        }
        if (press) {   // another click than the one entering the box
            finish();
            return false;
        }
        if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
            finish();
            return true;
        }
        return type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
    }

private:
    void finish()
    {
        if (done_)
            return;
        done_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
        if (target_)
            target_->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> target_;
    bool pressed_ = false;
    bool done_ = false;
};

} // namespace

void KeepSelectionThroughEnteringClick(QWidget* box)
{
    if (!box || !HoldsSelection(box))
        return;
    if (QWidget* target = ClickTarget(box))
        new EnteringClick(target);
}

} // namespace kt::ui
