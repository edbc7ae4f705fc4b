#include "core/Schema.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "import/ImportRun.h"
#include "import/SourceView.h"
#include "FailingDisk.h"
#include "TestEnv.h"

#include <QCryptographicHash>
#include <QDir>
#include <QMap>
#include <QDate>
#include <QFile>
#include <QFileInfo>

using namespace kt::import;
using kt::test::FixturePath;

namespace {

class ImportRunTest : public kt::test::TempEnvTest {
protected:
    void SetUp() override
    {
        path = env.path(QStringLiteral("KTDB.MDB"));
        kt::CreateDatabase(path);
        db = kt::db::Database::open(path);
    }

    QList<QVariantList> rows(const QString& sql, const QVariantList& params = {})
    {
        QList<QVariantList> out;
        kt::db::Recordset rs = db.openRecordset(sql, params, kt::db::RecordsetType::Snapshot);
        while (!rs.isEOF()) {
            QVariantList r;
            for (int i = 0; i < rs.fieldCount(); ++i)
                r << rs.value(i);
            out << r;
            rs.moveNext();
        }
        return out;
    }

    int count(const QString& table) { return int(rows(QStringLiteral("SELECT * FROM ") + table).size()); }

    ImportRequest folderRequest(const SourceView& v, int node, const QString& file)
    {
        ImportRequest r;
        r.sourcePath = file;
        r.importKey = ImportKeyFor(v.detection.kind);
        r.sourceTable = v.detection.table;
        r.tree = &v.tree;
        r.selectedNode = node;
        r.targetFolderId = 1;
        return r;
    }

    QString path;
    kt::db::Database db;
};

QByteArray Checksum(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

TEST_F(ImportRunTest, WholeJetDatabaseOfOurOwnKind)
{
    const QString file = FixturePath(QStringLiteral("jet/KTDB-sample.MDB"));
    const QByteArray before = Checksum(file);
    const SourceView v = LoadSourceView(file);
    ASSERT_EQ(v.detection.kind, kind::Kestrane);
    int steps = 0;
    const ImportSummary s = RunImport(db, folderRequest(v, v.tree.root(), file), [&](int, int) { ++steps; });
    EXPECT_EQ(s.folders, 5);
    EXPECT_EQ(s.reports, 10);
    EXPECT_EQ(steps, 16);
    EXPECT_TRUE(s.notCarried.isEmpty()) << s.notCarried.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Checksum(file), before);

    // The imported root lies under the target's root; the template fields came along.
    const auto wardroom = rows(QStringLiteral("SELECT FolderID, Parent, UIC, CommentsPitch FROM Folders WHERE FolderName = ?"),
                               {QStringLiteral("Wardroom")});
    ASSERT_EQ(wardroom.size(), 1);
    EXPECT_EQ(wardroom[0][2], QVariant(QStringLiteral("21783")));
    const QString key = QStringLiteral("a %1").arg(wardroom[0][0].toInt());
    const auto reports = rows(QStringLiteral("SELECT Name, ReportID, Desig FROM Reports WHERE Parent = ? ORDER BY Name"), {key});
    ASSERT_EQ(reports.size(), 4);   // 1, 2, 3 and 40001
    EXPECT_EQ(reports[3][0], QVariant(QStringLiteral("STAVROU, HELEN M")));
    const auto quillan = rows(QStringLiteral("SELECT Desig FROM Reports WHERE Name = ?"), {QStringLiteral("QUILLAN, LILY K")});
    EXPECT_EQ(quillan[0][0], QVariant(QString()));
    EXPECT_FALSE(quillan[0][0].isNull());
}

TEST_F(ImportRunTest, ReportModeTakesIdsAbove32767)
{
    const QString file = FixturePath(QStringLiteral("jet/KTDB-sample.MDB"));
    const SourceView v = LoadSourceView(file);
    ImportRequest r = folderRequest(v, -1, file);
    r.recordIds = {65537, 40001, 99};
    const ImportSummary s = RunImport(db, r);
    EXPECT_EQ(s.reports, 2);
    EXPECT_EQ(s.folders, 0);
    const auto names = rows(QStringLiteral("SELECT Name, Parent FROM Reports ORDER BY ReportID"));
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0][0], QVariant(QStringLiteral("ABERNETHY, TOMAS R")));
    EXPECT_EQ(names[1][0], QVariant(QStringLiteral("STAVROU, HELEN M")));
    EXPECT_EQ(names[0][1], QVariant(QStringLiteral("a 1")));
}

