// The database layer: opening and refusing files, values, autonumbers, editing and
// the see-changes conflict between two connections.
#include "TestEnv.h"

#include "core/db/Database.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <limits>

using namespace kt::db;
using kt::test::TempEnvTest;

namespace {

// Builds the People table that every layer test starts with. It has seven fields in this order: an
// autonumber Long key, a 10-character Text, an Integer, a Boolean, a DateTime, a Memo, and a
// 3-character Text whose default is "0". The definitions test reads them back by position, so
// adding or reordering fields here shifts fields[1] and fields[6] there.
TableDef peopleTable()
{
    TableDef t;
    t.name = QStringLiteral("People");
    FieldDef id{QStringLiteral("PersonID"), FieldType::Long, 0, AutoNumberAttributes, true, false, {}};
    FieldDef name{QStringLiteral("Name"), FieldType::Text, 10, 0, true, false, {}};
    FieldDef mark{QStringLiteral("Mark"), FieldType::Integer, 0, 0, true, false, {}};
    FieldDef flag{QStringLiteral("Flag"), FieldType::Boolean, 0, 0, true, false, {}};
    FieldDef when{QStringLiteral("When"), FieldType::DateTime, 0, 0, true, false, {}};
    FieldDef notes{QStringLiteral("Notes"), FieldType::Memo, 0, 0, true, false, {}};
    // CountA's size of 3 is what makes three emoji fit and four emoji fail. Its "0" default is
    // what the null test expects to read back on a row that never set it.
    FieldDef count{QStringLiteral("CountA"), FieldType::Text, 3, 0, true, false, QStringLiteral("0")};
    t.fields << id << name << mark << flag << when << notes << count;
    // primaryIndex() on the reread definition has to find this entry by the name PrimaryKey.
    t.indexes << IndexDef{QStringLiteral("PrimaryKey"), QStringLiteral("PersonID"), true, true};
    return t;
}

// Each test gets a fresh file created in SetUp, with People already defined and db left open on
// it. Tests that need the file free close db themselves.
class DbLayerTest : public TempEnvTest {
protected:
    // This member initializer uses env from TempEnvTest, which is safe because the base class is
    // constructed before any member.
    QString file = env.path(QStringLiteral("people.db"));
    Database db;

    void SetUp() override
    {
        // create makes the file and createTable stores People in it. Everything the tests read
        // comes from this file, not from peopleTable().
        db = Database::create(file);
        db.createTable(peopleTable());
    }

    // Adds one row with the given name and mark and returns its autonumber. The number is read
    // between addNew and update, which only works because the autonumber is handed out at addNew.
    int addPerson(const QString& name, int mark = 3)
    {
        Recordset rs = db.openRecordset(QStringLiteral("People"));
        rs.addNew();
        const int id = rs.value(QStringLiteral("PersonID")).toInt();
        rs.setValue(QStringLiteral("Name"), name);
        rs.setValue(QStringLiteral("Mark"), mark);
        rs.update();
        return id;
    }
};

} // namespace

// Reopening read-only makes the definitions come from the stored file. The lowercase "people"
// shows that table lookup ignores case.
TEST_F(DbLayerTest, DefinitionsKeepOrderTypesSizesAndDefaults)
{
    Database again = Database::open(file, OpenMode::ReadOnly);
    const TableDef t = again.tableDef(QStringLiteral("people"));
    ASSERT_EQ(t.fields.size(), 7);
    EXPECT_EQ(t.fields[0].name, QStringLiteral("PersonID"));
    EXPECT_TRUE(t.fields[0].isAutoNumber());
    // The exact stored attribute number is pinned, so any change in how autonumber attributes are
    // written shows up here.
    EXPECT_EQ(t.fields[0].attributes, 49);
    EXPECT_EQ(t.fields[1].type, FieldType::Text);
    EXPECT_EQ(t.fields[1].size, 10);
    EXPECT_EQ(t.fields[6].defaultValue, QStringLiteral("0"));
    ASSERT_NE(t.primaryIndex(), nullptr);
    EXPECT_EQ(t.primaryIndex()->name, QStringLiteral("PrimaryKey"));
}

