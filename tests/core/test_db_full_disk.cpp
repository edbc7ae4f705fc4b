// A write that meets a full disk: the user is told the cause, the connection is ready
// for the next save (which is again one transaction of its own), and the file is left
// whole, with no journal beside it.
#include "FailingDisk.h"
#include "TestEnv.h"

#include "core/db/Database.h"

#include <QFileInfo>
#include <cerrno>

using namespace kt::db;
using kt::test::FailingDisk;
using kt::test::RunDbPeer;
using kt::test::kPeerBusy;

namespace {

TableDef notesTable()
{
    TableDef t;
    t.name = QStringLiteral("Notes");
    FieldDef id{QStringLiteral("NoteID"), FieldType::Long, 0, AutoNumberAttributes, true, false, {}};
    FieldDef text{QStringLiteral("Text"), FieldType::Memo, 0, 0, true, false, {}};
    t.fields << id << text;
    t.indexes << IndexDef{QStringLiteral("PrimaryKey"), QStringLiteral("NoteID"), true, true};
    return t;
}

QString descriptionOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const DbError& e) {
        return e.description();
    }
    return QString();
}

class FullDiskTest : public kt::test::TempEnvTest {
protected:
    QString file = env.path(QStringLiteral("notes.db"));
    const QString one = QStringLiteral("SELECT * FROM Notes WHERE NoteID = ?");

    void SetUp() override
    {
        Database db = Database::create(file);
        db.createTable(notesTable());
        Recordset rs = db.openRecordset(QStringLiteral("Notes"));
        rs.addNew();
        rs.setValue(QStringLiteral("Text"), QStringLiteral("FIRST"));
        rs.update();
    }

    // A save made now on this connection holds the write lock from its start: it is
    // a transaction of its own, not a part of one left open.
    bool nextSaveIsOwnTransaction(Database& db)
    {
        if (db.inTransaction())
            return false;
        db.beginTrans();
        const bool locked = RunDbPeer({QStringLiteral("trywrite"), file}) == kPeerBusy;
        db.rollback();
        return locked;
    }

    QString storedText()
    {
        Database db = Database::open(file, OpenMode::ReadOnly);
        return db.openRecordset(one, {1}).value(QStringLiteral("Text")).toString();
    }

    // The row, taken into edit, with a new text to save.
    Recordset editedRow(Database& db)
    {
        Recordset rs = db.openRecordset(one, {1}, RecordsetType::Dynaset, SeeChanges);
        rs.edit();
        rs.setValue(QStringLiteral("Text"), QStringLiteral("SECOND"));
        return rs;
    }

    // After a save the disk refused: the edit stays for another try, nothing is stored,
    // and the next save is a transaction of its own once the disk takes writes again.
    void expectRefusedSaveLeftAll(Recordset& rs, Database& db, FailingDisk& disk)
    {
        EXPECT_EQ(rs.editMode(), EditMode::InProgress) << "the edit stays for another try";
        disk.failWrites(0);
        EXPECT_TRUE(nextSaveIsOwnTransaction(db));
        EXPECT_EQ(storedText(), QStringLiteral("FIRST"));
    }

    // The save then goes through, and the file is whole.
    void expectSaveGoesThrough(Recordset& rs, Database& db)
    {
        rs.update();
        EXPECT_EQ(storedText(), QStringLiteral("SECOND"));
        db.close();
        expectWholeFile();
    }

    void expectWholeFile()
    {
        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-journal"))) << "a hot journal stayed beside the file";
        EXPECT_FALSE(NeedsRecovery(file));
        Database db = Database::open(file, OpenMode::ReadOnly);
        Recordset check = db.openRecordset(QStringLiteral("PRAGMA integrity_check"));
        EXPECT_EQ(check.value(0).toString(), QStringLiteral("ok"));
    }
};

} // namespace

TEST_F(FullDiskTest, AFullFileTellsTheDiskIsFullAndTheNextSaveIsOneTransactionAgain)
{
    Database db = Database::open(file);
    const int pages = db.openRecordset(QStringLiteral("PRAGMA page_count")).value(0).toInt();
    db.execute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    Recordset rs = db.openRecordset(one, {1}, RecordsetType::Dynaset, SeeChanges);
    rs.edit();
    rs.setValue(QStringLiteral("Text"), QString(100000, QLatin1Char('x')));
    EXPECT_EQ(descriptionOf([&] { rs.update(); }), QStringLiteral("The disk is full."));
    EXPECT_TRUE(nextSaveIsOwnTransaction(db));

    db.execute(QStringLiteral("PRAGMA max_page_count = 100000"));
    rs.update();
    EXPECT_EQ(storedText().size(), 100000);
    expectWholeFile();
}

