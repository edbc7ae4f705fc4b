#include "import/DbfReader.h"
#include "import/GroupPath.h"
#include "import/SourceKind.h"
#include "import/SourceReader.h"
#include "import/SourceTree.h"
#include "import/SourceView.h"
#include "TestEnv.h"

#include <QDir>
#include <QFile>

using namespace kt::import;
using kt::test::FixturePath;

namespace {

QString CopyAs(kt::test::TempEnv& env, const QString& fixture, const QString& as)
{
    const QString to = env.path(as);
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::copy(FixturePath(fixture), to);
    const QString memo = DbfReader::memoPath(FixturePath(fixture));
    if (!memo.isEmpty())
        QFile::copy(memo, QFileInfo(to).absolutePath() + QLatin1Char('/') + QFileInfo(to).completeBaseName()
                              + QStringLiteral(".DBT"));
    return to;
}

} // namespace

TEST(Detection, EverySampleFile)
{
    struct Case {
        const char* file;
        QString kind;
        std::optional<QString> caption;
    };
    const Case cases[] = {
        {"dbf/KTFEXP.DBF", kind::OstrelExport, QStringLiteral("Ostrel (FitRep) Export Mk3/4")},
        {"dbf/KTEEXP.DBF", kind::OstrelExport, QStringLiteral("Ostrel (Eval) Export Mk2")},
        {"dbf/FORMFLOW.DBF", kind::DelrinaExport, QStringLiteral("Delrina Form Flow 1.0")},
        {"dbf/EVALRV6.DBF", kind::Eval, QStringLiteral("Eval Rv6")},
        {"dbf/EVALEXP.DBF", kind::EvalExport, QStringLiteral("Eval Rv5 Export")},
        {"dbf/UNKNOWN.DBF", kind::DontKnow, kind::DontKnow},
        {"dbf/NOSOFT.DBF", kind::DontKnow, kind::DontKnow},
        {"dbf/EMPTY.DBF", kind::DontKnow, QStringLiteral("No Records")},
        {"jet/KTDB-sample.MDB", kind::Kestrane, kind::Kestrane},
    };
    for (const Case& c : cases) {
        const Detection d = DetectImportFormat(FixturePath(QString::fromLatin1(c.file)));
        EXPECT_EQ(d.kind, c.kind) << c.file;
        EXPECT_EQ(d.caption, c.caption) << c.file;
        EXPECT_TRUE(d.error.isEmpty()) << c.file;
    }
    // A memo file that is missing fails at the first record; a file cut short after its
    // first record is recognised, and refused when it is read whole.
    const Detection nomemo = DetectImportFormat(FixturePath(QStringLiteral("dbf/NOMEMO.DBF")));
    EXPECT_EQ(nomemo.kind, kind::DontKnow);
    EXPECT_FALSE(nomemo.error.isEmpty());   // shown as "Kestrane Error"
    const SourceView broken = LoadSourceView(FixturePath(QStringLiteral("dbf/BROKEN.DBF")));
    EXPECT_EQ(broken.detection.kind, kind::OstrelExport);
    EXPECT_FALSE(broken.error.isEmpty());
    EXPECT_TRUE(broken.tree.isEmpty());
    const Detection eval = DetectImportFormat(FixturePath(QStringLiteral("jet/EVAL.MDB")));
    EXPECT_EQ(eval.kind, kind::Ostrel);
    EXPECT_EQ(eval.table, QStringLiteral("Eval Report"));
    const Detection fit = DetectImportFormat(FixturePath(QStringLiteral("jet/FITREP.MDB")));
    EXPECT_EQ(fit.kind, kind::Ostrel);
    EXPECT_EQ(fit.table, QStringLiteral("Fitness Report"));
}

TEST(Detection, NamesAreTestedByTheBaseNameOnly)
{
    kt::test::TempEnv env;
    // A folder named EVALS, or one named like a database, decides nothing.
    const QString fit = CopyAs(env, QStringLiteral("jet/FITREP.MDB"), QStringLiteral("EVALS/fitrep.mdb"));
    const Detection d = DetectImportFormat(fit);
    EXPECT_EQ(d.kind, kind::Ostrel);
    EXPECT_EQ(d.table, QStringLiteral("Fitness Report"));
    const QString dbf = CopyAs(env, QStringLiteral("dbf/KTFEXP.DBF"), QStringLiteral("X.MDB/ktfexp.dbf"));
    EXPECT_EQ(DetectImportFormat(dbf).kind, kind::OstrelExport);
    // A file whose name merely ends in EVAL.MDB is tested as our own kind.
    const QString own = CopyAs(env, QStringLiteral("jet/KTDB-sample.MDB"), QStringLiteral("OLDEVAL.MDB"));
    EXPECT_EQ(DetectImportFormat(own).kind, kind::Kestrane);
    // Our own database named EVAL.MDB has no table "Eval Report".
    const QString misnamed = CopyAs(env, QStringLiteral("jet/KTDB-sample.MDB"), QStringLiteral("a/Eval.mdb"));
    const Detection m = DetectImportFormat(misnamed);
    EXPECT_EQ(m.kind, kind::DontKnow);
    EXPECT_FALSE(m.caption.has_value());
    // A dBASE file named .MDB fails to open as a database.
    const QString fake = CopyAs(env, QStringLiteral("dbf/KTFEXP.DBF"), QStringLiteral("FAKE.MDB"));
    const Detection f = DetectImportFormat(fake);
    EXPECT_EQ(f.kind, kind::DontKnow);
    EXPECT_FALSE(f.error.isEmpty());
    const Detection gone = DetectImportFormat(env.path(QStringLiteral("GONE.DBF")));
    EXPECT_TRUE(gone.missing);
    EXPECT_EQ(gone.kind, kind::DontKnow);
}

