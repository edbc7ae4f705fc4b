// The database format and CreateDatabase.
#include "TestEnv.h"

#include "core/Schema.h"
#include "core/SchemaTables.h"
#include "core/db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace kt;
using namespace kt::db;
using kt::test::TempEnvTest;

namespace {

// Field names of a table in stored order, so that the orders of two tables can be compared slice
// by slice.
QStringList names(const TableDef& t)
{
    QStringList n;
    for (const FieldDef& f : t.fields)
        n << f.name;
    return n;
}

} // namespace

TEST_F(TempEnvTest, NewDatabaseHoldsTheThreeTablesInOrder)
{
    // CreateDatabase writes the file and a separate Database connection then opens it, so
    // everything below is read back from the file.
    const QString path = env.path(QStringLiteral("DATA/KTDB.MDB"));
    CreateDatabase(path);
    Database db = Database::open(path);

    // Three tables: Reports and Folders with 71 fields each, Summary with 6; ASSERT guards the
    // counts because the position-based checks below would otherwise index past the end of a
    // shorter list.
    const QList<TableDef> tables = db.tableDefs();
    ASSERT_EQ(tables.size(), 3);
    const TableDef reports = db.tableDef(QStringLiteral("Reports"));
    const TableDef folders = db.tableDef(QStringLiteral("Folders"));
    const TableDef summary = db.tableDef(QStringLiteral("Summary"));
    ASSERT_EQ(reports.fields.size(), 71);
    ASSERT_EQ(folders.fields.size(), 71);
    ASSERT_EQ(summary.fields.size(), 6);

    // Spot checks along the whole order: first, last and a few in between, with types and sizes.
    struct Expect { const TableDef* table; int index; const char* name; FieldType type; int size; };
    // Each entry gives a table, a zero-based field position and the expected name, type and size;
    // size is 0 for types without a length, such as Long, Integer, DateTime, Memo and Boolean.
    const Expect expected[] = {
        {&reports, 0, "Parent", FieldType::Text, 12},     {&reports, 1, "ReportID", FieldType::Long, 0},
        {&reports, 2, "ReportType", FieldType::Text, 15}, {&reports, 14, "DateReported", FieldType::DateTime, 0},
        {&reports, 38, "PROF", FieldType::Integer, 0},    {&reports, 46, "TAC", FieldType::Integer, 0},
        {&reports, 51, "CommentsPitch", FieldType::Text, 8}, {&reports, 54, "PromotionRecom", FieldType::Integer, 0},
        {&reports, 59, "SummaryEP", FieldType::Text, 3},  {&reports, 67, "RSInfo", FieldType::Memo, 0},
        {&reports, 68, "UserComments", FieldType::Memo, 0}, {&reports, 69, "Standards", FieldType::Text, 30},
        {&reports, 70, "Password", FieldType::Text, 8},
        {&folders, 0, "FolderName", FieldType::Text, 50}, {&folders, 1, "FolderID", FieldType::Long, 0},
        {&folders, 2, "Parent", FieldType::Integer, 0},   {&folders, 3, "Name", FieldType::Text, 27},
        {&folders, 68, "AutoSummary", FieldType::Boolean, 0}, {&folders, 70, "Password", FieldType::Text, 8},
        {&summary, 0, "ProfileName", FieldType::Text, 50}, {&summary, 5, "Phone", FieldType::Text, 10},
    };
    for (const Expect& e : expected) {
        const FieldDef& f = e.table->fields[e.index];
        EXPECT_EQ(f.name, QString::fromLatin1(e.name)) << e.index;
        EXPECT_EQ(f.type, e.type) << e.name;
        EXPECT_EQ(f.size, e.size) << e.name;
    }
    // Fields 4 to 68 of both tables agree: folder rows are templates for reports.
    EXPECT_EQ(names(reports).mid(3, 65), names(folders).mid(3, 65));

    // Each of the three tables has one required primary index named PrimaryKey, and each field
    // allows the empty text and is not required. The default is the text 0 exactly for names
    // containing Summary, matched with case, which takes in AutoSummary and SummaryEP; every other
    // field has no default.
    for (const TableDef* t : {&reports, &folders, &summary}) {
        ASSERT_EQ(t->indexes.size(), 1);
        EXPECT_EQ(t->indexes[0].name, QStringLiteral("PrimaryKey"));
        EXPECT_TRUE(t->indexes[0].primary);
        EXPECT_TRUE(t->indexes[0].required);
        for (const FieldDef& f : t->fields) {
            EXPECT_TRUE(f.allowZeroLength) << f.name.toStdString();
            EXPECT_FALSE(f.required);
            const bool counts = f.name.contains(QLatin1String("Summary"));
            EXPECT_EQ(f.defaultValue, counts ? QStringLiteral("0") : QString()) << f.name.toStdString();
        }
    }
    EXPECT_EQ(reports.fields[1].attributes, 49);
    EXPECT_EQ(folders.fields[1].attributes, 49);

    // A new database already holds one folder row, the root: ID 1, Parent 0, its Summary counts at
    // their default 0 and AutoSummary false, while Name has no default and reads back as an
    // invalid variant. Reports and Summary start empty.
    Recordset root = db.openRecordset(QStringLiteral("Folders"));
    ASSERT_EQ(root.recordCount(), 1);
    EXPECT_EQ(root.value(QStringLiteral("FolderName")).toString(), QStringLiteral("Root"));
    EXPECT_EQ(root.value(QStringLiteral("FolderID")).toInt(), 1);
    EXPECT_EQ(root.value(QStringLiteral("Parent")).toInt(), 0);
    EXPECT_EQ(root.value(QStringLiteral("SummarySP")).toString(), QStringLiteral("0"));
    EXPECT_EQ(root.value(QStringLiteral("AutoSummary")), QVariant(false));
    EXPECT_FALSE(root.value(QStringLiteral("Name")).isValid());
    EXPECT_EQ(db.openRecordset(QStringLiteral("Reports")).recordCount(), 0);
    EXPECT_EQ(db.openRecordset(QStringLiteral("Summary")).recordCount(), 0);
}