TEST_F(ImportRunTest, OstrelDatabaseEveryCategoryTakesItsOwnReports)
{
    const QString file = FixturePath(QStringLiteral("jet/EVAL.MDB"));
    const SourceView v = LoadSourceView(file);
    ASSERT_EQ(v.family, Family::Ostrel);
    ASSERT_EQ(v.tree.size(), 4);
    const ImportSummary s = RunImport(db, folderRequest(v, v.tree.root(), file));
    EXPECT_EQ(s.folders, 4);
    EXPECT_EQ(s.reports, 6);
    const auto aux = rows(QStringLiteral("SELECT r.Name FROM Reports r, Folders f WHERE r.Parent = 'a ' || f.FolderID "
                                         "AND f.FolderName = ? ORDER BY r.Name"),
                          {QStringLiteral("Auxiliaries Division")});
    ASSERT_EQ(aux.size(), 2);
    EXPECT_EQ(aux[0][0], QVariant(QStringLiteral("DEVEREUX, SAMUEL K")));
    // The list of the root category shows only its own report.
    const auto list = v.reports(v.tree.root());
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].cells.value(1), QStringLiteral("FONTAINE, RAUL E"));
    EXPECT_EQ(list[0].cells.value(3), QStringLiteral("Eval"));
    EXPECT_EQ(list[0].id, 20);
}

TEST_F(ImportRunTest, DbaseExportLeavesTakeTheirRecords)
{
    const QString file = FixturePath(QStringLiteral("dbf/KTFEXP.DBF"));
    const SourceView v = LoadSourceView(file);
    ASSERT_EQ(v.family, Family::Export);
    // An inner node lists nothing; a leaf lists its records by position.
    EXPECT_TRUE(v.reports(v.tree.root()).isEmpty());
    int sharedLeaf = -1;
    for (int n = 0; n < v.tree.size(); ++n)
        if (v.tree.node(n).children.isEmpty() && v.reports(n).size() == 2)
            sharedLeaf = n;
    ASSERT_GE(sharedLeaf, 0);
    const auto list = v.reports(sharedLeaf);
    EXPECT_EQ(list[0].cells.value(1), QStringLiteral("DUNSTABLE, OWEN R"));
    EXPECT_EQ(list[0].id, 7);
    EXPECT_EQ(list[1].id, 1);
    EXPECT_EQ(list[1].cells.value(3), QStringLiteral("FitRep"));

    const ImportSummary s = RunImport(db, folderRequest(v, v.tree.root(), file));
    EXPECT_EQ(s.folders, v.tree.size());
    EXPECT_EQ(s.reports, 7);
    EXPECT_EQ(count(QStringLiteral("Reports")), 7);
    // Each record lies in the folder of its leaf.
    const auto leaf = rows(QStringLiteral("SELECT r.Name FROM Reports r, Folders f WHERE r.Parent = 'a ' || f.FolderID "
                                          "AND f.FolderName = 'NOB'"));
    ASSERT_EQ(leaf.size(), 1);
    EXPECT_EQ(leaf[0][0], QVariant(QStringLiteral("OKONKWO-REYES, MIRA T")));

    // Report mode: the third record in stored order.
    ImportRequest r = folderRequest(v, -1, file);
    r.recordIds = {3};
    EXPECT_EQ(RunImport(db, r).reports, 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT Name FROM Reports WHERE Parent = 'a 1'"))[0][0],
              QVariant(QStringLiteral("BRIGHTWATER, SAMUEL O")));
}

TEST_F(ImportRunTest, EvaluationProgramFileAndItsSummary)
{
    const QString file = FixturePath(QStringLiteral("dbf/EVALRV6.DBF"));
    const SourceView v = LoadSourceView(file);
    ASSERT_EQ(v.family, Family::EvalFile);
    const ImportSummary s = RunImport(db, folderRequest(v, v.tree.root(), file));
    EXPECT_EQ(s.reports, 6);
    // B49 of record 1 is cut to 25; a NAME longer than the field would be listed.
    const auto h = rows(QStringLiteral("SELECT SeniorRater, PROF, ReportType FROM Reports WHERE Name = ?"),
                        {QStringLiteral("HARROWGATE, PIA L")});
    ASSERT_EQ(h.size(), 1);
    EXPECT_EQ(h[0][0], QVariant(QStringLiteral("CAPT M E VANTERPOOL, CHIE")));
    EXPECT_TRUE(s.text().startsWith(QStringLiteral("Imported ")));
}

TEST_F(ImportRunTest, AFailureWritesNothing)
{
    const QString file = FixturePath(QStringLiteral("dbf/KTFEXP.DBF"));
    const SourceView v = LoadSourceView(file);
    ImportRequest r = folderRequest(v, v.tree.root(), file);
    r.targetFolderId = 70000;   // beyond the Parent field of Folders
    EXPECT_ANY_THROW(RunImport(db, r));
    EXPECT_EQ(count(QStringLiteral("Folders")), 1);
    EXPECT_EQ(count(QStringLiteral("Reports")), 0);

    r.targetFolderId = 1;
    r.sourcePath = FixturePath(QStringLiteral("dbf/BROKEN.DBF"));
    EXPECT_THROW(RunImport(db, r), ImportError);
    EXPECT_EQ(count(QStringLiteral("Folders")), 1);
}

