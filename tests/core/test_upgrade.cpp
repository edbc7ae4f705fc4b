// Bringing older database layouts up to date.
#include "OtherUser.h"
#include "TestEnv.h"

#include "core/Schema.h"
#include "core/SchemaTables.h"
#include "core/Upgrade.h"
#include "core/db/Database.h"

#include <QFile>

using namespace kt;
using namespace kt::db;
using kt::test::TempEnvTest;

namespace {

// Copies a table definition without the named fields. When dropCountDefaults is set, each field
// whose name contains "Summary" also loses its default, so the test can check that the upgrade
// puts back the default of SummaryProm.
TableDef without(TableDef t, const QStringList& dropped, bool dropCountDefaults)
{
    QList<FieldDef> kept;
    for (FieldDef f : t.fields) {
        if (dropped.contains(f.name))
            continue;
        if (dropCountDefaults && f.name.contains(QLatin1String("Summary")))
            f.defaultValue.clear();
        kept << f;
    }
    t.fields = kept;
    return t;
}

// A file of the layout before the later fields were appended.
void makeOldLayout(const QString& path, const QStringList& extraReportDrops = {}, bool withFolders = true)
{
    // Reports lacks its three last fields plus any extra drops. Folders, when made, lacks two, and
    // the Summary table is complete.
    Database db = Database::create(path);
    db.createTable(without(ReportsTableDef(),
                           QStringList{QStringLiteral("UserComments"), QStringLiteral("Standards"),
                                       QStringLiteral("Password")} + extraReportDrops,
                           true));
    if (withFolders)
        db.createTable(without(FoldersTableDef(), {QStringLiteral("UserComments"), QStringLiteral("Password")}, true));
    db.createTable(SummaryTableDef());
}

// Appends one Reports row with Parent "a 1" and the given pitch. An invalid QVariant stores null.
void addReport(Database& db, const QVariant& pitch)
{
    Recordset rs = db.openRecordset(QStringLiteral("Reports"));
    rs.addNew();
    rs.setValue(QStringLiteral("Parent"), QStringLiteral("a 1"));
    rs.setValue(QStringLiteral("CommentsPitch"), pitch);
    rs.update();
}

// Collects CommentsPitch from every row in recordset order, nulls included.
QVariantList pitches(Database& db, const QString& table)
{
    QVariantList out;
    for (Recordset rs = db.openRecordset(table); !rs.isEOF(); rs.moveNext())
        out << rs.value(QStringLiteral("CommentsPitch"));
    return out;
}

// Raw file bytes, used to prove that a run left the file byte-for-byte the same.
QByteArray contents(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

// After the upgrade both tables have 71 fields, with the missing ones appended at the end in this
// order. The last field allows zero length and SummaryProm gets the default "0". The pitch words
// "10 pitch" and "10 POINT" become "10 POINT" and "12 PITCH" becomes "12 POINT". "8 PITCH", the
// empty string and null stay as they were.
TEST_F(TempEnvTest, UpgradeAddsFieldsDefaultsAndNewPitchWords)
{
    const QString path = env.path(QStringLiteral("old.MDB"));
    makeOldLayout(path);
    {
        Database db = Database::open(path);
        for (const QVariant& p : {QVariant(QStringLiteral("10 pitch")), QVariant(QStringLiteral("12 PITCH")),
                                  QVariant(QStringLiteral("8 PITCH")), QVariant(QStringLiteral("10 POINT")),
                                  QVariant(QString()), QVariant()})
            addReport(db, p);
        Recordset f = db.openRecordset(QStringLiteral("Folders"));
        f.addNew();
        f.setValue(QStringLiteral("FolderName"), QStringLiteral("Deck"));
        f.setValue(QStringLiteral("CommentsPitch"), QStringLiteral("12 pitch"));
        f.update();
    }

    const UpgradeResult r = UpgradeDatabase(path);
    ASSERT_EQ(r.outcome, UpgradeResult::Done) << r.description.toStdString();

    Database db = Database::open(path);
    const TableDef reports = db.tableDef(QStringLiteral("Reports"));
    const TableDef folders = db.tableDef(QStringLiteral("Folders"));
    ASSERT_EQ(reports.fields.size(), 71);
    ASSERT_EQ(folders.fields.size(), 71);
    EXPECT_EQ(reports.fields[68].name, QStringLiteral("UserComments"));
    EXPECT_EQ(reports.fields[69].name, QStringLiteral("Standards"));
    EXPECT_EQ(reports.fields[69].size, 30);
    EXPECT_EQ(reports.fields[70].name, QStringLiteral("Password"));
    EXPECT_EQ(folders.fields[69].name, QStringLiteral("UserComments"));
    EXPECT_EQ(folders.fields[70].name, QStringLiteral("Password"));
    for (const TableDef* t : {&reports, &folders}) {
        EXPECT_TRUE(t->fields.last().allowZeroLength);
        EXPECT_EQ(t->field(QStringLiteral("SummaryProm"))->defaultValue, QStringLiteral("0"));
    }
    EXPECT_EQ(folders.field(QStringLiteral("AutoSummary"))->defaultValue, QString()) << "AutoSummary is not touched";

    const QVariantList expected{QStringLiteral("10 POINT"), QStringLiteral("12 POINT"), QStringLiteral("8 PITCH"),
                                QStringLiteral("10 POINT"), QString(""), QVariant()};
    const QVariantList got = pitches(db, QStringLiteral("Reports"));
    ASSERT_EQ(got.size(), expected.size());
    // Validity and text are compared separately so that an empty string and a null stay distinct.
    for (int i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].isValid(), expected[i].isValid()) << i;
        EXPECT_EQ(got[i].toString(), expected[i].toString()) << i;
    }
    EXPECT_EQ(pitches(db, QStringLiteral("Folders")).last().toString(), QStringLiteral("12 POINT"));
}

