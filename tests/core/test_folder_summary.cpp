// The folder summary recount and the trait average.
#include "TestEnv.h"

#include "core/EditorContext.h"
#include "core/FolderKey.h"
#include "core/FolderSummary.h"
#include "core/Schema.h"
#include "core/db/Database.h"

#include <QLocale>

using namespace kt;
using namespace kt::db;

namespace {

// What the main window would pass: its database, selected folder, RecordID and list.
struct FakeMain {
    // record is the ReportID, as text, of the report the editor holds, and it is sent only on an
    // editor recount; path and folder go with every recount.
    QString path, folder = QStringLiteral("a 2"), record;
    // Sent as the flag listCount > 0. At 0 the recount writes no row but still fills the editor's
    // boxes, as the empty-list case shows.
    int listCount = 1;
};

// Plays the open report editor through SummaryEditor: boxes holds the six promotion-recommendation
// check states and sums holds the five summary texts SP, Prog, Prom, MP, EP. Checked box 4 counts
// in sums[3] like a stored mark 4, and box 0 counts nowhere; stored marks 2, 3 and 4 count in
// columns 1, 2 and 3.
struct FakeEditor : SummaryEditor {
    Qt::CheckState boxes[6] = {Qt::Unchecked, Qt::Unchecked, Qt::Unchecked, Qt::Unchecked, Qt::Unchecked, Qt::Unchecked};
    QString sums[5];
    // Counts every SetSummaryBoxText call, so a test can check that a box already holding the
    // right number is not rewritten.
    int writes = 0;
    bool clearing = false;
    bool ClearingBoxes() const override { return clearing; }
    Qt::CheckState PromRecomState(int box) const override { return boxes[box]; }
    QString SummaryBoxText(int box) const override { return sums[box]; }
    void SetSummaryBoxText(int box, const QString& text) override
    {
        sums[box] = text;
        ++writes;
    }
};

class FolderSummaryTest : public kt::test::TempEnvTest {
protected:
    FakeMain main;
    FakeEditor editor;

    // Each test creates its database at a path in its own temporary environment before adding any
    // report.
    void SetUp() override
    {
        main.path = env.path(QStringLiteral("KTDB.MDB"));
        CreateDatabase(main.path);
    }

    // A recount as the main window ("Folder") or the open fitness report editor asks for it.
    void recount(const QString& source)
    {
        // Any source other than the exact text "Folder" counts as the editor's recount. The
        // folder's own recount sends an empty record and a null editor.
        const bool fromEditor = source != QLatin1String("Folder");
        UpdateFolderSummary({main.path, main.folder, fromEditor ? main.record : QString(),
                             fromEditor ? &editor : nullptr, main.listCount > 0});
    }

    // Returns the ReportID read right after addNew and before update, so it depends on the key
    // being set at that point. recom may be a null QVariant, which stores no mark.
    int addReport(const QString& parent, const QVariant& recom)
    {
        Database db = Database::open(main.path);
        Recordset rs = db.openRecordset(QStringLiteral("Reports"));
        rs.addNew();
        const int id = rs.value(QStringLiteral("ReportID")).toInt();
        rs.setValue(QStringLiteral("Parent"), parent);
        rs.setValue(QStringLiteral("PromotionRecom"), recom);
        rs.update();
        return id;
    }

    // Gives the five summary columns of one report as text, in the order SP, Prog, Prom, MP, EP; a
    // NULL column comes back as an empty string.
    QStringList countsOf(int reportId)
    {
        Database db = Database::open(main.path);
        Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Reports WHERE ReportID = ?"), {reportId});
        QStringList out;
        for (const char* f : {"SummarySP", "SummaryProg", "SummaryProm", "SummaryMP", "SummaryEP"})
            out << rs.value(QString::fromLatin1(f)).toString();
        return out;
    }
};

} // namespace