TEST_F(ImportRunTest, AnImportFailingOnAFullDiskLeavesNoJournalAndAWholeFile)
{
    const QString file = FixturePath(QStringLiteral("jet/KTDB-sample.MDB"));
    const SourceView v = LoadSourceView(file);
    kt::test::FailingDisk disk;
    QString message;
    {
        kt::db::Database target = kt::db::Database::open(path);
        try {
            // The disk fills as the import stores its rows, and the rollback meets it too.
            RunImport(target, folderRequest(v, v.tree.root(), file), [&](int done, int) {
                if (done == 3)
                    disk.failWrites(2);
            });
        } catch (const kt::db::DbError& e) {
            message = e.description();
        }
    }
    EXPECT_EQ(message, QStringLiteral("The disk is full."));
    EXPECT_EQ(disk.failuresLeft(), 0);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal"))) << "a hot journal stayed beside the file";
    kt::db::Database reader = kt::db::Database::open(path, kt::db::OpenMode::ReadOnly);
    EXPECT_EQ(reader.openRecordset(QStringLiteral("PRAGMA integrity_check")).value(0).toString(), QStringLiteral("ok"));
    EXPECT_EQ(reader.openRecordset(QStringLiteral("Folders")).recordCount(), 1) << "nothing was imported";
    EXPECT_EQ(reader.openRecordset(QStringLiteral("Reports")).recordCount(), 0);
}

TEST_F(ImportRunTest, LongFolderNamesAreCutAndListed)
{
    SourceTree tree;
    tree.addRoot(1, QString(60, QLatin1Char('W')));
    ImportRequest r;
    r.sourcePath = FixturePath(QStringLiteral("dbf/KTFEXP.DBF"));
    r.importKey = QStringLiteral("KTExport");
    r.tree = &tree;
    r.selectedNode = 0;
    r.targetFolderId = 1;
    const ImportSummary s = RunImport(db, r);
    EXPECT_EQ(s.cutNames, QStringList{QString(60, QLatin1Char('W'))});
    EXPECT_EQ(rows(QStringLiteral("SELECT FolderName FROM Folders WHERE FolderID <> 1"))[0][0],
              QVariant(QString(50, QLatin1Char('W'))));
}

TEST(SourceLists, ReportDateCells)
{
    EXPECT_EQ(ReportDateCell(QVariant()), QStringLiteral("???"));
    EXPECT_EQ(ReportDateCell(QStringLiteral("99XXX15")), QStringLiteral("???"));   // this row only
    const QLocale l;
    EXPECT_EQ(ReportDateCell(QStringLiteral("99JUL15")),
              l.toString(QDate(1999, 7, 15), l.dateFormat(QLocale::ShortFormat)).toUpper());
}

TEST_F(ImportRunTest, OwnDatabaseSourceIsReadWithoutChangingIt)
{
    const QString file = env.path(QStringLiteral("src/OTHER.MDB"));
    QDir().mkpath(env.path(QStringLiteral("src")));
    kt::CreateDatabase(file);
    {
        kt::db::Database s = kt::db::Database::open(file);
        s.execute(QStringLiteral("INSERT INTO Folders (FolderName, FolderID, Parent, UIC) VALUES ('Deck', 2, 1, '12345')"));
        s.execute(QStringLiteral("INSERT INTO Reports (Parent, ReportType, Name, PROF) VALUES ('a 2', 'Eval', 'ONE, A', 3)"));
        s.execute(QStringLiteral("INSERT INTO Reports (Parent, ReportType, Name) VALUES ('a 1', 'FitRep', 'TWO, B')"));
    }
    const QByteArray before = Checksum(file);
    const QStringList entries = QDir(env.path(QStringLiteral("src"))).entryList(QDir::Files | QDir::Hidden);
    const SourceView v = LoadSourceView(file);
    ASSERT_EQ(v.detection.kind, kind::Kestrane);
    const int deck = v.tree.find(QStringLiteral("a 2"));
    ASSERT_GE(deck, 0);
    const ImportSummary s = RunImport(db, folderRequest(v, deck, file));
    EXPECT_EQ(s.folders, 1);
    EXPECT_EQ(s.reports, 1);
    const auto folder = rows(QStringLiteral("SELECT FolderID, UIC FROM Folders WHERE FolderName = 'Deck'"));
    ASSERT_EQ(folder.size(), 1);
    EXPECT_EQ(folder[0][1], QVariant(QStringLiteral("12345")));
    const auto report = rows(QStringLiteral("SELECT Parent, PROF FROM Reports WHERE Name = 'ONE, A'"));
    ASSERT_EQ(report.size(), 1);
    EXPECT_EQ(report[0][0], QVariant(QStringLiteral("a %1").arg(folder[0][0].toInt())));
    EXPECT_EQ(report[0][1], QVariant(3));
    EXPECT_EQ(Checksum(file), before);
    EXPECT_EQ(QDir(env.path(QStringLiteral("src"))).entryList(QDir::Files | QDir::Hidden), entries);
}

