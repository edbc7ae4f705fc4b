// Exporting a folder tree or selected reports into a new database file.
#include "TestEnv.h"

#include "core/FolderKey.h"
#include "core/Schema.h"
#include "core/SchemaTables.h"
#include "core/db/Database.h"
#include "folders/Export.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

using namespace kt;
using db::Recordset;

namespace {

// A value as text that tells Null, the empty text and the value types apart.
QString Shown(const QVariant& v)
{
    // The type name before the value tells an empty text ("QString:") from Null, and the text "0"
    // from the number 0.
    return v.isValid() ? QStringLiteral("%1:%2").arg(QString::fromLatin1(v.typeName()), v.toString())
                       : QStringLiteral("Null");
}

// Lists each field from index from onward as name=value, for comparing rows whose leading fields
// differ.
QStringList ShownFields(const Recordset& rs, int from)
{
    QStringList out;
    for (int i = from; i < rs.fieldCount(); ++i)
        out << rs.fieldName(i) + QLatin1Char('=') + Shown(rs.value(i));
    return out;
}

Recordset Read(const QString& path, const QString& sql, const QVariantList& params = {})
{
    // Each call opens its own read-only snapshot, so a check never writes to a file that is later
    // compared byte for byte.
    return db::Database::open(path, db::OpenMode::ReadOnly).openRecordset(sql, params, db::RecordsetType::Snapshot);
}

int Count(const QString& path, const QString& table)
{
    return Read(path, QStringLiteral("SELECT count(*) FROM %1").arg(table)).value(0).toInt();
}

// A folder's name and template (the fields from the fourth on); empty when the row is missing.
QStringList FolderContent(const QString& path, int folderId)
{
    Recordset rs = Read(path, QStringLiteral("SELECT * FROM Folders WHERE FolderID = ?"), {folderId});
    // Field 0 and the template fields are kept and the ids in between are dropped; a missing row
    // gives an empty list.
    return rs.isEOF() ? QStringList() : QStringList{Shown(rs.value(0))} + ShownFields(rs, FirstFolderTemplateField);
}

int FolderParent(const QString& path, int folderId)
{
    Recordset rs = Read(path, QStringLiteral("SELECT Parent FROM Folders WHERE FolderID = ?"), {folderId});
    // -1 for a missing row keeps it apart from the root's parent, 0.
    return rs.isEOF() ? -1 : rs.value(0).toInt();
}

// The content (fields from the third on) of the reports whose Parent is exactly the key.
QList<QStringList> ReportContents(const QString& path, const QString& folderKey)
{
    QList<QStringList> out;
    // Only rows whose Parent is exactly the key are kept; a row stored under "A 2" is never
    // counted with another folder's key even if the query matched it.
    Recordset rs = Read(path, QStringLiteral("SELECT * FROM Reports WHERE Parent = ? ORDER BY ReportID"), {folderKey});
    for (; !rs.isEOF(); rs.moveNext())
        if (rs.value(0).toString() == folderKey)
            out << ShownFields(rs, 2);
    return out;
}

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array, so two missing files compare equal.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString ErrorOf(const std::function<void()>& call)
{
    // Returns the description of a DbError, or an empty text when the call succeeds; any other
    // exception escapes and fails the test.
    try {
        call();
    } catch (const db::DbError& e) {
        return e.description();
    }
    return QString();
}

class ExportTest : public kt::test::TempEnvTest {
protected:
    QString source;
    QString target;

    // Each test gets a new source file; the target lies in an "out" subdirectory that SetUp does
    // not create.
    void SetUp() override
    {
        source = env.path(QStringLiteral("KTDB.MDB"));
        target = env.path(QStringLiteral("out/Export.MDB"));
        CreateDatabase(source);
    }

    db::Database open() const { return db::Database::open(source); }

