// Reading, moving and deleting folders in the database.
#include "StoreFixture.h"

#include "folders/FolderStore.h"

#include <QSet>

using namespace kt;
using kt::test::StoreTest;

namespace {

// Builds the tree root 1 > 2 > 3 > 4 and root 1 > 5. The true passed for folder 2 is the flag that
// the facts test reads back as autoSummary.
class FolderStoreTest : public StoreTest {
protected:
    // Root 1 > 2 > 3 > 4, and root 1 > 5.
    void SetUp() override
    {
        // The base fixture runs first and provides the root row 1, named "Root", that the tree
        // hangs from.
        StoreTest::SetUp();
        addFolder(2, 1, true);
        addFolder(3, 2);
        addFolder(4, 3);
        addFolder(5, 1);
    }

    // Returns the DbError description, or an empty string when the move succeeds. This lets table
    // cases compare refusals by their text.
    QString moveError(int folder, int target)
    {
        try {
            MoveFolder(path, folder, target);
        } catch (const db::DbError& e) {
            return e.description();
        }
        return QString();
    }
};

} // namespace

TEST_F(FolderStoreTest, ReadsRowsInStoredOrderAndFolderFacts)
{
    // Row 6 is inserted after the fixture rows with NULL name and parent. Rows come back in stored
    // order, so it ends up at index 5.
    open().execute(QStringLiteral("INSERT INTO Folders (FolderID, FolderName, Parent) VALUES (6, NULL, NULL)"));
    const QList<FolderRow> rows = ReadFolderRows(path);
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0].folderId, 1);
    EXPECT_EQ(rows[0].folderName.toString(), QStringLiteral("Root"));
    EXPECT_EQ(rows[3].folderId, 4);
    EXPECT_EQ(rows[3].parent, 3);
    EXPECT_EQ(rows[5].parent, 0) << "a Null Parent reads as 0";
    // A NULL FolderName stays an invalid QVariant rather than becoming an empty string.
    EXPECT_FALSE(rows[5].folderName.isValid());

    const FolderFacts withSummary = ReadFolderFacts(path, 2);
    EXPECT_TRUE(withSummary.exists);
    EXPECT_TRUE(withSummary.autoSummary);
    EXPECT_FALSE(ReadFolderFacts(path, 3).autoSummary);
    // An unknown id yields facts with exists false instead of throwing.
    EXPECT_FALSE(ReadFolderFacts(path, 42).exists);
}

TEST_F(FolderStoreTest, MovesAFolderOrRefusesWithoutWriting)
{
    // Folder 40000 really exists, so the refusal in the "too large" case comes from the size of
    // the number, not from a missing target.
    addFolder(40000, 5);
    const QString deleted = QStringLiteral("That folder has been deleted by another user.");
    struct Case {
        const char* what;
        int folder, target;
        bool moved;
        QString message;   // empty: any refusal text
    };
    // "Onto its current parent" counts as a success that leaves the link as it was. Every refusal
    // must leave the stored Parent untouched.
    const Case cases[] = {
        {"target deleted meanwhile", 4, 42, false, deleted},
        {"moved folder deleted meanwhile", 43, 5, false, deleted},
        {"into its own grandchild", 2, 4, false, {}},
        {"onto itself", 3, 3, false, {}},
        {"the root folder", 1, 5, false, {}},
        {"target number too large for Parent", 4, 40000, false, {}},
        {"onto its current parent", 3, 2, true, {}},
        {"accepted", 4, 5, true, {}},
    };
    for (const Case& c : cases) {
        // The parent is read before the call so a refused move can be checked to have written
        // nothing.
        const int before = folderParent(c.folder);
        const QString error = moveError(c.folder, c.target);
        if (c.moved) {
            EXPECT_EQ(error, QString()) << c.what;
            EXPECT_EQ(folderParent(c.folder), c.target) << c.what;
        } else {
            EXPECT_FALSE(error.isEmpty()) << c.what;
            if (!c.message.isEmpty()) {
                EXPECT_EQ(error, c.message) << c.what;
            }
            EXPECT_EQ(folderParent(c.folder), before) << c.what;
        }
    }
}

TEST_F(FolderStoreTest, MovingRefusesCyclesAlsoAmongRowsTheTreeCannotShow)
{
    // 7 and 8 are each other's parent: shown under the root as left-over rows.
    addFolder(7, 8);
    // Neither 7 nor 8 reaches the root, yet the cycle check follows the stored Parent links and
    // still sees them.
    addFolder(8, 7);
    EXPECT_FALSE(moveError(7, 8).isEmpty());
    EXPECT_EQ(moveError(7, 5), QString()) << "moving it out breaks the cycle";
    // After the previous move, 8 > 7 > 5, so putting 5 under 8 would close a loop back to 5.
    // Folder 5's parent must stay 1.
    EXPECT_FALSE(moveError(5, 8).isEmpty()) << "8 now lies under 7, under 5";
    EXPECT_EQ(folderParent(5), 1);
}

TEST_F(FolderStoreTest, DeletesASubtreeWithItsReportsByTheStoredLinks)
{
    // Folder 6 is only linked in the database, so deletion has to find it by following Parent
    // links and not by any tree.
    addFolder(6, 4);   // added elsewhere: not in any tree yet
    for (int folder : {1, 2, 3, 4, 5, 6})
        addReport(folder, QStringLiteral("R%1").arg(folder));

    // The requested folder comes first. The order of the others is not fixed, so they are compared
    // as a set.
    const QList<int> gone = DeleteFolderAndContents(path, 2);
    ASSERT_FALSE(gone.isEmpty());
    EXPECT_EQ(gone.first(), 2);
    EXPECT_EQ(QSet<int>(gone.cbegin(), gone.cend()), (QSet<int>{2, 3, 4, 6}));
    EXPECT_EQ(folderCount(), 2);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM Folders WHERE FolderID IN (1, 5)")), 2);
    EXPECT_EQ(reportCount(), 2);
    // Reports refer to their folder by key "a N". Only the reports of folders 1 and 5 may remain.
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM Reports WHERE Parent IN ('a 1', 'a 5')")), 2);
}

TEST_F(FolderStoreTest, DeletionIsOneTransactionAndSparesTheRoot)
{
    // The trigger aborts any delete on Folders, so the call fails after the report deletes. The
    // single transaction must bring back "Kept" and leave all five folders.
    addReport(3, QStringLiteral("Kept"));
    // A failure on the last statement must bring back the reports deleted before it.
    open().execute(QStringLiteral("CREATE TRIGGER NoFolderDelete BEFORE DELETE ON Folders "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_THROW(DeleteFolderAndContents(path, 2), db::DbError);
    EXPECT_EQ(reportCount(), 1);
    EXPECT_EQ(folderCount(), 5);
    open().execute(QStringLiteral("DROP TRIGGER NoFolderDelete"));

    // Deleting folder 1 must throw with this exact text and delete nothing.
    try {
        DeleteFolderAndContents(path, 1);
        ADD_FAILURE() << "the root folder was not refused";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("Cannot remove 'ROOT' folder."));
    }
    EXPECT_EQ(folderCount(), 5);

    // A cycle reaching back to the root by a stale link ends, and the root stays.
    open().execute(QStringLiteral("UPDATE Folders SET Parent = 4 WHERE FolderID = 1"));
    EXPECT_EQ(DeleteFolderAndContents(path, 2).size(), 3);
    EXPECT_EQ(folderCount(), 2);
}