TEST(SourceLists, ReportKindCellsOfTheTwoDbaseFamilies)
{
    // Block layout: a rate without a paygrade ("sn") is a fitness report; a blank one "???".
    const SourceView eval = LoadSourceView(FixturePath(QStringLiteral("dbf/EVALRV6.DBF")));
    QMap<QString, QString> kinds;
    for (int n = 0; n < eval.tree.size(); ++n)
        for (const SourceListRow& row : eval.reports(n))
            kinds[row.cells[1]] = row.cells[3] + QLatin1Char('/') + row.cells[5];
    ASSERT_EQ(kinds.size(), 6);
    EXPECT_EQ(kinds[QStringLiteral("ELLERBY, MAEVE O")], QStringLiteral("FitRep/5"));
    EXPECT_EQ(kinds[QStringLiteral("QUENNELL, ASA M")], QStringLiteral("???/4"));
    EXPECT_EQ(kinds[QStringLiteral("HARROWGATE, PIA L")], QStringLiteral("Eval/1"));
    // Export layout: a rate without a paygrade (RDML) shows "???".
    const SourceView exp = LoadSourceView(FixturePath(QStringLiteral("dbf/KTFEXP.DBF")));
    kinds.clear();
    for (int n = 0; n < exp.tree.size(); ++n)
        for (const SourceListRow& row : exp.reports(n))
            kinds[row.cells[2]] = row.cells[3] + QLatin1Char('/') + row.cells[5];
    ASSERT_EQ(kinds.size(), 7);
    EXPECT_EQ(kinds[QStringLiteral("900-20-1149")], QStringLiteral("???/6"));
    EXPECT_EQ(kinds[QStringLiteral("900-38-6624")], QStringLiteral("FitRep/5"));   // blank NAME shows "???"
}

TEST_F(ImportRunTest, ExportFilesRowByRow)
{
    struct Expect {
        const char* file;
        qint64 position;
        QList<QPair<const char*, QVariant>> fields;
    };
    const Expect cases[] = {
        {"dbf/KTEEXP.DBF", 2,
         {{"Name", QStringLiteral("BRÄNDSTRÖM, ELIN K")}, {"SSN", QStringLiteral("900228154")},
          {"ReportType", QStringLiteral("Eval")}, {"PROF", 3}, {"QUAL", 3}, {"EO", 3}, {"MIL", 4}, {"PA", 3},
          {"TEAM", 4}, {"LEAD", QVariant()}, {"TAC", QVariant()}, {"PromotionRecom", 3},
          {"SummaryProm", QStringLiteral("1")}, {"SummaryEP", QStringLiteral("0")}, {"ToDate", QDate(1998, 11, 15)},
          {"CommentsPitch", QStringLiteral("10 POINT")}, {"RetentionYes", true}, {"Active", true}}},
        {"dbf/KTEEXP.DBF", 3, {{"UIC", QVariant()}, {"TAR", true}, {"Qualifications", QString()}}},
        {"dbf/FORMFLOW.DBF", 2,
         {{"Rate", QStringLiteral("LCDR")}, {"ReportType", QStringLiteral("FitRep")}, {"MIS", 5}, {"TAC", 4},
          {"PA", QVariant()}, {"QUAL", QVariant()}, {"PromotionRecom", 5}, {"ToDate", QDate(1999, 10, 31)}}},
        {"dbf/EVALEXP.DBF", 3,
         {{"Rate", QStringLiteral("sa")}, {"ReportType", QStringLiteral("???")}, {"PA", 2}, {"TAC", QVariant()}}},
    };
    for (const Expect& c : cases) {
        const QString file = FixturePath(QString::fromLatin1(c.file));
        const SourceView v = LoadSourceView(file);
        ImportRequest r = folderRequest(v, -1, file);
        r.recordIds = {c.position};
        ASSERT_EQ(RunImport(db, r).reports, 1) << c.file;
        kt::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Reports ORDER BY ReportID DESC"));
        for (const auto& [field, value] : c.fields) {
            const QVariant got = rs.value(QString::fromLatin1(field));
            EXPECT_EQ(got.isNull(), value.isNull()) << c.file << " " << field;
            if (!value.isNull())
                EXPECT_EQ(got.toString(), value.toString()) << c.file << " " << field;
        }
    }
}