    // A folder with a few template values of its own; returns its FolderID.
    int addFolder(const QString& name, int parent)
    {
        db::Database db = open();
        Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Folders"), {}, db::RecordsetType::Dynaset,
                                        db::AppendOnly);
        // The FolderID is read straight after addNew, before update, so the new row's id can be
        // returned.
        rs.addNew();
        const int id = rs.value(QStringLiteral("FolderID")).toInt();
        rs.setValue(QStringLiteral("FolderName"), name);
        rs.setValue(QStringLiteral("Parent"), parent);
        rs.setValue(QStringLiteral("UIC"), name.left(5));
        // The day is the id, which is valid only while ids stay at most 31.
        rs.setValue(QStringLiteral("DateReported"), QDate(2020, 1, id));
        // Even ids get AutoSummary set and odd ids cleared, so both values are exported.
        rs.setValue(QStringLiteral("AutoSummary"), id % 2 == 0);
        // An empty text, not Null, so the export is checked to keep the difference.
        rs.setValue(QStringLiteral("SummaryMP"), QString());
        rs.update();
        return id;
    }

    // A report with a spread of field types, Null and empty texts among them.
    int addReport(const QString& folderKey, const QString& name)
    {
        db::Database db = open();
        Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Reports"), {}, db::RecordsetType::Dynaset,
                                        db::AppendOnly);
        rs.addNew();
        const int id = rs.value(QStringLiteral("ReportID")).toInt();
        // Values vary with the id; for id 3 that gives Eval, a Null Rate, SSN 123456783 and PROF 4
        // (3 % 5 + 1).
        const QList<std::pair<const char*, QVariant>> values{
            {"Parent", folderKey},
            {"ReportType", id % 2 ? QStringLiteral("Eval") : QStringLiteral("FitRep")},
            {"Name", name},
            {"Rate", id % 3 ? QVariant(QStringLiteral("ltjg")) : QVariant()},
            {"Desig", QString()},
            {"SSN", QStringLiteral("12345678%1").arg(id % 10)},
            {"TAR", true},
            {"DateReported", QDateTime(QDate(2023, 5, 1), QTime(13, 30))},
            {"ToDate", QDate(2024, 1, id)},
            {"PROF", id % 5 + 1},
            {"PromotionRecom", -1},
            {"Comments", QStringLiteral("Line one\r\nLine two %1").arg(id)},
            {"UserComments", QString()},
            {"SummarySP", QStringLiteral("3")},
            {"SummaryEP", QVariant()},
            {"Password", QStringLiteral("pw")},
        };
        for (const auto& [field, value] : values)
            rs.setValue(QString::fromLatin1(field), value);
        rs.update();
        return id;
    }
};

// Root 1 with a template of its own; folders made out of display order, one stored before
// its parent and one whose parent is gone (the tree shows it under the root):
//   Root > Alpha > Empty;  Root > Lost;  Root > Zulu > Charlie;  Root > alpha > Bravo, Echo > Delta
class ExportTreeTest : public ExportTest {
protected:
    void SetUp() override
    {
        ExportTest::SetUp();
        // The root gets template values of its own, including a Null SummarySP, so its row differs
        // from a new file's root.
        open().execute(QStringLiteral("UPDATE Folders SET Name = 'ROOT DEFAULT', AutoSummary = 1, SummarySP = NULL "
                                      "WHERE FolderID = 1"));
        // The ids in the comments are the ones a new file hands out in this order.
        const int zulu = addFolder(QStringLiteral("Zulu"), 1);                  // 2
        const int alpha = addFolder(QStringLiteral("alpha"), 1);                // 3
        const int bravo = addFolder(QStringLiteral("Bravo"), alpha);            // 4
        const int charlie = addFolder(QStringLiteral("Charlie"), zulu);         // 5
        const int alphaUpper = addFolder(QStringLiteral("Alpha"), 1);           // 6
        // Delta is made under the root and then moved under Echo (8), so it is stored before its
        // parent.
        const int delta = addFolder(QStringLiteral("Delta"), 1);                // 7, moved under Echo below
        const int echo = addFolder(QStringLiteral("Echo"), alpha);              // 8
        addFolder(QStringLiteral("Empty"), alphaUpper);                         // 9
        // Parent 77 does not exist, so the tree shows Lost under the root.
        const int lost = addFolder(QStringLiteral("Lost"), 77);                 // 10
        open().execute(QStringLiteral("UPDATE Folders SET Parent = ? WHERE FolderID = ?"), {echo, delta});

        // The root and Bravo get two reports each; Alpha, Echo and Empty get none.
        for (int folder : {1, 1, zulu, alpha, bravo, bravo, charlie, delta, lost})
            addReport(FolderKey(folder), QStringLiteral("Member %1").arg(folder));
        // These Parent keys match no folder exactly, so no export may carry them.
        addReport(QStringLiteral("A 2"), QStringLiteral("Wrong case key"));
        addReport(QStringLiteral("a 99"), QStringLiteral("No such folder"));
    }
};

} // namespace