TEST_F(TempEnvTest, NewReportRowTakesTheCountDefaultsAndEmptyTexts)
{
    const QString path = env.path(QStringLiteral("k.MDB"));
    CreateDatabase(path);
    Database db = Database::open(path);
    // The query matches no row, so the recordset opens empty and append-only, for adding; addNew
    // gives ReportID its value before update, 1 for the first report.
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Reports WHERE ReportID = -1"), {},
                                    RecordsetType::Dynaset, AppendOnly);
    rs.addNew();
    EXPECT_EQ(rs.value(QStringLiteral("ReportID")).toInt(), 1);
    // Every text and memo field takes the empty text.
    for (int i = 0; i < rs.fieldCount(); ++i) {
        const FieldDef f = rs.fieldDef(i);
        // Setting the empty text on each Summary count replaces its default 0, which the read-back
        // below shows.
        if (f.type == FieldType::Text || f.type == FieldType::Memo)
            rs.setValue(i, QString());
    }
    rs.update();
    Recordset back = db.openRecordset(QStringLiteral("Reports"));
    for (const char* count : {"SummarySP", "SummaryProg", "SummaryProm", "SummaryMP", "SummaryEP"})
        EXPECT_EQ(back.value(QString::fromLatin1(count)).toString(), QString()) << "set to empty above";
    // A second row added with nothing set gets ID 2 and keeps the defaults: SummaryEP reads 0 and
    // Name stays null.
    Recordset fresh = db.openRecordset(QStringLiteral("Reports"), {}, RecordsetType::Dynaset, AppendOnly);
    fresh.addNew();
    fresh.update();
    Recordset second = db.openRecordset(QStringLiteral("SELECT * FROM Reports WHERE ReportID = 2"));
    EXPECT_EQ(second.value(QStringLiteral("SummaryEP")).toString(), QStringLiteral("0"));
    EXPECT_FALSE(second.value(QStringLiteral("Name")).isValid());
}