// The second run must leave the bytes identical, and a file made current by CreateDatabase is not
// rewritten at all.
TEST_F(TempEnvTest, UpgradeTwiceChangesNothingTheSecondTime)
{
    const QString path = env.path(QStringLiteral("old.MDB"));
    makeOldLayout(path);
    ASSERT_EQ(UpgradeDatabase(path).outcome, UpgradeResult::Done);
    const QByteArray once = contents(path);
    ASSERT_EQ(UpgradeDatabase(path).outcome, UpgradeResult::Done);
    EXPECT_EQ(contents(path), once);

    const QString fresh = env.path(QStringLiteral("new.MDB"));
    CreateDatabase(fresh);
    const QByteArray created = contents(fresh);
    ASSERT_EQ(UpgradeDatabase(fresh).outcome, UpgradeResult::Done);
    EXPECT_EQ(contents(fresh), created) << "a current file is left as it is";
}

// Reports is already complete and Folders lacks only Password, so the upgrade appends Password
// alone, as the last field.
TEST_F(TempEnvTest, UpgradeAddsOnlyWhatIsMissing)
{
    const QString path = env.path(QStringLiteral("k.MDB"));
    {
        Database db = Database::create(path);
        db.createTable(ReportsTableDef());
        db.createTable(without(FoldersTableDef(), {QStringLiteral("Password")}, false));
    }
    ASSERT_EQ(UpgradeDatabase(path).outcome, UpgradeResult::Done);
    Database db = Database::open(path);
    EXPECT_EQ(db.tableDef(QStringLiteral("Reports")).fields.size(), 71);
    const TableDef folders = db.tableDef(QStringLiteral("Folders"));
    ASSERT_EQ(folders.fields.size(), 71);
    EXPECT_EQ(folders.fields.last().name, QStringLiteral("Password"));
}

// Three files the upgrade cannot finish: one without a Folders table, one whose Reports lacks
// SummaryEP, and a fixture of another engine.
TEST_F(TempEnvTest, UpgradeOfAFileItCannotUse)
{
    // No Folders table: the message names the failure, and Reports stays as it was.
    const QString noFolders = env.path(QStringLiteral("nofolders.MDB"));
    makeOldLayout(noFolders, {}, false);
    const QByteArray before = contents(noFolders);
    const UpgradeResult r = UpgradeDatabase(noFolders);
    // Missing Folders gives CouldNotOpen with a description. The unchanged bytes show that nothing
    // was written before the failure.
    EXPECT_EQ(r.outcome, UpgradeResult::CouldNotOpen);
    EXPECT_FALSE(r.description.isEmpty());
    EXPECT_TRUE(CouldNotUpdateMessage(r.description).startsWith(QStringLiteral("Could not update database.\r\n")));
    EXPECT_EQ(contents(noFolders), before);

    // A Reports table without SummaryEP: fields are added, then the run stops before converting.
    const QString noCount = env.path(QStringLiteral("nocount.MDB"));
    // Without SummaryEP the run adds the fields but returns Stopped before the pitch pass, so "10
    // PITCH" stays unconverted.
    makeOldLayout(noCount, {QStringLiteral("SummaryEP")});
    {
        Database db = Database::open(noCount);
        addReport(db, QStringLiteral("10 PITCH"));
    }
    EXPECT_EQ(UpgradeDatabase(noCount).outcome, UpgradeResult::Stopped);
    Database db = Database::open(noCount);
    EXPECT_TRUE(FieldExists(db.tableDef(QStringLiteral("Reports")), QStringLiteral("Standards")));
    EXPECT_EQ(pitches(db, QStringLiteral("Reports")).first().toString(), QStringLiteral("10 PITCH"));

    // A file of the earlier program's engine is refused, untouched.
    const QString jet = kt::test::FixturePath(QStringLiteral("jet/KTDB-oldlayout.MDB"));
    const QByteArray jetBefore = contents(jet);
    EXPECT_EQ(UpgradeDatabase(jet).outcome, UpgradeResult::CouldNotOpen);
    EXPECT_EQ(contents(jet), jetBefore);
}

// A file the user may read but not write: one already up to date opens without a word,
// one that is not is told it is read-only; neither is touched.
TEST_F(TempEnvTest, UpgradeOfAFileTheUserMayOnlyRead)
{
    // The permission checks below are skipped when RanAsOtherUser is true.
    if (kt::test::RanAsOtherUser())
        return;
    const QString current = env.path(QStringLiteral("current.MDB"));
    CreateDatabase(current);
    ASSERT_EQ(UpgradeDatabase(current).outcome, UpgradeResult::Done);
    const QString old = env.path(QStringLiteral("old.MDB"));
    makeOldLayout(old);
    struct Case {
        const char* what;
        QString path;
        UpgradeResult::Outcome outcome;
    };
    const Case cases[] = {
        {"up to date", current, UpgradeResult::Done},
        {"an older layout", old, UpgradeResult::Stopped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes every write permission, leaving read for owner, group and others.
        ASSERT_TRUE(QFile::setPermissions(c.path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray before = contents(c.path);
        const UpgradeResult r = UpgradeDatabase(c.path);
        EXPECT_EQ(r.outcome, c.outcome) << r.description.toStdString();
        // Only a file that would need changes gets a description naming the read-only state.
        if (c.outcome != UpgradeResult::Done)
            EXPECT_TRUE(r.description.contains(QStringLiteral("read-only"))) << r.description.toStdString();
        EXPECT_EQ(contents(c.path), before);
        // No "-journal" file may be left beside the database after the run.
        EXPECT_FALSE(QFile::exists(c.path + QStringLiteral("-journal")));
    }
}