TEST(Detection, ImportKeys)
{
    EXPECT_EQ(ImportKeyFor(kind::Kestrane), QStringLiteral("Kestrane"));
    EXPECT_EQ(ImportKeyFor(kind::Ostrel), QStringLiteral("Ostrel"));
    EXPECT_EQ(ImportKeyFor(kind::OstrelExport), QStringLiteral("KTExport"));
    EXPECT_EQ(ImportKeyFor(kind::Eval), QStringLiteral("Eval"));
    EXPECT_EQ(ImportKeyFor(kind::EvalExport), QStringLiteral("EvalExport"));
    EXPECT_EQ(ImportKeyFor(kind::DelrinaExport), QStringLiteral("Delrina"));
    EXPECT_EQ(ImportKeyFor(kind::Delrina), QStringLiteral("Delrina"));
    EXPECT_EQ(ImportKeyFor(kind::DontKnow), QString());
    EXPECT_EQ(FamilyOfKey(QStringLiteral("EvalExport")), Family::Export);
    EXPECT_EQ(FamilyOfKey(QStringLiteral("Eval")), Family::EvalFile);
}

TEST(GroupPath, DesignatorGroups)
{
    const std::pair<const char*, const char*> cases[] = {
        {"7561", "756X's"}, {"1400", "14XX's"}, {"6500", "65XX's"}, {"1110", "1XXX's"},
        {"65", "65X's"},    {"1650", "165X's"}, {"6510", "65XX's"}, {"", "X's"}};
    for (auto [d, g] : cases)
        EXPECT_EQ(DesignatorGroup(QString::fromLatin1(d)), QString::fromLatin1(g)) << d;
}

TEST(GroupPath, ExportRecordsOfTheSample)
{
    const SourceTable t = DbfReader::read(FixturePath(QStringLiteral("dbf/KTFEXP.DBF")));
    const auto path = [&](int row) { return ReportGroupPath(SourceRow(t, row), DbfLayout::Export); };
    EXPECT_EQ(path(0), QStringLiteral("CAPT HALLORAN, T J\\Paygrade: O3's\\Duty Status: ACTIVE\\Desig: 1XXX's\\"
                                      "ToDate: 99JAN31\\Type of Report: REGULAR\\Subcategory: NA\\"));
    EXPECT_EQ(path(3), QStringLiteral("CAPT VANTERPOOL, M E\\Paygrade: O1's\\NOB\\"));
    EXPECT_EQ(path(2), QStringLiteral("CDR HALLORAN, T J\\Paygrade: W3's\\Duty Status: INACTIVE\\Desig: 756X's\\"
                                      "ToDate: 99MAR31\\Type of Report: REGULAR\\Subcategory: BASIC\\"));
    // RDML: no paygrade, blank DATETO and SUBCAT, an Ops Cdr officer.
    EXPECT_EQ(path(5), QStringLiteral("CDR HALLORAN, T J\\Paygrade: ??\\Duty Status: ???\\Desig: 1XXX's\\"
                                      "ToDate: ???\\Type of Report: OPSCDR\\Subcategory: ???\\"));
    EXPECT_EQ(path(6), path(0));   // differs only in name, SSN and designator within the group
    EXPECT_EQ(GroupMatchPath(QStringLiteral("KTFEXP"), path(3)),
              QStringLiteral("KTFEXP\\CAPT VANTERPOOL, M E\\Paygrade: O1's\\NOB"));
}