TEST_F(FullDiskTest, AFailedCommitAndItsFailedRollbackAreToldAndTheFileIsRestored)
{
    FailingDisk disk;
    Database db = Database::open(file);
    Recordset rs = editedRow(db);

    struct Case {
        const char* what;
        int failures;         // writes that fail: the COMMIT's, then the rollback's
        bool restoredAtOnce;  // the file was played back before the save returned
    };
    const Case cases[] = {
        {"the rollback fails, the journal plays back at once", 2, true},
        {"the disk stays full, the next open plays it back", 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        disk.failWrites(c.failures);
        const QString message = descriptionOf([&] { rs.update(); });
        EXPECT_TRUE(message.startsWith(QStringLiteral("The disk is full."))) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("cannot rollback")));
        EXPECT_EQ(message.contains(QStringLiteral("could not be restored")), !c.restoredAtOnce) << message.toStdString();
        expectRefusedSaveLeftAll(rs, db, disk);
    }
    expectSaveGoesThrough(rs, db);
}

TEST_F(FullDiskTest, AWriteSpilledIntoTheFileIsUndoneOnTheSameConnectionWhenItsRollbackFailed)
{
    FailingDisk disk;
    {
        Database db = Database::open(file);
        db.execute(QStringLiteral("PRAGMA cache_size = 2"));   // changed pages spill into the file early
        Transaction tx(db);
        Recordset rs = db.openRecordset(QStringLiteral("Notes"), {}, RecordsetType::Dynaset, AppendOnly);
        for (int i = 0; i < 50; ++i) {
            rs.addNew();
            rs.setValue(QStringLiteral("Text"), QString(3000, QLatin1Char('a' + i % 26)));
            rs.update();
        }
        disk.failWrites(1);   // the next spill: the write stops with the file partly rewritten
        EXPECT_EQ(descriptionOf([&] {
                      for (int i = 0; i < 50; ++i) {
                          rs.addNew();
                          rs.setValue(QStringLiteral("Text"), QString(3000, QLatin1Char('z')));
                          rs.update();
                      }
                  }),
                  QStringLiteral("The disk is full."));
        EXPECT_EQ(disk.failuresLeft(), 0);
    }   // the transaction and the connection end here
    expectWholeFile();
    Database db = Database::open(file, OpenMode::ReadOnly);
    EXPECT_EQ(db.openRecordset(QStringLiteral("Notes")).recordCount(), 1) << "all or nothing";
}

TEST_F(FullDiskTest, AWriteTheSystemRefusesSaysTheFileCannotBeWrittenAndWhy)
{
    FailingDisk disk;
    Database db = Database::open(file);
    Recordset rs = editedRow(db);

    struct Case {
        const char* what;
        int error;
        const char* reason;
        int failures;         // writes refused: the COMMIT's, then the rollback's, ...
        bool restoredAtOnce;  // the file was played back before the save returned
    };
    const Case cases[] = {
        {"a file marked immutable", EPERM, "Operation not permitted", 1, true},
        {"rights taken away", EACCES, "Permission denied", 2, true},
        {"a read-only mount, the restore refused too", EROFS, "Read-only file system", 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        disk.refuseWrites(c.failures, c.error);
        const QString message = descriptionOf([&] { rs.update(); });
        const QString reason = QString::fromLatin1(c.reason);
        EXPECT_TRUE(message.startsWith(
            QStringLiteral("The database file cannot be written: the system refuses to change it (%1).").arg(reason)))
            << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("disk I/O error"))) << message.toStdString();
        EXPECT_EQ(message.contains(QStringLiteral("The file could not be restored after the failed write (%1); it is "
                                                  "restored the next time it is opened for writing.")
                                       .arg(reason)),
                  !c.restoredAtOnce)
            << message.toStdString();
        expectRefusedSaveLeftAll(rs, db, disk);
    }
    expectSaveGoesThrough(rs, db);
}
