#include "core/ui/BoundControl.h"

#include "core/BoundValue.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <stdexcept>

namespace kt::ui {

namespace {

QAbstractButton* checkBox(QWidget* w)
{
    auto* b = qobject_cast<QAbstractButton*>(w);
    return b && b->isCheckable() ? b : nullptr;
}

} // namespace

bool BoundControl::CanBind(const QWidget* widget)
{
    auto* w = const_cast<QWidget*>(widget);
    return checkBox(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)
        || qobject_cast<QTextEdit*>(w) || qobject_cast<QComboBox*>(w);
}

BoundControl::BoundControl(QWidget* widget, const QString& dataField, QObject* parent)
    : QObject(parent), widget_(widget), dataField_(dataField)
{
    if (!CanBind(widget))
        throw std::invalid_argument("BoundControl: a widget of a kind that cannot be bound");
    if (auto* b = checkBox(widget))
        connect(b, &QAbstractButton::toggled, this, &BoundControl::noteChange);
    else if (auto* e = qobject_cast<QLineEdit*>(widget))
        connect(e, &QLineEdit::textChanged, this, &BoundControl::noteChange);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(widget))
        connect(p, &QPlainTextEdit::textChanged, this, &BoundControl::noteChange);
    else if (auto* t = qobject_cast<QTextEdit*>(widget))
        connect(t, &QTextEdit::textChanged, this, &BoundControl::noteChange);
    else if (auto* c = qobject_cast<QComboBox*>(widget))
        connect(c, &QComboBox::currentTextChanged, this, &BoundControl::noteChange);
    shown_ = shownNow();
}

QString BoundControl::shownNow() const
{
    QWidget* w = widget_;
    if (auto* b = checkBox(w))
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->inputMask().isEmpty() ? e->text() : e->displayText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return t->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    return QString();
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

void BoundControl::Show(const db::FieldDef& field, const QVariant& value)
{
    QWidget* w = widget_;
    if (auto* b = checkBox(w)) {
        b->setChecked(ShownChecked(value));
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(ShownText(field, value));
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        const QString text = ShownText(field, value);
        if (WithCrLf(p->toPlainText()) != WithCrLf(text))
            p->setPlainText(text);
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        const QString text = ShownText(field, value);
        if (WithCrLf(t->toPlainText()) != WithCrLf(text))
            t->setPlainText(text);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        const QString text = ShownText(field, value);
        if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentIndex(c->findText(text, Qt::MatchExactly));
    }
}

QVariant BoundControl::Value(const db::FieldDef& field) const
{
    QWidget* w = widget_;
    if (auto* b = checkBox(w))
        return StoredValue(field, b->isChecked());
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (!e->inputMask().isEmpty())
            return StoredValue(field, UnmaskedText(e->inputMask(), e->displayText()));
        return StoredValue(field, e->text());
    }
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return StoredValue(field, WithCrLf(p->toPlainText()));
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return StoredValue(field, WithCrLf(t->toPlainText()));
    if (auto* c = qobject_cast<QComboBox*>(w))
        return StoredValue(field, c->currentText());
    return QVariant();
}

} // namespace kt::ui
