#pragma once
#include "core/db/Database.h"
#include "core/db/Recordset.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

class QWidget;

namespace kt {

namespace ui { class BoundControl; }

// A window's binding to one database row: the row source, the rows it yields with
// their current row, and the window's controls bound to the row's fields.
//
// Set up: SetDatabaseName, SetRecordSource (query text with '?' placeholders and its
// parameters), SetOptions (db::AppendOnly for a new row, db::SeeChanges for an edited
// one), then Refresh. The database is opened shared and read-write, the rows as a
// dynaset. The connection opens at the first Refresh and stays open until Close (or a
// Refresh after the database name changed).
//
// A file the user may read but not write is refused at that open (db::err::ReadOnly),
// unless SetAllowReadOnly was set: it is then opened read-only (IsReadOnly), so that a
// row can be shown and taken into edit in memory (Recordset().editAsStored()), while
// every write (UpdateRecord, AddNew) fails with ReadOnly and leaves everything as it was.
//
// When it reads: Refresh runs the query. Showing a row (Refresh, AddNew, a FindFirst
// that finds, MoveLast) puts the current row's values, or the pending new or edited
// row's, into every bound control (UpdateControls), then raises Reposition. Nothing
// else changes the controls, but a save refused for another user's change (UpdateRecord).
//
// While it shows a row it raises RowShowing first and RowShown last, and IsShowingRow
// is true in between, so that a window's change and click rules can tell the binder's
// changes from the user's.
//
// When it writes: only in UpdateRecord, which the caller calls. Leaving a row (Refresh,
// AddNew, findFirst, moveLast, close, once rows are open) first calls the window's
// Validate handler with a ValidateRequest, so the window can save or cancel: save says
// whether a bound control has DataChanged set; cancel() stops the operation. Whatever
// the handler did, the binder writes nothing: a row that is still pending (an edit or a
// new row not stored) is dropped and the operation goes on.
//
// Errors of the database layer are thrown as db::DbError and reported by the window.
class BoundRecord : public QObject {
    Q_OBJECT
public:
    // The operation a Validate reports (ActionCancel, 0, is what a cancelled one becomes).
    enum Action {
        ActionCancel = 0,
        ActionMoveLast = 4,
        ActionAddNew = 5,
        ActionFind = 8,
        ActionUnload = 11,    // Close: the window is being unloaded
        ActionRefresh = 16,   // Refresh: the row source is run again (often a new one)
    };

    // What leaving a row asks the window: the operation, whether a bound control holds
    // unsaved changes, and the window's answer.
    struct ValidateRequest {
        Action action;
        bool save = false;
        bool cancelled = false;
        void cancel() { cancelled = true; }
    };
    using ValidateHandler = std::function<void(ValidateRequest&)>;

    explicit BoundRecord(QObject* parent = nullptr);
    ~BoundRecord() override;   // closes without Validate, dropping a pending row

    QString DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& path) { databaseName_ = path; }
    QString RecordSource() const { return recordSource_; }
    QVariantList RecordSourceParams() const { return params_; }
    void SetRecordSource(const QString& query, const QVariantList& params = {});
    int Options() const { return options_; }
    void SetOptions(int options) { options_ = options; }   // takes effect at the next Refresh
    // Whether a file that may only be read is opened read-only rather than refused; takes
    // effect when the database is next opened.
    void SetAllowReadOnly(bool allow) { allowReadOnly_ = allow; }
    // True while the open database is a file opened read-only.
    bool IsReadOnly() const;

    // The window's Validate handler; none lets every operation go on.
    void SetValidate(ValidateHandler handler) { validate_ = std::move(handler); }

    // Validate (ActionRefresh) when rows are open; then opens the database if needed,
    // runs the row source and shows its first row (all controls empty when it yields
    // none; with AppendOnly it yields none). The fields and their definitions are known
    // in either case. False when Validate cancelled. A DbError (no such file, a query
    // that does not run) keeps the earlier rows when the database name is unchanged.
    bool Refresh();

    // Validate (ActionAddNew), then starts a new row, whose autonumber key is readable at
    // once, and shows it. Stored only by UpdateRecord or Recordset().update(). Rows that
    // cannot be updated (a file opened read-only) throw ReadOnly before Validate: the row
    // shown, and any change of the user's, stay.
    bool AddNew();

    // Validate (ActionFind), then makes the first row whose field equals value current
    // and shows it. False when Validate cancelled or no row matched (Recordset().noMatch()).
    bool findFirst(const QString& field, const QVariant& value);

