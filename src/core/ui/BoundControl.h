#pragma once
#include "core/db/TableDef.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <optional>

namespace kt::ui {

class ControlAdapter;

// One widget bound to one field of a BoundRecord's row: its DataField and its
// DataChanged flag. The widget's kind decides, through its adapter (ControlAdapter.h),
// how the field is shown and stored:
//   checkable button   yes/no: ticked is True; Null shows unticked
//   DateBox            a date as its report date text; blank or invalid text keeps the date
//   MarkRow            its hidden mark; showing it ticks the mark's box
//   QLineEdit          with an input mask: the typed characters without the mask's
//                      literals ("123456789"); without: text, number or date as text
//   QPlainTextEdit, QTextEdit   memo: line breaks stored as CR LF
//   QComboBox          its text (editable: the typed text); a PickBox is limited to the
//                      field's size
// DataChanged becomes set whenever the shown value changes, whether the user or the
// program changed it, and stays set until cleared; showing the same value again is no
// change.
class BoundControl : public QObject {
    Q_OBJECT
public:
    BoundControl(QWidget* widget, const QString& dataField, QObject* parent = nullptr);

    QWidget* widget() const { return widget_; }   // null once the widget is destroyed
    QString DataField() const { return dataField_; }
    void setDataField(const QString& field) { dataField_ = field; }
    bool DataChanged() const { return dataChanged_; }
    void setDataChanged(bool changed) { dataChanged_ = changed; }

    // Shows a field value in the widget. The widget's own change signals run, and
    // DataChanged is set when the shown value differs; the binder clears it after.
    void show(const db::FieldDef& field, const QVariant& value);

    // The value the widget stores in the field, or none when the field keeps its value
    // (a date box whose text names no date). Throws db::DbError when it does not
    // convert or does not fit (a text longer than the field is refused, not cut).
    std::optional<QVariant> value(const db::FieldDef& field) const;

    // The shown value as text: a check box's "1" or "0", a mark row's mark, a box's text.
    QString shownText() const { return shownNow(); }

    // True when the widget is of a kind that binds.
    static bool canBind(const QWidget* widget);

private:
    QString shownNow() const;   // the shown value as text, to tell a real change
    void noteChange();

    QPointer<QWidget> widget_;
    QString dataField_;
    const ControlAdapter* adapter_ = nullptr;
    bool dataChanged_ = false;
    QString shown_;
};

} // namespace kt::ui
