#pragma once
#include <QColor>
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

// Marks the block holding the focus, and takes the mark away again.
void HighlightBlock(qint32 color, BlockShape* shape, QWidget* control);
void UnhighlightBlock(qint32 color, BlockShape* shape, QWidget* control);

// Sets a control's back colour (the colour its text stands on).
void SetBackColor(QWidget* control, const QColor& color);

} // namespace kt::ui