TEST_F(ExportTreeTest, WritesTheFolderAndItsSubtreeInTreeOrderWithTheirReports)
{
    struct Row {
        int newId;
        int newParent;
        int oldId;   // 0: the root row of a new file
    };
    struct Case {
        const char* what;
        int folderId;
        QList<Row> rows;
    };
    // Root case: root siblings sort by character code, so Alpha(6), Lost(10), Zulu(2) and alpha(3)
    // become 2, 4, 5 and 7; each folder's subtree follows it, so Empty becomes 3 under 2 and Delta
    // becomes 10 under Echo's 9.
    const Case cases[] = {
        {"the root: the whole tree, siblings by text (letter case counting), depth first",
         1,
         {{1, 0, 1}, {2, 1, 6}, {3, 2, 9}, {4, 1, 10}, {5, 1, 2}, {6, 5, 5}, {7, 1, 3}, {8, 7, 4}, {9, 7, 8}, {10, 9, 7}}},
        {"a subfolder becomes the root", 3, {{1, 0, 3}, {2, 1, 4}, {3, 1, 8}, {4, 3, 7}}},
        {"a folder with no subfolders and no reports", 9, {{1, 0, 9}}},
        {"no folder selected: a new file's root only", 0, {{1, 0, 0}}},
    };
    // A new file's root is compared with the target's root when a case has no old folder.
    const QString fresh = env.path(QStringLiteral("fresh.MDB"));
    CreateDatabase(fresh);
    const QByteArray before = Bytes(source);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case writes the same target, so each export replaces the last one.
        const ExportSummary summary = ExportFolder(source, c.folderId, target);

        int reports = 0;
        for (const Row& row : c.rows) {
            SCOPED_TRACE(QStringLiteral("new folder %1").arg(row.newId).toStdString());
            EXPECT_EQ(FolderParent(target, row.newId), row.newParent);
            const QString sourceFile = row.oldId ? source : fresh;
            const int sourceId = row.oldId ? row.oldId : 1;
            EXPECT_EQ(FolderContent(target, row.newId), FolderContent(sourceFile, sourceId));
            const QList<QStringList> copied = ReportContents(target, FolderKey(row.newId));
            EXPECT_EQ(copied, ReportContents(sourceFile, FolderKey(sourceId)));
            reports += copied.size();
        }
        // Counting the whole tables shows that reports under keys such as "A 2" and "a 99" were
        // left out.
        EXPECT_EQ(Count(target, QStringLiteral("Folders")), c.rows.size());
        EXPECT_EQ(Count(target, QStringLiteral("Reports")), reports) << "reports of no exported folder are left out";
        // The highest ReportID equals the count, so the copied reports are numbered 1 to n without
        // gaps.
        EXPECT_EQ(Read(target, QStringLiteral("SELECT max(ReportID) FROM Reports")).value(0).toInt(), reports);
        EXPECT_EQ(summary.folders, c.rows.size());
        EXPECT_EQ(summary.reports, reports);
        EXPECT_EQ(summary.skippedFields, 0);
    }
    EXPECT_EQ(Bytes(source), before) << "the open database is only read";
}

