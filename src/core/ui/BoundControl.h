#pragma once
#include "core/db/TableDef.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace kt::ui {

// One widget bound to one field of a BoundRecord's row: its DataField and its
// DataChanged flag. The widget's kind decides how the field is shown and stored:
//   QCheckBox (any checkable button)  yes/no: ticked is True; Null shows unticked
//   QLineEdit with an input mask       masked: the field holds the typed characters
//                                      without the mask's literals ("123456789")
//   QLineEdit                          text, number or date as text (see BoundValue.h)
//   QPlainTextEdit, QTextEdit          memo: line breaks stored as CR LF
//   QComboBox                          its text (editable: the typed text)
// DataChanged becomes set whenever the shown value changes, whether the user or the
// program changed it, and stays set until cleared; showing the same value again is no
// change.
class BoundControl : public QObject {
    Q_OBJECT
public:
    BoundControl(QWidget* widget, const QString& dataField, QObject* parent = nullptr);

    QWidget* Widget() const { return widget_; }   // null once the widget is destroyed
    QString DataField() const { return dataField_; }
    void SetDataField(const QString& field) { dataField_ = field; }
    bool DataChanged() const { return dataChanged_; }
    void SetDataChanged(bool changed) { dataChanged_ = changed; }

    // Shows a field value in the widget. The widget's own change signals run, and
    // DataChanged is set when the shown value differs; the binder clears it after.
    void Show(const db::FieldDef& field, const QVariant& value);

    // The value the widget's text or tick stores in the field; throws db::DbError when it
    // does not convert or does not fit (a text longer than the field is refused, not cut).
    QVariant Value(const db::FieldDef& field) const;

    // True when the widget is of a kind this class binds.
    static bool CanBind(const QWidget* widget);

private:
    QString shownNow() const;   // the shown value as text, to tell a real change
    void noteChange();

    QPointer<QWidget> widget_;
    QString dataField_;
    bool dataChanged_ = false;
    QString shown_;
};

} // namespace kt::ui
