/*
 * Loads every row of a query into memory, keeps a cursor over them, and writes edits back to the
 * SQLite file row by row through the primary key. Database::openRecordset decides whether the
 * source names a single known table and whether its rows may be written, then Impl::load runs the
 * query and Impl::describe maps its columns to the table's field definitions. Edits need this
 * order: addNew, edit or editAsStored fills a buffer, setValue changes it, and update or
 * cancelUpdate ends it. Each write reads its row again inside a transaction to find rows other
 * users deleted or changed. Deleted rows stay in the list, flagged, so positions stay valid.
 */
#include "core/db/Recordset.h"

#include "core/db/Connection.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Values.h"

#include <QHash>
#include <QRegularExpression>
#include <QVector>
#include <functional>
#include <sqlite3.h>

namespace kt::db {

namespace {

DbError noCurrentRecord()
{
    return DbError(err::NoCurrentRecord, QStringLiteral("No current record."));
}

DbError notEditing()
{
    return DbError(err::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
}

// A value from a default-value expression text: "0", "\"NA\"", "True".
QVariant defaultValueOf(const FieldDef& f)
{
    // Trims the text and drops one pair of enclosing quotes, so "\"NA\"" gives NA; a lone quote
    // character (size 1) is kept as it is.
    QString text = f.defaultValue.trimmed();
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    return CoerceToField(f, QVariant(text));
}

} // namespace

// Rows are loaded once and held here. pos runs from -1 (before the first row) to rows.size()
// (after the last).
struct Recordset::Impl {
    // A deleted row keeps its place in rows, so positions, bookmarks and lastModified stay valid
    // after a delete.
    struct Row {
        QVector<QVariant> values;
        bool deleted = false;
    };

    std::shared_ptr<Connection> conn;
    RecordsetType type = RecordsetType::Dynaset;
    int options = 0;
    QString sql;
    QVariantList params;
    QString table;             // base table as the catalog names it; empty for other queries
    bool canUpdate = false;
    bool readOnlyFile = false;   // updatable rows, but the connection may not write
    QList<FieldDef> columns;
    QList<bool> tableField;    // the column is a field of the base table
    QHash<QString, int> byName;        // lower-cased names
    QHash<QString, int> bySpelling;    // names as the query spells them, tried first
    int live = 0;                      // rows not deleted
    // Index of the primary key among columns, or -1 when the key field is not among the selected
    // table fields; a recordset is only updatable when it is found.
    int keyColumn = -1;
    QList<Row> rows;
    int pos = 0;
    EditMode mode = EditMode::None;
    // The values of the row being edited or added, in column order; dirty marks the columns that
    // setValue changed since the edit began.
    QVector<QVariant> buffer;
    QVector<bool> dirty;
    bool noMatch = false;
    // Index in rows of the last row stored by update; -1 after a requery.
    int lastModified = -1;
    QList<int> othersChanged;   // what the last refused edit or update found changed

    void requireOpen() const
    {
        // close() resets conn, so every call that checks here fails with ObjectClosed afterwards.
        if (!conn || !conn->isOpen())
            throw DbError(err::ObjectClosed, QStringLiteral("Object invalid or no longer set."));
    }

    bool isCurrent() const { return pos >= 0 && pos < rows.size() && !rows[pos].deleted; }

    // An exact spelling is tried first so that a column whose name differs from an earlier one
    // only in letter case can still be reached; byName keeps the first column for each lower-cased
    // name.
    int column(const QString& name) const
    {
        const auto exact = bySpelling.constFind(name);
        if (exact != bySpelling.constEnd())
            return *exact;
        const auto it = byName.constFind(name.toLower());
        if (it == byName.constEnd())
            throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection (field '%1').").arg(name));
        return *it;
    }

    void checkIndex(int i) const
    {
        if (i < 0 || i >= columns.size())
            throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection (field %1).").arg(i));
    }

