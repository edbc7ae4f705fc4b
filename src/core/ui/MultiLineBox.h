#pragma once
// The program's box of several lines of plain text: every editable multi-line box is one.
// What is pasted or dropped into it goes in as plain text, and only when there is some:
// an empty clipboard (under X11 before any program has copied anything) or data with no
// text in it changes nothing, and text offered in a richer form too still goes in as the
// plain text it reads.
#include <QPlainTextEdit>

namespace kt::ui {

class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineBox(QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace kt::ui
