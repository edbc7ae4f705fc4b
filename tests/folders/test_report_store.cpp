// Listing, refreshing, moving, copying and deleting reports in the database.
#include "StoreFixture.h"

#include "core/ReportListCells.h"
#include "folders/ReportStore.h"

using namespace kt;
using kt::test::StoreTest;

namespace {

class ReportStoreTest : public StoreTest {
protected:
    // Adds two empty folders, 2 and 3, under the root for reports to live in and move between.
    void SetUp() override
    {
        StoreTest::SetUp();
        addFolder(2, 1);
        addFolder(3, 1);
    }

    // Collects cells[1] of each row. As the listing test shows, that cell is the report's name in
    // upper case.
    QStringList names(const QList<ReportListRow>& rows) const
    {
        QStringList out;
        for (const ReportListRow& row : rows)
            out << row.cells[1];
        return out;
    }

    // Runs the call and returns the DbError description, or an empty string if nothing was thrown.
    QString errorOf(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const db::DbError& e) {
            return e.description();
        }
        return QString();
    }

    // The text expected when the destination folder was removed by someone else.
    const QString deleted = QStringLiteral("That folder has been deleted by another user.");
};

} // namespace

TEST_F(ReportStoreTest, ListsAFoldersReportsByNameWithTheListCells)
{
    const int carr = addReport(2, QStringLiteral("carr, ann"));
    addReport(2, QStringLiteral("ABLE, JOE"), QStringLiteral("FitRep"));
    addReport(2, QStringLiteral("Baker, Sam"), QVariant());
    addReport(3, QStringLiteral("Other folder"));

    const QList<ReportListRow> rows = ReadFolderReports(path, FolderKey(2));
    // Names are shown in upper case and ordered by that text, so the lower-case "carr" sorts last.
    EXPECT_EQ(names(rows), (QStringList{QStringLiteral("ABLE, JOE"), QStringLiteral("BAKER, SAM"),
                                        QStringLiteral("CARR, ANN")}));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2].reportId, carr);
    EXPECT_EQ(rows[2].cells.size(), 6);
    EXPECT_EQ(rows[2].cells[0], QStringLiteral("LTJG"));
    EXPECT_EQ(rows[2].cells[2], QStringLiteral("123-45-6789"));
    EXPECT_EQ(rows[2].cells[RecordIdColumn], QString::number(carr));
    EXPECT_EQ(rows[1].cells[3], QStringLiteral("???"));
    EXPECT_EQ(rows[1].kind, QString());
    // With one default-kind report, one FitRep and one null kind, the label reads 1 Eval and 1 Fit
    // Rep.
    EXPECT_EQ(ReportsLabelText(CountReportKinds(rows)), QStringLiteral("Reports ( 1 Evals / 1 Fit Reps)"));

    // An unknown folder key gives an empty list rather than an error.
    EXPECT_TRUE(ReadFolderReports(path, QStringLiteral("a 99")).isEmpty());
}

