// The database file shared with another program: locks held while this process opens,
// checks and closes the file, a write left unfinished by a killed program, leftovers of
// killed exports and a busy file at the upgrade.
#include "TestEnv.h"

#include "core/Schema.h"
#include "core/Upgrade.h"
#include "core/db/Database.h"
#include "core/db/FileUse.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

using namespace kt;
using namespace kt::db;
using kt::test::RunDbPeer;
using kt::test::kPeerBusy;

namespace {

// The peer's result when it took the write lock, as opposed to kPeerBusy.
constexpr int kPeerGotLock = 0;

// A small table used to tell an old file's contents from a newly created file's contents.
TableDef notesTable()
{
    TableDef t;
    t.name = QStringLiteral("Notes");
    FieldDef id{QStringLiteral("NoteID"), FieldType::Long, 0, AutoNumberAttributes, true, false, {}};
    FieldDef text{QStringLiteral("Text"), FieldType::Text, 20, 0, true, false, {}};
    t.fields << id << text;
    t.indexes << IndexDef{QStringLiteral("PrimaryKey"), QStringLiteral("NoteID"), true, true};
    return t;
}

// Each test starts from a file made by CreateDatabase, which has a Folders table with one row.
class DbProcessTest : public kt::test::TempEnvTest {
protected:
    QString file = env.path(QStringLiteral("KTDB.MDB"));

    void SetUp() override { CreateDatabase(file); }

    // Runs the peer program in trywrite mode on the fixture file. kPeerBusy means some connection
    // holds the write lock.
    int peerTryWrite() { return RunDbPeer({QStringLiteral("trywrite"), file}); }
};

} // namespace