TEST_F(ExportTreeTest, ValuesTheNewFileRefusesAreSkippedAndTheRestIsStored)
{
    // Values that only a file made before it checked sizes on every write can hold:
    // longer than their fields.
    const int report = addReport(FolderKey(4), QStringLiteral("Long summary"));
    // Without the size-check triggers, the source accepts values longer than their fields.
    for (const char* trigger : {"kt_size_update_Reports", "kt_size_update_Folders"})
        open().execute(QStringLiteral("DROP TRIGGER %1").arg(QLatin1String(trigger)));
    open().execute(QStringLiteral("UPDATE Reports SET SummarySP = '12345' WHERE ReportID = ?"), {report});
    open().execute(QStringLiteral("UPDATE Folders SET UIC = 'TOO LONG' WHERE FolderID = 4"));

    // Exporting Bravo (4) copies its two reports plus "Long summary"; the two skipped fields are
    // that report's SummarySP and the folder's UIC.
    const ExportSummary summary = ExportFolder(source, 4, target);
    EXPECT_EQ(summary.skippedFields, 2);
    EXPECT_EQ(summary.reports, 3);
    EXPECT_EQ(summary.incompleteReports, QStringList{QStringLiteral("Long summary")}) << "told by name";
    EXPECT_TRUE(IncompleteExportMessage(summary).endsWith(QStringLiteral("\r\nLong summary")));
    Recordset copied = Read(target, QStringLiteral("SELECT * FROM Reports WHERE Name = 'Long summary'"));
    ASSERT_FALSE(copied.isEOF());
    // The skipped field holds the new row's default, "0", not a shortened value.
    EXPECT_EQ(copied.value(QStringLiteral("SummarySP")).toString(), QStringLiteral("0")) << "a new row's value";
    EXPECT_EQ(copied.value(QStringLiteral("Comments")).toString(), QStringLiteral("Line one\r\nLine two %1").arg(report));
    Recordset root = Read(target, QStringLiteral("SELECT * FROM Folders WHERE FolderID = 1"));
    EXPECT_EQ(root.value(QStringLiteral("FolderName")).toString(), QStringLiteral("Bravo"));
    // The skipped UIC is left Null while the other template values, such as the 2020-01-04 date,
    // are copied.
    EXPECT_FALSE(root.value(QStringLiteral("UIC")).isValid());
    EXPECT_EQ(root.value(QStringLiteral("DateReported")).toDate(), QDate(2020, 1, 4));
}

TEST_F(ExportTest, ExportsTheSelectedReportsInOrderIntoTheRootReplacingAnOldFile)
{
    const int folder = addFolder(QStringLiteral("Ships"), 1);
    const int first = addReport(FolderKey(folder), QStringLiteral("First"));
    addReport(FolderKey(folder), QStringLiteral("Not selected"));
    // The deleted report's id is still passed in the selection and must simply be left out.
    const int gone = addReport(FolderKey(1), QStringLiteral("Deleted meanwhile"));
    const int last = addReport(FolderKey(1), QStringLiteral("Last"));
    open().execute(QStringLiteral("DELETE FROM Reports WHERE ReportID = ?"), {gone});
    // Expected in the order the ids are passed (Last, then First), not in ReportID order.
    const QList<QStringList> selected{ReportContents(source, FolderKey(1)).first(),
                                      ReportContents(source, FolderKey(folder)).first()};

    // A first export leaves folders and reports in the target, so the second must replace the file
    // rather than add to it.
    ExportFolder(source, 1, target);   // an old file with folders and reports, then replaced
    const ExportSummary summary = ExportReports(source, {last, gone, first}, target);

    EXPECT_EQ(ReportContents(target, FolderKey(1)), selected);
    EXPECT_EQ(Count(target, QStringLiteral("Reports")), 2);
    // Selected reports all go into the root, whatever folder they came from.
    EXPECT_EQ(Count(target, QStringLiteral("Folders")), 1);
    const QString fresh = env.path(QStringLiteral("fresh.MDB"));
    CreateDatabase(fresh);
    EXPECT_EQ(FolderContent(target, 1), FolderContent(fresh, 1)) << "the root keeps a new file's name and template";
    EXPECT_EQ(summary.reports, 2);
    EXPECT_EQ(summary.folders, 1);

    // An empty selection still leaves a file, holding no reports.
    ExportReports(source, {}, target);
    EXPECT_EQ(Count(target, QStringLiteral("Reports")), 0);
}

