/*
 * Checks that a report's starting values taken from a folder hold only fields the Reports table
 * has, plus blank defaults. SetUp creates a fresh database and collects the Reports field names,
 * which both tests pass to ReadFolderDefaults; WithBlankDefaults then adds values for fields left
 * unset.
 */
#include "editor/FolderDefaults.h"

#include "core/FolderKey.h"
#include "core/Schema.h"
#include "core/db/Database.h"
#include "TestEnv.h"

using namespace kt;
using namespace kt::editor;

class FolderDefaultsTest : public kt::test::TempEnvTest {
protected:
    QString db = env.path(QStringLiteral("d.kdb"));
    QStringList reportFields;
    void SetUp() override
    {
        CreateDatabase(db);
        db::Database d = db::Database::open(db);
        for (const db::FieldDef& f : d.tableDef(QStringLiteral("Reports")).fields)
            reportFields << f.name;
    }
    // Searches the pairs by field name in order; the "<missing>" sentinel tells an absent field
    // apart from a stored empty or zero value.
    static QVariant valueOf(const FieldValues& values, const QString& field)
    {
        for (const auto& v : values)
            if (v.first == field)
                return v.second;
        return QStringLiteral("<missing>");
    }
};

TEST_F(FolderDefaultsTest, CopiesTheBlockFieldsOnly)
{
    const int folder = kt::test::AddRow(db, QStringLiteral("Folders"),
                                        {{"FolderName", "Wardroom"}, {"Parent", 0}, {"Name", "DOE, JOHN"},
                                         {"NOB", true}, {"PROF", 3}, {"PromotionRecom", 0}, {"SummaryProm", "2"},
                                         {"Password", "secret"}, {"UserComments", "notes"}, {"AutoSummary", true}});
    // The folder sets neither SummarySP nor BilletSubcat, so their "0" and "NA" come from
    // WithBlankDefaults.
    const FieldValues values =
        WithBlankDefaults(ReadFolderDefaults(db, FolderKey(folder), reportFields));
    EXPECT_EQ(valueOf(values, "Name").toString(), QStringLiteral("DOE, JOHN"));
    EXPECT_EQ(valueOf(values, "PROF").toInt(), 3);
    EXPECT_EQ(valueOf(values, "PromotionRecom").toInt(), 0);
    EXPECT_TRUE(valueOf(values, "NOB").toBool());
    EXPECT_EQ(valueOf(values, "SummaryProm").toString(), QStringLiteral("2"));
    EXPECT_EQ(valueOf(values, "SummarySP").toString(), QStringLiteral("0"));
    EXPECT_EQ(valueOf(values, "BilletSubcat").toString(), QStringLiteral("NA"));
    // Folder bookkeeping and key fields must not appear in the result, even those stored on the
    // folder's row.
    for (const char* own : {"Parent", "Password", "UserComments", "FolderName", "FolderID", "AutoSummary", "ReportID"})
        EXPECT_EQ(valueOf(values, own).toString(), QStringLiteral("<missing>")) << own;
}

TEST_F(FolderDefaultsTest, AFolderThatIsGoneGivesOnlyTheBlankDefaults)
{
    // No folder row was added here, so reading finds nothing and all six values are blank
    // defaults.
    const FieldValues values = WithBlankDefaults(ReadFolderDefaults(db, FolderKey(999), reportFields));
    EXPECT_EQ(values.size(), 6);
    EXPECT_EQ(valueOf(values, "BilletSubcat").toString(), QStringLiteral("NA"));
    EXPECT_EQ(valueOf(values, "SummaryEP").toString(), QStringLiteral("0"));
}
