#include "FitRepFixture.h"

#include <QDate>

using namespace kt;
using namespace kt::test;
using ui::Dialogs;

TEST_F(FitRepTest, NewReportTakesTheFolderDefaultsAndIsStoredOnlyWhenSaved)
{
    db().execute(QStringLiteral("UPDATE Folders SET Name = ?, PROF = ?, PromotionRecom = ?, SummaryProm = ?, "
                                "Password = ?, UserComments = ? WHERE FolderID = ?"),
                 {"DOE, JOHN", 4, 0, "2", "pw", "notes", folderId});
    ASSERT_TRUE(openNew());
    const int id = host.recordId.toInt();
    EXPECT_GT(id, 0);
    EXPECT_EQ(line("FitRep_1_Name")->text(), QStringLiteral("DOE, JOHN"));
    EXPECT_EQ(line("FitRep_2_Name")->text(), QStringLiteral("DOE, JOHN"));
    EXPECT_TRUE(box("FitRep_PRO(4)")->isChecked());
    EXPECT_TRUE(box("FitRep_Prom_Recom(0)")->isChecked());
    EXPECT_EQ(line("FitRep_Sum_PROM")->text(), QString());   // NOB empties the summary line
    EXPECT_EQ(pick("FitRep_BilletSubcat")->currentText(), QStringLiteral("NA"));
    EXPECT_EQ(memo("FitRep_Duties")->toPlainText(), QString(21, QLatin1Char(' ')));
    EXPECT_EQ(pick("FitRep_CommentsPitch")->currentText(), QStringLiteral("10 POINT"));
    EXPECT_EQ(editor->StatusText(1), QStringLiteral("Trait Average: 4.00  "));

    editor->Save_FitRep_Click();
    EXPECT_EQ(stored(id, "Parent").toString(), host.folderKey);
    EXPECT_EQ(stored(id, "ReportType").toString(), QStringLiteral("FitRep"));
    EXPECT_EQ(stored(id, "Name").toString(), QStringLiteral("DOE, JOHN"));
    EXPECT_EQ(stored(id, "PROF").toInt(), 4);
    // Only the block fields come from the folder.
    EXPECT_TRUE(stored(id, "Password").isNull());
    EXPECT_TRUE(stored(id, "UserComments").isNull());
    EXPECT_EQ(host.recordId, QString::number(id));
}

TEST_F(FitRepTest, ClosingAnUnchangedNewReportStoresNothing)
{
    ASSERT_TRUE(openNew());
    // The lead-in and the default pitch count as changes: the question is asked.
    Dialogs::setNextAnswer(ui::AnswerNo);
    EXPECT_TRUE(editor->close());
    EXPECT_EQ(reportCount(), 0);
}