    // Lists only base-table fields, in column order; fetch depends on that same order to map the
    // query's columns back.
    QString tableColumnList() const
    {
        QStringList names;
        for (int i = 0; i < columns.size(); ++i)
            if (tableField[i])
                names << QuotedIdentifier(columns[i].name);
        return names.join(QStringLiteral(", "));
    }

    // The stored values of the row with this key, in column order (non-table columns
    // keep the given values); false when the row is gone.
    bool fetch(const QVariant& key, QVector<QVariant>& out)
    {
        // Needs keyColumn >= 0; callers only reach this on updatable rows or rows held for
        // editAsStored.
        Statement st(conn->handle(),
                     QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                         .arg(tableColumnList(), QuotedIdentifier(table), QuotedIdentifier(columns[keyColumn].name)),
                     {key});
        if (!st.step())
            return false;
        // Counts only table fields: for columns [Id, an expression, Name] the query's columns 0
        // and 1 go into out[0] and out[2].
        int sqlColumn = 0;
        for (int i = 0; i < columns.size(); ++i)
            if (tableField[i])
                out[i] = ReadColumn(st.handle(), sqlColumn++, &columns[i]);
        return true;
    }

    // The stored values of a row, read again inside a write's transaction: a row gone
    // meanwhile is RecordDeleted; under SeeChanges a row another user changed since it
    // was read takes the stored values, runs onConflict and is WriteConflict.
    QVector<QVariant> storedBeforeWrite(Row& row, const QString& conflictMessage,
                                        const std::function<void()>& onConflict)
    {
        // Starts from the held values so that non-table columns keep theirs; fetch overwrites only
        // table fields.
        QVector<QVariant> stored = row.values;
        if (!fetch(row.values[keyColumn], stored))
            throw DbError(err::RecordDeleted, QStringLiteral("That record has been deleted by another user."));
        // Without SeeChanges the stored values are simply returned and the write proceeds over the
        // other user's changes.
        if ((options & SeeChanges) && !sameAsStored(row.values, stored)) {
            othersChanged = differing(row.values, stored);
            // The row takes the stored values before onConflict runs, so the callback sees what is
            // stored now.
            row.values = stored;
            onConflict();
            throw DbError(err::WriteConflict, conflictMessage);
        }
        return stored;
    }

    bool sameAsStored(const QVector<QVariant>& original, const QVector<QVariant>& stored) const
    {
        return differing(original, stored).isEmpty();
    }

    // Only table fields are compared; computed columns are never read again, so they never count
    // as changed.
    QList<int> differing(const QVector<QVariant>& original, const QVector<QVariant>& stored) const
    {
        QList<int> changed;
        for (int i = 0; i < columns.size(); ++i)
            if (tableField[i] && !SameValue(original[i], stored[i]))
                changed.append(i);
        return changed;
    }

    void load()
    {
        rows.clear();
        Statement st(conn->handle(), sql, params);
        // Columns are described only on the first load, so a requery keeps the column layout, the
        // name maps and keyColumn.
        if (columns.isEmpty())
            describe(st);
        // With AppendOnly no rows are read; the recordset only collects rows added through it.
        if (!(options & AppendOnly)) {
            while (st.step()) {
                Row r;
                r.values.resize(columns.size());
                for (int i = 0; i < columns.size(); ++i)
                    r.values[i] = ReadColumn(st.handle(), i, tableField[i] ? &columns[i] : nullptr);
                rows.append(std::move(r));
            }
        }
        live = rows.size();
        pos = 0;
        mode = EditMode::None;
    }

