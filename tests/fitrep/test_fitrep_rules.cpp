/*
 * Drives the fitness report editor through rules that involve several boxes: the not-observed
 * question that blanks the grades, how block 39 shows an unset mark, the refusal of an evaluation
 * rate, and validation of the report as it is shown. Each test queues an answer on Dialogs before
 * the step that asks, then reads shownTexts() to see what was shown. leaveTo moves the focus,
 * which is when these checks run. Results are read both from the controls and, after a save, from
 * the stored row.
 */
#include "FitRepFixture.h"
#include "editor/ui/KT_MoreReports.h"
#include "editor/ui/TextTools.h"

#include <QPushButton>
#include <QTreeWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include "validation/ValidationLog.h"
#include "validation/ui/KT_Validate.h"

#include <QTextCursor>

using namespace kt;
using namespace kt::test;
using ui::Dialogs;

namespace {
// Compared whole, so any change to this wording fails the test.
const QString NobQuestion = QStringLiteral(
    "By marking Blk 16/Blk 42 (NOB), will force Blks 33-40 (all traits), Blk 43 (Summary) to be blanked. Is this ok?");
}

TEST_F(FitRepTest, NotObservedQuestion)
{
    // The report is seeded with grades, a recommendation and a summary count, so blanking can be
    // seen on each of them.
    const int id = addReport({{"PROF", 4}, {"EO", 3}, {"PromotionRecom", 3}, {"RecommendA", "XO"},
                              {"SummaryProm", "1"}, {"Duties", QString(21, ' ')}, {"CommentsPitch", "10 POINT"}});
    ASSERT_TRUE(openReport(id));
    // A stored PROF of 4 loads as box 4 ticked.
    ASSERT_TRUE(box("FitRep_PRO(4)")->isChecked());

    // Cancel: the box stays checked, the grades stay and leaving again asks nothing.
    user::ClickBox(box("FitRep_NOB"));
    // reset clears what was shown before, so the count below starts at zero.
    Dialogs::reset();
    Dialogs::setNextAnswer(ui::AnswerCancel);
    leaveTo("FitRep_Regular");
    EXPECT_EQ(shownTexts(), QStringList{NobQuestion});
    EXPECT_TRUE(box("FitRep_NOB")->isChecked());
    EXPECT_TRUE(box("FitRep_PRO(4)")->isChecked());
    // After Cancel the question is not due again: leaving NOB and then leaving to Regular keeps
    // the count at one.
    settle();
    leaveTo("FitRep_NOB");
    leaveTo("FitRep_Regular");
    EXPECT_EQ(shownTexts().size(), 1);

    // Unchecking and checking again makes it due; OK blanks the grades.
    user::ClickBox(box("FitRep_NOB"));
    user::ClickBox(box("FitRep_NOB"));
    Dialogs::setNextAnswer(ui::AnswerOK);
    leaveTo("FitRep_Regular");
    EXPECT_EQ(shownTexts().size(), 2);
    // All six PROF boxes, 0 to 5, are unticked and the hidden mark holds -1, while the promotion
    // recommendation moves to box 0 with the mark "0".
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(box(QStringLiteral("FitRep_PRO(%1)").arg(i))->isChecked());
    EXPECT_EQ(qobject_cast<ui::MarkRow*>(control("PROF_Bound"))->mark(), QStringLiteral("-1"));
    EXPECT_TRUE(box("FitRep_Prom_Recom(0)")->isChecked());
    EXPECT_EQ(qobject_cast<ui::MarkRow*>(control("Prom_Recom_Bound"))->mark(), QStringLiteral("0"));
    EXPECT_EQ(line("FitRep_Sum_PROM")->text(), QString());
    EXPECT_EQ(memo("FitRep_RecommendA")->toPlainText(), QString());
    // With every trait blanked, the status bar's average reads 0.00.
    EXPECT_EQ(editor->StatusText(1), QStringLiteral("Trait Average: 0.00  "));
    // The stored row gets the blanked marks: PROF -1, PromotionRecom 0 and NOB set.
    fitrep()->Save_FitRep_Click();
    EXPECT_EQ(stored(id, "PROF").toInt(), -1);
    EXPECT_EQ(stored(id, "PromotionRecom").toInt(), 0);
    EXPECT_TRUE(stored(id, "NOB").toBool());
}

