#pragma once
// The report forms' own kinds of bound control, beside the standard text, check, list
// and memo boxes.
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <array>

class QAbstractButton;

namespace kt::ui {

// A date block: shows a date field as its report date text ("99JUL15"). While its text
// is blank or names no date, the field keeps the date it holds.
class DateBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

// Makes a list editable and keeps what is typed as typed: the list offers its items but
// completes nothing, so that the block's leave rule decides what a typed text becomes.
void MakeTypedList(QComboBox* list);

// A pick box (editable list, typed text kept as typed) that takes no more characters than
// its text field holds.
class PickBox : public QComboBox {
    Q_OBJECT
public:
    explicit PickBox(QWidget* parent = nullptr);
};

// A row of six mark boxes (0 not observed, 1 to 5 the columns) over a hidden bound
// value, the mark ("-1" none). Showing a mark ticks its box; the window's rules keep the
// boxes and the mark in step when the user clicks.
class MarkRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int BoxCount = 6;

    explicit MarkRow(QWidget* parent = nullptr);

    void setBoxes(const std::array<QAbstractButton*, BoxCount>& boxes) { boxes_ = boxes; }
    QAbstractButton* box(int i) const { return boxes_[i]; }

    QString mark() const { return mark_; }
    void setMark(const QString& mark);   // emits markChanged when it differs

    // Ticks the box the mark names ("0" to "5"); a blank mark, -1 and anything else ticks none.
    void tickBoxForMark();

signals:
    void markChanged(const QString& mark);

private:
    std::array<QAbstractButton*, BoxCount> boxes_{};
    QString mark_;
};

} // namespace kt::ui
