#pragma once
#include "core/db/TableDef.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

namespace kt::db {

enum class RecordsetType { Table = 1, Dynaset = 2, Snapshot = 4 };

// Recordset options (combinable).
constexpr int ReadOnlyOption = 4;
constexpr int AppendOnly = 8;     // holds no existing rows; only new ones are added
constexpr int SeeChanges = 512;   // a row changed or deleted by another user since it was read is an error

enum class EditMode { None = 0, InProgress = 1, Add = 2 };

// The rows of one query, with a current row and an edit buffer. Values are QVariants:
// Null is an invalid QVariant, distinct from the empty text; Booleans are bool, Integer
// and Long fields int, Date/Time fields QDate (QDateTime when a time of day is stored),
// Text and Memo fields QString.
class Recordset {
public:
    struct Impl;
    explicit Recordset(std::unique_ptr<Impl> d);
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    ~Recordset();

    bool isEOF() const;
    bool isBOF() const;
    int recordCount() const;
    bool updatable() const;
    RecordsetType type() const;
    QString tableName() const;    // the table the rows come from

    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();
    // Makes the first row (from the start) whose field equals value current; text compares
    // without regard to case. Returns false and sets noMatch() when there is none (the
    // current row then stays where it was).
    bool findFirst(const QString& field, const QVariant& value);
    bool noMatch() const;
    int position() const;          // 0-based index of the current row
    void setPosition(int index);   // back to a row seen before (a bookmark)
    int lastModified() const;      // index of the row last added or changed, -1 when none

    int fieldCount() const;
    QString fieldName(int index) const;
    FieldDef fieldDef(int index) const;
    int fieldIndex(const QString& name) const;   // -1 when missing; letter case ignored

    // The current row's value (the edit buffer's while editing). NoCurrentRecord at BOF/EOF,
    // ItemNotFound for an unknown field.
    QVariant value(const QString& field) const;
    QVariant value(int index) const;
    QVariant operator[](const QString& field) const { return value(field); }

    // Sets a value in the edit buffer. The value is converted to the field's type and
    // refused (DbError) when it does not convert, overflows or is longer than the field.
    void setValue(const QString& field, const QVariant& value);
    void setValue(int index, const QVariant& value);

    void addNew();       // a new row; its autonumber is readable at once
    // Re-reads the current row and starts editing it. Under SeeChanges a row another
    // user changed since it was read is refused (WriteConflict), its stored values shown.
    void edit();
    // Re-reads the current row and starts editing it as stored now, another user's
    // changes since it was read included; true when there were any, so that the caller
    // shows the row again. For a row the user has not changed yet (opening it). On a
    // file opened read-only the row is taken into edit all the same, in memory: values
    // may be set, and update() refuses them (ReadOnly), the row staying in edit.
    bool editAsStored();
    // Stores the buffer, in one transaction (the caller's, when one is open). Under
    // SeeChanges a row another user changed since the edit began is not written
    // (WriteConflict): the edit then starts again on the stored row, holding none of the
    // caller's values. The steps, when given, run inside that transaction with its write
    // lock held (they must not wait for a write of another connection):
    //   beforeWrite  once the row is found as it was read (or is new), before it is
    //                written: values it sets are stored with the row;
    //   whileRefused after the read that found another user's change, before the
    //                WriteConflict is thrown: nobody can change the row between that read
    //                and its end.
    // What a step writes through this recordset's connection is stored with the update
    // or the refusal. When a step or the commit fails, the transaction is rolled back and
    // that error is thrown.
    struct UpdateSteps {
        std::function<void()> beforeWrite;
        std::function<void()> whileRefused;
    };
    void update(const UpdateSteps& steps = {});
    // The fields (by position) whose stored value another user changed since the row was
    // read, as the last edit() or update() refused for it found them; empty when the
    // last one was not refused for that.
    QList<int> otherUsersChanges() const;
    void cancelUpdate();
    void deleteRow();
    EditMode editMode() const;

    void requery();
    void close();

private:
    void insertBuffer(const TableDef& table);
    // Writes the edited row; returns it as stored before the write. refused is set once a
    // refusal's own work has run.
    QVector<QVariant> updateRow(const TableDef& table, const UpdateSteps& steps, bool& refused);

    std::unique_ptr<Impl> d;
};

} // namespace kt::db
