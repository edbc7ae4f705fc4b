#pragma once
#include <QPlainTextEdit>

namespace kt {

// The Validate window's read-only log view. Its lines wrap at a right margin: the text
// keeps that many pixels free at the right of the view.
class LogView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LogView(QWidget* parent = nullptr);
    void SetRightMargin(int pixels);
};

} // namespace kt
