#pragma once
#include <QFrame>

namespace kt {

// The thin bar between the folder tree and the report list. Dragging it with the left
// button reports the bar's wanted top (in the parent's pixels); releasing it lays out.
class SplitterBar : public QFrame {
    Q_OBJECT
public:
    explicit SplitterBar(QWidget* parent = nullptr);

signals:
    void dragged(int top);
    void released();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace kt
