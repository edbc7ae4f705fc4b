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
const QString NobQuestion = QStringLiteral(
    "By marking Blk 16/Blk 42 (NOB), will force Blks 33-40 (all traits), Blk 43 (Summary) to be blanked. Is this ok?");
}

TEST_F(FitRepTest, NotObservedQuestion)
{
    const int id = addReport({{"PROF", 4}, {"EO", 3}, {"PromotionRecom", 3}, {"RecommendA", "XO"},
                              {"SummaryProm", "1"}, {"Duties", QString(21, ' ')}, {"CommentsPitch", "10 POINT"}});
    ASSERT_TRUE(openReport(id));
    ASSERT_TRUE(box("FitRep_PRO(4)")->isChecked());

    // Cancel: the box stays checked, the grades stay and leaving again asks nothing.
    control("FitRep_NOB")->setFocus();
    box("FitRep_NOB")->click();
    Dialogs::reset();
    Dialogs::setNextAnswer(ui::AnswerCancel);
    leaveTo("FitRep_Regular");
    EXPECT_EQ(shownTexts(), QStringList{NobQuestion});
    EXPECT_TRUE(box("FitRep_NOB")->isChecked());
    EXPECT_TRUE(box("FitRep_PRO(4)")->isChecked());
    settle();
    leaveTo("FitRep_NOB");
    leaveTo("FitRep_Regular");
    EXPECT_EQ(shownTexts().size(), 1);

    // Unchecking and checking again makes it due; OK blanks the grades.
    control("FitRep_NOB")->setFocus();
    box("FitRep_NOB")->click();
    box("FitRep_NOB")->click();
    Dialogs::setNextAnswer(ui::AnswerOK);
    leaveTo("FitRep_Regular");
    EXPECT_EQ(shownTexts().size(), 2);
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(box(QStringLiteral("FitRep_PRO(%1)").arg(i).toLatin1())->isChecked());
    EXPECT_EQ(qobject_cast<ui::MarkRow*>(control("PROF_Bound"))->mark(), QStringLiteral("-1"));
    EXPECT_TRUE(box("FitRep_Prom_Recom(0)")->isChecked());
    EXPECT_EQ(qobject_cast<ui::MarkRow*>(control("Prom_Recom_Bound"))->mark(), QStringLiteral("0"));
    EXPECT_EQ(line("FitRep_Sum_PROM")->text(), QString());
    EXPECT_EQ(memo("FitRep_RecommendA")->toPlainText(), QString());
    EXPECT_EQ(editor->StatusText(1), QStringLiteral("Trait Average: 0.00  "));
    editor->Save_FitRep_Click();
    EXPECT_EQ(stored(id, "PROF").toInt(), -1);
    EXPECT_EQ(stored(id, "PromotionRecom").toInt(), 0);
    EXPECT_TRUE(stored(id, "NOB").toBool());
}

TEST_F(FitRepTest, DutyStatusBoxesExcludeOneAnotherOnlyByTheUser)
{
    const int id = addReport({{"Active", true}, {"TAR", true}, {"Duties", QString(21, ' ')},
                              {"CommentsPitch", "10 POINT"}});
    ASSERT_TRUE(openReport(id));
    // Shown as stored, both ticked.
    EXPECT_TRUE(box("FitRep_Active")->isChecked());
    EXPECT_TRUE(box("FitRep_TAR")->isChecked());
    control("FitRep_Inactive")->setFocus();
    box("FitRep_Inactive")->click();
    EXPECT_FALSE(box("FitRep_Active")->isChecked());
    EXPECT_FALSE(box("FitRep_TAR")->isChecked());
    EXPECT_TRUE(box("FitRep_Inactive")->isChecked());
    control("FitRep_Special")->setFocus();
    box("FitRep_DetInd")->setChecked(true);   // by code: stays
    box("FitRep_Special")->click();
    EXPECT_FALSE(box("FitRep_DetInd")->isChecked());
}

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

TEST_F(FitRepTest, SavingWithTheFocusInTheBackCopyStoresWhatWasTyped)
{
    ASSERT_TRUE(openNew());
    editor->ShowPage(editor::Page::Back);
    type("FitRep_2_Name", QStringLiteral("LAST, TYPED"));
    // No focus change before the save.
    editor->Save_FitRep_Click();
    EXPECT_EQ(stored(host.recordId.toInt(), "Name").toString(), QStringLiteral("LAST, TYPED"));
    EXPECT_EQ(line("FitRep_1_Name")->text(), QStringLiteral("LAST, TYPED"));
}

