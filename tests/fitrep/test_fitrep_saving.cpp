// Saving when the database refuses part of the work: the rebind after a save and the
// folder's summary recount; saving and switching after the recount wrote the folder.
#include "FitRepFixture.h"

namespace kt::test {
namespace {

TEST_F(FitRepTest, AFailedRebindAfterASaveClosesTheEditorAndKeepsRecordID)
{
    const int id = addReport({{"Name", "DOE, JOHN"}, {"Duties", QString(21, ' ')}, {"CommentsPitch", "10 POINT"}});
    // Another user's delete lands between the save and the rebind.
    db().execute(QStringLiteral("CREATE TRIGGER gone AFTER UPDATE ON Reports WHEN NEW.Name = 'GONE' "
                                "BEGIN DELETE FROM Reports WHERE ReportID = NEW.ReportID; END"));
    ASSERT_TRUE(openReport(id));
    type("FitRep_1_Name", QStringLiteral("GONE"));
    leaveTo("FitRep_1_SSN");
    editor->Save_FitRep_Click();
    settle();
    EXPECT_TRUE(shownTexts().contains(QStringLiteral("The report was saved but cannot be shown again; the editor closes.")));
    EXPECT_TRUE(!editor || !editor->isVisible());
    EXPECT_EQ(host.recordId, QString::number(id));
    // No blank row was appended in its place.
    EXPECT_EQ(reportCount(), 0);
}

TEST_F(FitRepTest, TheSummaryRecountWritesInOneTransaction)
{
    const int first = addReport({{"PromotionRecom", 3}});
    const int second = addReport({{"PromotionRecom", 3}});
    const int id = addReport({{"Duties", QString(21, ' ')}, {"CommentsPitch", "10 POINT"}});
    ASSERT_TRUE(openReport(id));
    editor->AutoSummaryClick();
    ASSERT_EQ(stored(first, "SummaryProm").toString(), QStringLiteral("2"));
    ASSERT_EQ(stored(first, "SummaryMP").toString(), QStringLiteral("0"));
    // The second report refuses the new count: the first one keeps its old counts too.
    db().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Reports "
                                "WHEN OLD.ReportID = %1 AND NEW.SummaryMP = '1' "
                                "BEGIN SELECT RAISE(ABORT, 'record locked'); END").arg(second));
    ui::Dialogs::reset();
    box("FitRep_Prom_Recom(4)")->click();
    EXPECT_FALSE(ui::Dialogs::shown().isEmpty());   // the error is reported
    EXPECT_EQ(stored(first, "SummaryMP").toString(), QStringLiteral("0"));
    EXPECT_EQ(stored(second, "SummaryMP").toString(), QStringLiteral("0"));
    // The window keeps working: the next click counts again once the database takes it.
    db().execute(QStringLiteral("DROP TRIGGER refuse"));
    box("FitRep_Prom_Recom(5)")->click();
    EXPECT_EQ(stored(first, "SummaryEP").toString(), QStringLiteral("1"));
    EXPECT_EQ(stored(second, "SummaryEP").toString(), QStringLiteral("1"));
}

TEST_F(FitRepTest, ASaveAfterTheSummaryRecountStoresTheReport)
{
    const int other = addReport({{"PromotionRecom", 3}});
    const int id = addReport({{"Duties", QString(21, ' ')}, {"CommentsPitch", "10 POINT"}, {"PromotionRecom", 2}});
    db().execute(QStringLiteral("UPDATE Folders SET AutoSummary = ? WHERE FolderID = ?"), {true, folderId});
    ASSERT_TRUE(openReport(id));
    // The recounts at the load and at the click wrote the folder's counts into every
    // report, the open one included; the save must still store this report's edits.
    box("FitRep_Prom_Recom(4)")->click();
    type("FitRep_UIC", QStringLiteral("12345"));
    leaveTo("FitRep_1_Name");
    // Saving does not recount: a count written meanwhile stays.
    db().execute(QStringLiteral("UPDATE Reports SET SummaryEP = '7' WHERE ReportID = ?"), {other});
    ui::Dialogs::reset();
    editor->Save_FitRep_Click();
    settle();
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stored(id, "PromotionRecom").toInt(), 4);
    EXPECT_EQ(stored(id, "UIC").toString(), QStringLiteral("12345"));
    EXPECT_EQ(stored(id, "SummaryMP").toString(), QStringLiteral("1"));
    EXPECT_EQ(stored(other, "SummaryMP").toString(), QStringLiteral("1"));
    EXPECT_EQ(stored(other, "SummaryEP").toString(), QStringLiteral("7"));
    EXPECT_FALSE(editor->HasUnsavedChanges());
    // Switching to another report of the folder asks nothing and shows it.
    EXPECT_TRUE(editor->OpenReport(other));
    EXPECT_EQ(editor->ReportId(), QString::number(other));
    // The shown report is counted once, from its boxes.
    EXPECT_EQ(line("FitRep_Sum_PROM")->text(), QStringLiteral("1"));
    EXPECT_EQ(line("FitRep_Sum_MP")->text(), QStringLiteral("1"));
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
}

} // namespace
} // namespace kt::test