    void describe(const Statement& st)
    {
        const TableDef* t = table.isEmpty() ? nullptr : conn->table(table);
        for (int i = 0; i < st.columnCount(); ++i) {
            const QString name = st.columnName(i);
            // A column whose name is not a field of the table becomes a Memo column marked as not
            // a table field; setValue refuses it and writes never include it.
            const FieldDef* f = t ? t->field(name) : nullptr;
            if (f) {
                columns.append(*f);
                tableField.append(true);
            } else {
                FieldDef synthetic;
                synthetic.name = name;
                synthetic.type = FieldType::Memo;
                columns.append(synthetic);
                tableField.append(false);
            }
            // On duplicate names the first column wins in each map.
            if (!byName.contains(name.toLower()))
                byName.insert(name.toLower(), i);
            if (!bySpelling.contains(name))
                bySpelling.insert(name, i);
        }
        if (t) {
            table = t->name;
            // The key column is found only when the primary index field was selected; otherwise
            // keyColumn stays -1.
            if (const IndexDef* pk = t->primaryIndex()) {
                const auto it = byName.constFind(pk->field.toLower());
                if (it != byName.constEnd() && tableField[*it])
                    keyColumn = *it;
            }
        }
    }

    void requireUpdatable() const
    {
        if (!canUpdate)
            throw ReadOnlyError();
    }

    void requireCurrent() const
    {
        // A deleted current row is reported as RecordDeleted, before the general check that would
        // report NoCurrentRecord.
        if (pos >= 0 && pos < rows.size() && rows[pos].deleted)
            throw DbError(err::RecordDeleted, QStringLiteral("Record is deleted."));
        if (!isCurrent())
            throw noCurrentRecord();
    }

    void leaveEdit() { mode = EditMode::None; }

    // Reads the current row again and starts editing it as stored now; true when
    // another user changed it since it was read. inMemory also takes the row of a file
    // opened read-only into edit: the buffer takes values, update() refuses to store them.
    bool beginEdit(bool inMemory)
    {
        othersChanged.clear();
        requireOpen();
        // A read-only file's rows are taken into edit only by editAsStored; every other caller
        // must pass the update and write checks.
        if (!(inMemory && readOnlyFile)) {
            requireUpdatable();
            conn->requireWritable();
        }
        // Leaves any earlier edit first, so a failing check below never leaves an edit in
        // progress.
        leaveEdit();
        requireCurrent();
        auto& row = rows[pos];
        QVector<QVariant> stored = row.values;
        // The row was deleted by someone else: it is flagged here too and the live count drops.
        if (!fetch(row.values[keyColumn], stored)) {
            row.deleted = true;
            --live;
            throw DbError(err::RecordDeleted, QStringLiteral("Record is deleted."));
        }
        othersChanged = differing(row.values, stored);
        const bool changed = !othersChanged.isEmpty();
        row.values = stored;   // after a conflict the row shows what is stored now
        buffer = stored;
        dirty = QVector<bool>(columns.size(), false);
        mode = EditMode::InProgress;
        return changed;
    }