TEST_F(FitRepTest, SwitchingReportsAsksAndClearsTheGrades)
{
    const int first = addReport({{"Name", "AAA"}, {"PROF", 5}, {"Duties", QString(21, ' ')},
                                 {"CommentsPitch", "10 POINT"}});
    const int second = addReport({{"Name", "BBB"}, {"EO", 2}, {"Duties", QString(21, ' ')},
                                  {"CommentsPitch", "10 POINT"}});
    ASSERT_TRUE(openReport(first));
    type("FitRep_UIC", QStringLiteral("111"));

    Dialogs::reset();
    Dialogs::setNextAnswer(ui::AnswerCancel);
    editor->OpenReport(second);
    EXPECT_EQ(host.recordId, QString::number(first));
    EXPECT_EQ(line("FitRep_1_Name")->text(), QStringLiteral("AAA"));
    EXPECT_EQ(line("FitRep_UIC")->text(), QStringLiteral("111"));

    Dialogs::setNextAnswer(ui::AnswerNo);
    editor->OpenReport(second);
    EXPECT_EQ(host.recordId, QString::number(second));
    EXPECT_EQ(line("FitRep_1_Name")->text(), QStringLiteral("BBB"));
    EXPECT_FALSE(box("FitRep_PRO(5)")->isChecked());
    EXPECT_TRUE(box("FitRep_EQ(2)")->isChecked());
    EXPECT_TRUE(stored(first, "UIC").isNull());
    EXPECT_FALSE(editor->HasUnsavedChanges());
}

TEST_F(FitRepTest, AnEvaluationIsHandedOverAfterTheEditorCloses)
{
    const int fit = addReport({{"Name", "AAA"}, {"Duties", QString(21, ' ')}, {"CommentsPitch", "10 POINT"}});
    const int eval = addReport({{"Name", "EEE"}}, QStringLiteral("Eval"));
    QString handedOver;
    KT_FitRep::SetEvalOpener([&](MainWindowContext& h) { handedOver = h.RecordID() + " " + h.ReportType(); });
    ASSERT_TRUE(openReport(fit));
    type("FitRep_UIC", QStringLiteral("111"));

    Dialogs::setNextAnswer(ui::AnswerCancel);   // the close is cancelled: nothing is handed over
    editor->OpenReport(eval);
    EXPECT_TRUE(handedOver.isEmpty());
    EXPECT_EQ(host.recordId, QString::number(fit));
    EXPECT_TRUE(editor->isVisible());

    Dialogs::setNextAnswer(ui::AnswerYes);
    editor->OpenReport(eval);
    EXPECT_EQ(handedOver, QStringLiteral("%1 Edit Eval").arg(eval));
    EXPECT_EQ(stored(fit, "UIC").toString(), QStringLiteral("111"));
    KT_FitRep::SetEvalOpener(nullptr);
}

TEST_F(FitRepTest, UnknownKindIsRepairedBeforeOpening)
{
    const int fit = addReport({{"Name", "AAA"}, {"Duties", QString(21, ' ')}, {"CommentsPitch", "10 POINT"}});
    const int unknown = addReport({{"Name", "QQQ"}, {"Rate", "???"}, {"Duties", QString(21, ' ')},
                                   {"CommentsPitch", "10 POINT"}},
                                  QStringLiteral("???"));
    ASSERT_TRUE(openReport(fit));

    Dialogs::setNextInputCancelled();   // Cancel leaves the row as it was
    editor->OpenReport(unknown);
    EXPECT_EQ(stored(unknown, "Rate").toString(), QStringLiteral("???"));
    EXPECT_EQ(stored(unknown, "ReportType").toString(), QStringLiteral("???"));
    EXPECT_EQ(host.recordId, QString::number(fit));

    Dialogs::setNextInput(QStringLiteral("xyz"));         // no paygrade: asked again
    Dialogs::setNextInput(QStringLiteral(" lcdr "));
    editor->OpenReport(unknown);
    EXPECT_EQ(stored(unknown, "Rate").toString(), QStringLiteral("LCDR"));
    EXPECT_EQ(stored(unknown, "ReportType").toString(), QStringLiteral("FitRep"));
    EXPECT_EQ(host.recordId, QString::number(unknown));
    EXPECT_EQ(line("FitRep_1_Name")->text(), QStringLiteral("QQQ"));
}