TEST_F(FitRepTest, SaveReportQuestionAtClose)
{
    struct Case { int answer; bool open; QString name; };
    const Case cases[] = {
        {ui::AnswerYes, false, QStringLiteral("SMITH, ANN")},
        {ui::AnswerNo, false, QStringLiteral("JONES, BOB")},
        {ui::AnswerCancel, true, QStringLiteral("JONES, BOB")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const int id = addReport({{"Name", "JONES, BOB"}, {"Rate", "LCDR"}, {"Duties", QString(21, ' ') + "DIVO"},
                                  {"CommentsPitch", "10 POINT"}});
        ASSERT_TRUE(openReport(id));
        type("FitRep_1_Name", QStringLiteral("smith, ann"));
        leaveTo("FitRep_1_Rate");
        EXPECT_EQ(line("FitRep_2_Name")->text(), QStringLiteral("SMITH, ANN"));
        Dialogs::reset();
        Dialogs::setNextAnswer(c.answer);
        const bool closed = editor->close();
        EXPECT_EQ(!closed, c.open);
        ASSERT_EQ(Dialogs::shown().size(), 1);
        EXPECT_EQ(Dialogs::shown()[0].text, QStringLiteral("Save report?"));
        EXPECT_EQ(Dialogs::shown()[0].title, QStringLiteral("Fitness Report"));
        EXPECT_EQ(stored(id, "Name").toString(), c.name);
        if (c.open) {
            EXPECT_EQ(line("FitRep_1_Name")->text(), QStringLiteral("SMITH, ANN"));
            Dialogs::setNextAnswer(ui::AnswerNo);
            editor->close();
        }
        delete editor.data();
    }
}

TEST_F(FitRepTest, AFailedSaveAtCloseKeepsTheWindowAndTheEdits)
{
    const int id = addReport({{"Name", "JONES, BOB"}, {"Duties", QString(21, ' ')}, {"CommentsPitch", "10 POINT"}});
    ASSERT_TRUE(openReport(id));
    type("FitRep_UIC", QStringLiteral("12345"));
    leaveTo("FitRep_ShipStation");
    // Another user holds the write lock: the save fails.
    db::Database other = db();
    other.beginTrans();
    other.execute(QStringLiteral("UPDATE Folders SET FolderName = 'x'"));
    Dialogs::reset();
    Dialogs::setNextAnswer(ui::AnswerYes);
    EXPECT_FALSE(editor->close());
    other.rollback();
    ASSERT_TRUE(editor);
    EXPECT_EQ(line("FitRep_UIC")->text(), QStringLiteral("12345"));
    ASSERT_EQ(Dialogs::shown().size(), 2);
    EXPECT_TRUE(Dialogs::shown()[1].text.startsWith(QStringLiteral("The report was not saved")));
    EXPECT_TRUE(editor->HasUnsavedChanges());
    Dialogs::setNextAnswer(ui::AnswerYes);
    EXPECT_TRUE(editor->close());
    EXPECT_EQ(stored(id, "UIC").toString(), QStringLiteral("12345"));
}

TEST_F(FitRepTest, DatesShowAsReportDatesAndSaveAsDates)
{
    const int id = addReport({{"DateReported", QDate(1999, 7, 15)}, {"Duties", QString(21, ' ')},
                              {"CommentsPitch", "10 POINT"}});
    ASSERT_TRUE(openReport(id));
    EXPECT_EQ(line("FitRep_DateReported")->text(), QStringLiteral("99JUL15"));
    EXPECT_FALSE(editor->HasUnsavedChanges());
    type("FitRep_FromDate", QStringLiteral("7/1/1999"));
    leaveTo("FitRep_ToDate");
    EXPECT_EQ(line("FitRep_FromDate")->text(), QStringLiteral("99JUL01"));
    // A date typed and not saved survives the window's next activation.
    QApplication::setActiveWindow(nullptr);
    settle();
    EXPECT_EQ(line("FitRep_FromDate")->text(), QStringLiteral("99JUL01"));
    type("FitRep_ToDate", QStringLiteral("soon"));
    leaveTo("FitRep_NOB");
    EXPECT_TRUE(shownTexts().contains(QStringLiteral("Invalid ToDate entry.")));
    EXPECT_EQ(line("FitRep_ToDate")->text(), QStringLiteral("SOON"));
    line("FitRep_DateReported")->clear();
    editor->Save_FitRep_Click();
    EXPECT_EQ(stored(id, "FromDate").toDate(), QDate(1999, 7, 1));
    EXPECT_TRUE(stored(id, "DateReported").isNull());
    EXPECT_TRUE(stored(id, "ToDate").isNull());
}

TEST_F(FitRepTest, GradesAndAverages)
{
    addReport({{"PROF", 3}, {"EO", 3}, {"MIL", 3}, {"TEAM", 3}, {"MIS", 3}, {"LEAD", 3}, {"TAC", 3}});
    ASSERT_TRUE(openNew());
    EXPECT_EQ(editor->StatusText(1), QStringLiteral("Trait Average: 0.00  "));
    EXPECT_EQ(editor->StatusText(2), QStringLiteral("Folder Average: 3.00  "));
    for (const char* row : {"FitRep_PRO", "FitRep_EQ", "FitRep_MIL", "FitRep_TEAM", "FitRep_MIS", "FitRep_LEAD",
                            "FitRep_TAC"})
        box(QStringLiteral("%1(5)").arg(row).toLatin1())->click();
    EXPECT_EQ(editor->StatusText(1), QStringLiteral("Trait Average: 5.00  "));
    EXPECT_EQ(editor->StatusText(2), QStringLiteral("Folder Average: 4.00  "));
    // Moving a mark unticks the row's other box and moves the mark.
    box("FitRep_PRO(2)")->click();
    EXPECT_FALSE(box("FitRep_PRO(5)")->isChecked());
    EXPECT_EQ(qobject_cast<ui::MarkRow*>(control("PROF_Bound"))->mark(), QStringLiteral("2"));
    EXPECT_EQ(editor->StatusText(1), QStringLiteral("Trait Average: 4.57  "));
}

TEST_F(FitRepTest, AutoSummaryCountsTheFolderInTheDatabase)
{
    const int other = addReport({{"PromotionRecom", 3}});
    ASSERT_TRUE(openNew());
    editor->AutoSummaryClick();
    EXPECT_TRUE(editor->Action(QStringLiteral("AutoSummary"))->isChecked());
    EXPECT_TRUE(line("FitRep_Sum_PROM")->isReadOnly());
    EXPECT_EQ(line("FitRep_Sum_PROM")->text(), QStringLiteral("1"));
    box("FitRep_Prom_Recom(4)")->click();
    EXPECT_EQ(line("FitRep_Sum_MP")->text(), QStringLiteral("1"));
    EXPECT_EQ(stored(other, "SummaryMP").toString(), QStringLiteral("1"));
    EXPECT_EQ(stored(other, "SummaryProm").toString(), QStringLiteral("1"));
    box("FitRep_Prom_Recom(0)")->click();
    EXPECT_EQ(stored(other, "SummaryMP").toString(), QStringLiteral("0"));
    EXPECT_EQ(line("FitRep_Sum_MP")->text(), QString());
    db::Recordset rs = db().openRecordset(QStringLiteral("SELECT AutoSummary FROM Folders WHERE FolderID = ?"),
                                          {folderId}, db::RecordsetType::Snapshot);
    EXPECT_TRUE(rs.value(0).toBool());
}

TEST_F(FitRepTest, SummaryBoxesKeepTheNumberTyped)
{
    ASSERT_TRUE(openNew());
    struct Case { QString typed; QString shown; };
    for (const Case& c : {Case{"05", "5"}, Case{"x", "0"}, Case{"", ""}}) {
        line("FitRep_Sum_SP")->setText(c.typed);
        EXPECT_EQ(line("FitRep_Sum_SP")->text(), c.shown);
    }
}

TEST_F(FitRepTest, LineLimitWarnings)
{
    ASSERT_TRUE(openNew());
    QWidget* warning = control("Block_28_Error");
    memo("FitRep_Achievements")->setPlainText(QString(91 * 3, 'A'));
    EXPECT_FALSE(warning->isVisible());
    memo("FitRep_Achievements")->setPlainText(QString(91 * 3 + 1, 'A'));
    EXPECT_TRUE(warning->isVisibleTo(editor));
    editor->ShowPage(editor::Page::Back);
    memo("FitRep_Comments")->setPlainText(QString(91 * 18 + 1, 'A'));
    EXPECT_TRUE(control("Block_41_Error")->isVisibleTo(editor));
    pick("FitRep_CommentsPitch")->setCurrentText(QStringLiteral("12"));   // no pitch: nothing changes
    EXPECT_TRUE(control("Block_41_Error")->isVisibleTo(editor));
}

TEST_F(FitRepTest, PickBoxesTakeNoMoreThanTheirFields)
{
    ASSERT_TRUE(openNew());
    for (const char* name : {"FitRep_PromotionStatus", "FitRep_PhysicalReadiness", "FitRep_BilletSubcat",
                             "FitRep_DateCounseled"}) {
        QComboBox* c = pick(name);
        c->setFocus();
        c->lineEdit()->selectAll();
        QTest::keyClicks(c->lineEdit(), QStringLiteral("ABCDEFGHIJKLMNOP"));
        EXPECT_LE(c->currentText().size(), 10) << name;
    }
}

TEST_F(FitRepTest, CancelAtTheQuestionStopsANewReport)
{
    const int id = addReport({{"Name", "JONES, BOB"}, {"Duties", QString(21, ' ')}, {"CommentsPitch", "10 POINT"}});
    ASSERT_TRUE(openReport(id));
    line("FitRep_UIC")->setText(QStringLiteral("12345"));
    Dialogs::setNextAnswer(ui::AnswerCancel);
    editor->New_FitRep_Click();
    EXPECT_EQ(host.recordId, QString::number(id));
    EXPECT_EQ(line("FitRep_UIC")->text(), QStringLiteral("12345"));
    EXPECT_EQ(reportCount(), 1);
    EXPECT_TRUE(stored(id, "UIC").isNull());

    Dialogs::setNextAnswer(ui::AnswerYes);
    editor->New_FitRep_Click();
    EXPECT_EQ(stored(id, "UIC").toString(), QStringLiteral("12345"));
    EXPECT_NE(host.recordId, QString::number(id));
    EXPECT_EQ(line("FitRep_1_Name")->text(), QString());
}

TEST_F(FitRepTest, CareerRecommendationsTakeNoMoreThanTheirFields)
{
    ASSERT_TRUE(openNew());
    memo("FitRep_RecommendA")->setPlainText(QString(25, 'X'));
    EXPECT_EQ(memo("FitRep_RecommendA")->toPlainText(), QString(20, 'X'));
    editor->Save_FitRep_Click();
    EXPECT_EQ(stored(host.recordId.toInt(), "RecommendA").toString(), QString(20, 'X'));
}