TEST_F(TempEnvTest, CreateDatabaseReplacesAFileNobodyUses)
{
    const QString path = env.path(QStringLiteral("a/b/c/KTDB.MDB"));
    CreateDatabase(path);   // folders made from the top down
    {
        // This connection ends with the block, so the second CreateDatabase finds the file free;
        // an open connection makes it fail with FileInUse, as the next test shows.
        Database db = Database::open(path);
        Recordset rs = db.openRecordset(QStringLiteral("Folders"));
        rs.addNew();
        rs.setValue(QStringLiteral("FolderName"), QStringLiteral("Old"));
        rs.update();
    }
    CreateDatabase(path);
    Database db = Database::open(path);
    // Only the root row of a fresh database remains, and the folder holds a single file when
    // hidden files are counted too.
    EXPECT_EQ(db.openRecordset(QStringLiteral("Folders")).recordCount(), 1) << "the old rows are gone";
    EXPECT_EQ(QDir(env.path(QStringLiteral("a/b/c"))).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary file is left behind";
}

TEST_F(TempEnvTest, CreateDatabaseNeverReplacesADatabaseInUse)
{
    const QString path = env.path(QStringLiteral("KTDB.MDB"));
    CreateDatabase(path);
    // The bytes are kept so that the refused calls can be shown to leave the file untouched.
    const QByteArray before = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();

    // The open database, named by another spelling of its path.
    const QString otherSpelling = env.path(QStringLiteral("./sub/../KTDB.MDB"));
    // Making sub lets ./sub/../KTDB.MDB resolve on disk to the same file.
    QDir().mkpath(env.path(QStringLiteral("sub")));
    // DbErrorNumberOf runs the call and returns the error number it raised, 0 when none; the two
    // paths differ as text and must still be recognised as one file.
    EXPECT_EQ(kt::test::DbErrorNumberOf([&] { CreateDatabase(path, otherSpelling); }), err::FileInUse);

    // A file another connection (another program) holds open.
    {
        // This connection holds the file open until the closing brace, before the contents are
        // compared.
        Database holder = Database::open(path);
        EXPECT_EQ(kt::test::DbErrorNumberOf([&] { CreateDatabase(path); }), err::FileInUse);
    }
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), before);
    // The handle used for the comparison is closed before the last call, so no handle remains open
    // on the file.
    f.close();
    EXPECT_EQ(kt::test::DbErrorNumberOf([&] { CreateDatabase(path); }), 0) << "free again once closed";
}

TEST_F(TempEnvTest, CreateDatabasePathForms)
{
    // A path ending in a slash names a folder, and the database is created inside it as KTDB.MDB.
    CreateDatabase(env.path(QStringLiteral("folder/")));
    EXPECT_TRUE(QFileInfo::exists(env.path(QStringLiteral("folder/KTDB.MDB"))));
    // A bare file name with no folder part is refused with InvalidArgument, and nothing is written
    // to the working directory.
    EXPECT_EQ(kt::test::DbErrorNumberOf([] { CreateDatabase(QStringLiteral("KTDB.MDB")); }), err::InvalidArgument);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("KTDB.MDB")));
}

TEST_F(TempEnvTest, FieldAndTableLookups)
{
    const QString path = env.path(QStringLiteral("k.MDB"));
    CreateDatabase(path);
    Database db = Database::open(path);
    // FieldExists ignores case and takes either a table definition or an open recordset;
    // TableExists compares with case, so reports is not found.
    EXPECT_TRUE(FieldExists(db.tableDef(QStringLiteral("Reports")), QStringLiteral("usercomments")));
    EXPECT_FALSE(FieldExists(db.tableDef(QStringLiteral("Reports")), QStringLiteral("AutoSummary")));
    EXPECT_TRUE(FieldExists(db.openRecordset(QStringLiteral("Folders")), QStringLiteral("AUTOSUMMARY")));
    EXPECT_TRUE(TableExists(db, QStringLiteral("Reports")));
    EXPECT_FALSE(TableExists(db, QStringLiteral("reports")));
    EXPECT_TRUE(TableExists(db, QStringLiteral("SysTableDefs"))) << "system tables count like any other";
}

TEST_F(TempEnvTest, DriveAvailableAndMakePath)
{
    // A missing file and folder under the temporary folder still count as available; a path under
    // a mount point that does not exist, and one of the //server/share form, do not.
    EXPECT_TRUE(DriveAvailable(env.path(QStringLiteral("missing/file.MDB")))) << "the file may be missing";
    EXPECT_FALSE(DriveAvailable(QStringLiteral("/no-such-mount-point-kt/file.MDB")));
    EXPECT_FALSE(DriveAvailable(QStringLiteral("//server/share/KTDB.MDB")));
    EXPECT_TRUE(DriveAvailable(QStringLiteral("/")));

    // MakePath creates every missing level in one call.
    MakePath(env.path(QStringLiteral("x/y/z")));
    EXPECT_TRUE(QFileInfo(env.path(QStringLiteral("x/y/z"))).isDir());
    MakePath(env.path(QStringLiteral("x/y/z")));   // an existing folder: nothing to do
    QFile blocker(env.path(QStringLiteral("file")));
    blocker.open(QIODevice::WriteOnly);
    blocker.close();
    MakePath(env.path(QStringLiteral("file")));    // anything existing stops it, a file too
    // A file standing where a folder is needed makes the call fail with error number 75.
    EXPECT_EQ(kt::test::DbErrorNumberOf([&] { MakePath(env.path(QStringLiteral("file/below"))); }), 75);
}