TEST_F(ReportStoreTest, LabelCountsOnlyEvalsAndFitReps)
{
    struct Case {
        QStringList kinds;
        const char* label;
    };
    // Only the exact strings "Eval" and "FitRep" count, so "eval", "FITREP" and "Eval " are
    // ignored. With no counted kind the label is just "Reports". Once either count is nonzero,
    // both counts appear, including a zero.
    const Case cases[] = {
        {{}, "Reports"},
        {{"???", "???"}, "Reports"},
        {{"Eval", "Eval"}, "Reports ( 2 Evals / 0 Fit Reps)"},
        {{"FitRep"}, "Reports ( 0 Evals / 1 Fit Reps)"},
        {{"Eval", "FitRep", "Eval", "FitRep", "Eval", "eval", "FITREP", "Eval "}, "Reports ( 3 Evals / 2 Fit Reps)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportsLabelText(CountReportKinds(c.kinds)), QString::fromLatin1(c.label)) << c.label;
}

TEST_F(ReportStoreTest, RefreshFindsAddedAndVanishedReports)
{
    const int a = addReport(2, QStringLiteral("A"));
    const int b = addReport(2, QStringLiteral("B"));
    const QList<int> listed{a, b};

    // The folder holds exactly the listed ids a and b.
    EXPECT_TRUE(CompareReports(path, FolderKey(2), listed).unchanged);

    // One added and one deleted elsewhere: the counts match, nothing is compared.
    addReport(2, QStringLiteral("C"));
    open().execute(QStringLiteral("DELETE FROM Reports WHERE ReportID = ?"), {a});
    // Two rows in the folder against two listed ids, so unchanged is true even though C replaced
    // a.
    EXPECT_TRUE(CompareReports(path, FolderKey(2), listed).unchanged);

    // Another user moved b away and added d and e: b still exists, so its row stays.
    addReport(2, QStringLiteral("D"));
    addReport(2, QStringLiteral("E"));
    open().execute(QStringLiteral("UPDATE Reports SET Parent = 'a 3' WHERE ReportID = ?"), {b});
    // The folder now holds C, D and E against two listed ids. added holds the folder's rows whose
    // ids are not listed. gone holds listed ids with no report left anywhere, so moved b is not
    // gone.
    const ReportRefresh r = CompareReports(path, FolderKey(2), listed);
    EXPECT_FALSE(r.unchanged);
    EXPECT_EQ(names(r.added), (QStringList{QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")}));
    EXPECT_EQ(r.gone, QList<int>{a});
}

TEST_F(ReportStoreTest, MovesReportsInOneGoSkippingThoseInPlaceOrGone)
{
    const int a = addReport(2, QStringLiteral("A"));
    const int b = addReport(2, QStringLiteral("B"));
    const int there = addReport(3, QStringLiteral("Already there"));
    const int gone = addReport(2, QStringLiteral("Gone"));
    open().execute(QStringLiteral("DELETE FROM Reports WHERE ReportID = ?"), {gone});

    // The return value counts only rows actually changed.
    EXPECT_EQ(MoveReports(path, {a, b}, FolderKey(2)), 0) << "their own folder: nothing written";
    // "there" is already in folder 3 and "gone" no longer exists, so only a is written.
    EXPECT_EQ(MoveReports(path, {a, there, gone}, FolderKey(3)), 1);
    EXPECT_EQ(reportParent(a), QStringLiteral("a 3"));
    EXPECT_EQ(reportParent(there), QStringLiteral("a 3"));
    EXPECT_EQ(reportParent(b), QStringLiteral("a 2"));
    EXPECT_EQ(reportCount(), 3);

    // More ids than one statement takes: the real ones lie in different pieces.
    QList<int> many;
    // 1200 ids are too many for one statement, so they are sent in pieces. b at the front and
    // "there" at the end make the two real ids fall in different pieces.
    for (int i = 0; i < 1200; ++i)
        many << 100000 + i;
    many[0] = b;
    many[1199] = there;
    EXPECT_EQ(MoveReports(path, many, FolderKey(1)), 2);
    EXPECT_EQ(reportParent(b), QStringLiteral("a 1"));
    EXPECT_EQ(reportParent(there), QStringLiteral("a 1"));

    // With folder 2 deleted, the move must throw the deleted-folder message and leave a in folder
    // 3.
    open().execute(QStringLiteral("DELETE FROM Folders WHERE FolderID = 2"));
    EXPECT_EQ(errorOf([&] { MoveReports(path, {a}, FolderKey(2)); }), deleted);
    EXPECT_EQ(reportParent(a), QStringLiteral("a 3"));
}

TEST_F(ReportStoreTest, CopiesAreWholeRowsWithTheirOwnIds)
{
    const int a = addReport(2, QStringLiteral("A"));
    const int b = addReport(2, QStringLiteral("B"), QStringLiteral("FitRep"));
    const int gone = addReport(2, QStringLiteral("Gone"));
    open().execute(QStringLiteral("DELETE FROM Reports WHERE ReportID = ?"), {gone});

    // Copies come back in the order asked, with the missing id skipped. Their ids exceed even the
    // deleted report's id, because numbers are not reused.
    const QList<int> copies = CopyReports(path, {b, gone, a}, FolderKey(2));
    ASSERT_EQ(copies.size(), 2);
    EXPECT_GT(copies[0], gone) << "a ReportID is never handed out twice";
    EXPECT_GT(copies[1], copies[0]);
    EXPECT_EQ(ReadFolderReports(path, FolderKey(2)).size(), 4);

    const QList<std::pair<int, int>> pairs{{b, copies[0]}, {a, copies[1]}};
    for (const auto& [source, copy] : pairs) {
        db::Database db = open();
        db::Recordset original = db.openRecordset(QStringLiteral("SELECT * FROM Reports WHERE ReportID = ?"), {source});
        db::Recordset duplicate = db.openRecordset(QStringLiteral("SELECT * FROM Reports WHERE ReportID = ?"), {copy});
        // Every column except ReportID must match, including Parent, since the copies went into
        // the same folder.
        for (int i = 0; i < original.fieldCount(); ++i) {
            if (original.fieldName(i) != QLatin1String("ReportID")) {
                EXPECT_EQ(original.value(i), duplicate.value(i)) << original.fieldName(i).toStdString();
            }
        }
    }

    // Into another folder; then the next new report still gets a number of its own.
    const QList<int> moved = CopyReports(path, {a}, FolderKey(3));
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(reportParent(moved[0]), QStringLiteral("a 3"));
    EXPECT_GT(addReport(3, QStringLiteral("Next")), moved[0]);

    open().execute(QStringLiteral("DELETE FROM Folders WHERE FolderID = 3"));
    const int before = reportCount();
    // Copying into a deleted folder throws before writing, so the report count stays the same.
    EXPECT_EQ(errorOf([&] { CopyReports(path, {a, b}, FolderKey(3)); }), deleted);
    EXPECT_EQ(reportCount(), before);
}

TEST_F(ReportStoreTest, DeletesExactlyTheChosenReports)
{
    QList<int> ids;
    for (const char* name : {"A", "B", "C", "D", "E"})
        ids << addReport(2, QString::fromLatin1(name));
    // ids[3] is already gone, so only two of the three requested deletions happen. B and E remain.
    open().execute(QStringLiteral("DELETE FROM Reports WHERE ReportID = ?"), {ids[3]});

    EXPECT_EQ(DeleteReports(path, {ids[0], ids[2], ids[3]}), 2);
    EXPECT_EQ(names(ReadFolderReports(path, FolderKey(2))), (QStringList{QStringLiteral("B"), QStringLiteral("E")}));
}