    // Any move ends an edit in progress and drops its buffer without writing.
    void moveTo(int index) { leaveEdit(); pos = index; noMatch = false; }
};

// Defined here rather than in the header because destroying a unique_ptr needs Impl to be a
// complete type.
Recordset::Recordset(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

Recordset Database::openRecordset(const QString& source, const QVariantList& params, RecordsetType type,
                                  int options) const
{
    Connection& c = conn();
    auto d = std::make_unique<Recordset::Impl>();
    d->conn = c_;
    d->type = type;
    d->options = options;
    d->params = params;

    // A bare identifier, optionally in brackets: "[Orders]" captures Orders.
    static const QRegularExpression bareName(QStringLiteral(R"(^\s*\[?([A-Za-z_][A-Za-z0-9_]*)\]?\s*$)"));
    // Captures the first table after FROM and what follows it: "SELECT * FROM Orders WHERE Id = ?"
    // gives Orders and " WHERE Id = ?".
    static const QRegularExpression select(
        QStringLiteral(R"(^\s*SELECT\s+.+?\s+FROM\s+\[?([A-Za-z_][A-Za-z0-9_]*)\]?(\s.*)?$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression notSingleTable(
        QStringLiteral(R"(\b(JOIN|GROUP\s+BY|DISTINCT|UNION)\b)"), QRegularExpression::CaseInsensitiveOption);

    bool simple = false;
    const auto bare = bareName.match(source);
    if (bare.hasMatch()) {
        const TableDef* t = c.table(bare.captured(1));
        if (!t)
            throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection (table '%1').").arg(source.trimmed()));
        d->table = t->name;
        QString order;
        // A bare table name reads its rows in primary key order; without a primary index SQLite's
        // own order is used.
        if (const IndexDef* pk = t->primaryIndex())
            order = QStringLiteral(" ORDER BY ") + QuotedIdentifier(pk->field);
        d->sql = QStringLiteral("SELECT * FROM ") + QuotedIdentifier(t->name) + order;
        simple = true;
    } else {
        const auto m = select.match(source);
        // A comma right after the table, as in "FROM A , B", means several tables, so the query is
        // not treated as single-table. An unknown table leaves it not simple; the query still
        // runs, read-only.
        if (m.hasMatch() && !notSingleTable.match(source).hasMatch() && !m.captured(2).trimmed().startsWith(QLatin1Char(','))) {
            if (const TableDef* t = c.table(m.captured(1))) {
                d->table = t->name;
                simple = true;
            }
        }
        d->sql = source;
    }

    // Loading must come first: describe sets keyColumn, which decides updatability below.
    d->load();
    // readOnlyFile marks rows that only the connection's read-only mode keeps from being written,
    // so editAsStored can still take them into edit.
    const bool rowsUpdatable =
        simple && type != RecordsetType::Snapshot && !(options & ReadOnlyOption) && d->keyColumn >= 0;
    d->canUpdate = rowsUpdatable && !c.readOnly();
    d->readOnlyFile = rowsUpdatable && c.readOnly();
    return Recordset(std::move(d));
}

bool Recordset::isEOF() const
{
    // Counts only live rows: with every row deleted both isEOF and isBOF are true wherever pos is.
    return d->pos >= d->rows.size() || recordCount() == 0;
}

bool Recordset::isBOF() const
{
    return d->pos < 0 || recordCount() == 0;
}

int Recordset::recordCount() const
{
    return d->live;
}

bool Recordset::updatable() const { return d->canUpdate; }
RecordsetType Recordset::type() const { return d->type; }
QString Recordset::tableName() const { return d->table; }

// Skips deleted rows; with none live, pos becomes rows.size(), at EOF.
void Recordset::moveFirst()
{
    d->requireOpen();
    int i = 0;
    while (i < d->rows.size() && d->rows[i].deleted)
        ++i;
    d->moveTo(i);
}

void Recordset::moveNext()
{
    d->requireOpen();
    // Only a cursor already past the end fails; from BOF (-1) it moves to the first live row.
    if (d->pos >= d->rows.size())
        throw noCurrentRecord();
    int i = d->pos + 1;
    while (i < d->rows.size() && d->rows[i].deleted)
        ++i;
    d->moveTo(i);
}

void Recordset::movePrevious()
{
    d->requireOpen();
    if (d->pos < 0)
        throw noCurrentRecord();
    // From EOF (pos == rows.size()) this starts at the last row; stepping before the first row
    // gives -1, BOF.
    int i = std::min<int>(d->pos, d->rows.size()) - 1;
    while (i >= 0 && d->rows[i].deleted)
        --i;
    d->moveTo(i);
}

void Recordset::moveLast()
{
    d->requireOpen();
    int i = d->rows.size() - 1;
    while (i >= 0 && d->rows[i].deleted)
        --i;
    // With no live rows the cursor goes to EOF rather than BOF.
    d->moveTo(i < 0 ? d->rows.size() : i);
}

bool Recordset::findFirst(const QString& field, const QVariant& value)
{
    d->requireOpen();
    const int col = d->column(field);
    QVariant wanted = value;
    if (d->tableField[col]) {
        // A value that cannot be converted to the field's type can match no row, so it is a miss
        // rather than an error.
        try {
            wanted = CoerceToField(d->columns[col], value);
        } catch (const DbError&) {
            d->noMatch = true;
            return false;
        }
    }
    // Always searches from the first row, not from the current one; on a miss the position is
    // kept.
    for (int i = 0; i < d->rows.size(); ++i) {
        if (d->rows[i].deleted)
            continue;
        const QVariant& v = d->rows[i].values[col];
        const bool text = v.typeId() == QMetaType::QString && wanted.typeId() == QMetaType::QString;
        // Text is compared ignoring letter case; every other pair goes through SameValue.
        if (text ? v.toString().compare(wanted.toString(), Qt::CaseInsensitive) == 0 : SameValue(v, wanted)) {
            d->moveTo(i);
            return true;
        }
    }
    d->noMatch = true;
    return false;
}

bool Recordset::noMatch() const { return d->noMatch; }
int Recordset::position() const { return d->pos; }

void Recordset::setPosition(int index)
{
    // A bookmark is an index into rows; a deleted row's index is accepted, and reading it then
    // fails with RecordDeleted.
    if (index < 0 || index >= d->rows.size())
        throw DbError(err::InvalidArgument, QStringLiteral("Not a valid bookmark."));
    d->moveTo(index);
}

int Recordset::lastModified() const { return d->lastModified; }

int Recordset::fieldCount() const { return d->columns.size(); }

QString Recordset::fieldName(int index) const
{
    d->checkIndex(index);
    return d->columns[index].name;
}

FieldDef Recordset::fieldDef(int index) const
{
    d->checkIndex(index);
    return d->columns[index];
}

int Recordset::fieldIndex(const QString& name) const
{
    // Returns -1 instead of throwing, and ignores exact spellings, so a name differing only in
    // case gives the first such column.
    return d->byName.value(name.toLower(), -1);
}

QVariant Recordset::value(const QString& field) const
{
    return value(d->column(field));
}

QVariant Recordset::value(int index) const
{
    d->requireOpen();
    d->checkIndex(index);
    // During an edit or addNew the buffer is read, even though an added row is not yet current.
    if (d->mode != EditMode::None)
        return d->buffer[index];
    d->requireCurrent();
    return d->rows[d->pos].values[index];
}

void Recordset::setValue(const QString& field, const QVariant& value)
{
    setValue(d->column(field), value);
}

void Recordset::setValue(int index, const QVariant& value)
{
    d->requireOpen();
    d->checkIndex(index);
    if (d->mode == EditMode::None)
        throw notEditing();
    const FieldDef& f = d->columns[index];
    if (!d->tableField[index] || f.isAutoNumber())
        throw DbError(err::FieldNotUpdatable, QStringLiteral("Field '%1' cannot be updated.").arg(f.name));
    // Converted when set, so a conversion error surfaces here and the buffer only holds values of
    // the field's type.
    d->buffer[index] = CoerceToField(f, value);
    d->dirty[index] = true;
}

void Recordset::addNew()
{
    d->requireOpen();
    d->requireUpdatable();
    d->conn->requireWritable();
    // Table fields start with their default value, Boolean fields without one start false, all
    // others null.
    QVector<QVariant> buffer(d->columns.size());
    for (int i = 0; i < d->columns.size(); ++i) {
        const FieldDef& f = d->columns[i];
        if (!d->tableField[i])
            continue;
        if (!f.defaultValue.isEmpty())
            buffer[i] = defaultValueOf(f);
        else if (f.type == FieldType::Boolean)
            buffer[i] = false;
    }
    // The number is taken now, so a caller can use it before the row is stored.
    if (d->columns[d->keyColumn].isAutoNumber())
        buffer[d->keyColumn] = d->conn->reserveAutoNumber(d->table);
    d->buffer = buffer;
    d->dirty = QVector<bool>(d->columns.size(), false);
    d->mode = EditMode::Add;
}

void Recordset::edit()
{
    // With SeeChanges a row changed since it was read refuses the edit; the row then shows the
    // stored values and otherUsersChanges reports which columns differed.
    if (d->beginEdit(false) && (d->options & SeeChanges)) {
        d->leaveEdit();
        throw DbError(err::WriteConflict,
                      QStringLiteral("The record was changed by another user since it was read; "
                                     "the current values are now shown."));
    }
    // Cleared only when the edit was taken; a refusal thrown above keeps the list.
    d->othersChanged.clear();
}

bool Recordset::editAsStored()
{
    // Never refuses for another user's change; the return value tells the caller whether the row
    // changed.
    const bool changed = d->beginEdit(true);
    d->othersChanged.clear();   // taken, not refused
    return changed;
}

QList<int> Recordset::otherUsersChanges() const
{
    return d->othersChanged;
}

void Recordset::update(const UpdateSteps& steps)
{
    d->requireOpen();
    if (d->mode == EditMode::None)
        throw notEditing();
    d->othersChanged.clear();
    Connection& c = *d->conn;
    c.requireWritable();   // a row of a read-only file taken into edit stays in edit
    const QString tableName = d->table;
    const TableDef* t = c.table(tableName);
    if (!t)
        throw DbError(err::ItemNotFound, QStringLiteral("Item not found in this collection (table '%1').").arg(tableName));

    // Opens its own transaction only when none is open; inside a caller's transaction the caller
    // commits or rolls back.
    const bool own = c.depth() == 0;
    if (own)
        c.begin();
    // Set only when storedBeforeWrite ran whileRefused under SeeChanges.
    bool refused = false;   // refused for another user's change, the refusal's own work done
    QVector<QVariant> stored;
    try {
        if (d->mode == EditMode::Add) {
            if (steps.beforeWrite)
                steps.beforeWrite();
            insertBuffer(*t);
        } else {
            stored = updateRow(*t, steps, refused);
        }
        if (own)
            c.commit();
    } catch (...) {
        // A refused update commits so that whileRefused's writes are kept, then the WriteConflict
        // is rethrown below.
        if (own && refused) {
            // The refusal stores what its own work wrote.
            try {
                c.commit();
            } catch (...) {
                c.rethrowAfterRollback();
            }
        } else if (own) {
            c.rethrowAfterRollback();
        }
        // The edit stays in progress after any failure; after a refusal its buffer already holds
        // the stored values, so update can be called again.
        throw;
    }
    // Stored: the rows held here take what was written.
    if (d->mode == EditMode::Add) {
        // A new row is appended after all held rows, whatever the query's order; a cursor at EOF
        // stays at EOF.
        const bool atEnd = d->pos >= d->rows.size();
        d->rows.append(Impl::Row{d->buffer, false});
        ++d->live;
        d->lastModified = d->rows.size() - 1;
        if (atEnd)
            d->pos = d->rows.size();
    } else {
        auto& row = d->rows[d->pos];
        for (int i = 0; i < d->columns.size(); ++i)
            row.values[i] = d->dirty[i] ? d->buffer[i] : stored[i];
        d->lastModified = d->pos;
    }
    d->mode = EditMode::None;
}

// Every table field is written in table order; fields the recordset did not select take their
// default, false for Booleans, or null.
void Recordset::insertBuffer(const TableDef& t)
{
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (const FieldDef& f : t.fields) {
        const int col = d->byName.value(f.name.toLower(), -1);
        QVariant v;
        if (col >= 0 && d->tableField[col])
            v = d->buffer[col];
        else if (!f.defaultValue.isEmpty())
            v = defaultValueOf(f);
        else if (f.type == FieldType::Boolean)
            v = false;
        if (IsNull(v) && f.required)
            throw DbError(err::FieldRequired, QStringLiteral("The field '%1' cannot contain a Null value.").arg(f.name));
        names << QuotedIdentifier(f.name);
        marks << QStringLiteral("?");
        values << v;
    }
    // Checked after the required fields: a key that is not an autonumber must be set by the caller
    // before update.
    if (IsNull(d->buffer[d->keyColumn]))
        throw DbError(err::FieldRequired, QStringLiteral("Index or primary key cannot contain a Null value."));
    d->conn->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(QuotedIdentifier(t.name), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                     values);
}

QVector<QVariant> Recordset::updateRow(const TableDef& t, const UpdateSteps& steps, bool& refused)
{
    // The key is taken before storedBeforeWrite may replace row.values; the key column's value is
    // the same in both.
    auto& row = d->rows[d->pos];
    const QVariant key = row.values[d->keyColumn];
    // After a conflict the edit starts again on what the other user stored: the caller's
    // values are written only when set again, over the other's. The refusal's own work is
    // done there, under the lock that read the row again.
    const QVector<QVariant> stored = d->storedBeforeWrite(
        row,
        QStringLiteral("The record was changed by another user since you began editing it; "
                       "your changes were not saved. The other user's changes are now shown; "
                       "save again to store yours."),
        [this, &row, &steps, &refused] {
            d->buffer = row.values;
            d->dirty.fill(false);
            if (steps.whileRefused) {
                steps.whileRefused();
                refused = true;
            }
        });
    if (steps.beforeWrite)
        steps.beforeWrite();
    QStringList sets;
    QVariantList values;
    // Only columns set in this edit are written, so other users' changes to other columns survive.
    for (int i = 0; i < d->columns.size(); ++i) {
        if (!d->dirty[i])
            continue;
        const FieldDef* f = t.field(d->columns[i].name);
        if (f && f->required && IsNull(d->buffer[i]))
            throw DbError(err::FieldRequired, QStringLiteral("The field '%1' cannot contain a Null value.").arg(f->name));
        sets << QuotedIdentifier(d->columns[i].name) + QStringLiteral(" = ?");
        values << d->buffer[i];
    }
    // Nothing set: no statement runs, but the stored values are still returned to refresh the row.
    if (sets.isEmpty())
        return stored;
    // The old key is bound last, for the WHERE placeholder, so a changed key column is written by
    // SET and found by its old value.
    values << key;
    d->conn->execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                         .arg(QuotedIdentifier(t.name), sets.join(QStringLiteral(", ")),
                              QuotedIdentifier(d->columns[d->keyColumn].name)),
                     values);
    return stored;
}

void Recordset::cancelUpdate()
{
    d->requireOpen();
    if (d->mode == EditMode::None)
        throw notEditing();
    // The buffer is dropped without any write.
    d->mode = EditMode::None;
}

void Recordset::deleteRow()
{
    d->requireOpen();
    d->requireUpdatable();
    d->leaveEdit();
    d->requireCurrent();
    Connection& c = *d->conn;
    auto& row = d->rows[d->pos];
    const QVariant key = row.values[d->keyColumn];
    const bool own = c.depth() == 0;
    if (own)
        c.begin();
    try {
        // A row already gone fails with RecordDeleted; under SeeChanges a changed row is refused,
        // shows the stored values, and is not deleted.
        d->storedBeforeWrite(
            row, QStringLiteral("The record was changed by another user since it was read; it was not deleted."), [] {});
        c.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QuotedIdentifier(d->table), QuotedIdentifier(d->columns[d->keyColumn].name)),
                  {key});
        if (own)
            c.commit();
    } catch (...) {
        if (own)
            c.rethrowAfterRollback();
        throw;
    }
    // The row stays at pos, flagged; until the cursor moves, reading it fails with RecordDeleted.
    row.deleted = true;
    --d->live;
}

EditMode Recordset::editMode() const { return d->mode; }

void Recordset::requery()
{
    d->requireOpen();
    // Runs the same SQL and parameters again; columns and the key column are kept, the cursor
    // returns to 0 and any edit ends.
    d->load();
    d->noMatch = false;
    d->lastModified = -1;
}

void Recordset::close()
{
    d->rows.clear();
    d->live = 0;
    d->mode = EditMode::None;
    // Drops this recordset's share of the connection; later calls that check requireOpen fail with
    // ObjectClosed.
    d->conn.reset();
}

} // namespace kt::db
