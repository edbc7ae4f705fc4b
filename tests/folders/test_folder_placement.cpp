// Placing folder rows in the tree and comparing them with the tree on refresh.
#include "folders/FolderPlacement.h"

#include <gtest/gtest.h>

using namespace kt;

namespace {

FolderRow Row(int id, int parent, const char* name = "F")
{
    // The brace order {id, parent, name} has to follow FolderRow's member order. A null name must
    // become an invalid QVariant, not an empty string.
    return {id, parent, name ? QVariant(QString::fromLatin1(name)) : QVariant()};
}

// "id<parent" for each node, so a case reads as the tree it builds.
std::string Shape(const QList<FolderNode>& nodes)
{
    // Joins the nodes with single spaces, for example "2<1 3<2". An empty list gives "", so an
    // expectation of no nodes is written as an empty string.
    std::string out;
    for (const FolderNode& n : nodes)
        out += (out.empty() ? "" : " ") + std::to_string(n.id) + "<" + std::to_string(n.parentId);
    return out;
}

} // namespace

// Each case gives the rows in stored order and the expected placed nodes and leftovers. Row 1 is
// always the root held in p.root, so it never appears in nodes. A second parentless row such as 5
// is neither placed nor left over, though its child 6 is left over. A duplicate FolderID places
// only its first row.
TEST(FolderPlacement, PassesPlaceEveryReachableRowAndLeaveTheRestOver)
{
    struct Case {
        const char* what;
        QList<FolderRow> rows;
        const char* nodes;
        const char* leftovers;
    };
    const Case cases[] = {
        {"new database", {Row(1, 0, "Root")}, "", ""},
        {"child stored before its parent", {Row(1, 0), Row(3, 2), Row(2, 1)}, "2<1 3<2", ""},
        {"three levels stored upside down", {Row(4, 3), Row(3, 2), Row(2, 1), Row(1, 0)}, "2<1 3<2 4<3", ""},
        {"a second row without parent", {Row(1, 0), Row(5, 0), Row(6, 5)}, "", "6<5"},
        {"missing parent", {Row(1, 0), Row(2, 1), Row(7, 99), Row(8, 7)}, "2<1", "7<99 8<7"},
        {"cycle", {Row(1, 0), Row(6, 7), Row(7, 6), Row(8, 6)}, "", "6<7 7<6 8<6"},
        {"own parent", {Row(1, 0), Row(9, 9)}, "", "9<9"},
        {"duplicate FolderID", {Row(1, 0), Row(2, 1, "A"), Row(2, 1, "B")}, "2<1", "2<1"},
        {"root row with a parent", {Row(1, 4), Row(4, 1)}, "4<1", ""},
    };
    // Every case must report a stored root keyed "a 1", even when row 1 has a parent of its own,
    // as in the last case.
    for (const Case& c : cases) {
        const FolderPlacement p = PlaceFolders(c.rows);
        EXPECT_TRUE(p.rootStored) << c.what;
        EXPECT_EQ(p.root.key(), QStringLiteral("a 1")) << c.what;
        EXPECT_EQ(Shape(p.nodes), c.nodes) << c.what;
        EXPECT_EQ(Shape(p.leftovers), c.leftovers) << c.what;
    }
}

// Row(2, 4, "Twin") repeats FolderID 2 after Wardroom has taken it. Row 4 has a null name, and
// rows 7 and 8 hang from the missing folder 99.
TEST(FolderPlacement, APlacedFoldersPathIsItsNodeTextsFromTheRootDown)
{
    const FolderPlacement p = PlaceFolders({Row(1, 0, "Root"), Row(3, 2, "Heads"), Row(2, 1, "Wardroom"),
                                            Row(4, 1, nullptr), Row(7, 99, "Lost"), Row(8, 7, "Under lost"),
                                            Row(2, 4, "Twin")});
    struct Case {
        int folderId;
        const char* path;
    };
    const Case cases[] = {
        {1, "Root"},
        {2, "Root\\Wardroom"},   // a duplicate's id names the placed folder
        {3, "Root\\Wardroom\\Heads"},
        {4, "Root\\???"},
        {7, "Root\\Lost"},       // leftovers hang under the root
        {8, "Root\\Under lost"},
        {5, ""},                 // no such folder
    };
    // Paths are joined with a backslash. An id that matches no row gives an empty string.
    for (const Case& c : cases)
        EXPECT_EQ(PlacedFolderPath(p, c.folderId), QString::fromLatin1(c.path)) << c.folderId;
}

