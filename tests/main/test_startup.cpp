// Start-up of the main window and the recent-database list.
#include "TestEnv.h"

#include "core/ProgramFolder.h"
#include "core/Schema.h"
#include "core/Settings.h"
#include "core/Upgrade.h"
#include "core/db/Database.h"
#include "core/ui/Dialogs.h"
#include "main/KT_Main.h"
#include "main/FileDialogStart.h"
#include "folders/RecentFiles.h"
#include "folders/StartupDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace kt;

namespace {

// Dialogs are put in scripted mode, so messages and prompts are recorded in shown() and answered
// from the script instead of waiting for a user; they are reset before and after each test so no
// record or answer carries over.
class StartupTest : public kt::test::TempEnvTest {
protected:
    void SetUp() override
    {
        ui::Dialogs::setScripted(true);
        ui::Dialogs::reset();
    }
    void TearDown() override
    {
        ui::Dialogs::reset();
        ui::Dialogs::setScripted(false);
    }
    // Writes RecentFile1 to RecentFile4. paths.value(i) gives an empty string past the end, so a
    // shorter list blanks the remaining slots.
    void setRecent(const QStringList& paths)
    {
        for (int i = 0; i < 4; ++i)
            WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("RecentFile%1").arg(i + 1), paths.value(i));
    }
};

} // namespace

// With no settings, Load creates the default database, opens it without any message, and makes it
// the only recent file.
TEST_F(StartupTest, FirstStartCreatesAndOpensTheDefaultDatabase)
{
    KT_Main main;
    main.Load();
    EXPECT_TRUE(QFileInfo::exists(DefaultDatabasePath()));
    EXPECT_EQ(main.DBPath(), DefaultDatabasePath());
    EXPECT_TRUE(ui::Dialogs::shown().isEmpty()) << "no message on the way";
    EXPECT_EQ(RecentFileList(), QStringList{DefaultDatabasePath()});

    db::Database db = db::Database::open(DefaultDatabasePath());
    // The new database has three tables, and its Folders table starts with a row named Root.
    EXPECT_EQ(db.tableDefs().size(), 3);
    db::Recordset root = db.openRecordset(QStringLiteral("Folders"));
    EXPECT_EQ(root.value(QStringLiteral("FolderName")).toString(), QStringLiteral("Root"));
}

// A stored path that is missing and is not the default opens nothing, creates nothing and shows no
// message.
TEST_F(StartupTest, AMissingNonDefaultDatabaseOpensNothingSilently)
{
    InitSettings();
    const QString elsewhere = env.path(QStringLiteral("gone/KTDB.MDB"));
    WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("DB"), elsewhere);
    KT_Main main;
    main.Load();
    EXPECT_EQ(main.DBPath(), QString());
    EXPECT_FALSE(QFileInfo::exists(elsewhere));
    EXPECT_TRUE(ui::Dialogs::shown().isEmpty());

    // The default path in another letter case is not the default: nothing is created.
    WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("DB"), DefaultDatabasePath().toUpper());
    KT_Main again;
    again.Load();
    EXPECT_EQ(again.DBPath(), QString());
    EXPECT_FALSE(QFileInfo::exists(DefaultDatabasePath()));
}

TEST_F(StartupTest, AnExistingNonDefaultDatabaseIsOpenedAndExitRemembersIt)
{
    InitSettings();
    const QString other = env.path(QStringLiteral("other.MDB"));
    CreateDatabase(other);
    WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("DB"), other);
    {
        KT_Main main;
        main.Load();
        EXPECT_EQ(main.DBPath(), other);
        main.SetDBPath(QString());
        main.close();
    }
    // Closing with an empty DBPath stores an empty DB setting.
    EXPECT_EQ(SettingText(ReadSetting(QStringLiteral("KT_Main"), QStringLiteral("DB"))), QString())
        << "closing with no database open starts the next time with none";
}

// Opening a file moves it to the front of the recent list; a new file pushes the fourth one out.
// "a" matches the entry "A" without regard to case and keeps the stored spelling, and empty slots
// are left out of the list, so the last case gives two entries.
TEST_F(StartupTest, RecentListRotation)
{
    InitSettings();
    struct Case { QStringList before; QString opened; QStringList after; };
    const Case cases[] = {
        {{"A", "B", "C", "D"}, "C", {"C", "A", "B", "D"}},
        {{"A", "B", "C", "D"}, "B", {"B", "A", "C", "D"}},
        {{"A", "B", "C", "D"}, "E", {"E", "A", "B", "C"}},
        {{"A", "B", "C", "D"}, "a", {"A", "B", "C", "D"}},
        {{"A", "", "", ""}, "B", {"B", "A"}},
    };
    for (const Case& c : cases) {
        setRecent(c.before);
        RotateRecentFiles(c.opened);
        EXPECT_EQ(RecentFileList(), c.after) << c.opened.toStdString();
    }
}

