/*
 * Maps each kind of bindable widget to one adapter, which shows a field value in it, reads back
 * the value to store, gives its shown text and connects its change signal. The Adapter template
 * checks the widget's type once, in handles, so show, read and shownText cast statically and must
 * only be given a widget whose handles returned true. AdapterFor walks one table, built at its
 * first call, and returns the first adapter that handles the widget. Where one kind derives from
 * another, the table's order decides which adapter wins.
 */
#include "core/ui/ControlAdapter.h"

#include "core/BoundValue.h"
#include "core/ReportDate.h"
#include "core/TextHelpers.h"
#include "core/ui/BoundWidgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <memory>
#include <vector>

namespace kt::ui {

namespace {

// A typed adapter: the casts are done once here, each kind writes only its own parts.
template <typename W>
class Adapter : public ControlAdapter {
public:
    // qobject_cast gives null for a null widget and for any other kind; accepts can then narrow
    // the kind further, as the check adapter does.
    bool handles(const QWidget* widget) const override
    {
        const W* w = qobject_cast<const W*>(widget);
        return w && accepts(w);
    }
    void show(QWidget* widget, const db::FieldDef& field, const QVariant& value) const override
    {
        showIn(static_cast<W*>(widget), field, value);
    }
    std::optional<QVariant> read(const QWidget* widget, const db::FieldDef& field) const override
    {
        return readFrom(static_cast<const W*>(widget), field);
    }
    QString shownText(const QWidget* widget) const override { return textOf(static_cast<const W*>(widget)); }

protected:
    virtual bool accepts(const W*) const { return true; }
    virtual void showIn(W* w, const db::FieldDef& field, const QVariant& value) const = 0;
    virtual std::optional<QVariant> readFrom(const W* w, const db::FieldDef& field) const = 0;
    virtual QString textOf(const W* w) const = 0;
};

// Any checkable button: ticked is True; Null shows unticked.
class CheckAdapter : public Adapter<QAbstractButton> {
    // A button that cannot be ticked has no state to show, and no other adapter in the table
    // claims a button, so AdapterFor gives null for it.
    bool accepts(const QAbstractButton* b) const override { return b->isCheckable(); }
    void showIn(QAbstractButton* b, const db::FieldDef&, const QVariant& value) const override
    {
        b->setChecked(ShownChecked(value));
    }
    std::optional<QVariant> readFrom(const QAbstractButton* b, const db::FieldDef& field) const override
    {
        return StoredValue(field, b->isChecked());
    }
    // The binder's conflict note reads "1" as ticked and anything else as not ticked.
    QString textOf(const QAbstractButton* b) const override
    {
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    }
    // toggled also fires for the setChecked in showIn, so showing a row reaches changed too; the
    // binder's IsShowingRow tells those calls from the user's.
    QMetaObject::Connection watch(QWidget* w, QObject* receiver, std::function<void()> changed) const override
    {
        return QObject::connect(static_cast<QAbstractButton*>(w), &QAbstractButton::toggled, receiver,
                                [changed] { changed(); });
    }
};

// A date box: the report date text of a date; a blank or invalid text keeps the stored date.
class DateAdapter : public Adapter<DateBox> {
    void showIn(DateBox* e, const db::FieldDef&, const QVariant& value) const override
    {
        e->setText(FormatReportDate(value));
    }
    // A text that SavedReportDate cannot read gives no value, and UpdateRecord then writes nothing
    // for this control, so the field keeps its date.
    std::optional<QVariant> readFrom(const DateBox* e, const db::FieldDef&) const override
    {
        if (const std::optional<QDate> date = SavedReportDate(e->text()))
            return QVariant(*date);
        return std::nullopt;
    }
    QString textOf(const DateBox* e) const override { return e->text(); }
    QMetaObject::Connection watch(QWidget* w, QObject* receiver, std::function<void()> changed) const override
    {
        return QObject::connect(static_cast<QLineEdit*>(w), &QLineEdit::textChanged, receiver, [changed] { changed(); });
    }
};

// A mark row: its hidden mark; showing it ticks the mark's box.
class MarkRowAdapter : public Adapter<MarkRow> {
    // The mark is set before the boxes are ticked, so the box ticked is the new mark's; setMark
    // raises markChanged only when the mark differs.
    void showIn(MarkRow* row, const db::FieldDef& field, const QVariant& value) const override
    {
        row->setMark(ShownText(field, value));
        row->tickBoxForMark();
    }
    std::optional<QVariant> readFrom(const MarkRow* row, const db::FieldDef& field) const override
    {
        return StoredValue(field, row->mark());
    }
    QString textOf(const MarkRow* row) const override { return row->mark(); }
    QMetaObject::Connection watch(QWidget* w, QObject* receiver, std::function<void()> changed) const override
    {
        return QObject::connect(static_cast<MarkRow*>(w), &MarkRow::markChanged, receiver, [changed] { changed(); });
    }
};

// A line box: with an input mask the field holds the typed characters without the mask's
// literals ("123456789"); without, its text (a number or a date as text).
class LineAdapter : public Adapter<QLineEdit> {
    void showIn(QLineEdit* e, const db::FieldDef& field, const QVariant& value) const override
    {
        e->setText(ShownText(field, value));
    }
    std::optional<QVariant> readFrom(const QLineEdit* e, const db::FieldDef& field) const override
    {
        // With a mask, UnmaskedText works on displayText, the text as the mask lays it out, and
        // keeps only the typed characters.
        if (!e->inputMask().isEmpty())
            return StoredValue(field, UnmaskedText(e->inputMask(), e->displayText()));
        return StoredValue(field, e->text());
    }
    // The masked display text is what the user sees, so a conflict compares the same text.
    QString textOf(const QLineEdit* e) const override { return e->inputMask().isEmpty() ? e->text() : e->displayText(); }
    QMetaObject::Connection watch(QWidget* w, QObject* receiver, std::function<void()> changed) const override
    {
        return QObject::connect(static_cast<QLineEdit*>(w), &QLineEdit::textChanged, receiver, [changed] { changed(); });
    }
};

// Multi-line boxes: memo text, line breaks stored as CR LF.
template <typename W>
class MemoAdapter : public Adapter<W> {
    void showIn(W* p, const db::FieldDef& field, const QVariant& value) const override
    {
        const QString text = ShownText(field, value);
        // Both sides are compared with CR LF breaks, so a stored memo whose text matches what the
        // box holds does not run setPlainText, which would reset the cursor and raise textChanged.
        if (WithCrLf(p->toPlainText()) != WithCrLf(text))
            p->setPlainText(text);
    }
    std::optional<QVariant> readFrom(const W* p, const db::FieldDef& field) const override
    {
        // The box holds its line breaks as line feeds; they are turned into CR LF before
        // StoredValue converts the text.
        return StoredValue(field, WithCrLf(p->toPlainText()));
    }
    QString textOf(const W* p) const override { return p->toPlainText(); }
    QMetaObject::Connection watch(QWidget* w, QObject* receiver, std::function<void()> changed) const override
    {
        return QObject::connect(static_cast<W*>(w), &W::textChanged, receiver, [changed] { changed(); });
    }
};

// A list: its text (editable: the typed text). A pick box also takes no more characters
// than its text field holds.
class ComboAdapter : public Adapter<QComboBox> {
    void showIn(QComboBox* c, const db::FieldDef& field, const QVariant& value) const override
    {
        // The limit is set again at each showing, from the field definition, and only for a pick
        // box on a text field; for example, a field of size 10 admits 10 characters, and a size of
        // 0 sets no limit.
        if (qobject_cast<PickBox*>(c) && c->lineEdit() && field.type == db::FieldType::Text && field.size > 0)
            c->lineEdit()->setMaxLength(field.size);
        const QString text = ShownText(field, value);
        // An editable list shows the text even when no item matches. A fixed list selects the
        // exact match, and findText's -1 for no match leaves nothing selected.
        if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentIndex(c->findText(text, Qt::MatchExactly));
    }
    std::optional<QVariant> readFrom(const QComboBox* c, const db::FieldDef& field) const override
    {
        return StoredValue(field, c->currentText());
    }
    QString textOf(const QComboBox* c) const override { return c->currentText(); }
    QMetaObject::Connection watch(QWidget* w, QObject* receiver, std::function<void()> changed) const override
    {
        // currentTextChanged fires for typing in an editable list as well as for a new selection.
        return QObject::connect(static_cast<QComboBox*>(w), &QComboBox::currentTextChanged, receiver,
                                [changed] { changed(); });
    }
};

// The table, most particular kinds first.
const std::vector<std::unique_ptr<ControlAdapter>>& adapters()
{
    // Built once, at the first call; the adapters live until the program ends, so the pointers
    // AdapterFor returns stay valid.
    static const auto table = [] {
        std::vector<std::unique_ptr<ControlAdapter>> t;
        t.push_back(std::make_unique<MarkRowAdapter>());
        // DateBox derives from QLineEdit, so it must stay above LineAdapter or it would bind as a
        // plain text box.
        t.push_back(std::make_unique<DateAdapter>());
        t.push_back(std::make_unique<CheckAdapter>());
        t.push_back(std::make_unique<LineAdapter>());
        t.push_back(std::make_unique<MemoAdapter<QPlainTextEdit>>());
        t.push_back(std::make_unique<MemoAdapter<QTextEdit>>());
        t.push_back(std::make_unique<ComboAdapter>());
        return t;
    }();
    return table;
}

} // namespace

// Each call walks the table in order; a widget that no adapter handles, such as a button that
// cannot be ticked, gives null.
const ControlAdapter* AdapterFor(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    for (const auto& a : adapters())
        if (a->handles(widget))
            return a.get();
    return nullptr;
}

} // namespace kt::ui