TEST_F(FolderSummaryTest, FolderSourceCountsEveryStoredReport)
{
    const int a = addReport(QStringLiteral("a 2"), 3);
    addReport(QStringLiteral("a 2"), 4);
    addReport(QStringLiteral("a 2"), 4);
    addReport(QStringLiteral("a 2"), 0);       // not observed counts nowhere
    addReport(QStringLiteral("a 2"), -1);      // no mark
    addReport(QStringLiteral("a 2"), QVariant());
    const int other = addReport(QStringLiteral("a 3"), 5);

    // Marks 3, 4 and 4 give Prom 1 and MP 2 in every row of "a 2", while 0, -1 and null add
    // nothing.
    recount(QStringLiteral("Folder"));
    EXPECT_EQ(countsOf(a), (QStringList{"0", "0", "1", "2", "0"}));
    EXPECT_EQ(countsOf(other), (QStringList{"0", "0", "0", "0", "0"})) << "another folder is not touched";
    EXPECT_EQ(editor.writes, 0) << "the folder's own recount reads no editor";
}

TEST_F(FolderSummaryTest, EditorSourceCountsItsBoxesInPlaceOfTheStoredRow)
{
    const int open = addReport(QStringLiteral("a 2"), 3);
    const int b = addReport(QStringLiteral("a 2"), 3);
    main.record = QString::number(open);
    // The open report's stored mark 3 is replaced by its checked box 4, so the folder holds Prom 1
    // (from report b) and MP 1 (from the editor).
    editor.boxes[4] = Qt::Checked;
    editor.boxes[0] = Qt::Checked;   // box 0 (not observed) is not counted
    editor.sums[1] = QStringLiteral("0");
    editor.sums[2] = QStringLiteral("1");   // already right: not rewritten

    recount(QStringLiteral("FitRep"));
    EXPECT_EQ(countsOf(b), (QStringList{"0", "0", "1", "1", "0"}));
    EXPECT_EQ(editor.sums[3], QStringLiteral("1"));
    EXPECT_EQ(editor.sums[2], QStringLiteral("1"));
    EXPECT_EQ(editor.sums[0], QString()) << "an empty box reads as 0 and stays empty";
    // Only sums[3] changes, from empty to 1. sums[1] and sums[2] already match, and sums[0] and
    // sums[4] are empty boxes that read as 0.
    EXPECT_EQ(editor.writes, 1);

    // Back to the stored rows only: both reports hold mark 3, which gives Prom 2 and takes MP back
    // to 0.
    main.record.clear();
    recount(QStringLiteral("Folder"));
    EXPECT_EQ(countsOf(b), (QStringList{"0", "0", "2", "0", "0"})) << "with Folder the stored row counts";
}