// Traces the counter. The cancelled addNew takes 1, the next two adds get 2 and 3, deleting 3
// still gives 4, and a second connection then gets 5. So a number is used up at addNew even when
// cancelled, and the counter lives in the file.
TEST_F(DbLayerTest, AutonumberIsReadableBeforeUpdateAndNeverReused)
{
    Recordset rs = db.openRecordset(QStringLiteral("People"));
    rs.addNew();
    EXPECT_EQ(rs.value(QStringLiteral("PersonID")).toInt(), 1);
    rs.cancelUpdate();
    EXPECT_EQ(db.openRecordset(QStringLiteral("People")).recordCount(), 0) << "a cancelled AddNew leaves no row";

    EXPECT_EQ(addPerson(QStringLiteral("A")), 2);
    const int b = addPerson(QStringLiteral("B"));
    EXPECT_EQ(b, 3);
    // The ? is bound from the list in order, here the id of row B.
    Recordset del = db.openRecordset(QStringLiteral("SELECT * FROM People WHERE PersonID = ?"), {b});
    del.deleteRow();
    EXPECT_EQ(addPerson(QStringLiteral("C")), 4) << "a deleted row's number is not handed out again";

    // A second connection sees the same counter.
    Database other = Database::open(file);
    // A fresh connection on the same file must continue at 5, not restart, because the counter is
    // read from the file.
    Recordset rs2 = other.openRecordset(QStringLiteral("People"));
    rs2.addNew();
    EXPECT_EQ(rs2.value(QStringLiteral("PersonID")).toInt(), 5);
}

// Name is set to an empty string and Notes to an invalid QVariant, while Mark, Flag, When and
// CountA are never touched. Reading back shows which of these come back as Null.
TEST_F(DbLayerTest, NullStaysDistinctFromEmptyText)
{
    Recordset rs = db.openRecordset(QStringLiteral("People"));
    rs.addNew();
    rs.setValue(QStringLiteral("Name"), QString(""));
    rs.setValue(QStringLiteral("Notes"), QVariant());
    rs.update();
    Recordset back = db.openRecordset(QStringLiteral("People"));
    EXPECT_TRUE(back.value(QStringLiteral("Name")).isValid());
    EXPECT_EQ(back.value(QStringLiteral("Name")).toString(), QString());
    EXPECT_FALSE(back.value(QStringLiteral("Notes")).isValid());
    EXPECT_FALSE(back.value(QStringLiteral("Mark")).isValid()) << "an unset number is Null";
    EXPECT_EQ(back.value(QStringLiteral("Flag")), QVariant(false)) << "a yes/no field is never Null";
    EXPECT_EQ(back.value(QStringLiteral("CountA")).toString(), QStringLiteral("0")) << "default applied";
}