TEST_F(FitRepTest, SpellCheckAndThesaurusOnTheFocusedControl)
{
    using editor::ui::SpellChoice;
    ASSERT_TRUE(openNew());
    editor::ui::ResetTextToolScript();
    control("FitRep_NOB")->setFocus();
    editor->Action(QStringLiteral("SpellCheck"))->trigger();
    EXPECT_EQ(shownTexts().last(), QStringLiteral("Cannot spell check this field"));

    memo("FitRep_Achievements")->setPlainText(QStringLiteral("Led the reprot team to big gains"));
    control("FitRep_Achievements")->setFocus();
    editor::ui::SetNextSpellChoice({SpellChoice::Replace, QStringLiteral("report")});
    editor->Action(QStringLiteral("SpellCheck"))->trigger();
    EXPECT_EQ(editor::ui::AskedWords(), QStringList{"reprot"});
    EXPECT_EQ(memo("FitRep_Achievements")->toPlainText(), QStringLiteral("Led the report team to big gains"));
    EXPECT_EQ(shownTexts().last(), QStringLiteral("Finished"));

    // The thesaurus: a word and the blank after it; the synonym takes the word's place.
    QTextCursor c = memo("FitRep_Achievements")->textCursor();
    c.setPosition(23);
    c.setPosition(27, QTextCursor::KeepAnchor);   // "big "
    memo("FitRep_Achievements")->setTextCursor(c);
    editor::ui::SetNextSynonym(QStringLiteral("large"));
    editor->Action(QStringLiteral("Thesaurus"))->trigger();
    EXPECT_EQ(editor::ui::AskedWords().last(), QStringLiteral("big"));
    EXPECT_EQ(memo("FitRep_Achievements")->toPlainText(), QStringLiteral("Led the report team to large gains"));
    EXPECT_EQ(memo("FitRep_Achievements")->textCursor().selectedText(), QStringLiteral("large"));

    c.clearSelection();
    memo("FitRep_Achievements")->setTextCursor(c);
    editor->Action(QStringLiteral("Thesaurus"))->trigger();
    EXPECT_EQ(shownTexts().last(), QStringLiteral("Need to highlight the text to use the Thesaurus"));
    editor::ui::ResetTextToolScript();
}

namespace {
// Records what the editor hands to the printing.
class RecordingPrinting : public editor::ReportPrinting {
public:
    QStringList calls;
    void PrintStandard(QWidget*, const db::Recordset& r, const QString& kind, editor::PrintPart part) override
    {
        calls << QStringLiteral("standard %1 %2 %3").arg(kind).arg(int(part)).arg(r.value(QStringLiteral("UIC")).toString());
    }
    void PrintSetup(QWidget*) override { calls << QStringLiteral("setup"); }
    void PrintAlternate(QWidget*, const db::Recordset& r, const QString& kind, const QString& request) override
    {
        calls << QStringLiteral("alternate %1 %2 %3").arg(kind, request, r.value(QStringLiteral("UIC")).toString());
    }
};
} // namespace

TEST_F(FitRepTest, PrintCommandsAskToSaveFirstAndPrintTheStoredRow)
{
    RecordingPrinting printing;
    KT_FitRep::SetPrinting(&printing);
    const int id = addReport({{"UIC", "11111"}, {"Duties", QString(21, ' ')}, {"CommentsPitch", "10 POINT"}});
    ASSERT_TRUE(openReport(id));
    editor->Action(QStringLiteral("Print_FitRep"))->trigger();   // nothing changed: no question
    EXPECT_TRUE(shownTexts().isEmpty());
    line("FitRep_UIC")->setText(QStringLiteral("22222"));
    Dialogs::setNextAnswer(ui::AnswerCancel);
    editor->Action(QStringLiteral("Print_FitRepFP"))->trigger();
    Dialogs::setNextAnswer(ui::AnswerNo);
    editor->Action(QStringLiteral("Print_Alternate_Method_PRBP_Menu"))->trigger();
    Dialogs::setNextAnswer(ui::AnswerYes);
    editor->Action(QStringLiteral("Print_FitRepBP"))->trigger();
    EXPECT_EQ(printing.calls, (QStringList{"standard FitRep 0 11111", "alternate FitRep PRBP 11111", "standard FitRep 2 22222"}));
    EXPECT_EQ(shownTexts().first(), QStringLiteral("Data has changed. Do you want to save before you print?"));
    EXPECT_EQ(stored(id, "UIC").toString(), QStringLiteral("22222"));

    // A save that fails prints nothing.
    line("FitRep_UIC")->setText(QStringLiteral("33333"));
    db::Database other = db();
    other.beginTrans();
    other.execute(QStringLiteral("UPDATE Folders SET FolderName = 'x'"));
    Dialogs::setNextAnswer(ui::AnswerYes);
    editor->Action(QStringLiteral("Print_FitRep"))->trigger();
    other.rollback();
    EXPECT_EQ(printing.calls.size(), 3);
    KT_FitRep::SetPrinting(nullptr);
}

