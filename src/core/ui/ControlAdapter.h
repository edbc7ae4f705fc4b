#pragma once
#include "core/db/TableDef.h"

#include <QMetaObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace kt::ui {

// How the binder shows a field value in one kind of widget, reads it back and hears of
// its changes. The binder finds a widget's adapter by its type in one table, the most
// particular kinds first (a date box before a plain text box), so that a window's own
// controls bind like any text box.
class ControlAdapter {
public:
    virtual ~ControlAdapter() = default;

    // True for the widgets of this kind.
    virtual bool handles(const QWidget* widget) const = 0;

    // Shows a field value; the widget's own change signals run.
    virtual void show(QWidget* widget, const db::FieldDef& field, const QVariant& value) const = 0;

    // The value the widget stores in the field, or none when the field is to keep what
    // it holds. Throws db::DbError when the shown text does not convert or fit.
    virtual std::optional<QVariant> read(const QWidget* widget, const db::FieldDef& field) const = 0;

    // The shown value as text, to tell a real change from a widget repeating itself.
    virtual QString shownText(const QWidget* widget) const = 0;

    // Calls changed whenever the widget's shown value may have changed.
    virtual QMetaObject::Connection watch(QWidget* widget, QObject* receiver,
                                          std::function<void()> changed) const = 0;
};

// The adapter for a widget, or null when no kind of the table binds it.
const ControlAdapter* AdapterFor(const QWidget* widget);

} // namespace kt::ui