TEST_F(ExportTest, RefusesTheOpenDatabaseAndFilesInUseLeavingThemUntouched)
{
    addReport(FolderKey(1), QStringLiteral("Kept"));
    const QString other = env.path(QStringLiteral("other.MDB"));
    CreateDatabase(other);
    QDir().mkpath(env.path(QStringLiteral("sub")));
    // This connection stays open for the whole test.
    const db::Database otherUser = db::Database::open(other);   // held open by another connection

    struct Case {
        const char* what;
        QString file;
        bool openDatabase;
    };
    const Case cases[] = {
        {"the open database", source, true},
        {"the open database spelled another way", env.path(QStringLiteral("sub/../KTDB.MDB")), true},
        {"a file another connection holds open", other, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray before = Bytes(c.file);
        // CanExportTo refuses only the open database; the file held by another connection passes
        // this check and fails later as "in use".
        EXPECT_EQ(CanExportTo(c.file, source), !c.openDatabase);
        const QString folderError = ErrorOf([&] { ExportFolder(source, 1, c.file); });
        const QString reportsError = ErrorOf([&] { ExportReports(source, {1}, c.file); });
        if (c.openDatabase) {
            EXPECT_EQ(folderError, QString::fromLatin1(CannotExportText));
            EXPECT_EQ(reportsError, QString::fromLatin1(CannotExportText));
        } else {
            EXPECT_TRUE(folderError.contains(QStringLiteral("in use"))) << folderError.toStdString();
            EXPECT_TRUE(reportsError.contains(QStringLiteral("in use"))) << reportsError.toStdString();
        }
        // In every case the file's bytes stay the same.
        EXPECT_EQ(Bytes(c.file), before);
    }
}

TEST_F(ExportTest, AFailedExportLeavesNoFileBehindAndSaysWhatFailed)
{
    // A damaged file: folders but no Reports table, so the export fails after writing folders.
    const QString damaged = env.path(QStringLiteral("damaged.MDB"));
    {
        // The braces close the database before the exports read it.
        db::Database db = db::Database::create(damaged);
        db.createTable(FoldersTableDef());
        db.execute(QStringLiteral("INSERT INTO Folders (FolderID, FolderName, Parent) VALUES (1, 'Root', 0), "
                                  "(2, 'Sub', 1)"));
    }
    // plain.txt is an ordinary file, so no directory can be made under it.
    QFile blocker(env.path(QStringLiteral("plain.txt")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    struct Case {
        const char* what;
        std::function<void()> run;
        QString file;
        QString error;   // the start of the description
    };
    const QString missing = env.path(QStringLiteral("missing.MDB"));
    const QString unwritable = env.path(QStringLiteral("plain.txt/sub/Export.MDB"));
    const Case cases[] = {
        {"reading fails mid-way", [&] { ExportFolder(damaged, 1, target); }, target,
         QStringLiteral("Reading '%1' failed: ").arg(damaged)},
        {"reading a selected report fails", [&] { ExportReports(damaged, {1}, target); }, target,
         QStringLiteral("Reading '%1' failed: ").arg(damaged)},
        {"the source is missing", [&] { ExportFolder(missing, 1, target); }, target,
         QStringLiteral("Reading '%1' failed: ").arg(missing)},
        {"the folder is gone", [&] { ExportFolder(source, 42, target); }, target,
         QStringLiteral("That folder has been deleted by another user.")},
        {"the target's folder cannot be made", [&] { ExportFolder(source, 1, unwritable); }, unwritable, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString error = ErrorOf(c.run);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(error.startsWith(c.error)) << error.toStdString();
        // After a failure neither the target nor any other entry is left in its directory; for the
        // path under plain.txt that directory does not exist and lists nothing.
        EXPECT_FALSE(QFileInfo::exists(c.file));
        EXPECT_TRUE(QDir(QFileInfo(c.file).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                        .isEmpty());
    }
}

TEST_F(ExportTest, AFailedExportKeepsTheFileItWasToReplace)
{
    CreateDatabase(target);
    QFile before(target);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();

    // Exporting the missing folder 42 fails after the target already exists.
    EXPECT_FALSE(ErrorOf([&] { ExportFolder(source, 42, target); }).isEmpty());
    QFile after(target);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), old);
    // No file matching ".kestrane-new-*" is left beside the target after the failure.
    EXPECT_EQ(QDir(QFileInfo(target).absolutePath()).entryList({QStringLiteral(".kestrane-new-*")},
                                                               QDir::Files | QDir::Hidden).size(), 0);
}
