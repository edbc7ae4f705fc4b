/*
 * Ties a widget to a field name through the adapter for its kind, passing display and reading on
 * to that adapter. It tracks whether the shown text has changed since DataChanged was last
 * cleared, using the adapter's change notification and a remembered copy of the shown text.
 */
#include "core/ui/BoundControl.h"

#include "core/ui/ControlAdapter.h"

#include <stdexcept>

namespace kt::ui {

bool BoundControl::canBind(const QWidget* widget)
{
    return AdapterFor(widget) != nullptr;
}

BoundControl::BoundControl(QWidget* widget, const QString& dataField, QObject* parent)
    : QObject(parent), widget_(widget), dataField_(dataField), adapter_(AdapterFor(widget))
{
    // Refusing an unsupported widget here means adapter_ is never null after construction.
    if (!adapter_)
        throw std::invalid_argument("BoundControl: a widget of a kind that cannot be bound");
    adapter_->watch(widget, this, [this] { noteChange(); });
    // The widget's starting content becomes the baseline, so it does not count as a change.
    shown_ = shownNow();
}

QString BoundControl::shownNow() const
{
    // widget_ is a QPointer, so once the widget is destroyed this gives empty text.
    return widget_ ? adapter_->shownText(widget_) : QString();
}

void BoundControl::noteChange()
{
    // Some widgets signal a change when given the text they already show.
    const QString now = shownNow();
    if (now == shown_)
        return;
    shown_ = now;
    dataChanged_ = true;
}

void BoundControl::show(const db::FieldDef& field, const QVariant& value)
{
    if (widget_)
        adapter_->show(widget_, field, value);
}

std::optional<QVariant> BoundControl::value(const db::FieldDef& field) const
{
    // A destroyed widget reports no value, the same as a field that keeps its value.
    if (!widget_)
        return std::nullopt;
    return adapter_->read(widget_, field);
}

} // namespace kt::ui