// SetDBPath on a missing file leaves no database open and shows exactly one error message.
TEST_F(StartupTest, OpeningAMissingFileSaysSoAndChangesNothing)
{
    InitSettings();
    KT_Main main;
    main.SetDBPath(env.path(QStringLiteral("nothing-here.MDB")));
    EXPECT_EQ(main.DBPath(), QString());
    ASSERT_EQ(ui::Dialogs::shown().size(), 1);
    EXPECT_EQ(ui::Dialogs::shown()[0].text, QStringLiteral("File does not exist."));
    EXPECT_EQ(ui::Dialogs::shown()[0].title, QStringLiteral("Kestrane Error"));
}

// CouldNotOpenReason names the cause: a read-only folder on the way to the file, a read-only file,
// or a file standing where a folder is needed. A writable file gives an empty reason.
TEST_F(StartupTest, AFileThatCannotBeOpenedOrMadeSaysWhy)
{
    const QString folder = env.path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString inLocked = QDir(folder).filePath(QStringLiteral("DATA/KTDB.MDB"));
    // Write permission is taken away and then given back, so the temporary folder can still be
    // cleaned up.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(CouldNotOpenReason(inLocked),
              QStringLiteral("The folder %1 is read-only.").arg(QDir::toNativeSeparators(folder)));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QString file = env.path(QStringLiteral("ro.MDB"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QFile::setPermissions(file, QFileDevice::ReadOwner);
    EXPECT_EQ(CouldNotOpenReason(file), QStringLiteral("The file is read-only."));
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(CouldNotOpenReason(file), QString());

    // A plain file named DATA blocks the DATA folder the path needs.
    const QString blocker = env.path(QStringLiteral("DATA"));
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(CouldNotOpenReason(env.path(QStringLiteral("DATA/KTDB.MDB"))),
              QStringLiteral("%1 is a file, not a folder.").arg(QDir::toNativeSeparators(blocker)));
}

// The file dialog starts at the last name if it is absolute, at that name inside the database's
// folder if it is relative, at the database's folder if there is no last name, and at the default
// database's folder if there is neither.
TEST(FileDialogStart, LastNameElseTheDatabasesFolderElseData)
{
    EXPECT_EQ(FileDialogStart(QString(), QStringLiteral("/srv/kt/KTDB.MDB")), QStringLiteral("/srv/kt"));
    EXPECT_EQ(FileDialogStart(QStringLiteral("/home/u/out.MDB"), QStringLiteral("/srv/kt/KTDB.MDB")),
              QStringLiteral("/home/u/out.MDB"));
    EXPECT_EQ(FileDialogStart(QStringLiteral("out.MDB"), QStringLiteral("/srv/kt/KTDB.MDB")),
              QStringLiteral("/srv/kt/out.MDB"));
    EXPECT_EQ(FileDialogStart(QString(), QString()), QFileInfo(DefaultDatabasePath()).absolutePath());
}

// FileDialogFolder gives the folder of the last name, or the database's folder when there is no
// name or only a bare file name; "/home/u/" counts as the folder /home/u. FileDialogNameIn moves
// the name into another folder and keeps its file name.
TEST(FileDialogStart, TheFolderTheDialogsStartInFollowsTheImportWindow)
{
    const QString db = QStringLiteral("/srv/kt/KTDB.MDB");
    const struct {
        const char* lastName;
        const char* folder;
    } cases[] = {{"", "/srv/kt"}, {"/home/u/out.MDB", "/home/u"}, {"out.MDB", "/srv/kt"}, {"/home/u/", "/home/u"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastName);
        EXPECT_EQ(FileDialogFolder(QLatin1String(c.lastName), db), QLatin1String(c.folder));
        // Browsing to another folder keeps the name and moves the dialogs there.
        const QString moved = FileDialogNameIn(QLatin1String(c.lastName), QStringLiteral("/mnt/old"));
        EXPECT_EQ(FileDialogFolder(moved, db), QStringLiteral("/mnt/old"));
        EXPECT_EQ(QFileInfo(moved).fileName(), QFileInfo(QLatin1String(c.lastName)).fileName());
    }
}

// Another connection holds an open transaction while the database is opened. The database is still
// opened, the busy message is shown once, and the stored value is left unconverted.
TEST_F(StartupTest, OpeningBehindAnotherWriterSaysTheFileIsBusyAndNothingWasConverted)
{
    const QString path = env.path(QStringLiteral("busy.MDB"));
    CreateDatabase(path);
    // A value is set before the database is opened, so the test can see that it was not converted.
    db::Database::open(path).execute(QStringLiteral("UPDATE Folders SET CommentsPitch = '12 PITCH'"));
    InitSettings();
    KT_Main main;
    db::Database writer = db::Database::open(path);
    writer.beginTrans();   // another user's long write
    main.SetDBPath(path);
    // The transaction is rolled back only after SetDBPath returns, so it stays open for the whole
    // opening.
    writer.rollback();

    EXPECT_EQ(main.DBPath(), path) << "the database is open all the same";
    ASSERT_EQ(ui::Dialogs::shown().size(), 1);
    EXPECT_EQ(ui::Dialogs::shown()[0].text, BusyUpgradeMessage());
    EXPECT_EQ(db::Database::open(path, db::OpenMode::ReadOnly)
                  .openRecordset(QStringLiteral("Folders"))
                  .value(QStringLiteral("CommentsPitch"))
                  .toString(),
              QStringLiteral("12 PITCH"));
}
