#pragma once
// A one-line label whose text, too long for its width, is shown shortened in the middle
// ("/home/.../Reports"), the whole text in its tooltip. Its height is one line and its
// width takes what the layout gives, whatever the text: a change of text moves nothing
// around it.
#include <QLabel>

namespace kt::ui {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The text, whole in text() and the tooltip, shortened on screen where it must be.
    void setFullText(const QString& text);
    // What the label shows for its present width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kt::ui