TEST_F(FitRepTest, BlockThirtyNineShowsAnUnsetMarkAsNobUntilTheUserTabsOntoIt)
{
    // A new report from a folder with no TAC default shows no mark; saved, it is a stored
    // row and shows its unset TAC as NOB.
    ASSERT_TRUE(openNew());
    EXPECT_FALSE(box("FitRep_TAC(0)")->isChecked());
    // Saving makes the new report a stored row, and from then on its unset TAC shows as box 0
    // ticked.
    editor->SaveClick();
    EXPECT_TRUE(box("FitRep_TAC(0)")->isChecked());
    // No is queued for whatever closing asks; deleting the editor lets the next openReport build a
    // new one.
    Dialogs::setNextAnswer(ui::AnswerNo);
    editor->close();
    delete editor.data();

    // Both Null and -1 count as unset; the save must store the same value back ("" for Null, "-1"
    // for -1).
    for (const QVariant& tac : {QVariant(), QVariant(-1)}) {
        SCOPED_TRACE(tac.isNull() ? "Null" : "-1");
        const int id = addSaved({{"Name", "AAA"}, {"TAC", tac}});
        ASSERT_TRUE(openReport(id));
        EXPECT_TRUE(box("FitRep_TAC(0)")->isChecked());
        EXPECT_EQ(qobject_cast<ui::MarkRow*>(control("TAC_Bound"))->mark(), tac.toString());
        // Showing box 0 ticked is not an edit.
        EXPECT_FALSE(editor->HasUnsavedChanges());
        editor->SaveClick();
        EXPECT_EQ(stored(id, "TAC").toString(), tac.toString());
        EXPECT_TRUE(box("FitRep_TAC(0)")->isChecked());

        // The Tab that brings the focus onto the ticked box sets the mark.
        user::Key(Qt::Key_B, Qt::ControlModifier);   // Edit > Back Page
        leaveTo("FitRep_LEAD(5)");
        // Tabbing from LEAD(5) lands on TAC(0); the focus arriving there sets the mark to "0",
        // which the next save stores.
        user::Tab();
        ASSERT_EQ(QApplication::focusWidget(), control("FitRep_TAC(0)"));
        EXPECT_EQ(qobject_cast<ui::MarkRow*>(control("TAC_Bound"))->mark(), QStringLiteral("0"));
        editor->SaveClick();
        EXPECT_EQ(stored(id, "TAC").toInt(), 0);
        Dialogs::setNextAnswer(ui::AnswerNo);
        editor->close();
        delete editor.data();
    }
}

// "sn" is refused with a message, left in the box as typed and not copied to FitRep_2_Rate; "xyz"
// is accepted and copied upper-cased as "XYZ".
TEST_F(FitRepTest, AnEvaluationRateIsRefusedAndNotCopied)
{
    ASSERT_TRUE(openNew());
    type("FitRep_1_Rate", QStringLiteral("sn"));
    leaveTo("FitRep_1_Desig");
    EXPECT_TRUE(shownTexts().contains(QStringLiteral("Invalid Rank/Rate, please correct")));
    EXPECT_EQ(line("FitRep_1_Rate")->text(), QStringLiteral("sn"));
    EXPECT_EQ(line("FitRep_2_Rate")->text(), QString());
    type("FitRep_1_Rate", QStringLiteral("xyz"));
    leaveTo("FitRep_1_Desig");
    EXPECT_EQ(line("FitRep_2_Rate")->text(), QStringLiteral("XYZ"));
}

TEST_F(FitRepTest, ValidateReportChecksWhatIsOnScreen)
{
    // The folder path appears in the log's first line.
    main.folderPath = QStringLiteral("Root\\Wardroom");
    const int id = addReport({{"Name", "DOE, JOHN Q"}, {"Rate", "LCDR"}, {"SSN", "123456789"}, {"PROF", 3}, {"EO", 3},
                              {"MIL", 3}, {"TEAM", 3}, {"MIS", 3}, {"LEAD", 3}, {"Duties", QString(21, ' ')},
                              {"CommentsPitch", "10 POINT"}});
    ASSERT_TRUE(openReport(id));
    // The click is not saved, so validation has to read the controls.
    box("FitRep_TEAM(4)")->click();   // unsaved: validated as shown
    editor->Action(QStringLiteral("ValidateReport"))->trigger();
    KT_Validate* v = nullptr;
    // Finds the validation window among the visible top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* k = qobject_cast<KT_Validate*>(w); k && k->isVisible())
            v = k;
    ASSERT_NE(v, nullptr);
    // The editor stays disabled while the validation window is open and is enabled again by Done.
    EXPECT_FALSE(editor->isEnabled());
    EXPECT_EQ(v->ValidateLabel(), QStringLiteral("Validating Fitness Report"));
    v->StartClicked();
    const QString log = v->Log().PlainText();
    // The name is reordered and the SSN is split 3-2-4: "DOE, JOHN Q" with 123456789 becomes "JOHN
    // Q DOE  (123-45-6789)" after the rate.
    EXPECT_TRUE(log.startsWith(QStringLiteral("\r\nFolder - Root\\Wardroom\r\nReport - LCDR JOHN Q DOE  (123-45-6789)\r\n"
                                              "Starting Validation")))
        << log.toStdString();
    // Six traits are seeded but TAC is not, so the log names block 39 as ungraded.
    EXPECT_TRUE(log.contains(QStringLiteral("39")));
    EXPECT_TRUE(log.contains(QStringLiteral("Trait grade not marked")));
    EXPECT_EQ(v->Errors(), QStringLiteral("No"));
    v->DoneClicked();
    EXPECT_TRUE(editor->isEnabled());
}