TEST_F(FolderSummaryTest, TheEditorsBoxesCountOnlyInTheFolderItsReportIsStoredIn)
{
    const int open = addReport(QStringLiteral("a 2"), 3);
    const int other = addReport(QStringLiteral("a 2"), 3);
    const int moved = addReport(QStringLiteral("a 3"), 2);   // another user moved it out of "a 2"
    struct Case {
        const char* what;
        QString record;          // the report the editor edits
        QString folder;          // what the recount answers: where that report lies
        QStringList counts;      // what the other report of "a 2" then holds
        QString shown;           // the editor's Must Promote box afterwards
    };
    // The cases run in order on one database and reset box 4 and the MP box to 7 first. The stored
    // marks never change, so the counts differ only in whether the editor's box is counted in "a
    // 2".
    const Case cases[] = {
        {"a report another user moved away", QString::number(moved), QStringLiteral("a 3"),
         {"0", "0", "2", "0", "0"}, QStringLiteral("7")},
        {"a report of the folder", QString::number(open), QStringLiteral("a 2"), {"0", "0", "1", "1", "0"},
         QStringLiteral("1")},
        {"a new report not saved yet", QStringLiteral("999"), QStringLiteral("a 2"), {"0", "0", "2", "1", "0"},
         QStringLiteral("1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        main.record = c.record;
        editor.boxes[4] = Qt::Checked;
        editor.sums[3] = QStringLiteral("7");
        // Called directly so the returned folder can be read. The editor's box counts in "a 2"
        // when the edited report is stored there or not stored at all (999); with the moved
        // report, the MP box keeps its 7.
        const QString folder = UpdateFolderSummary({main.path, main.folder, main.record, &editor, true});
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(countsOf(other), c.counts);
        EXPECT_EQ(editor.sums[3], c.shown) << "the boxes take the counts of the report's own folder only";
        EXPECT_EQ(countsOf(moved), (QStringList{"0", "0", "0", "0", "0"})) << "the other folder is not touched";
    }
}

TEST_F(FolderSummaryTest, NothingIsWrittenWithoutRowsOrWhileClearing)
{
    // Empty folder: no rows written; editor boxes holding another number go to 0.
    main.folder = QStringLiteral("a 9");
    // With no report in "a 9" every count is 0, so the MP box's 4 is rewritten as 0.
    editor.sums[3] = QStringLiteral("4");
    recount(QStringLiteral("FitRep"));
    EXPECT_EQ(editor.sums[3], QStringLiteral("0"));

    // An empty report list writes no row, but the editor is still updated.
    main.folder = QStringLiteral("a 2");
    const int a = addReport(QStringLiteral("a 2"), 2);
    {
        Database db = Database::open(main.path);
        db.execute(QStringLiteral("UPDATE Reports SET SummaryEP = '7'"));
    }
    // SummaryEP was set to 7, which no mark supports, so it stays only if no row is written. The
    // editor's Prog box still gets 1 from the stored mark 2.
    main.listCount = 0;
    recount(QStringLiteral("FitRep"));
    EXPECT_EQ(countsOf(a)[4], QStringLiteral("7"));
    EXPECT_EQ(editor.sums[1], QStringLiteral("1"));

    main.listCount = 1;
    // While ClearingBoxes returns true the recount does nothing: neither the stale row nor the
    // Prog box's 5 is corrected.
    editor.clearing = true;
    editor.sums[1] = QStringLiteral("5");
    recount(QStringLiteral("FitRep"));
    EXPECT_EQ(countsOf(a)[4], QStringLiteral("7")) << "nothing happens while boxes are being cleared";
    EXPECT_EQ(editor.sums[1], QStringLiteral("5"));
    editor.clearing = false;
}

TEST_F(FolderSummaryTest, FailureLeavesTheFolderUnchanged)
{
    const int a = addReport(QStringLiteral("a 2"), 2);
    Database holder = Database::open(main.path);
    holder.beginTrans();   // another user holds the write lock for longer than the wait
    holder.execute(QStringLiteral("UPDATE Reports SET SummaryEP = '9'"));
    // The recount cannot write while the other connection's transaction holds the lock, so it ends
    // with DbError.
    EXPECT_THROW(recount(QStringLiteral("Folder")), DbError);
    holder.rollback();
    // After the rollback the row holds neither the other connection's 9 nor any count from the
    // failed recount, which would have written Prog 1 for mark 2.
    EXPECT_EQ(countsOf(a), (QStringList{"0", "0", "0", "0", "0"}));

    main.path.clear();
    EXPECT_THROW(recount(QStringLiteral("Folder")), DbError) << "no database open";
}

TEST(TraitAverage, MarksAboveZeroAverageWithTwoDecimals)
{
    // The C locale gives a point as the decimal separator. The default is set back to C at the end
    // so later tests read the same.
    QLocale::setDefault(QLocale::c());
    const QMap<QString, QVariant> marks{{"PROF", 4}, {"QUAL", 0}, {"EO", 5}, {"MIL", -1}, {"PA", 3},
                                        {"TEAM", 4}, {"LEAD", 4}};
    auto field = [&](const QString& n) { return marks.value(n); };
    // Marks of 0 and -1 are left out. "Eval" and "FitRep" do not average the same marks, so the
    // same values give 4.00 and 4.25.
    EXPECT_EQ(TraitAverage(QStringLiteral("Eval"), field), QStringLiteral("4.00"));
    EXPECT_EQ(TraitAverage(QStringLiteral("FitRep"), field), QStringLiteral("4.25"));
    EXPECT_EQ(TraitAverage(QStringLiteral("eval"), field), QStringLiteral("4.25")) << "only \"Eval\" exactly";

    // Under FitRep, PROF 3, EO 4 and MIL 4 average 11 / 3 = 3.666..., shown rounded to 3.67.
    const QMap<QString, QVariant> thirds{{"PROF", 3}, {"EO", 4}, {"MIL", 4}};
    EXPECT_EQ(TraitAverage(QStringLiteral("FitRep"), [&](const QString& n) { return thirds.value(n); }),
              QStringLiteral("3.67"));
    const QMap<QString, QVariant> none{{"PROF", 0}, {"EO", -1}};
    // With no mark above zero the result is an empty string, not 0.00.
    EXPECT_EQ(TraitAverage(QStringLiteral("FitRep"), [&](const QString& n) { return none.value(n); }), QString());

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(TraitAverage(QStringLiteral("Eval"), field), QStringLiteral("4,00")) << "the user's decimal separator";
    QLocale::setDefault(QLocale::c());
}

TEST_F(FolderSummaryTest, OnlyRowsWhoseCountsChangeAreWritten)
{
    const int a = addReport(QStringLiteral("a 2"), 3);
    const int b = addReport(QStringLiteral("a 2"), 3);
    const int c = addReport(QStringLiteral("a 2"), 4);
    recount(QStringLiteral("Folder"));
    {
        // Every row the recount writes is noted.
        Database db = Database::open(main.path);
        db.execute(QStringLiteral("CREATE TABLE Written (ReportID INTEGER)"));
        // The trigger notes the ReportID of each updated Reports row, so the test sees which rows
        // a recount rewrote.
        db.execute(QStringLiteral("CREATE TRIGGER NoteWrite AFTER UPDATE ON Reports "
                                  "BEGIN INSERT INTO Written VALUES (NEW.ReportID); END"));
        // After the first recount all three rows hold Prom 2 and MP 1. Here b's Prom is spoiled to
        // 9 and c's EP is set to NULL, and Written is then emptied so that only the next recount's
        // updates are seen.
        db.execute(QStringLiteral("UPDATE Reports SET SummaryProm = '9' WHERE ReportID = ?"), {b});
        db.execute(QStringLiteral("UPDATE Reports SET SummaryEP = NULL WHERE ReportID = ?"), {c});
        db.execute(QStringLiteral("DELETE FROM Written"));
    }
    // Returns the noted IDs in ascending order and empties Written, so each call reports the
    // writes of one recount only.
    const auto written = [&] {
        Database db = Database::open(main.path);
        QList<int> ids;
        for (Recordset rs = db.openRecordset(QStringLiteral("SELECT ReportID FROM Written ORDER BY ReportID")); !rs.isEOF();
             rs.moveNext())
            ids << rs.value(0).toInt();
        db.execute(QStringLiteral("DELETE FROM Written"));
        return ids;
    };

    recount(QStringLiteral("Folder"));
    // c is rewritten, so a NULL column counts as different from its count of 0.
    EXPECT_EQ(written(), (QList<int>{b, c})) << "a row whose counts are right is left alone";
    for (int id : {a, b, c})
        EXPECT_EQ(countsOf(id), (QStringList{"0", "0", "2", "1", "0"}));
    // A third recount finds every row right, and the trigger fires for none.
    recount(QStringLiteral("Folder"));
    EXPECT_TRUE(written().isEmpty()) << "nothing changes, nothing is written";
}
