#include "editor/Averages.h"
#include "editor/ScrollGeometry.h"

#include "core/Schema.h"
#include "TestEnv.h"

using namespace kt;
using namespace kt::editor;

TEST(Averages, Format)
{
    struct Case { QList<int> marks; QString average; };
    const Case cases[] = {
        {{}, QStringLiteral("0.00")},
        {{0, 0, 0, 0, 0, 0, 0}, QStringLiteral("0.00")},
        {{-1, -1}, QStringLiteral("0.00")},
        {{5, 4, 4}, QStringLiteral("4.33")},
        {{3, 4}, QStringLiteral("3.50")},
        {{1, 2}, QStringLiteral("1.50")},
        {{5, 5, 4, 4, 4, 4, 4, 4}, QStringLiteral("4.25")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatAverage(TallyShownMarks(c.marks)), c.average);
    MarkTally big;
    for (int i = 0; i < 40000; ++i)   // beyond 16 bits
        big.add(5);
    EXPECT_EQ(FormatAverage(big), QStringLiteral("5.00"));
    EXPECT_EQ(TraitAverageText(QStringLiteral("4.33")), QStringLiteral("Trait Average: 4.33  "));
    EXPECT_EQ(FolderAverageText(QStringLiteral("0.00")), QStringLiteral("Folder Average: 0.00  "));
}

class FolderMarks : public kt::test::TempEnvTest {};

TEST_F(FolderMarks, OtherReportsOfTheFolderCountTheOpenOneDoesNot)
{
    const QString db = env.path(QStringLiteral("f.kdb"));
    CreateDatabase(db);
    using V = QVariant;
    const int open = kt::test::AddRow(db, QStringLiteral("Reports"),
                                      {{"Parent", "a1"}, {"PROF", 1}, {"EO", 1}, {"MIL", 1}});
    kt::test::AddRow(db, QStringLiteral("Reports"),
                     {{"Parent", "a1"}, {"PROF", 3}, {"EO", 3}, {"MIL", 3}, {"TEAM", 3}, {"MIS", 3}, {"LEAD", 3},
                      {"TAC", 3}});
    kt::test::AddRow(db, QStringLiteral("Reports"),
                     {{"Parent", "a1"}, {"PROF", 2}, {"EO", 0}, {"MIL", -1}, {"TEAM", V()}, {"QUAL", 5}});
    kt::test::AddRow(db, QStringLiteral("Reports"), {{"Parent", "a2"}, {"PROF", 5}});

    // Each form reads its own seven traits: MIS and TAC count on a fitness report only,
    // QUAL and PA on an evaluation only.
    struct Form { const QStringList* fields; int count; int sum; };
    for (const Form& f : {Form{&EvalTraitFields(), 7, 22}, Form{&FitRepTraitFields(), 8, 23}}) {
        SCOPED_TRACE(f.fields->join(QLatin1Char(' ')).toStdString());
        const MarkTally tally = TallyFolderMarks(db, QStringLiteral("a1"), QString::number(open), *f.fields);
        EXPECT_EQ(tally.count, f.count);
        EXPECT_EQ(tally.sum, f.sum);
    }
    MarkTally t = TallyFolderMarks(db, QStringLiteral("a1"), QString::number(open));
    EXPECT_EQ(t.count, 8);
    EXPECT_EQ(t.sum, 23);
    t.add(TallyShownMarks({5, 5, 5, 5, 5, 5, 5}));
    EXPECT_EQ(FormatAverage(t), QStringLiteral("3.87"));
    EXPECT_EQ(TallyFolderMarks(db, QStringLiteral("a3"), QString()).count, 0);
}

TEST(ScrollGeometry, AdjustReportFrame)
{
    // A page of 11310 x 19695 seen through a view of 8000 x 6000.
    ScrollView v{0, 0, 11310, 19695, 8000, 6000, 3310, 13695};
    // In view: no move.
    ScrollMove m = AdjustReportFrame(v, 500, 500);
    EXPECT_FALSE(m.h);
    EXPECT_FALSE(m.v);
    // Below the view: the point goes 120 twips below the top.
    m = AdjustReportFrame(v, 500, 9000);
    EXPECT_FALSE(m.h);
    EXPECT_EQ(m.v, 8880);
    // Right of the view, near the page's end: fully right.
    m = AdjustReportFrame(v, 11000, 100);
    EXPECT_EQ(m.h, 3310);
    // Near the bottom: fully down.
    m = AdjustReportFrame(v, 0, 19000);
    EXPECT_EQ(m.v, 13695);
    // Scrolled down, a point above the view comes back.
    v.pageTop = -9000;
    m = AdjustReportFrame(v, 0, 100);
    EXPECT_EQ(m.v, 0);   // 100 - 120 is above the page: the page's top
    v.pageTop = -9000;
    m = AdjustReportFrame(v, 0, 5000);
    EXPECT_EQ(m.v, 4880);
}
