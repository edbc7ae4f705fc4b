#pragma once
// One page of a report editor: the blank paper form drawn as its background (the same
// rules, boxes and printed texts the printer draws), with the block rectangles and the
// input controls placed over it in page twips.
#include <QRect>
#include <QWidget>

namespace kt::print::forms { struct FormPage; }

namespace kt::editor::ui {

class FormPageView : public QWidget {
    Q_OBJECT
public:
    FormPageView(const print::forms::FormPage& form, int widthTwips, int heightTwips, QWidget* parent = nullptr);

    // A rectangle of the page, from twips to this widget's pixels.
    QRect toPixels(const QRect& twips) const;
    QPoint toPixels(const QPoint& twips) const;
    int widthTwips() const { return widthTwips_; }
    int heightTwips() const { return heightTwips_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const print::forms::FormPage& form_;
    int widthTwips_;
    int heightTwips_;
};

} // namespace kt::editor::ui
