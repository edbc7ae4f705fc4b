#pragma once
#include <QColor>
#include <QLabel>
#include <QWidget>

namespace kt::ui {

// The rectangle of one paper-form block on an editor's page; the block's input control
// lies inside it. Fill style 0 is solid, 1 transparent.
class BlockShape : public QWidget {
    Q_OBJECT
public:
    explicit BlockShape(QWidget* parent = nullptr);
    int fillStyle() const { return fillStyle_; }
    void setFillStyle(int style);
    QColor fillColor() const { return fillColor_; }
    void setFillColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int fillStyle_ = 1;
    QColor fillColor_ = Qt::white;
};

// The "^" shown under a check box while it holds the focus: only the mark's own strokes,
// drawn at the top of the label so that a small label just under the box holds them, and
// no background whatever back colour the label is given (the form's text beneath stays
// readable).
class PointerLabel : public QLabel {
    Q_OBJECT
public:
    explicit PointerLabel(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// Marks the block holding the focus, and takes the mark away again.
void HighlightBlock(qint32 color, BlockShape* shape, QWidget* control);
void UnhighlightBlock(qint32 color, BlockShape* shape, QWidget* control);

// Sets a control's back colour (the colour its text stands on).
void SetBackColor(QWidget* control, const QColor& color);

} // namespace kt::ui