// Every case runs against the same addNew buffer and must throw its own error number. After that,
// the largest values that fit are set, stored and read back through a new recordset.
TEST_F(DbLayerTest, ValuesThatDoNotFitAreRefusedNotCut)
{
    Recordset rs = db.openRecordset(QStringLiteral("People"));
    rs.addNew();
    struct Case { const char* field; QVariant value; int error; };
    const Case cases[] = {
        {"Name", QStringLiteral("ELEVEN CHAR"), err::FieldTooSmall},
        {"Mark", 32768, err::NumericOverflow},
        {"Mark", -32769, err::NumericOverflow},
        {"Mark", QStringLiteral("abc"), err::ConversionError},
        {"When", QStringLiteral("not a date"), err::ConversionError},
        {"PersonID", 7, err::FieldNotUpdatable},
        // No number at all: refused before any cast, never stored as a wrapped integer.
        {"Mark", QStringLiteral("nan"), err::ConversionError},
        {"Mark", std::numeric_limits<double>::quiet_NaN(), err::ConversionError},
        {"Mark", QStringLiteral("-inf"), err::ConversionError},
        {"Flag", QStringLiteral("nan"), err::ConversionError},
        // Dates out of the engine's range (years 100 to 9999) are refused, not stored empty.
        {"When", std::numeric_limits<double>::quiet_NaN(), err::ConversionError},
        {"When", std::numeric_limits<double>::infinity(), err::ConversionError},
        {"When", 1e300, err::ConversionError},
        {"When", 2958466.0, err::ConversionError},
        {"When", QDate(10000, 1, 1), err::ConversionError},
        // Sizes count characters: four emoji are four characters, not eight.
        {"CountA", QStringLiteral("\U0001F600\U0001F600\U0001F600\U0001F600"), err::FieldTooSmall},
    };
    // DbErrorNumberOf runs the lambda and yields the number of the DbError it throws. The field
    // name labels any failing case.
    for (const Case& c : cases)
        EXPECT_EQ(kt::test::DbErrorNumberOf([&] { rs.setValue(QString::fromLatin1(c.field), c.value); }), c.error) << c.field;
    // Exactly ten characters, the size of Name, is accepted, whereas the eleven-character case
    // above was refused.
    rs.setValue(QStringLiteral("Name"), QStringLiteral("TEN CHARS!"));
    // The Mark cases together fix the Integer range: 32768 and -32769 are refused, and -32768 is
    // stored.
    rs.setValue(QStringLiteral("Mark"), -32768);
    rs.setValue(QStringLiteral("Flag"), true);
    rs.setValue(QStringLiteral("When"), QDate(1999, 7, 15));
    // Three emoji are six UTF-16 code units but only three characters, so they fit a size of 3.
    rs.setValue(QStringLiteral("CountA"), QStringLiteral("\U0001F600\U0001F600\U0001F600"));
    EXPECT_EQ(rs.value(QStringLiteral("Mark")).toInt(), -32768) << "a refused value leaves the buffer as it was";
    rs.update();
    Recordset back = db.openRecordset(QStringLiteral("People"));
    EXPECT_EQ(back.value(QStringLiteral("CountA")).toString(), QStringLiteral("\U0001F600\U0001F600\U0001F600"));
    EXPECT_EQ(back.value(QStringLiteral("Name")).toString(), QStringLiteral("TEN CHARS!"));
    EXPECT_EQ(back.value(QStringLiteral("Mark")).toInt(), -32768);
    EXPECT_EQ(back.value(QStringLiteral("Flag")), QVariant(true));
    EXPECT_EQ(back.value(QStringLiteral("When")).toDate(), QDate(1999, 7, 15));
}