TEST_F(FitRepTest, ValidateReportChecksWhatIsOnScreen)
{
    main.folderPath = QStringLiteral("Root\\Wardroom");
    const int id = addReport({{"Name", "DOE, JOHN Q"}, {"Rate", "LCDR"}, {"SSN", "123456789"}, {"PROF", 3}, {"EO", 3},
                              {"MIL", 3}, {"TEAM", 3}, {"MIS", 3}, {"LEAD", 3}, {"Duties", QString(21, ' ')},
                              {"CommentsPitch", "10 POINT"}});
    ASSERT_TRUE(openReport(id));
    box("FitRep_TEAM(4)")->click();   // unsaved: validated as shown
    editor->Action(QStringLiteral("ValidateReport"))->trigger();
    KT_Validate* v = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* k = qobject_cast<KT_Validate*>(w); k && k->isVisible())
            v = k;
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(editor->isEnabled());
    EXPECT_EQ(v->ValidateLabel(), QStringLiteral("Validating Fitness Report"));
    v->StartClicked();
    const QString log = v->Log().PlainText();
    EXPECT_TRUE(log.startsWith(QStringLiteral("\r\nFolder - Root\\Wardroom\r\nReport - LCDR JOHN Q DOE  (123-45-6789)\r\n"
                                              "Starting Validation")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("39")));
    EXPECT_TRUE(log.contains(QStringLiteral("Trait grade not marked")));
    EXPECT_EQ(v->Errors(), QStringLiteral("No"));
    v->DoneClicked();
    EXPECT_TRUE(editor->isEnabled());
}

TEST_F(FitRepTest, MoreReportsOpensTheFolderListAndSwitches)
{
    QList<int> ids;
    for (int i = 0; i < 12; ++i)
        ids << addReport({{"Name", QStringLiteral("NAME%1").arg(i, 2, 10, QLatin1Char('0'))}, {"Rate", "LT"},
                          {"Duties", QString(21, ' ')}, {"CommentsPitch", "10 POINT"}});
    ASSERT_TRUE(openReport(ids[0]));
    QAction* more = editor->Action(QStringLiteral("MoreReports"));
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->isVisible());
    EXPECT_EQ(more->text(), QStringLiteral("More Reports ..."));
    more->trigger();
    auto* dialog = qobject_cast<editor::ui::KT_MoreReports*>(
        [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("KT_MoreReports") && w->isVisible())
                    return w;
            return static_cast<QWidget*>(nullptr);
        }());
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(editor->isEnabled());
    EXPECT_EQ(dialog->Reports()->topLevelItemCount(), 12);
    EXPECT_FALSE(dialog->OKButton()->isEnabled());
    dialog->Reports()->setCurrentItem(dialog->Reports()->topLevelItem(5));
    dialog->Reports()->topLevelItem(5)->setSelected(true);
    dialog->OKClick();
    EXPECT_EQ(host.recordId, QString::number(ids[5]));
    EXPECT_EQ(line("FitRep_1_Name")->text(), QStringLiteral("NAME05"));
    QApplication::processEvents();
    EXPECT_TRUE(editor->isEnabled());
}

TEST_F(FitRepTest, ColoursChosenAreKeptForTheNextOpeningAndClipboardItemsFollowTheSelection)
{
    ASSERT_TRUE(openNew());
    Dialogs::setNextColor(QColor(0, 0, 255));
    editor->Action(QStringLiteral("HLColor"))->trigger();
    Dialogs::setNextAnswer(ui::AnswerNo);
    editor->close();
    delete editor.data();
    EXPECT_EQ(SettingNumber(ReadSetting(QStringLiteral("KT_FitRep"), QStringLiteral("HighLight"))), 0xFF0000);

    ASSERT_TRUE(openNew());
    line("FitRep_UIC")->setText(QStringLiteral("12345"));
    control("FitRep_UIC")->setFocus();
    line("FitRep_UIC")->selectAll();
    QMenu* edit = editor->menuBar()->findChild<QMenu*>();
    for (QMenu* m : editor->menuBar()->findChildren<QMenu*>())
        if (m->title() == QLatin1String("&Edit"))
            edit = m;
    emit edit->aboutToShow();
    EXPECT_TRUE(editor->Action(QStringLiteral("FitRepCut"))->isEnabled());
    line("FitRep_UIC")->deselect();
    emit edit->aboutToShow();
    EXPECT_FALSE(editor->Action(QStringLiteral("FitRepCopy"))->isEnabled());
}

TEST_F(FitRepTest, EnteringABlockBringsItIntoView)
{
    ASSERT_TRUE(openNew());
    editor->resize(500, 400);
    QApplication::processEvents();
    auto* scroll = editor->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    leaveTo("FitRep_Counselor");
    const int down = scroll->verticalScrollBar()->value();
    EXPECT_GT(down, 0);
    const QRect shown = scroll->viewport()->rect().translated(0, down);
    EXPECT_TRUE(shown.contains(control("FitRep_Counselor")->geometry().topLeft())) << down;
    leaveTo("FitRep_1_Name");
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
    EXPECT_EQ(scroll->horizontalScrollBar()->value(), 0);
}