// beginTrans alone already keeps the peer from writing. None of the listed steps, whether opening,
// closing, use checks or recovery checks, may let the peer in. Only after rollback and close can
// it write, and the file then no longer counts as in use.
TEST_F(DbProcessTest, OurWriteLockHoldsWhileOtherConnectionsOpenCheckAndClose)
{
    Database writer = Database::open(file);
    Database second = Database::open(file);
    writer.beginTrans();
    ASSERT_EQ(peerTryWrite(), kPeerBusy);

    // The steps run in order, so the steps after "a connection closes" run with second already
    // closed.
    struct Step { const char* what; std::function<void()> run; };
    const Step steps[] = {
        {"a third connection opens (header check)", [&] { Database::open(file, OpenMode::ReadOnly).close(); }},
        {"a connection closes", [&] { second.close(); }},
        {"the file is checked for use", [&] { EXPECT_TRUE(IsFileInUse(file)); }},
        {"a use mark comes and goes", [&] { FileUseMark mark(file); }},
        {"the file is checked for recovery", [&] { EXPECT_FALSE(NeedsRecovery(file)); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.run();
        EXPECT_EQ(peerTryWrite(), kPeerBusy) << "another program got the write lock in the middle of our transaction";
    }
    writer.rollback();
    writer.close();
    EXPECT_EQ(peerTryWrite(), kPeerGotLock);
    EXPECT_FALSE(IsFileInUse(file));
}

// The crash mode leaves a -journal file behind. Opening read-only must still undo the unfinished
// write: the Unfinished table is gone, Folders is kept, and no journal or recovery need remains.
TEST_F(DbProcessTest, AWriteLeftUnfinishedIsRolledBackBeforeAReadOnlyOpen)
{
    ASSERT_EQ(RunDbPeer({QStringLiteral("crash"), file}), 0);
    ASSERT_TRUE(QFileInfo::exists(file + QStringLiteral("-journal")));
    EXPECT_TRUE(NeedsRecovery(file));

    Database db = Database::open(file, OpenMode::ReadOnly);
    EXPECT_TRUE(db.hasTable(QStringLiteral("Folders")));
    EXPECT_EQ(db.openRecordset(QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'Unfinished'")).recordCount(), 0)
        << "the unfinished write was undone";
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-journal")));
    EXPECT_FALSE(NeedsRecovery(file));
}

// With the folder made read-and-execute only, the journal cannot be dealt with, so a read-only
// open must throw a DbError whose description mentions recovery.
TEST_F(DbProcessTest, AWriteLeftUnfinishedInAFolderWeCannotWriteAsksForRecovery)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes read-only folders";
    ASSERT_EQ(RunDbPeer({QStringLiteral("crash"), file}), 0);
    const QString folder = QFileInfo(file).absolutePath();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QString description;
    try {
        Database::open(file, OpenMode::ReadOnly);
    } catch (const DbError& e) {
        description = e.description();
    }
    // Write permission is restored before the check, so the temporary folder can be removed
    // whatever the outcome.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(description.contains(QStringLiteral("needs recovery"))) << description.toStdString();
}

// A crash journal that belongs to the old file is removed when CreateDatabase replaces the file.
// Otherwise the next open would roll the old pages, including Notes, into the new file.
TEST_F(DbProcessTest, ReplacingAFileRemovesItsJournalSoItIsNeverReplayedIntoTheNewOne)
{
    Database::open(file).createTable(notesTable());
    ASSERT_EQ(RunDbPeer({QStringLiteral("crash"), file}), 0);
    ASSERT_TRUE(QFileInfo::exists(file + QStringLiteral("-journal")));

    CreateDatabase(file);
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-journal")));
    Database db = Database::open(file);
    EXPECT_FALSE(db.hasTable(QStringLiteral("Notes"))) << "the old file's pages came back";
    EXPECT_EQ(db.openRecordset(QStringLiteral("Folders")).recordCount(), 1);
}

// CreateDatabase clears files named .kestrane-new-* (and their -journal files) from the folder it
// creates in. A file with a FileUseMark is kept, and other names are left alone. QDir::Hidden is
// needed because the names start with a dot.
TEST_F(DbProcessTest, LeftoversOfAKilledExportAreRemovedAtTheNextCreationThere)
{
    const QString folder = QFileInfo(file).absolutePath();
    const QString killed = folder + QStringLiteral("/.kestrane-new-0123.tmp");
    const QString busy = folder + QStringLiteral("/.kestrane-new-4567.tmp");
    const QString other = folder + QStringLiteral("/.kestrane-notes.txt");
    for (const QString& f : {killed, killed + QStringLiteral("-journal"), busy, other}) {
        QFile out(f);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("x");
    }
    // inUse lives until the end of the test, so the mark is held during the CreateDatabase call.
    FileUseMark inUse(busy);   // one being made right now

    CreateDatabase(folder + QStringLiteral("/Other.MDB"));
    EXPECT_FALSE(QFileInfo::exists(killed));
    EXPECT_FALSE(QFileInfo::exists(killed + QStringLiteral("-journal")));
    EXPECT_TRUE(QFileInfo::exists(busy)) << "a file in use is not a leftover";
    EXPECT_TRUE(QFileInfo::exists(other)) << "only our own naming is cleared";
    const QStringList left = QDir(folder).entryList({QStringLiteral(".kestrane-new-*")}, QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList{QStringLiteral(".kestrane-new-4567.tmp")});
}

// While another connection holds a transaction, the upgrade returns Busy and the stored
// CommentsPitch stays as written. Once that transaction is rolled back and the read-only
// connection is closed, the same upgrade returns Done.
TEST_F(DbProcessTest, BehindAnotherWriterTheUpgradeSaysNothingWasConverted)
{
    {
        Database db = Database::open(file);
        db.execute(QStringLiteral("UPDATE Folders SET CommentsPitch = '10 PITCH'"));
    }
    Database other = Database::open(file);
    other.beginTrans();
    const UpgradeResult r = UpgradeDatabase(file);
    other.rollback();
    EXPECT_EQ(r.outcome, UpgradeResult::Busy);
    EXPECT_TRUE(BusyUpgradeMessage().contains(QStringLiteral("Nothing was converted")));
    Database db = Database::open(file, OpenMode::ReadOnly);
    EXPECT_EQ(db.openRecordset(QStringLiteral("Folders")).value(QStringLiteral("CommentsPitch")).toString(),
              QStringLiteral("10 PITCH"));
    db.close();
    EXPECT_EQ(UpgradeDatabase(file).outcome, UpgradeResult::Done);
}

// The fixture file has nothing to convert. So even though another connection holds the write lock
// through an open UPDATE, the upgrade must return Done within 2000 ms rather than wait for the
// lock.
TEST_F(DbProcessTest, AFileWithNothingToConvertIsUpgradedWithoutWaitingForAWriter)
{
    Database other = Database::open(file);
    other.beginTrans();
    other.execute(QStringLiteral("UPDATE Folders SET FolderName = 'Busy'"));   // holds the write lock
    QElapsedTimer timer;
    timer.start();
    const UpgradeResult r = UpgradeDatabase(file);
    const qint64 took = timer.elapsed();
    other.rollback();
    EXPECT_EQ(r.outcome, UpgradeResult::Done);
    EXPECT_LT(took, 2000) << "no write lock is wanted when nothing is to be converted";
}
