#include "core/ui/BoundRecord.h"

#include "core/TextHelpers.h"
#include "core/db/DbError.h"
#include "core/ui/BoundControl.h"
#include "core/ui/SaveConflict.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

namespace kt {

using ui::BoundControl;

BoundRecord::BoundRecord(QObject* parent) : QObject(parent) {}

BoundRecord::~BoundRecord()
{
    rows_.reset();
    db_.close();
}

void BoundRecord::SetRecordSource(const QString& query, const QVariantList& params)
{
    recordSource_ = query;
    params_ = params;
}

db::Recordset& BoundRecord::Recordset()
{
    if (!rows_)
        throw db::DbError(db::err::ObjectClosed, QStringLiteral("Object invalid or no longer set."));
    return *rows_;
}

// Raises Validate before the current row is left; false when the handler cancelled.
// A row still pending afterwards is dropped: the binder stores nothing by itself.
bool BoundRecord::leaveRow(int action)
{
    if (!rows_)
        return true;
    if (validate_) {
        ValidateRequest request{static_cast<Action>(action), DataChanged()};
        validate_(request);
        if (request.cancelled)
            return false;
    }
    dropPendingRow();
    return true;
}

void BoundRecord::dropPendingRow()
{
    if (rows_ && rows_->editMode() != db::EditMode::None)
        rows_->cancelUpdate();
}

void BoundRecord::showRow()
{
    UpdateControls();
    emit Reposition();
}

bool BoundRecord::Refresh()
{
    if (!leaveRow(ActionRefresh))
        return false;
    if (db_.isOpen() && openName_ != databaseName_) {
        rows_.reset();
        db_.close();
    }
    if (!db_.isOpen()) {
        db_ = db::Database::open(databaseName_,
                                 allowReadOnly_ ? db::OpenMode::ReadWriteWhereAllowed : db::OpenMode::ReadWrite);
        openName_ = databaseName_;
    }
    rows_ = std::make_unique<db::Recordset>(
        db_.openRecordset(recordSource_, params_, db::RecordsetType::Dynaset, options_));
    showRow();
    return true;
}

bool BoundRecord::IsReadOnly() const
{
    return db_.isOpen() && db_.isReadOnly();
}

bool BoundRecord::AddNew()
{
    db::Recordset& rs = Recordset();
    // Checked before the row is left, which would drop a pending edit for nothing.
    if (!rs.updatable())
        throw db::ReadOnlyError();
    if (!leaveRow(ActionAddNew))
        return false;
    rs.addNew();
    showRow();
    return true;
}

bool BoundRecord::findFirst(const QString& field, const QVariant& value)
{
    db::Recordset& rs = Recordset();
    if (!leaveRow(ActionFind))
        return false;
    if (!rs.findFirst(field, value))
        return false;
    showRow();
    return true;
}

bool BoundRecord::moveLast()
{
    db::Recordset& rs = Recordset();
    if (!leaveRow(ActionMoveLast))
        return false;
    rs.moveLast();
    showRow();
    return true;
}

bool BoundRecord::close()
{
    if (!leaveRow(ActionUnload))
        return false;
    rows_.reset();
    db_.close();
    return true;
}

QList<BoundControl*> BoundRecord::liveControls() const
{
    QList<BoundControl*> live;
    for (BoundControl* c : controls_)
        if (c->widget() && !IsBlank(c->DataField()))
            live.append(c);
    return live;
}

void BoundRecord::UpdateControls()
{
    showValues(false);
}

// Shows the row's values in the bound controls; with keepChanged, only in those whose
// DataChanged is not set.
void BoundRecord::showValues(bool keepChanged)
{
    db::Recordset& rs = Recordset();
    const QList<BoundControl*> controls = liveControls();
    for (BoundControl* c : controls)
        if (rs.fieldIndex(c->DataField()) < 0)
            throw db::DbError(db::err::ItemNotFound,
                              QStringLiteral("Item not found in this collection (field '%1').").arg(c->DataField()));
    const bool hasRow = rs.editMode() != db::EditMode::None || !(rs.isEOF() || rs.isBOF());
    ++showing_;
    emit RowShowing();
    try {
        for (BoundControl* c : controls) {
            if (keepChanged && c->DataChanged())
                continue;
            const int column = rs.fieldIndex(c->DataField());
            c->show(rs.fieldDef(column), hasRow ? rs.value(column) : QVariant());
            c->setDataChanged(false);
        }
    } catch (...) {
        --showing_;
        emit RowShown();
        throw;
    }
    --showing_;
    emit RowShown();
}

void BoundRecord::UpdateRecord(const db::Recordset::UpdateSteps& steps)
{
    db::Recordset& rs = Recordset();
    struct Write {
        int column;
        QVariant value;
    };
    // Every value is converted and checked before anything is set.
    const auto changedValues = [&] {
        QList<Write> writes;
        for (BoundControl* c : liveControls()) {
            if (!c->DataChanged())
                continue;
            const int column = rs.fieldIndex(c->DataField());
            if (column < 0)
                throw db::DbError(db::err::ItemNotFound,
                                  QStringLiteral("Item not found in this collection (field '%1').").arg(c->DataField()));
            if (const std::optional<QVariant> value = c->value(rs.fieldDef(column)))
                writes.append({column, *value});
        }
        return writes;
    };
    const QList<Write> writes = changedValues();
    QString note;
    bool shown = false;
    db::Recordset::UpdateSteps inner;
    if (steps.beforeWrite)
        inner.beforeWrite = [&] {
            steps.beforeWrite();
            // What the step put into the controls is stored with the rest.
            for (const Write& w : changedValues())
                rs.setValue(w.column, w.value);
        };
    inner.whileRefused = [&] {
        note = showAfterConflict();
        shown = true;
        if (steps.whileRefused)
            steps.whileRefused();
    };
    try {
        if (rs.editMode() == db::EditMode::None)
            rs.edit();
        for (const Write& w : writes)
            rs.setValue(w.column, w.value);
        rs.update(inner);
    } catch (const db::DbError& e) {
        if (e.number() != db::err::WriteConflict)
            throw;
        // Refused as the edit began: no transaction was open, none is held now.
        if (!shown)
            inner.whileRefused();
        if (note.isEmpty())
            throw;
        throw db::DbError(e.number(), e.description() + QLatin1Char(' ') + note);
    }
    for (BoundControl* c : controls_)
        c->setDataChanged(false);
}

// Another user changed the row, which is now read again. The user's changes stay in the
// boxes whose field the other user left alone; every other box shows what is stored now.
// A box both changed shows the other user's text too, so that no save stores the user's
// text over a change the user has not seen; the user's own text goes to the clipboard.
// Returns what to tell the user about such boxes (empty when there are none).
QString BoundRecord::showAfterConflict()
{
    db::Recordset& rs = Recordset();
    const QList<int> others = rs.otherUsersChanges();
    struct Held {
        BoundControl* control;
        QString text;
    };
    QList<Held> held;
    for (BoundControl* c : liveControls()) {
        if (c->DataChanged() && others.contains(rs.fieldIndex(c->DataField()))) {
            held.append({c, c->shownText()});
            c->setDataChanged(false);
        }
    }
    showValues(true);
    QList<ui::BothChanged> both;
    for (const Held& h : held) {
        if (h.control->shownText() == h.text)
            continue;   // the same change: nothing of the user's is lost
        if (workedOut_ && workedOut_(h.control->widget()))
            continue;   // the window works it out again: nothing of the user's is lost either
        QString yours = h.text;
        if (qobject_cast<const QAbstractButton*>(h.control->widget()))
            yours = h.text == QLatin1String("1") ? QStringLiteral("ticked") : QStringLiteral("not ticked");
        const QString caption = captionOf_ ? captionOf_(h.control->widget()) : QString();
        both.append({caption.isEmpty() ? h.control->DataField() : caption, yours});
    }
    const ui::ConflictNote note = ui::NoteBothChanged(both);
    if (!note.message.isEmpty())
        QGuiApplication::clipboard()->setText(note.clipboard);
    return note.message;
}

bool BoundRecord::DataChanged() const
{
    for (BoundControl* c : liveControls())
        if (c->DataChanged())
            return true;
    return false;
}

BoundControl* BoundRecord::bind(QWidget* widget, const QString& dataField)
{
    if (BoundControl* c = control(widget)) {
        c->setDataField(dataField);
        return c;
    }
    auto* c = new BoundControl(widget, dataField, this);
    controls_.append(c);
    return c;
}

void BoundRecord::unbind(QWidget* widget)
{
    if (BoundControl* c = control(widget)) {
        controls_.removeOne(c);
        delete c;
    }
}

BoundControl* BoundRecord::control(const QWidget* widget) const
{
    if (!widget)
        return nullptr;
    for (BoundControl* c : controls_)
        if (c->widget() == widget)
            return c;
    return nullptr;
}

QList<BoundControl*> BoundRecord::controls() const
{
    return controls_;
}

} // namespace kt