// Covers the same size limits for raw SQL, which never goes through setValue. The checks live in
// the file as the per-table kt_size_insert_ and kt_size_update_ triggers that the test drops
// further down.
TEST_F(DbLayerTest, StatementsRespectFieldSizesToo)
{
    const int id = addPerson(QStringLiteral("A"));
    // Reads the whole file each time it is called, so the bytes before and after can be compared.
    const auto bytes = [&] { QFile f(file); f.open(QIODevice::ReadOnly); return f.readAll(); };
    const QByteArray before = bytes();
    // The file already has its checks, so enforceFieldSizes must find them present and leave the
    // file byte-for-byte unchanged.
    db.enforceFieldSizes();
    EXPECT_EQ(bytes(), before) << "a file that has its checks is not written";
    struct Case { const char* sql; QVariantList params; };
    const Case cases[] = {
        {"UPDATE People SET Name = ? WHERE PersonID = ?", {QStringLiteral("ELEVEN CHAR"), id}},
        {"INSERT INTO People (PersonID, Name, Flag) VALUES (99, ?, 0)", {QStringLiteral("ELEVEN CHAR")}},
        {"UPDATE People SET CountA = ? WHERE PersonID = ?", {QStringLiteral("1234"), id}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kt::test::DbErrorNumberOf([&] { db.execute(QString::fromLatin1(c.sql), c.params); }), err::FieldTooSmall)
            << c.sql;
    // The largest values that fit pass through SQL too; here the three emoji again count as three
    // characters.
    db.execute(QStringLiteral("UPDATE People SET Name = ?, CountA = ? WHERE PersonID = ?"),
               {QStringLiteral("TEN CHARS!"), QStringLiteral("\U0001F600\U0001F600\U0001F600"), id});

    // A file made before the file held the checks gets them back; a field added later is checked too.
    db.execute(QStringLiteral("DROP TRIGGER kt_size_insert_People"));
    db.execute(QStringLiteral("DROP TRIGGER kt_size_update_People"));
    db.enforceFieldSizes();
    // Code is added after the checks were restored, so appendField itself has to extend the checks
    // to the new size-2 field.
    db.appendField(QStringLiteral("People"), FieldDef{QStringLiteral("Code"), FieldType::Text, 2, 0, true, false, {}});
    EXPECT_EQ(kt::test::DbErrorNumberOf([&] {
                  // This UPDATE has no WHERE, so it targets every row; one row that is too long is
                  // enough to refuse it.
                  db.execute(QStringLiteral("UPDATE People SET Name = ?"), {QStringLiteral("ELEVEN CHAR")});
              }), err::FieldTooSmall);
    EXPECT_EQ(kt::test::DbErrorNumberOf([&] {
                  db.execute(QStringLiteral("UPDATE People SET Code = ?"), {QStringLiteral("ABC")});
              }), err::FieldTooSmall);
}

// Case is ignored in three places: the SQL comparison, field lookup by name, and findFirst. After
// a findFirst that finds nothing, noMatch is true, and an unknown field name throws ItemNotFound.
TEST_F(DbLayerTest, FieldNamesAndTextComparisonsIgnoreCase)
{
    addPerson(QStringLiteral("Smith"));
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM People WHERE Name = ?"), {QStringLiteral("SMITH")});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("nAmE")).toString(), QStringLiteral("Smith"));
    EXPECT_TRUE(rs.findFirst(QStringLiteral("name"), QStringLiteral("smith")));
    EXPECT_FALSE(rs.findFirst(QStringLiteral("name"), QStringLiteral("jones")));
    EXPECT_TRUE(rs.noMatch());
    EXPECT_EQ(kt::test::DbErrorNumberOf([&] { rs.value(QStringLiteral("Nope")); }), err::ItemNotFound);
}

// An empty recordset is at both BOF and EOF, and reading or editing there throws NoCurrentRecord.
// With two rows, a table opened by name starts at A, and moveLast reaches B.
TEST_F(DbLayerTest, NavigationAndNoCurrentRecord)
{
    Recordset empty = db.openRecordset(QStringLiteral("People"));
    EXPECT_TRUE(empty.isEOF());
    EXPECT_TRUE(empty.isBOF());
    EXPECT_EQ(kt::test::DbErrorNumberOf([&] { empty.value(QStringLiteral("Name")); }), err::NoCurrentRecord);
    EXPECT_EQ(kt::test::DbErrorNumberOf([&] { empty.edit(); }), err::NoCurrentRecord);

    addPerson(QStringLiteral("A"));
    addPerson(QStringLiteral("B"));
    Recordset rs = db.openRecordset(QStringLiteral("People"));
    EXPECT_EQ(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("A"));
    rs.moveLast();
    EXPECT_EQ(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("B"));
    rs.moveNext();
    EXPECT_TRUE(rs.isEOF());
    // moveNext from EOF throws rather than staying put.
    EXPECT_EQ(kt::test::DbErrorNumberOf([&] { rs.moveNext(); }), err::NoCurrentRecord);
}

// A snapshot reports itself as not updatable and throws ReadOnly on edit. A connection opened
// read-only throws ReadOnly on addNew. A file whose permissions are only owner-read is refused
// when opened for writing.
TEST_F(DbLayerTest, SnapshotsAndReadOnlyFilesRefuseChanges)
{
    addPerson(QStringLiteral("A"));
    Recordset snap = db.openRecordset(QStringLiteral("People"), {}, RecordsetType::Snapshot);
    EXPECT_FALSE(snap.updatable());
    EXPECT_EQ(kt::test::DbErrorNumberOf([&] { snap.edit(); }), err::ReadOnly);
    // db is closed so that only read-only connections use the file for the rest of the test.
    db.close();

    Database ro = Database::open(file, OpenMode::ReadOnly);
    Recordset rs = ro.openRecordset(QStringLiteral("People"));
    EXPECT_EQ(kt::test::DbErrorNumberOf([&] { rs.addNew(); }), err::ReadOnly);

    // Dropping write permission is what the check below depends on; if the OS still reports the
    // file as writable, that check is skipped.
    QFile::setPermissions(file, QFile::ReadOwner);
    // (An administrator may write any file; then there is nothing to refuse.)
    if (!QFileInfo(file).isWritable())
        EXPECT_EQ(kt::test::DbErrorNumberOf([&] { Database::open(file); }), err::ReadOnly);
}

// On a read-only connection, edit is refused, but editAsStored takes the row into edit in memory.
// update then throws ReadOnly and leaves the edit, with its changes, in place, and cancelUpdate
// brings back the stored value. The file's bytes must be unchanged afterwards, and no -journal
// file may be left beside it.
TEST_F(DbLayerTest, ARowOfAReadOnlyFileIsEditedInMemoryAndNeverStored)
{
    const int id = addPerson(QStringLiteral("A"));
    db.close();
    // The file is read after db.close, so the bytes compared later are the ones on disk. If
    // opening fails, the result is an empty array.
    const QByteArray before = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    {
        Database ro = Database::open(file, OpenMode::ReadOnly);
        Recordset rs = ro.openRecordset(QStringLiteral("SELECT * FROM People WHERE PersonID = ?"), {id},
                                        RecordsetType::Dynaset, SeeChanges);
        EXPECT_FALSE(rs.updatable());
        EXPECT_EQ(kt::test::DbErrorNumberOf([&] { rs.edit(); }), err::ReadOnly);
        // editAsStored returns false here but still starts the edit, which is why editMode is
        // checked next.
        EXPECT_FALSE(rs.editAsStored());
        ASSERT_EQ(rs.editMode(), EditMode::InProgress);
        rs.setValue(QStringLiteral("Name"), QStringLiteral("B"));
        EXPECT_EQ(kt::test::DbErrorNumberOf([&] { rs.update(); }), err::ReadOnly);
        EXPECT_EQ(rs.editMode(), EditMode::InProgress) << "the refused row stays in edit";
        EXPECT_EQ(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("B"));
        rs.cancelUpdate();
        EXPECT_EQ(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("A"));
        // Rows that cannot be updated for another reason are not taken into edit.
        Recordset snap = ro.openRecordset(QStringLiteral("People"), {}, RecordsetType::Snapshot);
        EXPECT_EQ(kt::test::DbErrorNumberOf([&] { snap.editAsStored(); }), err::ReadOnly);
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-journal")));
}

// Two connections edit the same row with SeeChanges. theirs updates between our edit and our
// update, so ours fails with WriteConflict and stores nothing. Our buffer is then reloaded from
// the stored row and stays in edit, so setting Name again and updating stores MINE and keeps their
// Mark of 5.
TEST_F(DbLayerTest, SeeChangesConflictBetweenTwoConnections)
{
    const int id = addPerson(QStringLiteral("A"));
    Database mine = Database::open(file);
    Database theirs = Database::open(file);
    const QString sql = QStringLiteral("SELECT * FROM People WHERE PersonID = ?");

    Recordset a = mine.openRecordset(sql, {id}, RecordsetType::Dynaset, SeeChanges);
    // Our edit starts before b exists; this order is what puts their update in the middle of ours.
    a.edit();
    a.setValue(QStringLiteral("Name"), QStringLiteral("MINE"));

    Recordset b = theirs.openRecordset(sql, {id}, RecordsetType::Dynaset, SeeChanges);
    b.edit();
    b.setValue(QStringLiteral("Name"), QStringLiteral("THEIRS"));
    b.setValue(QStringLiteral("Mark"), 5);
    b.update();

    EXPECT_EQ(kt::test::DbErrorNumberOf([&] { a.update(); }), err::WriteConflict);
    EXPECT_EQ(theirs.openRecordset(sql, {id}).value(QStringLiteral("Name")).toString(), QStringLiteral("THEIRS"))
        << "the conflicting write stored nothing";

    // After the conflict the edit starts again on what is stored: nothing of ours is in
    // it, and what we set again is stored over the other user's row, keeping the rest.
    EXPECT_EQ(a.editMode(), EditMode::InProgress);
    EXPECT_EQ(a.value(QStringLiteral("Name")).toString(), QStringLiteral("THEIRS"));
    EXPECT_EQ(a.value(QStringLiteral("Mark")).toInt(), 5);
    a.setValue(QStringLiteral("Name"), QStringLiteral("MINE"));
    a.update();
    Recordset stored = theirs.openRecordset(sql, {id});
    EXPECT_EQ(stored.value(QStringLiteral("Name")).toString(), QStringLiteral("MINE"));
    EXPECT_EQ(stored.value(QStringLiteral("Mark")).toInt(), 5);

    // A row another user deleted cannot be edited, stored or deleted again.
    Recordset c = mine.openRecordset(sql, {id}, RecordsetType::Dynaset, SeeChanges);
    theirs.openRecordset(sql, {id}).deleteRow();
    EXPECT_EQ(kt::test::DbErrorNumberOf([&] { c.edit(); }), err::RecordDeleted);
}

// The steps of Recordset::UpdateSteps run while the update holds the file's write lock, which a
// peer program cannot take meanwhile. whileRefused runs on the row read again after a conflict.
// Its writes are kept together with the WriteConflict, but if it throws, nothing is kept and its
// error is what update throws. beforeWrite runs just before a successful write, and what it sets
// is stored with the row.
TEST_F(DbLayerTest, AnUpdatesStepsRunUnderItsWriteLockAndWhatTheyWriteIsStoredWithIt)
{
    const int id = addPerson(QStringLiteral("A"));
    const int other = addPerson(QStringLiteral("B"), 1);
    Database mine = Database::open(file);
    Database theirs = Database::open(file);
    const QString sql = QStringLiteral("SELECT * FROM People WHERE PersonID = ?");
    // Reads through theirs, a separate connection, so only stored data is seen.
    const auto markOf = [&](int person) { return theirs.openRecordset(sql, {person}).value(QStringLiteral("Mark")).toInt(); };
    struct Case {
        const char* what;
        bool failing;   // the work fails after its write
    };
    // The two passes differ only in whether whileRefused throws after its own write.
    for (const Case& c : {Case{"the work is stored with the refusal", false}, Case{"a failing work stores nothing", true}}) {
        SCOPED_TRACE(c.what);
        // Other's Mark is reset to 1 on each pass, so a 4 can only come from this pass's
        // whileRefused.
        theirs.execute(QStringLiteral("UPDATE People SET Mark = 1 WHERE PersonID = ?"), {other});
        Recordset a = mine.openRecordset(sql, {id}, RecordsetType::Dynaset, SeeChanges);
        a.edit();
        a.setValue(QStringLiteral("Name"), QStringLiteral("MINE"));
        // Each pass uses a different name, so shownMeanwhile cannot match a value left from the
        // previous pass.
        const QString theirName = c.failing ? QStringLiteral("THEIRS 2") : QStringLiteral("THEIRS 1");
        theirs.execute(QStringLiteral("UPDATE People SET Name = ? WHERE PersonID = ?"), {theirName, id});
        // Starts at -1 and is set only inside whileRefused.
        int lockedMeanwhile = -1;
        QString shownMeanwhile;
        const int error = kt::test::DbErrorNumberOf([&] {
            Recordset::UpdateSteps steps;
            steps.beforeWrite = [&] { ADD_FAILURE() << "a refused row is not written"; };
            steps.whileRefused = [&] {
                shownMeanwhile = a.value(QStringLiteral("Name")).toString();
                // The peer's answer tells whether another program could take the write lock at
                // this moment.
                lockedMeanwhile = kt::test::RunDbPeer({QStringLiteral("trywrite"), file});
                // A write made through mine inside the step: it is stored only if the step does
                // not throw.
                mine.execute(QStringLiteral("UPDATE People SET Mark = 4 WHERE PersonID = ?"), {other});
                if (c.failing)
                    throw DbError(err::FieldTooSmall, QStringLiteral("The work failed."));
            };
            a.update(steps);
        });
        // In the failing pass, the step's own error replaces WriteConflict.
        EXPECT_EQ(error, c.failing ? err::FieldTooSmall : err::WriteConflict);
        EXPECT_EQ(shownMeanwhile, theirName) << "the work runs on the row read again";
        EXPECT_EQ(lockedMeanwhile, kt::test::kPeerBusy) << "no other connection could write meanwhile";
        EXPECT_EQ(markOf(other), c.failing ? 1 : 4);
        // After update returns or throws, a peer can write again and mine has no transaction left
        // open.
        EXPECT_EQ(kt::test::RunDbPeer({QStringLiteral("trywrite"), file}), 0) << "the lock was let go";
        EXPECT_FALSE(mine.inTransaction());
    }
    // An update that goes through runs its step before the write, under the same lock:
    // what the step sets is stored with the row, what it writes with the update.
    for (const bool adding : {false, true}) {
        SCOPED_TRACE(adding ? "a new row" : "an edited row");
        // The same SQL opens the recordset for both passes; when adding, addNew starts a new row
        // in it.
        Recordset a = mine.openRecordset(sql, {id}, RecordsetType::Dynaset, SeeChanges);
        if (adding) {
            a.addNew();
        } else {
            a.edit();
        }
        a.setValue(QStringLiteral("Name"), QStringLiteral("MINE"));
        int lockedMeanwhile = -1;
        Recordset::UpdateSteps steps;
        steps.whileRefused = [&] { ADD_FAILURE() << "nothing was refused"; };
        steps.beforeWrite = [&] {
            lockedMeanwhile = kt::test::RunDbPeer({QStringLiteral("trywrite"), file});
            // Setting a value inside beforeWrite must still reach the stored row, giving Mark 2
            // instead of the unset value.
            a.setValue(QStringLiteral("Mark"), 2);
            mine.execute(QStringLiteral("UPDATE People SET Mark = 5 WHERE PersonID = ?"), {other});
        };
        a.update(steps);
        EXPECT_EQ(lockedMeanwhile, kt::test::kPeerBusy);
        Recordset stored = theirs.openRecordset(sql, {a.value(QStringLiteral("PersonID"))});
        EXPECT_EQ(stored.value(QStringLiteral("Name")).toString(), QStringLiteral("MINE"));
        EXPECT_EQ(stored.value(QStringLiteral("Mark")).toInt(), 2);
        EXPECT_EQ(markOf(other), 5);
        // Puts other's Mark back to 1 so the next pass's check of 5 means something.
        theirs.execute(QStringLiteral("UPDATE People SET Mark = 1 WHERE PersonID = ?"), {other});
    }
}

// Without SeeChanges, a row deleted by another connection after edit makes update throw
// RecordDeleted. The row is not written back either, so the table stays empty.
TEST_F(DbLayerTest, UpdateOfARowDeletedMeanwhileFails)
{
    const int id = addPerson(QStringLiteral("A"));
    Database other = Database::open(file);
    const QString sql = QStringLiteral("SELECT * FROM People WHERE PersonID = ?");
    Recordset a = db.openRecordset(sql, {id});
    a.edit();
    a.setValue(QStringLiteral("Mark"), 5);
    other.openRecordset(sql, {id}).deleteRow();
    EXPECT_EQ(kt::test::DbErrorNumberOf([&] { a.update(); }), err::RecordDeleted);
    EXPECT_EQ(db.openRecordset(QStringLiteral("People")).recordCount(), 0) << "the row was not written back";
}

// An AppendOnly recordset starts with no rows even though the table holds one. Its addNew still
// stores a row, so the table ends up with two.
TEST_F(DbLayerTest, AppendOnlyHoldsNoRows)
{
    addPerson(QStringLiteral("A"));
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM People"), {}, RecordsetType::Dynaset, AppendOnly);
    EXPECT_EQ(rs.recordCount(), 0);
    rs.addNew();
    rs.setValue(QStringLiteral("Name"), QStringLiteral("B"));
    rs.update();
    EXPECT_EQ(db.openRecordset(QStringLiteral("People")).recordCount(), 2);
}

TEST_F(DbLayerTest, TransactionsRollBackTogether)
{
    {
        // addPerson's recordsets run inside this transaction. Leaving the scope without commit
        // undoes both rows.
        Transaction tx(db);
        addPerson(QStringLiteral("A"));
        addPerson(QStringLiteral("B"));
        // no commit
    }
    EXPECT_EQ(db.openRecordset(QStringLiteral("People")).recordCount(), 0);
    {
        Transaction tx(db);
        addPerson(QStringLiteral("A"));
        tx.commit();
    }
    EXPECT_EQ(db.openRecordset(QStringLiteral("People")).recordCount(), 1);
}

// appendField works on a table that already has rows; the existing row reads the new Boolean as
// false. A second field whose name differs only in case is refused with FieldDefinedTwice. The
// default is given as a quoted expression, "NA" with quotes, and a new row reads it as NA.
TEST_F(DbLayerTest, FieldsAppendToTablesWithRowsAndDefaultsChange)
{
    addPerson(QStringLiteral("A"));
    db.appendField(QStringLiteral("People"), FieldDef{QStringLiteral("Extra"), FieldType::Boolean, 0, 0, true, false, {}});
    EXPECT_EQ(kt::test::DbErrorNumberOf([&] {
                  db.appendField(QStringLiteral("People"), FieldDef{QStringLiteral("extra"), FieldType::Memo, 0, 0, true, false, {}});
              }),
              err::FieldDefinedTwice);
    db.setDefaultValue(QStringLiteral("People"), QStringLiteral("Name"), QStringLiteral("\"NA\""));

    // Another connection sees the new definitions.
    Database other = Database::open(file);
    const TableDef t = other.tableDef(QStringLiteral("People"));
    EXPECT_EQ(t.fields.last().name, QStringLiteral("Extra"));
    Recordset rs = other.openRecordset(QStringLiteral("People"));
    EXPECT_EQ(rs.value(QStringLiteral("Extra")), QVariant(false));
    rs.addNew();
    EXPECT_EQ(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("NA"));
}

// Every case must fail with its own error number and must leave an existing file's bytes as they
// were. The damaged file is a real database overwritten in the middle. The directory is the
// environment folder itself, and the fixture is an older format that is refused.
TEST_F(TempEnvTest, FilesThatAreNoDatabaseOfOursAreRefused)
{
    const QString missing = env.path(QStringLiteral("missing.MDB"));
    const QString text = env.path(QStringLiteral("text.MDB"));
    const QString empty = env.path(QStringLiteral("empty.MDB"));
    const QString damaged = env.path(QStringLiteral("damaged.MDB"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not a database at all, just some text that is long enough to fill a header...........");
    }
    // The temporary QFile creates a zero-length file and closes it when the statement ends.
    QFile(empty).open(QIODevice::WriteOnly);
    {
        Database::create(damaged).createTable(peopleTable());
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Overwriting starts at offset 100, so the start of the file stays as written and the
        // damage lies past it.
        f.seek(100);
        f.write(QByteArray(3000, '\x5a'));
    }
    struct Case { QString path; int error; };
    const Case cases[] = {
        {missing, err::FileNotFound},
        {text, err::NotADatabase},
        {empty, err::NotADatabase},
        {damaged, err::NotADatabase},
        {env.path(), err::NotADatabase},
        {kt::test::FixturePath(QStringLiteral("jet/KTDB-sample.MDB")), err::OlderFormat},
    };
    for (const Case& c : cases) {
        // Only existing regular files are read. The missing path, the directory and the
        // zero-length file all give an empty array, so for them the byte comparison below is
        // skipped.
        const QByteArray before = QFileInfo::exists(c.path) && QFileInfo(c.path).isFile()
                                      ? [&] { QFile f(c.path); f.open(QIODevice::ReadOnly); return f.readAll(); }()
                                      : QByteArray();
        EXPECT_EQ(kt::test::DbErrorNumberOf([&] { Database::open(c.path); }), c.error) << c.path.toStdString();
        if (!before.isEmpty()) {
            QFile f(c.path);
            f.open(QIODevice::ReadOnly);
            EXPECT_EQ(f.readAll(), before) << "nothing was written to " << c.path.toStdString();
        }
    }
    EXPECT_FALSE(QFileInfo::exists(missing)) << "opening never creates a file";
}