    // Validate (ActionMoveLast), then shows the last row (after an append-only new row was
    // stored, that row).
    bool moveLast();

    // Validate (ActionUnload), then drops a pending row and closes the rows and the
    // connection. False, with everything left open, when Validate cancelled.
    bool close();

    bool isOpen() const { return rows_ != nullptr; }

    // True while a row is being shown in the controls (between RowShowing and RowShown).
    bool IsShowingRow() const { return showing_ > 0; }

    // The rows, for field values and definitions (by name or position), edit, update,
    // cancelUpdate, editMode and noMatch. Adding a row and moving go through the
    // binder instead, so that Validate and Reposition run. Throws ObjectClosed before
    // the first Refresh.
    db::Recordset& Recordset();

    // Shows the current (or pending) row's values in every bound control, one control
    // after the other, clearing each one's DataChanged right after it is shown; with no
    // row the controls show Null (empty, unticked). Throws ItemNotFound, before any
    // control changes, when a control's DataField is not a field of the rows.
    void UpdateControls();

    // Writes every bound control whose DataChanged is set into the row and stores it
    // (an existing row not yet in edit is put into edit first); a control that keeps its
    // field's value (a date box naming no date) writes nothing. All values are converted
    // and checked before anything is written: a DbError (a text longer than its field,
    // a number or date that does not convert) leaves nothing stored, the row pending and
    // the flags set. A row changed by another user under SeeChanges (WriteConflict) is
    // read again and stays in edit: a control with DataChanged set whose field the other
    // user left alone keeps its value and flag; every other control shows what is stored
    // now, also one that both users changed: the user's text of such a control goes to
    // the clipboard, and the WriteConflict's description names it by its caption. So the
    // next UpdateRecord stores what the controls show and undoes none of the other
    // user's changes. On success every DataChanged is cleared.
    //
    // The steps run inside the write's transaction, its write lock held (see
    // db::Recordset::update); they must neither wait for another connection's write nor
    // show a window. beforeWrite runs once the row is found as it was read, before it is
    // written: what it puts into the controls is stored too. whileRefused runs once the
    // controls show the row read again after a refusal: the row cannot change again
    // before it ends. What either writes through Database() is stored with the update or
    // the refusal.
    void UpdateRecord(const db::Recordset::UpdateSteps& steps = {});

    // The open database (a closed handle before the first Refresh).
    const db::Database& Database() const { return db_; }

    // How a control is named to the user (a conflict's message); by default its DataField.
    using CaptionOf = std::function<QString(const QWidget*)>;
    void SetCaptions(CaptionOf captionOf) { captionOf_ = std::move(captionOf); }
    // Whether a control now holds a value the window works out itself (a count it makes
    // again after the conflict) rather than the user's: such a control both users changed
    // shows the stored value like any other, but is not named and goes to no clipboard.
    // By default no control is.
    using WorkedOut = std::function<bool(const QWidget*)>;
    void SetWorkedOut(WorkedOut workedOut) { workedOut_ = std::move(workedOut); }

    // True while a bound control with a non-blank DataField has DataChanged set.
    bool DataChanged() const;

    // Binds a widget to a field (rebinding it when it is bound already) and returns its
    // control, owned by the binder; the widget shows the field at the next showing of a
    // row. Throws std::invalid_argument for a widget of a kind that cannot be bound.
    ui::BoundControl* bind(QWidget* widget, const QString& dataField);
    void unbind(QWidget* widget);
    ui::BoundControl* control(const QWidget* widget) const;   // null when not bound
    QList<ui::BoundControl*> controls() const;

signals:
    void Reposition();
    void RowShowing();
    void RowShown();

private:
    bool leaveRow(int action);
    void showValues(bool keepChanged);
    QString showAfterConflict();
    void dropPendingRow();
    void showRow();
    QList<ui::BoundControl*> liveControls() const;

    QString databaseName_;
    QString recordSource_;
    QVariantList params_;
    int options_ = 0;
    bool allowReadOnly_ = false;
    db::Database db_;
    QString openName_;   // the database name db_ was opened with
    std::unique_ptr<db::Recordset> rows_;
    QList<ui::BoundControl*> controls_;
    ValidateHandler validate_;
    CaptionOf captionOf_;
    WorkedOut workedOut_;
    int showing_ = 0;
};

} // namespace kt