TEST(GroupPath, BlockRecordsOfTheSample)
{
    const SourceTable t = DbfReader::read(FixturePath(QStringLiteral("dbf/EVALRV6.DBF")));
    const auto path = [&](int row) { return ReportGroupPath(SourceRow(t, row), DbfLayout::Block); };
    EXPECT_EQ(path(0), QStringLiteral("CDR SOUTHAM, R V\\Paygrade: E5's\\Duty Status: ACTIVE\\UIC: 70425\\"
                                      "ToDate: 99MAR15\\Type of Report: REGULAR\\Subcategory: NA\\"));
    // Blank B02 (Null) and B22 Null: "NA", "Paygrade: ??"; a blank rate takes the designator
    // branch and its Ops Cdr mark alone gives "???".
    EXPECT_EQ(path(3), QStringLiteral("NA\\Paygrade: ??\\Duty Status: INACTIVE\\Desig: 14XX's\\"
                                      "ToDate: 98AUG31\\Type of Report: ???\\Subcategory: NA\\"));
    // "sn" gives no paygrade: two blanks in the label; B03 blank reads Null.
    EXPECT_EQ(path(4), QStringLiteral("LCDR ELLSWORTH, J D\\Paygrade:   's\\Duty Status: ACTIVE\\Desig: ????\\"
                                      "ToDate: 98JUL15\\Type of Report: REGULAR\\Subcategory: NA\\"));
    EXPECT_EQ(path(5), QStringLiteral("CDR SOUTHAM, R V\\Paygrade: E4's\\NOB\\"));
}

TEST(SourceTree, InsertPathSharesCommonBeginnings)
{
    SourceTree tree;
    tree.addRoot(1, QStringLiteral("R"));
    qint64 id = 2;
    tree.insertPath(0, QStringLiteral("A\\B\\"), id);
    tree.insertPath(0, QStringLiteral("A\\C\\"), id);
    EXPECT_EQ(id, 5);
    tree.insertPath(0, QStringLiteral("A\\C\\"), id);
    EXPECT_EQ(id, 5);
    tree.insertPath(0, QStringLiteral("a\\  "), id);   // another case; a blank rest ends it
    EXPECT_EQ(id, 6);
    ASSERT_EQ(tree.node(0).children.size(), 2);
    const int a = tree.find(QStringLiteral("a 2"));
    EXPECT_EQ(tree.node(a).text, QStringLiteral("A"));
    EXPECT_EQ(tree.node(tree.find(QStringLiteral("a 4"))).text, QStringLiteral("C"));
    EXPECT_EQ(tree.fullPath(tree.find(QStringLiteral("a 4"))), QStringLiteral("R\\A\\C"));
}

TEST(SourceTree, GroupTreeOfAnExportFile)
{
    const SourceTable t = DbfReader::read(FixturePath(QStringLiteral("dbf/KTFEXP.DBF")));
    const SourceTree tree = BuildGroupTree(t, DbfLayout::Export, QStringLiteral("KTFEXP.DBF"));
    ASSERT_FALSE(tree.isEmpty());
    EXPECT_EQ(tree.node(0).text, QStringLiteral("KTFEXP"));
    EXPECT_EQ(tree.node(0).key, QStringLiteral("a 1"));
    // Reporting seniors under the root in the order of the first record by NAME that names
    // them: the blank NAME (VANTERPOOL) first, then AINSWORTH (CAPT HALLORAN), BRIGHTWATER (CDR).
    QStringList seniors;
    for (int c : tree.shownChildren(0))
        seniors << tree.node(c).text;
    EXPECT_EQ(seniors, (QStringList{QStringLiteral("CAPT VANTERPOOL, M E"), QStringLiteral("CAPT HALLORAN, T J"),
                                    QStringLiteral("CDR HALLORAN, T J")}));
    // Every record's match path names a leaf of the tree.
    QStringList leaves;
    for (int i = 0; i < tree.size(); ++i)
        if (tree.node(i).children.isEmpty())
            leaves << tree.fullPath(i);
    for (int r = 0; r < t.rowCount(); ++r)
        EXPECT_TRUE(leaves.contains(GroupMatchPath(QStringLiteral("KTFEXP"),
                                                   ReportGroupPath(SourceRow(t, r), DbfLayout::Export))));
    EXPECT_EQ(leaves.size(), 6);   // records 1 and 8 share a leaf
    // The export layout needs SENGRADE, REPSEN and RATE.
    EXPECT_THROW(BuildGroupTree(DbfReader::read(FixturePath(QStringLiteral("dbf/EVALRV6.DBF"))),
                                DbfLayout::Export, QStringLiteral("EVALRV6.DBF")),
                 ImportError);
}

TEST(SourceTree, FolderTreeOfADatabase)
{
    auto reader = OpenDatabaseSource(FixturePath(QStringLiteral("jet/KTDB-sample.MDB")));
    const SourceTree tree = BuildFolderTree(reader->read(QStringLiteral("Folders")), QStringLiteral("FolderID"),
                                            QStringLiteral("FolderName"), QStringLiteral("Parent"), true);
    ASSERT_EQ(tree.size(), 5);   // V-1 Division is stored before its parent and still placed
    QStringList order;
    for (int n : tree.subtree(0))
        order << tree.node(n).text;
    EXPECT_EQ(order, (QStringList{QStringLiteral("Root"), QStringLiteral("Wardroom"), QStringLiteral("Chiefs Mess"),
                                  QStringLiteral("Enlisted Evals"), QStringLiteral("V-1 Division")}));
}
