// The report editor's commands and rules for both forms: duty status boxes, the back
// page's copies, switching reports and handing one over, the "???" repair, spelling,
// printing, More Reports, colours and the clipboard items, the page view.
#include "editor/EditorFixture.h"
#include "editor/ui/KT_MoreReports.h"
#include "editor/Speller.h"
#include "editor/ui/TextTools.h"

#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextCursor>
#include <QTreeWidget>

namespace kt::test {
namespace {

using ui::Dialogs;

// The row is stored with both Active and TAR set. Binding shows them as stored, and the test
// expects the duty status boxes to clear one another only when the user clicks one.
TEST_P(EditorTest, DutyStatusBoxesExcludeOneAnotherOnlyByTheUser)
{
    // Both boxes are set in the row itself, so the first two checks show that loading the report
    // applies no exclusion.
    const int id = addSaved({{"Active", true}, {"TAR", true}});
    ASSERT_TRUE(openReport(id));
    // Shown as stored, both ticked.
    EXPECT_TRUE(box(n("Active"))->isChecked());
    EXPECT_TRUE(box(n("TAR"))->isChecked());
    // user::ClickBox takes the user's path. One click on Inactive clears both boxes that were
    // ticked before it.
    user::ClickBox(box(n("Inactive")));
    EXPECT_FALSE(box(n("Active"))->isChecked());
    EXPECT_FALSE(box(n("TAR"))->isChecked());
    EXPECT_TRUE(box(n("Inactive"))->isChecked());
    // Set from code, DetInd does not clear Inactive. The next user click, on Special, is what
    // clears DetInd.
    box(n("DetInd"))->setChecked(true);   // by code: stays
    user::ClickBox(box(n("Special")));
    EXPECT_FALSE(box(n("DetInd"))->isChecked());
}

// The name is typed into the back page's copy and the focus stays there during the save. The saved
// row and the front copy 1_Name must both take the typed text.
TEST_P(EditorTest, SavingWithTheFocusInTheBackCopyStoresWhatWasTyped)
{
    ASSERT_TRUE(openNew());
    editor->ShowPage(editor::Page::Back);
    // type ends with the focus inside 2_Name, so no focus-out has committed the text before
    // SaveClick.
    type(n("2_Name"), QStringLiteral("LAST, TYPED"));
    // No focus change before the save.
    editor->SaveClick();
    // After a new report is saved, host.recordId holds the new row's id, which is used here to
    // read it back.
    EXPECT_EQ(stored(host.recordId.toInt(), "Name").toString(), QStringLiteral("LAST, TYPED"));
    EXPECT_EQ(line(n("1_Name"))->text(), QStringLiteral("LAST, TYPED"));
}

// Chooses the File menu's report item i (0 the first) as the user does: Alt+F, O for the
// report submenu, then Down to the item and Return.
void ChooseReportByKeys(QWidget*, int i)
{
    // Alt+F opens the menu and O its report submenu. The widget argument is not used.
    user::Menu(Qt::Key_F, {Qt::Key_O});
    // Each Down moves one item, so i presses land on item i. With i = 1 it is the folder's second
    // report.
    for (int k = 0; k < i; ++k)
        user::PopupKey(Qt::Key_Down);
    user::PopupKey(Qt::Key_Return);
}

// Each row queues its answers in order. Cancel to either question stops the switch. Yes to the
// first, or No then Yes, stores "111" and switches. No to both switches without storing.
TEST_P(EditorTest, SwitchingReportsAsksBothQuestionsAndEachCancelStops)
{
    const QString changed = QStringLiteral("Data has changed. Do you want to save?");
    const QString save = QStringLiteral("Save report?");
    struct Row { QList<int> answers; QStringList asked; bool switched; QString stored; };
    const Row rows[] = {
        {{ui::AnswerCancel}, {changed}, false, {}},
        {{ui::AnswerNo, ui::AnswerCancel}, {changed, save}, false, {}},
        {{ui::AnswerNo, ui::AnswerNo}, {changed, save}, true, {}},
        {{ui::AnswerNo, ui::AnswerYes}, {changed, save}, true, QStringLiteral("111")},
        {{ui::AnswerYes}, {changed}, true, QStringLiteral("111")},
    };
    for (const Row& c : rows) {
        // The trace names the questions and the last answer, so a failing row can be told apart.
        SCOPED_TRACE(c.asked.join(QLatin1Char('|')).toStdString() + " " + std::to_string(c.answers.last()));
        // Every row starts from an empty Reports table, so no stored UIC or bound row carries over
        // from the row before.
        db().execute(QStringLiteral("DELETE FROM Reports"));
        // The two reports differ in one grade each: PROF 5 ticks PRO(5), and EO 2 ticks EQ(2). The
        // checks below use those boxes to tell which row is bound.
        const int first = addSaved({{"Name", "AAA"}, {"PROF", 5}});
        const int second = addSaved({{"Name", "BBB"}, {"EO", 2}});
        ASSERT_TRUE(openReport(first));
        type(n("UIC"), QStringLiteral("111"));
        // Leaving UIC commits the typed text, so the editor counts the report as changed before
        // the switch.
        leaveTo(n("ShipStation"));
        // Clearing the shown list here leaves only the switch's own questions in shownTexts.
        Dialogs::reset();
        for (int a : c.answers)
            Dialogs::setNextAnswer(a);
        ChooseReportByKeys(editor, 1);
        EXPECT_EQ(shownTexts(), c.asked);
        // The first question carries the program's title. The second carries the form's own title
        // from the case table.
        EXPECT_EQ(Dialogs::shown()[0].title, QStringLiteral("Kestrane"));
        if (c.asked.size() > 1)
            EXPECT_EQ(Dialogs::shown()[1].title, Case().saveTitle);
        // shown is the row the editor must hold afterwards: the second after a switch, else still
        // the first.
        const int shown = c.switched ? second : first;
        EXPECT_EQ(host.recordId, QString::number(shown));
        EXPECT_EQ(editor->ReportId(), QString::number(shown));
        EXPECT_EQ(line(n("1_Name"))->text(), QLatin1String(c.switched ? "BBB" : "AAA"));
        EXPECT_EQ(box(n("PRO(5)"))->isChecked(), !c.switched);
        EXPECT_EQ(box(n("EQ(2)"))->isChecked(), c.switched);
        // A row that never saved leaves UIC null, and a null QVariant gives an empty string,
        // matching the rows' {} entry.
        EXPECT_EQ(stored(first, "UIC").toString(), c.stored);
        // The second report has no UIC, so its box is empty. Without a switch the typed "111"
        // stays on screen.
        EXPECT_EQ(line(n("UIC"))->text(), c.switched ? QString() : QStringLiteral("111"));
        EXPECT_EQ(editor->HasUnsavedChanges(), !c.switched);
        // Each row closes and deletes its editor with No, so the next openReport builds a fresh
        // one.
        Dialogs::setNextAnswer(ui::AnswerNo);
        editor->close();
        delete editor.data();
    }
}

// A second connection holds an open transaction that updates Folders. The test expects the
// editor's save to fail while it lasts, and the switch and the new report to stop with it.
TEST_P(EditorTest, AFailedSaveStopsTheSwitchAndTheNewReportAndKeepsRecordID)
{
    const int first = addSaved({{"Name", "AAA"}});
    const int second = addSaved({{"Name", "BBB"}});
    ASSERT_TRUE(openReport(first));
    type(n("UIC"), QStringLiteral("111"));
    leaveTo(n("ShipStation"));
    // other is a separate handle. Its uncommitted update stays in force until the rollback below.
    db::Database other = db();
    other.beginTrans();
    other.execute(QStringLiteral("UPDATE Folders SET FolderName = 'x'"));
    Dialogs::reset();
    Dialogs::setNextAnswer(ui::AnswerYes);
    // Yes to the save question leads to the failing save, so OpenReport returns false and stays on
    // the first row.
    EXPECT_FALSE(editor->OpenReport(second));
    Dialogs::setNextAnswer(ui::AnswerYes);
    // NewClick's save fails as well, and SaveNewClick must then add no row: the count below stays
    // at 2.
    editor->NewClick();
    editor->SaveNewClick();
    other.rollback();
    // After the rollback nothing was written. The typed UIC is still shown and unsaved, and the
    // row's UIC is still null.
    EXPECT_EQ(reportCount(), 2);
    EXPECT_EQ(host.recordId, QString::number(first));
    EXPECT_EQ(editor->ReportId(), QString::number(first));
    EXPECT_EQ(line(n("1_Name"))->text(), QStringLiteral("AAA"));
    EXPECT_EQ(line(n("UIC"))->text(), QStringLiteral("111"));
    EXPECT_TRUE(editor->HasUnsavedChanges());
    EXPECT_TRUE(stored(first, "UIC").isNull());
}

// Opening a report of the other kind closes this editor first, then calls the opener registered
// for that kind. The context is set to the chosen RecordID and "Edit " plus that kind.
TEST_P(EditorTest, TheOtherKindIsHandedOverAfterTheEditorCloses)
{
    const int own = addSaved({{"Name", "AAA"}});
    const int theirs = addReport({{"Name", "EEE"}}, Case().otherKind);
    QString handedOver;
    // The registered opener only records what it is handed. It is removed at the end so later
    // tests are not affected.
    editor::ui::ReportEditor::SetOpener(
        Case().otherKind, [&](MainWindowContext& h) { handedOver = h.RecordID() + " " + h.ReportType(); });
    ASSERT_TRUE(openReport(own));
    type(n("UIC"), QStringLiteral("111"));

    // With the changed UIC, closing asks to save. Cancel keeps this editor open and bound to its
    // own row.
    Dialogs::setNextAnswer(ui::AnswerCancel);   // the close is cancelled: nothing is handed over
    editor->OpenReport(theirs);
    EXPECT_TRUE(handedOver.isEmpty());
    EXPECT_EQ(host.recordId, QString::number(own));
    EXPECT_TRUE(editor->isVisible());

    // Yes saves "111" into the own row before the handover, which the stored value checks.
    Dialogs::setNextAnswer(ui::AnswerYes);
    editor->OpenReport(theirs);
    // For example, with the FitRep case and theirs = 2, the opener gets "2 Edit Eval".
    EXPECT_EQ(handedOver, QStringLiteral("%1 Edit %2").arg(theirs).arg(Case().otherKind));
    EXPECT_EQ(stored(own, "UIC").toString(), QStringLiteral("111"));
    editor::ui::ReportEditor::SetOpener(Case().otherKind, nullptr);
}

TEST_P(EditorTest, UnknownKindIsRepairedBeforeOpening)
{
    const int own = addSaved({{"Name", "AAA"}});
    const int unknown = addReport({{"Name", "QQQ"}, {"Rate", "???"}, {"Duties", QString(21, ' ')},
                                   {"CommentsPitch", "10 POINT"}},
                                  QStringLiteral("???"));
    ASSERT_TRUE(openReport(own));

    Dialogs::reset();
    // The input box is scripted to return as cancelled, so no second question follows.
    Dialogs::setNextInputCancelled();   // Cancel leaves the row as it was
    EXPECT_FALSE(editor->OpenReport(unknown));
    ASSERT_EQ(Dialogs::shown().size(), 1);
    EXPECT_EQ(Dialogs::shown()[0].kind, QStringLiteral("input"));
    EXPECT_EQ(Dialogs::shown()[0].title, QStringLiteral("Kestrane Error"));
    EXPECT_EQ(Dialogs::shown()[0].text,
              QStringLiteral("Ostrel cannot determine the paygrade of this report \r\nbased on the Rank/Rate field."));
    EXPECT_EQ(stored(unknown, "Rate").toString(), QStringLiteral("???"));
    EXPECT_EQ(stored(unknown, "ReportType").toString(), QStringLiteral("???"));
    EXPECT_EQ(host.recordId, QString::number(own));
    EXPECT_EQ(line(n("1_Name"))->text(), QStringLiteral("AAA"));

    // "xyz" names no paygrade, so the question repeats. The second answer, e.g. " lcdr " for
    // FitRep, is stored trimmed and upper-cased as "LCDR", and the kind becomes FitRep.
    Dialogs::setNextInput(QStringLiteral("xyz"));         // no paygrade: asked again
    Dialogs::setNextInput(QStringLiteral(" ") + Case().rate.toLower() + QStringLiteral(" "));
    editor->OpenReport(unknown);
    EXPECT_EQ(stored(unknown, "Rate").toString(), Case().rate);
    EXPECT_EQ(stored(unknown, "ReportType").toString(), Case().kind);
    EXPECT_EQ(host.recordId, QString::number(unknown));
    EXPECT_EQ(line(n("1_Name"))->text(), QStringLiteral("QQQ"));
}

// The editor keeps the folder and report it bound at opening, even when the main window's context
// later names another folder and record.
TEST_P(EditorTest, TheEditorKeepsTheFolderAndTheReportItBound)
{
    // Another folder with a report of its own, which the main window selects meanwhile.
    db().execute(QStringLiteral("INSERT INTO Folders (FolderID, FolderName, Parent, AutoSummary) VALUES (7, 'Other', 1, 0)"));
    FieldValues ones;
    FieldValues fives;
    // Every trait row gets 1 for the sibling in the bound folder and 5 for the stranger in folder
    // 7. This makes the folder average show which reports were counted.
    for (const editor::MarkRowField& r : Form().traitRows) {
        ones << qMakePair(r.field, QVariant(1));
        fives << qMakePair(r.field, QVariant(5));
    }
    ones << qMakePair(QStringLiteral("Name"), QVariant(QStringLiteral("SIBLING")));
    addReport(ones);
    const int id = addSaved({{"Name", "SHOWN"}});
    const QString boundFolder = host.folderKey;
    // Parent is set here directly because addReport would put the row into the host's folder.
    fives.prepend(qMakePair(QStringLiteral("Parent"), QVariant(FolderKey(7))));
    fives << qMakePair(QStringLiteral("Name"), QVariant(QStringLiteral("STRANGER")));
    fives << qMakePair(QStringLiteral("ReportType"), QVariant(Case().kind));
    const int stranger = AddRow(host.dbPath, QStringLiteral("Reports"), fives);
    ASSERT_TRUE(openReport(id));
    EXPECT_EQ(editor->FolderKey(), boundFolder);
    EXPECT_EQ(editor->ReportId(), QString::number(id));

    // The context now names the other folder and its report, as if the main window had selected
    // them meanwhile.
    host.folderKey = FolderKey(7);
    host.recordId = QString::number(stranger);
    type(n("UIC"), QStringLiteral("12345"));
    leaveTo(n("ShipStation"));
    // The save writes into the bound row and keeps its parent. host.recordId is set back to the
    // bound id.
    editor->SaveClick();
    EXPECT_EQ(stored(id, "UIC").toString(), QStringLiteral("12345"));
    EXPECT_EQ(stored(id, "Parent").toString(), boundFolder);
    EXPECT_TRUE(stored(stranger, "UIC").isNull());
    EXPECT_EQ(host.recordId, QString::number(id));
    // The folder average and the report menu are the bound folder's.
    EXPECT_EQ(editor->StatusText(2), QStringLiteral("Folder Average: 1.00  "));
    QStringList names;
    // The report submenu is found by its object name, "Open_" plus the form's prefix.
    for (QAction* a : editor->menuBar()->findChild<QMenu*>(QStringLiteral("Open_") + Form().prefix)->actions())
        names << a->text();
    EXPECT_TRUE(names.filter(QStringLiteral("SIBLING")).size() == 1) << names.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(names.filter(QStringLiteral("STRANGER")).isEmpty());
    EXPECT_EQ(editor->FolderKey(), boundFolder);
    // A new report belongs to the bound folder as well.
    host.folderKey = FolderKey(7);
    editor->NewClick();
    editor->SaveClick();
    EXPECT_EQ(stored(host.recordId.toInt(), "Parent").toString(), boundFolder);
}

TEST_P(EditorTest, SpellCheckAndThesaurusOnTheFocusedControl)
{
    using editor::ui::SpellChoice;
    // NOB is one control the spell check refuses, with the message checked below.
    ASSERT_TRUE(openNew());
    // This clears the scripted spell choices and synonyms and the record of asked words.
    editor::ui::ResetTextToolScript();
    leaveTo(n("NOB"));
    editor->Action(QStringLiteral("SpellCheck"))->trigger();
    EXPECT_EQ(shownTexts().last(), QStringLiteral("Cannot spell check this field"));

    QPlainTextEdit* text = memo(n("Achievements"));
    text->setPlainText(QStringLiteral("Led the reprot team to big gains"));
    user::Click(text);
    // The scripted choice answers the one word the spell check asks about.
    editor::ui::SetNextSpellChoice({SpellChoice::Replace, QStringLiteral("report")});
    editor->Action(QStringLiteral("SpellCheck"))->trigger();
    EXPECT_EQ(editor::ui::AskedWords(), QStringList{"reprot"});
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Led the report team to big gains"));
    EXPECT_EQ(shownTexts().last(), QStringLiteral("Finished"));
    EXPECT_EQ(Dialogs::shown().last().title, QStringLiteral("Kestrane Spell Checker"));

    // The thesaurus: a word and the blank after it; the synonym takes the word's place.
    QTextCursor c = text->textCursor();
    // In "Led the report team to big gains", positions 23 to 27 cover "big " with its trailing
    // blank.
    c.setPosition(23);
    c.setPosition(27, QTextCursor::KeepAnchor);   // "big "
    text->setTextCursor(c);
    editor::ui::SetNextSynonym(QStringLiteral("large"));
    editor->Action(QStringLiteral("Thesaurus"))->trigger();
    // The thesaurus looks up "big" without the blank. Only the word is replaced, the blank stays,
    // and the new word is left selected.
    EXPECT_EQ(editor::ui::AskedWords().last(), QStringLiteral("big"));
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Led the report team to large gains"));
    EXPECT_EQ(text->textCursor().selectedText(), QStringLiteral("large"));

    // With nothing selected, the thesaurus only shows its message.
    c.clearSelection();
    text->setTextCursor(c);
    editor->Action(QStringLiteral("Thesaurus"))->trigger();
    EXPECT_EQ(shownTexts().last(), QStringLiteral("Need to highlight the text to use the Thesaurus"));
    EXPECT_EQ(Dialogs::shown().last().title, QStringLiteral("Kestrane Thesaurus"));
    editor::ui::ResetTextToolScript();
}

// Replace All is answered once, and every later "reprot" changes with no further question. The
// test checks this both for the whole box and for a selection.
TEST_P(EditorTest, ReplaceAllTakesEveryLaterOccurrenceWithoutAsking)
{
    using editor::ui::SpellChoice;
    ASSERT_TRUE(openNew());
    editor::ui::ResetTextToolScript();
    QPlainTextEdit* text = memo(n("Achievements"));
    const struct {
        const char* name;
        bool selection;
    } cases[] = {{"whole box", false}, {"selection", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editor::ui::ResetTextToolScript();
        text->setPlainText(QStringLiteral("Led the reprot team; reprot filed, reprot read"));
        user::Click(text);
        QTextCursor cursor = text->textCursor();
        // The selection runs from 4, the start of "the", to the end, so all three occurrences lie
        // inside it.
        cursor.setPosition(c.selection ? 4 : 0);
        if (c.selection)
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
        editor::ui::SetNextSpellChoice({SpellChoice::ReplaceAll, QStringLiteral("report")});
        // F7 reaches the same spell check as the menu action.
        user::Key(Qt::Key_F7);
        EXPECT_EQ(editor::ui::AskedWords(), QStringList{"reprot"});
        EXPECT_EQ(text->toPlainText(), QStringLiteral("Led the report team; report filed, report read"));
        EXPECT_EQ(shownTexts().last(), QStringLiteral("Finished"));
    }
    editor::ui::ResetTextToolScript();
}

// A thesaurus entry may carry a note in parentheses. The inserted text drops the note and the
// blank before it and stays selected.
TEST_P(EditorTest, TheThesaurusInsertsTheWordOrPhraseWithoutItsNote)
{
    ASSERT_TRUE(openNew());
    QPlainTextEdit* text = memo(n("Achievements"));
    const struct {
        const char* entry;
        const char* inserted;
    } cases[] = {{"document (generic term)", "document"}, {"too large (similar term)", "too large"},
                 {"small (antonym)", "small"}, {"large", "large"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        editor::ui::ResetTextToolScript();
        text->setPlainText(QStringLiteral("A big gain"));
        user::Click(text);
        QTextCursor cursor = text->textCursor();
        // In "A big gain", positions 2 to 5 select "big".
        cursor.setPosition(2);
        cursor.setPosition(5, QTextCursor::KeepAnchor);   // "big"
        text->setTextCursor(cursor);
        editor::ui::SetNextSynonym(QString::fromLatin1(c.entry));
        editor->Action(QStringLiteral("Thesaurus"))->trigger();
        EXPECT_EQ(text->toPlainText(), QStringLiteral("A %1 gain").arg(QLatin1String(c.inserted)));
        EXPECT_EQ(text->textCursor().selectedText(), QString::fromLatin1(c.inserted));
    }
    editor::ui::ResetTextToolScript();
}

// The dictionary folder points at a path with no dictionary. One critical OK-only message must
// appear, no word is asked about, and the text stays as typed.
TEST_P(EditorTest, WithoutItsDictionaryTheSpellCheckSaysSoAndChecksNothing)
{
    ASSERT_TRUE(openNew());
    editor::ui::ResetTextToolScript();
    editor::SetDictionaryFolder(env.path(QStringLiteral("no-dictionary")));
    QPlainTextEdit* text = memo(n("Achievements"));
    text->setPlainText(QStringLiteral("Led the reprot team"));
    user::Click(text);
    ui::Dialogs::reset();
    user::Key(Qt::Key_F7);
    // The folder is restored before the assertions, so one that fails and returns cannot leave
    // later tests without a dictionary.
    editor::SetDictionaryFolder(QString());
    ASSERT_EQ(ui::Dialogs::shown().size(), 1);
    EXPECT_TRUE(ui::Dialogs::shown().first().text.startsWith(QStringLiteral("The spelling dictionary could not be loaded.")));
    EXPECT_EQ(ui::Dialogs::shown().first().title, QStringLiteral("Kestrane Spell Checker"));
    EXPECT_EQ(ui::Dialogs::shown().first().style, ui::OKOnly | ui::Critical);
    EXPECT_TRUE(editor::ui::AskedWords().isEmpty());
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Led the reprot team"));
}

// The Duties text begins with a 21-blank lead-in. A stored "   DIVO" is shown with 21 blanks
// before DIVO, and the caret is kept at or past 21.
TEST_P(EditorTest, TheDutiesKeepTheirLeadInAndTheCaretOutOfIt)
{
    const int id = addSaved({});
    db().execute(QStringLiteral("UPDATE Reports SET Duties = ? WHERE ReportID = ?"), {QStringLiteral("   DIVO"), id});
    ASSERT_TRUE(openReport(id));
    QPlainTextEdit* duties = memo(n("Duties"));
    // Bound: the lead-in is made whole again, 21 blanks before the text.
    EXPECT_EQ(duties->toPlainText(), QString(21, QLatin1Char(' ')) + QStringLiteral("DIVO"));
    leaveTo(n("Duties"));
    QApplication::processEvents();
    // Entering may put the caret anywhere past the lead-in. Home then stops at 21, not at 0.
    EXPECT_GE(duties->textCursor().position(), 21);
    user::Key(Qt::Key_Home);
    EXPECT_EQ(duties->textCursor().position(), 21);
    // A blank text becomes the lead-in alone when the box is entered.
    leaveTo(n("PrimaryDuty"));
    // The text is cleared from code while the focus is elsewhere. Entering the box restores the
    // lead-in alone.
    duties->setPlainText(QString());
    leaveTo(n("Duties"));
    QApplication::processEvents();
    EXPECT_EQ(duties->toPlainText(), QString(21, QLatin1Char(' ')));
}

// Records what the editor hands to the printing.
class RecordingPrinting : public editor::ReportPrinting {
public:
    // One entry is added per call, in call order, so the whole sequence is compared at once.
    QStringList calls;
    void PrintStandard(QWidget*, const db::Recordset& r, const QString& kind, editor::PrintPart part) override
    {
        // The part goes in as a number: 0 for Print_%1 and 2 for Print_%1BP in the test below. The
        // UIC comes from the recordset, showing whether the stored value or the on-screen one was
        // printed.
        calls << QStringLiteral("standard %1 %2 %3")
                     .arg(kind)
                     .arg(int(part))
                     .arg(r.value(QStringLiteral("UIC")).toString());
    }
    void PrintSetup(QWidget*) override { calls << QStringLiteral("setup"); }
    void PrintAlternate(QWidget*, const db::Recordset& r, const QString& kind, const QString& request) override
    {
        calls << QStringLiteral("alternate %1 %2 %3").arg(kind, request, r.value(QStringLiteral("UIC")).toString());
    }
};

// Unchanged, a print runs at once. After a change, Cancel prints nothing, No prints the stored
// 11111, and Yes saves 22222 and prints it. Later commands find nothing changed and ask nothing.
TEST_P(EditorTest, PrintCommandsAskToSaveFirstAndPrintTheStoredRow)
{
    RecordingPrinting printing;
    editor::ui::ReportEditor::SetPrinting(&printing);
    const int id = addSaved({{"UIC", "11111"}});
    ASSERT_TRUE(openReport(id));
    act("Print_%1")->trigger();   // nothing changed: no question
    EXPECT_TRUE(shownTexts().isEmpty());
    // The change is made from code. The next print still asks, so it counts as unsaved data.
    line(n("UIC"))->setText(QStringLiteral("22222"));
    Dialogs::setNextAnswer(ui::AnswerCancel);
    act("Print_%1FP")->trigger();
    Dialogs::setNextAnswer(ui::AnswerNo);
    act("Print_Alternate_Method_PRBP_Menu")->trigger();
    Dialogs::setNextAnswer(ui::AnswerYes);
    act("Print_%1BP")->trigger();
    // After the Yes save nothing is changed, so these two commands run without a question.
    act("Print_Alternate_Method_PR_Menu")->trigger();
    act("Print_Setup")->trigger();
    const QString kind = Case().printKind;
    EXPECT_EQ(printing.calls, (QStringList{"standard " + kind + " 0 11111", "alternate " + kind + " PRBP 11111",
                                           "standard " + kind + " 2 22222", "alternate " + kind + " PR 22222",
                                           "setup"}));
    EXPECT_EQ(shownTexts().first(), QStringLiteral("Data has changed. Do you want to save before you print?"));
    EXPECT_EQ(stored(id, "UIC").toString(), QStringLiteral("22222"));

    // A save that fails prints nothing, by either method, and RecordID stays the row's.
    line(n("UIC"))->setText(QStringLiteral("33333"));
    db::Database other = db();
    other.beginTrans();
    other.execute(QStringLiteral("UPDATE Folders SET FolderName = 'x'"));
    Dialogs::setNextAnswer(ui::AnswerYes);
    act("Print_%1")->trigger();
    Dialogs::setNextAnswer(ui::AnswerYes);
    act("Print_Alternate_Method_PRFP_Menu")->trigger();
    other.rollback();
    EXPECT_EQ(printing.calls.size(), 5);
    EXPECT_EQ(host.recordId, QString::number(id));
    EXPECT_EQ(line(n("UIC"))->text(), QStringLiteral("33333"));
    editor::ui::ReportEditor::SetPrinting(nullptr);
}

TEST_P(EditorTest, MoreReportsOpensTheFolderListAndSwitches)
{
    // Names are zero-padded, NAME00 to NAME11, so sorting by text follows the numbers.
    QList<int> ids;
    for (int i = 0; i < 12; ++i)
        ids << addSaved({{"Name", QStringLiteral("NAME%1").arg(i, 2, 10, QLatin1Char('0'))}, {"Rate", Case().rate}});
    ASSERT_TRUE(openReport(ids[0]));
    QAction* more = editor->Action(QStringLiteral("MoreReports"));
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->isVisible());
    EXPECT_EQ(more->text(), QStringLiteral("More Reports ..."));
    more->trigger();
    // The dialog is found among the visible top-level widgets by its object name.
    auto* dialog = qobject_cast<editor::ui::KT_MoreReports*>([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("KT_MoreReports") && w->isVisible())
                return w;
        return static_cast<QWidget*>(nullptr);
    }());
    ASSERT_NE(dialog, nullptr);
    // The editor is disabled while the list is up. It is enabled again once the events after OK
    // have run.
    EXPECT_FALSE(editor->isEnabled());
    EXPECT_EQ(dialog->Reports()->topLevelItemCount(), 12);
    // OK stays disabled until a row is selected.
    EXPECT_FALSE(dialog->OKButton()->isEnabled());
    // The list opens ascending by name: the first click on a header sorts descending.
    QHeaderView* header = dialog->Reports()->header();
    // Column 1 holds the names. The first click sorts descending (NAME11 on top), and the second
    // sorts ascending again (NAME00).
    for (const char* first : {"NAME11", "NAME00"}) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
        EXPECT_EQ(dialog->Reports()->topLevelItem(0)->text(1), QString::fromLatin1(first));
    }
    // After both clicks the list is ascending, so item 5 is NAME05.
    dialog->Reports()->setCurrentItem(dialog->Reports()->topLevelItem(5));
    dialog->Reports()->topLevelItem(5)->setSelected(true);
    dialog->OKClick();
    EXPECT_EQ(host.recordId, QString::number(ids[5]));
    EXPECT_EQ(line(n("1_Name"))->text(), QStringLiteral("NAME05"));
    QApplication::processEvents();
    EXPECT_TRUE(editor->isEnabled());
}

// A new report is open and the folder holds one saved report. Choosing it by menu binds that row,
// while host.reportType keeps "Add".
TEST_P(EditorTest, SwitchingInPlaceKeepsTheMode)
{
    const int id = addSaved({{"Name", "AAA"}});
    ASSERT_TRUE(openNew());
    // Two No answers are queued so that any question asked while leaving the new report declines.
    Dialogs::setNextAnswer(ui::AnswerNo);
    Dialogs::setNextAnswer(ui::AnswerNo);
    ChooseReportByKeys(editor, 0);
    EXPECT_EQ(editor->ReportId(), QString::number(id));
    EXPECT_EQ(host.reportType, QStringLiteral("Add ") + Case().kind);
}

// Each row makes the rebind from More Reports fail while the editor leaves its row: the chosen row
// is deleted, or the Reports table is renamed away.
TEST_P(EditorTest, AFailedRebindSaysWhyMarksTheModeAndClosesOpenReport)
{
    const QString deleted = QStringLiteral("That record has been deleted by another user.");
    struct Row {
        const char* name;
        const char* fault;   // run while the editor leaves its row for the chosen one
        bool keepsShown;     // the read failed: the binding still holds the row shown before
    };
    const Row rows[] = {
        {"the chosen report deleted", "DELETE FROM Reports WHERE ReportID = ?", false},
        {"the reports unreadable", "ALTER TABLE Reports RENAME TO Held", true},
    };
    for (const Row& c : rows) {
        SCOPED_TRACE(c.name);
        db().execute(QStringLiteral("DELETE FROM Reports"));
        const int first = addSaved({{"Name", "AAA"}, {"PROF", 5}});
        const int second = addSaved({{"Name", "BBB"}});
        ASSERT_TRUE(openReport(first));
        act(QStringLiteral("MoreReports"))->trigger();
        editor::ui::KT_MoreReports* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<editor::ui::KT_MoreReports*>(w); d && d->isVisible())
                dialog = d;
        ASSERT_NE(dialog, nullptr);
        dialog->Reports()->setCurrentItem(dialog->Reports()->topLevelItem(1));
        dialog->Reports()->topLevelItem(1)->setSelected(true);
        // Leaving the shown row clears its grade boxes: the fault strikes then.
        bool struck = false;
        // Leaving the first row clears PRO(5). On that toggle the fault runs once, guarded by
        // struck.
        QObject::connect(box(n("PRO(5)")), &QAbstractButton::toggled, editor, [&](bool on) {
            if (on || struck)
                return;
            struck = true;
            const QString sql = QString::fromLatin1(c.fault);
            // Only the DELETE has a placeholder, bound to the chosen row's id.
            db().execute(sql, sql.contains(QLatin1Char('?')) ? QVariantList{second} : QVariantList{});
        });
        Dialogs::reset();
        QTest::mouseClick(dialog->OKButton(), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(struck);
        ASSERT_FALSE(Dialogs::shown().isEmpty());
        EXPECT_EQ(Dialogs::shown()[0].title, QStringLiteral("Kestrane Error"));
        EXPECT_EQ(Dialogs::shown()[0].style & ui::Critical, ui::Critical);
        // The error's own words: a deleted row says so, an unreadable table says why.
        EXPECT_EQ(Dialogs::shown()[0].text == deleted, !c.keepsShown) << Dialogs::shown()[0].text.toStdString();
        // Either failure switches the context to "Add", closes the list and enables the editor
        // again.
        EXPECT_EQ(host.reportType, QStringLiteral("Add ") + Case().kind);
        EXPECT_FALSE(Shown<editor::ui::KT_MoreReports>());
        EXPECT_TRUE(editor->isEnabled());
        // RecordID names the row the editor holds: none of the chosen one is left, the
        // one shown before is shown again as stored.
        EXPECT_EQ(host.recordId, QString::number(c.keepsShown ? first : second));
        EXPECT_EQ(line(n("1_Name"))->text(), c.keepsShown ? QStringLiteral("AAA") : QString());
        EXPECT_EQ(box(n("PRO(5)"))->isChecked(), c.keepsShown);
        // The table is renamed back so the close and the stored() read below can find Reports.
        if (c.keepsShown)
            db().execute(QStringLiteral("ALTER TABLE Held RENAME TO Reports"));
        Dialogs::setNextAnswer(ui::AnswerNo);
        editor->close();
        delete editor.data();
        // Neither failure wrote over the first row.
        EXPECT_EQ(stored(first, "Name").toString(), QStringLiteral("AAA"));
    }
}

TEST_P(EditorTest, ColoursChosenAreKeptForTheNextOpeningAndClipboardItemsFollowTheSelection)
{
    ASSERT_TRUE(openNew());
    // Pure blue is chosen. The stored number puts blue in its highest byte, so (0, 0, 255) is kept
    // as 0xFF0000.
    Dialogs::setNextColor(QColor(0, 0, 255));
    editor->Action(QStringLiteral("HLColor"))->trigger();
    Dialogs::setNextAnswer(ui::AnswerNo);
    editor->close();
    delete editor.data();
    EXPECT_EQ(SettingNumber(ReadSetting(Case().window, QStringLiteral("HighLight"))), 0xFF0000);

    ASSERT_TRUE(openNew());
    line(n("UIC"))->setText(QStringLiteral("12345"));
    user::Click(control(n("UIC")));
    line(n("UIC"))->selectAll();
    QMenu* edit = nullptr;
    for (QMenu* m : editor->menuBar()->findChildren<QMenu*>())
        if (m->title() == QLatin1String("&Edit"))
            edit = m;
    ASSERT_NE(edit, nullptr);
    // Emitting aboutToShow runs the menu's update of Cut and Copy without opening it. Cut is
    // enabled while text is selected.
    emit edit->aboutToShow();
    EXPECT_TRUE(act("%1Cut")->isEnabled());
    line(n("UIC"))->deselect();
    // With the selection gone, Copy is disabled.
    emit edit->aboutToShow();
    EXPECT_FALSE(act("%1Copy")->isEnabled());

    // The colour read back at this opening ("Highlight" and "HighLight" are one setting)
    // is written again at its close.
    Dialogs::setNextAnswer(ui::AnswerNo);
    editor->close();
    delete editor.data();
    // The second editor never chose a colour, yet its close writes the value it read back, so the
    // setting is still 0xFF0000.
    EXPECT_EQ(SettingNumber(ReadSetting(Case().window, QStringLiteral("Highlight"))), 0xFF0000);
}

TEST_P(EditorTest, EnteringABlockBringsItIntoView)
{
    ASSERT_TRUE(openNew());
    // A small window leaves Counselor out of view, so entering it has to scroll.
    editor->resize(500, 400);
    QApplication::processEvents();
    auto* scroll = editor->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    leaveTo(n("Counselor"));
    const int down = scroll->verticalScrollBar()->value();
    EXPECT_GT(down, 0);
    // shown is the viewport's rectangle in page coordinates at the current scroll.
    const QRect shown = scroll->viewport()->rect().translated(0, down);
    EXPECT_TRUE(shown.contains(control(n("Counselor"))->geometry().topLeft())) << down;
    // Entering 1_Name brings the page back to both scroll bars at 0.
    leaveTo(n("1_Name"));
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
    EXPECT_EQ(scroll->horizontalScrollBar()->value(), 0);
}

TEST_P(EditorTest, TheWindowSizeDecidesTheBarsAndCentresAFittingPage)
{
    ASSERT_TRUE(openNew());
    auto* area = editor->findChild<QScrollArea*>();
    ASSERT_TRUE(area);
    QWidget* page = editor->findChild<QWidget*>(Case().frontFrame);
    ASSERT_TRUE(page);

    // In a window larger than the page, both bars are off. The page is centred to within 2 pixels
    // and sits below the top edge.
    editor->resize(1400, 1800);
    settle();
    EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const QPoint at = page->mapTo(area->viewport(), QPoint(0, 0));
    // The left offset is half the spare width. The 2-pixel margin allows for rounding.
    EXPECT_NEAR(at.x(), (area->viewport()->width() - page->width()) / 2, 2);
    EXPECT_GT(at.y(), 0);

    editor->resize(500, 400);
    settle();
    EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // A resize brings the page back to its top-left corner.
    area->verticalScrollBar()->setValue(200);
    editor->resize(520, 420);
    settle();
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
}

// For each page, Tab must reach the block table's controls in table order. Rows without a control
// on this editor are skipped.
TEST_P(EditorTest, TabOrderFollowsTheBlockTable)
{
    ASSERT_TRUE(openReport(addSaved({})));
    const QList<editor::BlockRow>& rows = *Form().blocks;
    for (editor::Page p : {editor::Page::Front, editor::Page::Back}) {
        // The table's controls of the page, in its order.
        QList<QWidget*> expected;
        for (const editor::BlockRow& row : rows)
            if (row.page == p && editor->Control(row.control))
                expected << editor->Control(row.control);
        ASSERT_GT(expected.size(), 1);
        // The order in which Tab reaches them, walking the focus chain from the first one.
        QList<QWidget*> reached;
        QWidget* w = expected.first();
        // A control counts when the focus chain reaches it or a child of it, e.g. a combo box's
        // line edit. The 5000-step limit ends a chain that never reaches them all.
        for (int steps = 0; steps < 5000 && reached.size() < expected.size(); ++steps, w = w->nextInFocusChain()) {
            for (QWidget* c : expected)
                if ((w == c || c->isAncestorOf(w)) && !reached.contains(c))
                    reached << c;
        }
        EXPECT_EQ(reached, expected);
    }
}

TEST_P(EditorTest, TheFirstActivationFillsANewReportOnce)
{
    // The folder's defaults: recommendation 3, SummarySP "4", and a null BilletSubcat.
    db().execute(QStringLiteral("UPDATE Folders SET PromotionRecom = ?, SummarySP = ?, BilletSubcat = ? WHERE FolderID = ?"),
                 {3, "4", QVariant(), folderId});
    ASSERT_TRUE(openNew());
    // Opening fills the new report from them: box 3 ticked, Sum_SP 4, Sum_EP 0, and "NA" for the
    // null subcategory.
    EXPECT_TRUE(box(n("Prom_Recom(3)"))->isChecked());
    EXPECT_EQ(line(n("Sum_SP"))->text(), QStringLiteral("4"));
    EXPECT_EQ(line(n("Sum_EP"))->text(), QStringLiteral("0"));
    EXPECT_EQ(pick(n("BilletSubcat"))->currentText(), QStringLiteral("NA"));
    // A later activation fills nothing again: what the user typed stays.
    type(n("Sum_SP"), QStringLiteral("7"));
    leaveTo(n("Sum_EP"));
    // The editor is deactivated and settle activates it again. This second activation must not
    // refill Sum_SP over the typed 7.
    QApplication::setActiveWindow(nullptr);
    settle();
    EXPECT_EQ(line(n("Sum_SP"))->text(), QStringLiteral("7"));
}

// Leaving the pitch box sets the comments font to the pitch's number less 2 and leaves the box in
// place. Any change to the text brings back the laid-out size.
TEST_P(EditorTest, LeavingThePitchSetsTheCommentsFontUntilTheNextChange)
{
    ASSERT_TRUE(openNew());
    editor->ShowPage(editor::Page::Back);
    QPlainTextEdit* comments = memo(n("Comments"));
    comments->setPlainText(QStringLiteral("x"));
    // The "10 POINT" layout: the size at which a line holds a printed line's 91 characters.
    const double laidOut = comments->font().pointSizeF();
    // laidOut differs from 8, so the checks can tell the two sizes apart.
    EXPECT_NE(laidOut, 8);
    // Leaving the box with a pitch: its number less 2, the box not moved.
    const QRect placed = comments->geometry();
    // The pitch holds "10 POINT" here, so leaving it gives 10 - 2 = 8.
    user::Click(pick(n("CommentsPitch")));
    leaveTo(n("Comments"));
    EXPECT_EQ(comments->font().pointSizeF(), 8);
    EXPECT_EQ(comments->geometry(), placed);
    // Changing the text restores the layout's own size.
    comments->setPlainText(QStringLiteral("xy"));
    EXPECT_EQ(comments->font().pointSizeF(), laidOut);
    // A blank pitch becomes "10 POINT" and is left the same way; a pitch that is no list
    // item becomes "10 POINT" and the layout's own size.
    type(n("CommentsPitch"), QString());
    leaveTo(n("Comments"));
    EXPECT_EQ(pick(n("CommentsPitch"))->currentText(), QStringLiteral("10 POINT"));
    EXPECT_EQ(comments->font().pointSizeF(), 8);
    // "12" is not a list item. It is replaced by "10 POINT", and the font keeps the layout's size
    // instead of 8.
    type(n("CommentsPitch"), QStringLiteral("12"));
    leaveTo(n("Comments"));
    EXPECT_EQ(pick(n("CommentsPitch"))->currentText(), QStringLiteral("10 POINT"));
    EXPECT_EQ(comments->font().pointSizeF(), laidOut);
}

} // namespace
} // namespace kt::test