TEST(FolderPlacement, TextsRootAndDeepChains)
{
    const FolderPlacement p = PlaceFolders({Row(2, 1, nullptr), Row(3, 1, "  Blanks kept  "), Row(4, 2, "")});
    EXPECT_FALSE(p.rootStored) << "no row with FolderID 1: a root is made so its children still show";
    EXPECT_EQ(p.root.text, QStringLiteral("???"));
    ASSERT_EQ(p.nodes.size(), 3);
    EXPECT_EQ(p.nodes[0].text, QStringLiteral("???"));
    EXPECT_EQ(p.nodes[1].text, QStringLiteral("  Blanks kept  "));
    EXPECT_EQ(p.nodes[2].text, QStringLiteral("???"));
    // Row 4 is placed under row 2, so its parent key is "a 2", made by prefixing the id with "a ".
    EXPECT_EQ(p.nodes[2].parentKey(), QStringLiteral("a 2"));

    // 300 folders in one chain, deepest first: one pass per level, all placed.
    QList<FolderRow> chain;
    // The rows are stored as 301, 300, …, 2 and then the root last. Each pass can place only the
    // next level down, so 300 levels need as many passes.
    for (int id = 301; id >= 2; --id)
        chain << Row(id, id - 1);
    chain << Row(1, 0);
    const FolderPlacement deep = PlaceFolders(chain);
    EXPECT_EQ(deep.nodes.size(), 300);
    EXPECT_TRUE(deep.leftovers.isEmpty());
    // The deepest folder is placed last, so nodes come out ordered by level and not by stored
    // position.
    EXPECT_EQ(deep.nodes.last().id, 301);
}

// The tree lists keys "a 1", "a 2" and "a 3". When the row count equals the key count, the
// expected result is unchanged without looking at ids. The second case shows this, where row 3 is
// gone and row 4 is new. Row 6's parent 3 is removed, so it is left over, while row 7 under the
// kept folder 2 is added. A new parentless row makes the counts differ but adds nothing.
TEST(FolderPlacement, RefreshAddsNewRowsUnderTheirParentsAndRemovesGoneOnes)
{
    const QStringList tree{QStringLiteral("a 1"), QStringLiteral("a 2"), QStringLiteral("a 3")};
    struct Case {
        const char* what;
        QList<FolderRow> rows;
        bool unchanged;
        const char* added;
        const char* leftovers;
        QStringList removed;
    };
    const Case cases[] = {
        {"same rows", {Row(1, 0), Row(2, 1), Row(3, 2)}, true, "", "", {}},
        {"one added and one deleted elsewhere: counts equal", {Row(1, 0), Row(2, 1), Row(4, 1)}, true, "", "", {}},
        {"a new folder", {Row(1, 0), Row(2, 1), Row(3, 2), Row(4, 3)}, false, "4<3", "", {}},
        {"a new child before its new parent", {Row(1, 0), Row(2, 1), Row(3, 2), Row(5, 4), Row(4, 2)}, false,
         "4<2 5<4", "", {}},
        {"a folder deleted with its subfolder", {Row(1, 0)}, false, "", "", {QStringLiteral("a 2"), QStringLiteral("a 3")}},
        {"new folders under a deleted and a kept one", {Row(1, 0), Row(2, 1), Row(6, 3), Row(7, 2)}, false, "7<2", "6<3",
         {QStringLiteral("a 3")}},
        {"a new row without parent", {Row(1, 0), Row(2, 1), Row(3, 2), Row(7, 0)}, false, "", "", {}},
    };
    for (const Case& c : cases) {
        const FolderRefresh r = CompareFolders(c.rows, tree);
        EXPECT_EQ(r.unchanged, c.unchanged) << c.what;
        EXPECT_EQ(Shape(r.added), c.added) << c.what;
        EXPECT_EQ(Shape(r.leftovers), c.leftovers) << c.what;
        EXPECT_EQ(r.removed, c.removed) << c.what;
    }

    // Unlike PlaceFolders, a refresh trims the name, so "  New  " becomes "New".
    const FolderRefresh trimmed = CompareFolders({Row(1, 0), Row(2, 1, "  New  ")}, {QStringLiteral("a 1")});
    ASSERT_EQ(trimmed.added.size(), 1);
    EXPECT_EQ(trimmed.added[0].text, QStringLiteral("New"));
    // No row with FolderID 1 exists, yet "a 1" is not listed as removed. Only "a 3" is removed,
    // because row 2 still covers "a 2".
    EXPECT_EQ(CompareFolders({Row(2, 1)}, tree).removed, QStringList{QStringLiteral("a 3")})
        << "the root node stays even without its row";
}
