#pragma once
// A one-line box with an input mask ("999-99-9999;_"). Such a box shows every place of its
// mask, so a click on the blanks past what has been typed would put the caret far into
// them and the characters typed then would run off the mask's end. Here a click past the
// last character typed puts the caret where the next one goes, as a plain text box puts
// it at the end of its text; a click inside the typed characters lands where it falls.
// A selection made on the box's entry (an entry rule selecting the whole entry) is kept
// when the box is entered by Tab too, where a masked box would put its caret on its first
// blank instead. Without a mask it is a plain text box.
#include <QLineEdit>

namespace kt::ui {

class MaskedBox : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedBox(const QString& inputMask = QString(), QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace kt::ui
