// What only the evaluation editor does: its menus and captions, the NOB question, its
// line limits and comments pitch, Block 40, the retention and statement pairs, Esc in
// Block 1, the rate check, the periodic end date, its pick lists, its saves, validation
// and printing.
#include "EvalFixture.h"
#include "validation/ValidationLog.h"
#include "validation/ui/KT_Validate.h"

#include <QDate>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace kt::test {
namespace {

using ui::Dialogs;

// Exact wording the NOB confirmation must show; the comparison is character for character.
const QString NobQuestion = QStringLiteral(
    "By marking Blk 16/Blk 45 (NOB), will force Blks 33-39 (all traits), Blk 41 (Career Recommendations), Blk 46 "
    "(Summary), and Blk 47 (Retention Recommendation) to be blanked. Is this ok?");

TEST_F(EvalTest, MenuItemsAndCaptions)
{
    // Thirteen saved reports named NAME00 to NAME12 (zero-padded to two digits), one more than the
    // Open menu lists.
    for (int i = 0; i < 13; ++i)
        addSaved({{"Name", QStringLiteral("NAME%1").arg(i, 2, 10, QLatin1Char('0'))}, {"Rate", "PO2"}});
    ASSERT_TRUE(openNew());
    // An empty key means only the caption is checked.
    struct Item { const char* name; const char* caption; QKeySequence key; };
    const Item items[] = {
        {"New_Eval", "&New Evaluation", {}},
        {"Save_Eval", "&Save Evaluation", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Save_Eval_New", "S&ave Evaluation and New", {}},
        {"Print_Setup", "P&rint Setup", {}},
        {"Print_Eval", "&Print", {}},
        {"Print_EvalFP", "Print &Front Page", {}},
        {"Print_EvalBP", "Print &Back Page", {}},
        {"Print_Alternate_Method_PR_Menu", "Print Report", {}},
        {"Print_Alternate_Method_PRFP_Menu", "Print Front Page", {}},
        {"Print_Alternate_Method_PRBP_Menu", "Print Back Page", {}},
        {"Exit_Eval", "&Close", {}},
        {"EvalCut", "Cut", QKeySequence::Cut},
        {"EvalCopy", "Copy", QKeySequence::Copy},
        {"EvalPaste", "Paste", QKeySequence::Paste},
        {"EvalDelete", "Delete", QKeySequence::Delete},
        {"FrontPage", "&Front Page", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"BackPage", "&Back Page", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {"BGColor", "Back&ground Color", {}},
        {"HLColor", "&Highlight Color", {}},
        {"Options", "&Options", {}},
        {"AutoSummary", "&Auto Summary", {}},
        {"SpellCheck", "&Spell Check", QKeySequence(Qt::Key_F7)},
        {"Thesaurus", "&Thesaurus", {}},
        {"ValidateReport", "Validate &Report", QKeySequence(Qt::Key_F9)},
        {"MoreReports", "More Reports ...", {}},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        QAction* a = editor->Action(QString::fromLatin1(item.name));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromLatin1(item.caption));
        if (!item.key.isEmpty())
            EXPECT_EQ(a->shortcut(), item.key);
    }
    // The Open submenu is looked up as a child QMenu by its object name.
    auto* open = editor->menuBar()->findChild<QMenu*>(QStringLiteral("Open_Eval"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->title(), QStringLiteral("&Open Evaluation"));
    // The report menu lists the folder's first twelve reports, then More Reports.
    QStringList reports;
    // Separators and the More Reports item are skipped, so only report entries are counted: 12 of
    // the 13.
    for (QAction* a : open->actions())
        if (!a->isSeparator() && a->objectName() != QLatin1String("MoreReports"))
            reports << a->text();
    EXPECT_EQ(reports.size(), 12);
    EXPECT_TRUE(editor->Action(QStringLiteral("MoreReports"))->isVisible());

    // The window's caption follows the page; block 1 of the page takes the focus.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Kestrane - Evaluation Front Page"));
    // processEvents lets the page switch and the focus change take effect before the title and
    // focus are read.
    editor->Action(QStringLiteral("BackPage"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Kestrane - Evaluation Back Page"));
    EXPECT_EQ(QApplication::focusWidget(), control("Eval_2_Name"));
    editor->Action(QStringLiteral("FrontPage"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Kestrane - Evaluation Front Page"));
    EXPECT_EQ(QApplication::focusWidget(), control("Eval_1_Name"));

    // "Save report?" carries the evaluation's title.
    Dialogs::reset();
    // Answering No to "Save report?" closes the window without saving; the recorded dialog is
    // checked for its text and title.
    Dialogs::setNextAnswer(ui::AnswerNo);
    editor->close();
    ASSERT_FALSE(Dialogs::shown().isEmpty());
    EXPECT_EQ(Dialogs::shown()[0].text, QStringLiteral("Save report?"));
    EXPECT_EQ(Dialogs::shown()[0].title, QStringLiteral("Evaluation"));
}

TEST_F(EvalTest, NotObservedBlanksTraitsRecommendationsSummaryAndRetention)
{
    // A saved report with marks in several traits, both recommendations, a summary and both
    // retention boxes ticked, so each kind of blanking can be seen.
    const int id = addSaved({{"PROF", 4}, {"QUAL", 3}, {"LEAD", 5}, {"PromotionRecom", 3}, {"RecommendA", "LPO"},
                             {"RecommendB", "CMC"}, {"SummaryProm", "1"}, {"RetentionYes", true},
                             {"RetentionNo", true}});
    ASSERT_TRUE(openReport(id));
    ASSERT_TRUE(box("Eval_Retention_YES")->isChecked());
    ASSERT_TRUE(box("Eval_LEAD(5)")->isChecked());

    // Ticking NOB asks nothing by itself; the question comes when focus leaves the box, and Cancel
    // leaves every block as loaded.
    user::ClickBox(box("Eval_NOB"));
    Dialogs::reset();
    Dialogs::setNextAnswer(ui::AnswerCancel);
    leaveTo("Eval_Regular");
    EXPECT_EQ(shownTexts(), QStringList{NobQuestion});
    EXPECT_EQ(Dialogs::shown()[0].title, QStringLiteral("Block 16 - NOB"));
    EXPECT_TRUE(box("Eval_Retention_YES")->isChecked());
    EXPECT_TRUE(box("Eval_PRO(4)")->isChecked());

    // Two clicks untick and tick NOB again, so leaving the box asks a second time; this time OK
    // blanks the blocks.
    user::ClickBox(box("Eval_NOB"));
    user::ClickBox(box("Eval_NOB"));
    Dialogs::setNextAnswer(ui::AnswerOK);
    leaveTo("Eval_Regular");
    ASSERT_EQ(shownTexts().size(), 2);
    // Each trait row shows its six boxes as "control(i)" for i from 0 to 5; all are cleared, and
    // the row's hidden mark becomes "-1".
    for (const editor::MarkRowField& r : Form().traitRows) {
        for (int i = 0; i < 6; ++i)
            EXPECT_FALSE(box(QStringLiteral("%1(%2)").arg(r.control).arg(i))->isChecked()) << r.control.toStdString();
        EXPECT_EQ(qobject_cast<ui::MarkRow*>(control(r.hidden))->mark(), QStringLiteral("-1"));
    }
    // The promotion recommendation is not cleared but moved to its column 0 box, and is stored as
    // 0.
    EXPECT_TRUE(box("Eval_Prom_Recom(0)")->isChecked());
    EXPECT_FALSE(box("Eval_Retention_YES")->isChecked());
    EXPECT_FALSE(box("Eval_Retention_No")->isChecked());
    for (const editor::MarkRowField& s : Form().summaryBoxes)
        EXPECT_EQ(line(s.control)->text(), QString()) << s.control.toStdString();
    EXPECT_EQ(memo("Eval_RecommendA")->toPlainText(), QString());
    EXPECT_EQ(memo("Eval_RecommendB")->toPlainText(), QString());
    // With every trait blank, Block 40 shows 0.00.
    EXPECT_EQ(control("Eval_TraitAverage")->property("text").toString(), QStringLiteral("0.00"));
    // The save writes the blanked values: traits as -1, both retention boxes false.
    eval()->Save_Eval_Click();
    EXPECT_TRUE(stored(id, "NOB").toBool());
    EXPECT_FALSE(stored(id, "RetentionYes").toBool());
    EXPECT_FALSE(stored(id, "RetentionNo").toBool());
    EXPECT_EQ(stored(id, "QUAL").toInt(), -1);
    EXPECT_EQ(stored(id, "PromotionRecom").toInt(), 0);
}

TEST_F(EvalTest, LineLimitWarningsAtTheirBoundaries)
{
    ASSERT_TRUE(openNew());
    // Block 28, 3 lines of 91; Block 44, 2 lines of 91; Block 43, 16 lines of 91 at
    // "10 POINT". One character more wraps to one more line.
    struct Row { const char* box; const char* label; int lines; const char* caption; };
    // Each row gives a text box, its warning label and its line limit at 91 characters a line.
    const Row rows[] = {
        {"Eval_Achievements", "Block_28_Error", 3,
         "You are over the 3 Line limit for Block 28. Text over 3 lines will be truncated."},
        {"Eval_Qualifications", "Block_44_Error", 2,
         "You are over the 2 Line limit for Block 44. Text over 2 lines will be truncated."},
        {"Eval_Comments", "Block_43_Error", 16,
         "You are over the 16 Line limit for Block 43. Text over 16 lines will be truncated."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.box);
        auto* label = qobject_cast<QLabel*>(control(r.label));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromLatin1(r.caption));
        // 91 × limit characters fill the box exactly and keep the label hidden; one more starts a
        // further line and shows it; clearing the text hides it again.
        memo(r.box)->setPlainText(QString(91 * r.lines, 'A'));
        EXPECT_FALSE(!label->isHidden());
        memo(r.box)->setPlainText(QString(91 * r.lines + 1, 'A'));
        EXPECT_TRUE(!label->isHidden());
        memo(r.box)->setPlainText(QString());
        EXPECT_FALSE(!label->isHidden());
    }
    // Three runs of 90 letters each followed by a blank fit Block 28; a fourth run does not.
    const QString run = QString(90, 'B') + QLatin1Char(' ');
    memo("Eval_Achievements")->setPlainText(run.repeated(3));
    EXPECT_FALSE(control("Block_28_Error")->isVisibleTo(editor));
    memo("Eval_Achievements")->setPlainText(run.repeated(3) + QStringLiteral("B"));
    EXPECT_TRUE(control("Block_28_Error")->isVisibleTo(editor));

    // Block 43 at "12 POINT" counts 75 characters a line, as many as a printed line holds.
    pick("Eval_CommentsPitch")->setCurrentText(QStringLiteral("12 POINT"));
    // At 75 a line, 16 lines hold 1200 characters; 1201 is over.
    memo("Eval_Comments")->setPlainText(QString(75 * 16, 'C'));
    EXPECT_FALSE(!control("Block_43_Error")->isHidden());
    memo("Eval_Comments")->setPlainText(QString(75 * 16 + 1, 'C'));
    EXPECT_TRUE(!control("Block_43_Error")->isHidden());
    // Back to "10 POINT": recounted at 91 at once.
    pick("Eval_CommentsPitch")->setCurrentText(QStringLiteral("10 POINT"));
    // 1201 characters at 91 a line come to 14 lines, under 16, so the label hides as soon as the
    // pitch changes.
    EXPECT_FALSE(!control("Block_43_Error")->isHidden());

    // Block 29 is counted when the duties box is left: 69 characters on the first line,
    // 90 on the later ones, after the 21-blank lead-in.
    const QString lead(21, QLatin1Char(' '));
    // 21 blanks plus 69 letters make the first 90-character line, and 3 × 90 more fill lines two
    // to four: exactly the 4-line limit.
    memo("Eval_Duties")->setPlainText(lead + QString(69 + 90 * 3, 'D'));
    // Focus moves into the duties box and then out of it; the count is made only on the way out.
    leaveTo("Eval_Duties");
    leaveTo("Eval_DateCounseled");
    EXPECT_FALSE(control("Block_29_Error")->isVisibleTo(editor));
    // The extra " MORE" starts a fifth line, but the label stays hidden until the box is left
    // again.
    memo("Eval_Duties")->setPlainText(lead + QString(69 + 90 * 3, 'D') + QStringLiteral(" MORE"));
    EXPECT_FALSE(control("Block_29_Error")->isVisibleTo(editor));   // not before it is left
    leaveTo("Eval_Duties");
    leaveTo("Eval_DateCounseled");
    EXPECT_TRUE(control("Block_29_Error")->isVisibleTo(editor));
    EXPECT_EQ(qobject_cast<QLabel*>(control("Block_29_Error"))->text(),
              QStringLiteral("You are over the 4 Line limit for Block 29. Text over 4 lines will be truncated."));
}

TEST_F(EvalTest, TheCommentsPitchPlacesAndSizesTheCommentsBox)
{
    ASSERT_TRUE(openNew());
    QWidget* page = editor->findChild<QWidget*>(Form().backFrame);
    ASSERT_NE(page, nullptr);
    // Twips are converted to pixels by the ratio of the back page's width on screen to the form's
    // width in twips.
    const double scale = double(page->width()) / Form().pageWidth;   // pixels a twip
    QPlainTextEdit* comments = memo("Eval_Comments");
    struct Row { const char* pitch; int left, width, height; };
    // Left, width and height in twips for each pitch; "12 point" is typed in lowercase to show the
    // box keeps the case as typed and still recognizes the pitch.
    const Row rows[] = {{"12 point", 440, 9015, 3725}, {"10 POINT", 240, 9495, 3725}};
    int lefts[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.pitch);
        pick("Eval_CommentsPitch")->setCurrentText(QString::fromLatin1(r.pitch));
        comments->setPlainText(QStringLiteral("x"));
        EXPECT_EQ(pick("Eval_CommentsPitch")->currentText(), QString::fromLatin1(r.pitch));   // the case typed stays
        // The width trimmed to what a line of the pitch's characters takes in whole-pixel
        // fonts (the lines themselves: test_form_layout).
        EXPECT_NEAR(comments->width(), r.width * scale, r.width * scale * 0.04);
        // The height is the same for both pitches and must match within 2 pixels.
        EXPECT_NEAR(comments->height(), r.height * scale, 2);
        lefts[i] = comments->x();
    }
    // "12 POINT" sets the box 200 twips further right than "10 POINT".
    EXPECT_NEAR(lefts[0] - lefts[1], (rows[0].left - rows[1].left) * scale, 2);
}

TEST_F(EvalTest, Block40AndTheStatusBarShowTheAverages)
{
    // An unsaved folder report with all seven traits at 2 gives a folder average of 14 / 7 = 2.00
    // before the new report has any marks.
    addReport({{"PROF", 2}, {"QUAL", 2}, {"EO", 2}, {"MIL", 2}, {"PA", 2}, {"TEAM", 2}, {"LEAD", 2}});
    ASSERT_TRUE(openNew());
    auto* label = qobject_cast<QLabel*>(control("Eval_TraitAverage"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parentWidget(), editor->findChild<QWidget*>(Form().backFrame));
    EXPECT_EQ(label->text(), QStringLiteral("0.00"));
    // Status bar field 2 holds the folder average and field 1 the trait average, each followed by
    // two blanks.
    EXPECT_EQ(editor->StatusText(2), QStringLiteral("Folder Average: 2.00  "));
    box("Eval_PRO(5)")->click();
    box("Eval_QUAL(4)")->click();
    box("Eval_TEAM(4)")->click();   // 13 / 3
    EXPECT_EQ(label->text(), QStringLiteral("4.33"));
    EXPECT_EQ(editor->StatusText(1), QStringLiteral("Trait Average: 4.33  "));
    // The folder total is 14 from the other report plus 13 here, over 7 + 3 marked traits: 27 / 10
    // = 2.70.
    EXPECT_EQ(editor->StatusText(2), QStringLiteral("Folder Average: 2.70  "));   // 27 / 10
    // The NOB column counts nothing.
    box("Eval_LEAD(0)")->click();
    EXPECT_EQ(label->text(), QStringLiteral("4.33"));
    // The status bar carries the form's name.
    EXPECT_NE(editor->findChild<QWidget*>(QStringLiteral("Eval_SB")), nullptr);
}

TEST_F(EvalTest, RetentionAndStatementPairsExcludeOnlyOnTheUsersChange)
{
    // All four boxes are stored ticked, which the form's pairing would not allow on screen, to
    // show that loading does not apply the exclusion.
    const int id = addSaved({{"RetentionYes", true}, {"RetentionNo", true}, {"StatementYes", true},
                             {"StatementNo", true}});
    ASSERT_TRUE(openReport(id));
    // Loaded as stored: nothing unticked.
    for (const char* b : {"Eval_Retention_YES", "Eval_Retention_No", "Eval_Statement_YES", "Eval_Statement_NO"})
        EXPECT_TRUE(box(b)->isChecked()) << b;
    struct Row { const char* clicked; const char* partner; };
    for (const Row& r : {Row{"Eval_Retention_No", "Eval_Retention_YES"}, Row{"Eval_Statement_YES", "Eval_Statement_NO"}}) {
        SCOPED_TRACE(r.clicked);
        // Changes made by code never clear the partner; only a user click does.
        box(r.clicked)->setChecked(false);
        box(r.partner)->setChecked(true);   // by code: the partner stays
        box(r.clicked)->setChecked(true);
        EXPECT_TRUE(box(r.partner)->isChecked());
        user::ClickBox(box(r.clicked));   // unticked by the user: the partner is unticked as well
        EXPECT_FALSE(box(r.clicked)->isChecked());
        EXPECT_FALSE(box(r.partner)->isChecked());
        box(r.partner)->setChecked(true);
        user::ClickBox(box(r.clicked));   // ticked by the user: the partner is unticked
        EXPECT_TRUE(box(r.clicked)->isChecked());
        EXPECT_FALSE(box(r.partner)->isChecked());
    }
    // After the loop, Retention No and Statement Yes are ticked and their partners are not, and
    // the save stores exactly that.
    eval()->Save_Eval_Click();
    EXPECT_TRUE(stored(id, "RetentionNo").toBool());
    EXPECT_FALSE(stored(id, "RetentionYes").toBool());
    EXPECT_TRUE(stored(id, "StatementYes").toBool());
    EXPECT_FALSE(stored(id, "StatementNo").toBool());
}

TEST_F(EvalTest, EscInBlock1RestoresTheStoredName)
{
    const int id = addSaved({{"Name", "JONES, BOB"}});
    ASSERT_TRUE(openReport(id));
    // Esc in the front name box puts back the stored name, discarding what was typed.
    type("Eval_1_Name", QStringLiteral("typo"));
    user::Key(Qt::Key_Escape);
    EXPECT_EQ(line("Eval_1_Name")->text(), QStringLiteral("JONES, BOB"));
    // The back copy has no such key.
    type("Eval_2_Name", QStringLiteral("typo"));
    user::Key(Qt::Key_Escape);
    EXPECT_EQ(line("Eval_2_Name")->text(), QStringLiteral("typo"));
    Dialogs::setNextAnswer(ui::AnswerNo);
    editor->close();
    // The window is deleted so the next openNew builds a fresh editor.
    delete editor.data();

    // A new report: the folder's default name, or nothing.
    for (const QVariant& name : {QVariant(QStringLiteral("DOE, JOHN")), QVariant()}) {
        // The folder's Name is set to a value and then to NULL; Esc on a new report restores that
        // default, or empty when it is NULL (a null QVariant converts to an empty string).
        db().execute(QStringLiteral("UPDATE Folders SET Name = ? WHERE FolderID = ?"), {name, folderId});
        ASSERT_TRUE(openNew());
        user::Click(line("Eval_1_Name"));
        user::Type(QStringLiteral("xyz"));
        user::Key(Qt::Key_Escape);
        EXPECT_EQ(line("Eval_1_Name")->text(), name.toString());
        Dialogs::setNextAnswer(ui::AnswerNo);
        editor->close();
        delete editor.data();
    }
}

TEST_F(EvalTest, Block2TakesOnlyEvaluationPaygrades)
{
    ASSERT_TRUE(openNew());
    // Each of these makes leaving the box show one error, keeps the typed text, and leaves the
    // back copy at "OLD" because nothing is copied.
    for (const char* refused : {"", "ETC", "CWO2", "lt", "ens"}) {
        SCOPED_TRACE(refused);
        line("Eval_2_Rate")->setText(QStringLiteral("OLD"));
        Dialogs::reset();
        type("Eval_1_Rate", QString::fromLatin1(refused));
        leaveTo("Eval_1_Desig");
        ASSERT_EQ(Dialogs::shown().size(), 1);
        EXPECT_EQ(Dialogs::shown()[0].text, QStringLiteral("Invalid Rank/Rate, please correct"));
        EXPECT_EQ(Dialogs::shown()[0].title, QStringLiteral("Kestrane Error"));
        EXPECT_EQ(line("Eval_1_Rate")->text(), QString::fromLatin1(refused));
        EXPECT_EQ(line("Eval_2_Rate")->text(), QStringLiteral("OLD"));
    }
    // Accepted rates are shown upper-cased and copied to the back page's box.
    for (const char* taken : {"et2", "sn", "BM1", "sr"}) {
        SCOPED_TRACE(taken);
        Dialogs::reset();
        type("Eval_1_Rate", QString::fromLatin1(taken));
        leaveTo("Eval_1_Desig");
        EXPECT_TRUE(Dialogs::shown().isEmpty());
        EXPECT_EQ(line("Eval_1_Rate")->text(), QString::fromLatin1(taken).toUpper());
        EXPECT_EQ(line("Eval_2_Rate")->text(), QString::fromLatin1(taken).toUpper());
    }
    // The back page's box checks the same and copies to the front.
    editor->ShowPage(editor::Page::Back);
    // Entered on the back page, the rate is checked the same way and copied forward.
    type("Eval_2_Rate", QStringLiteral("ym3"));
    leaveTo("Eval_2_Desig");
    EXPECT_EQ(line("Eval_1_Rate")->text(), QStringLiteral("YM3"));
}

TEST_F(EvalTest, PeriodicComputesTheEndDateOnlyWhileTheEditorIsActive)
{
    // The two-digit current year, used when no ToDate is shown.
    const QString year = QDate::currentDate().toString(QStringLiteral("yy"));
    struct Row { const char* rate; const char* toDate; QString expected; };
    // Each row gives a rate, the ToDate shown before Periodic is ticked, and the end date expected
    // after. A blank ToDate takes the current year; a shown one supplies its own year.
    const Row rows[] = {
        {"ET2", "", year + "MAR15"},      // E5
        {"ET2", "23JUN30", "23MAR15"},    // the year of the ToDate shown
        {"ET3", "22JAN01", "22JUN15"},    // E4
        {"ET1", "", year + "NOV15"},      // E6
        {"SN", "21JAN01", "21JUL15"},     // E3
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rate);
        Dialogs::reset();
        ASSERT_TRUE(openNew());
        line("Eval_1_SSN")->setText(QStringLiteral("123456789"));
        line("Eval_1_Rate")->setText(QString::fromLatin1(r.rate));
        line("Eval_ToDate")->setText(QString::fromLatin1(r.toDate));
        // Active supplies the duty status the end date needs; Special is ticked so its exclusion
        // by Periodic can be seen.
        box("Eval_Active")->setChecked(true);
        box("Eval_Special")->setChecked(true);
        user::ClickBox(box("Eval_Periodic"));
        EXPECT_EQ(line("Eval_ToDate")->text(), r.expected);
        EXPECT_FALSE(box("Eval_Special")->isChecked());
        // On failure the stray messages are printed joined by "|".
        EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
        Dialogs::setNextAnswer(ui::AnswerNo);
        editor->close();
        delete editor.data();
    }

    // Another window active: no end date, only Special is unticked for the focused box.
    Dialogs::reset();
    ASSERT_TRUE(openNew());
    line("Eval_1_SSN")->setText(QStringLiteral("123456789"));
    line("Eval_1_Rate")->setText(QStringLiteral("ET2"));
    box("Eval_Active")->setChecked(true);
    box("Eval_Special")->setChecked(true);
    // Periodic holds focus while another window is made active, so the editor is not the active
    // window when the box is clicked.
    control("Eval_Periodic")->setFocus();
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    ASSERT_FALSE(editor->isActiveWindow());
    // The tick still takes and no message appears, but no end date is computed.
    box("Eval_Periodic")->click();
    EXPECT_TRUE(box("Eval_Periodic")->isChecked());
    EXPECT_EQ(line("Eval_ToDate")->text(), QString());
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(EvalTest, AFolderDefaultOfPeriodicComputesNoEndDate)
{
    // The first activation fills a new report from the folder: no end date, no message.
    db().execute(QStringLiteral("UPDATE Folders SET Periodic = ?, Active = ?, Rate = ?, SSN = ? WHERE FolderID = ?"),
                 {true, true, "ET2", "123456789", folderId});
    // The folder's defaults tick Periodic on the new report; this is not a user click, so ToDate
    // stays empty and nothing is shown.
    ASSERT_TRUE(openNew());
    EXPECT_TRUE(box("Eval_Periodic")->isChecked());
    EXPECT_EQ(line("Eval_ToDate")->text(), QString());
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
}

TEST_F(EvalTest, PeriodicWithoutStatusOrRateSaysWhy)
{
    ASSERT_TRUE(openNew());
    line("Eval_1_SSN")->setText(QStringLiteral("123456789"));
    // Each click below fails for a different reason, so Periodic stays unticked and three Periodic
    // messages are expected, in this order.
    user::ClickBox(box("Eval_Periodic"));   // no duty status
    line("Eval_1_Rate")->setText(QStringLiteral("   "));
    box("Eval_TAR")->setChecked(true);
    user::ClickBox(box("Eval_Periodic"));   // no rate
    line("Eval_1_Rate")->setText(QStringLiteral("XYZ"));
    user::ClickBox(box("Eval_Periodic"));   // no paygrade
    // Leaving the empty rate box for Periodic also says the rate is invalid.
    QList<ui::ShownDialog> periodic;
    // Only the Periodic messages are kept, because leaving the blank rate box adds a separate
    // invalid-rate message.
    for (const auto& d : Dialogs::shown())
        if (d.text.contains(QStringLiteral("Periodic Report")))
            periodic << d;
    ASSERT_EQ(periodic.size(), 3) << shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(periodic[0].text, QStringLiteral("One of these boxes, ACT/TAR/INACT, is required to be checked, "
                                               "to determine the ToDate of the Periodic Report "));
    EXPECT_EQ(periodic[1].text, QStringLiteral("Grade/Rate is required to determine the ToDate of the Periodic Report "));
    EXPECT_EQ(periodic[2].text, QStringLiteral("Invalid Grade/Rate, that field is used to determine the ToDate of "
                                               "the Periodic Report "));
    for (const auto& d : Dialogs::shown())
        EXPECT_EQ(d.title, QStringLiteral("Kestrane Error"));
    EXPECT_FALSE(box("Eval_Periodic")->isChecked());
    EXPECT_EQ(line("Eval_ToDate")->text(), QString());
}

TEST_F(EvalTest, PickBoxesHoldTheEvaluationsLists)
{
    ASSERT_TRUE(openNew());
    // Each pick box must hold exactly the items PickItems gives for its name, in the same order.
    for (const char* name : {"Eval_PromotionStatus", "Eval_PhysicalReadiness", "Eval_BilletSubcat",
                             "Eval_DateCounseled", "Eval_CommentsPitch"}) {
        SCOPED_TRACE(name);
        QStringList items;
        for (int i = 0; i < pick(name)->count(); ++i)
            items << pick(name)->itemText(i);
        EXPECT_EQ(items, eval::PickItems(QString::fromLatin1(name)));
    }
    EXPECT_EQ(pick("Eval_BilletSubcat")->count(), 37);
    EXPECT_EQ(pick("Eval_DateCounseled")->itemText(0), QStringLiteral("NOT REQ"));
    // A pick box takes no more than its field.
    struct Row { const char* name; int size; };
    // Sixteen letters typed into each box are cut to at most its field's size.
    for (const Row& r : {Row{"Eval_PromotionStatus", 8}, Row{"Eval_PhysicalReadiness", 4}, Row{"Eval_BilletSubcat", 10},
                         Row{"Eval_DateCounseled", 8}}) {
        QComboBox* c = pick(r.name);
        type(QString::fromLatin1(r.name), QStringLiteral("ABCDEFGHIJKLMNOP"));
        EXPECT_LE(c->currentText().size(), r.size) << r.name;
    }
}

TEST_F(EvalTest, DateCounseledTakesAListItemWholeOrAReportDate)
{
    ASSERT_TRUE(openNew());
    struct Row { const char* typed; const char* shown; bool refused; };
    // Each row gives what is typed, what the box shows after leaving (letters upper-cased), and
    // whether the entry is refused.
    const Row rows[] = {
        {"NOT REQ", "NOT REQ", false}, {"NOT PERF", "NOT PERF", false}, {"23sep15", "23SEP15", false},
        {"", "", false},
        // A piece of the list is no item of it.
        {"NOT", "NOT", true}, {"REQ*NOT", "REQ*NOT", true}, {"23SEP31", "23SEP31", true}, {"soon", "SOON", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        Dialogs::reset();
        type("Eval_DateCounseled", QString::fromLatin1(r.typed));
        leaveTo("Eval_Counselor");
        EXPECT_EQ(pick("Eval_DateCounseled")->currentText(), QString::fromLatin1(r.shown));
        // A refused entry is kept on screen but brings the single "Invalid Date Counseled entry."
        // message.
        EXPECT_EQ(shownTexts(), r.refused ? QStringList{"Invalid Date Counseled entry."} : QStringList());
        if (r.refused)
            EXPECT_EQ(Dialogs::shown()[0].title, QStringLiteral("Kestrane Error"));
        settle();
    }
}

TEST_F(EvalTest, EverySaveStampsTheBoundFolderAndTheKind)
{
    const int id = addReport({{"Name", "X"}, {"Duties", QString(21, ' ')}, {"CommentsPitch", "10 POINT"}},
                             QStringLiteral("???"));
    db().execute(QStringLiteral("UPDATE Reports SET Parent = 'a99' WHERE ReportID = ?"), {id});
    ASSERT_TRUE(openReport(id));
    type("Eval_UIC", QStringLiteral("12345"));
    leaveTo("Eval_ShipStation");
    // The save sets ReportType to "Eval" but leaves Parent as stored.
    eval()->Save_Eval_Click();
    // A stored report keeps the folder it is stored in (another user may have moved it);
    // only a new report takes the editor's folder.
    EXPECT_EQ(stored(id, "Parent").toString(), QStringLiteral("a99"));
    EXPECT_EQ(stored(id, "ReportType").toString(), QStringLiteral("Eval"));
    // Save and New saves the row shown, then begins a new one that saves the same way.
    type("Eval_UIC", QStringLiteral("54321"));
    leaveTo("Eval_ShipStation");
    // Save and New writes the shown row first (UIC 54321), then moves host.recordId to a new
    // report.
    eval()->Save_Eval_New_Click();
    EXPECT_EQ(stored(id, "UIC").toString(), QStringLiteral("54321"));
    ASSERT_NE(host.recordId, QString::number(id));
    eval()->Save_Eval_Click();
    // The new report's first save takes the editor's folder key and the Eval kind.
    EXPECT_EQ(stored(host.recordId.toInt(), "Parent").toString(), host.folderKey);
    EXPECT_EQ(stored(host.recordId.toInt(), "ReportType").toString(), QStringLiteral("Eval"));
}

// An E5 evaluation with every block filled in as the checks want it.
FieldValues CleanEvaluation()
{
    // Dates run one year, from 16 Mar 2023 to 15 Mar 2024; Duties begins with its 21-blank
    // lead-in.
    return {{"Name", "DOE, JOHN Q"}, {"Rate", "BM2"}, {"Desig", "AW"}, {"SSN", "123456789"}, {"Active", true},
            {"UIC", "12345"}, {"ShipStation", "USS NOWHERE"}, {"PromotionStatus", "REGULAR"},
            {"DateReported", QDate(2023, 3, 16)}, {"Periodic", true}, {"FromDate", QDate(2023, 3, 16)},
            {"ToDate", QDate(2024, 3, 15)}, {"Regular", true}, {"PhysicalReadiness", "P/WS"},
            {"BilletSubcat", "NA"}, {"ReportingSenior", "SMITH, J M"}, {"RSGrade", "CDR"}, {"RSDesig", "1110"},
            {"RSTitle", "CO"}, {"RSUIC", "54321"}, {"RSSSN", "987654321"}, {"Achievements", "Deployed"},
            {"PrimaryDuty", "BOSN"}, {"Duties", QString(21, ' ') + "Deck division"}, {"DateCounseled", "23SEP15"},
            {"Counseler", "SMITH, J M"}, {"PROF", 3}, {"QUAL", 3}, {"EO", 3}, {"MIL", 3}, {"PA", 3}, {"TEAM", 3},
            {"LEAD", 3}, {"RecommendA", "LPO"}, {"Rater", "JONES, A B, BMC"}, {"Comments", "Good sailor."},
            {"CommentsPitch", "10 POINT"}, {"PromotionRecom", 3}, {"SummarySP", "0"}, {"SummaryProg", "0"},
            {"SummaryProm", "1"}, {"SummaryMP", "0"}, {"SummaryEP", "0"}, {"RetentionYes", true},
            {"RSAddress", "COMMANDING OFFICER"}, {"SeniorRater", "BROWN, C D, LCDR"}};
}

TEST_F(EvalTest, ValidateReportChecksTheEvaluationOnScreen)
{
    // The folder path is printed in the log's second line.
    main.folderPath = QStringLiteral("Root\\Deck");
    const int id = addReport(CleanEvaluation());
    ASSERT_TRUE(openReport(id));
    // The report line shows the rate, then the name reordered from "DOE, JOHN Q" to "JOHN Q DOE",
    // then the SSN grouped 3-2-4 as "123-45-6789"; all lines end in CRLF.
    const QString head = QStringLiteral("\r\nFolder - Root\\Deck\r\nReport - BM2 JOHN Q DOE  (123-45-6789)\r\n"
                                        "Starting Validation\r\n-------------------\r\nCheck field values");
    const QString tail = QStringLiteral("\r\n--------------------------\r\nFinished Validation");
    // Runs Validate Report once. The editor stays disabled while the validation window is open and
    // is enabled again after Done; the log text is returned.
    auto validate = [&] {
        editor->Action(QStringLiteral("ValidateReport"))->trigger();
        auto* v = Shown<KT_Validate>();
        EXPECT_NE(v, nullptr);
        if (!v)
            return QString();
        EXPECT_FALSE(editor->isEnabled());
        EXPECT_EQ(v->ValidateLabel(), QStringLiteral("Validating Evaluation"));
        v->StartClicked();
        const QString log = v->Log().PlainText();
        v->DoneClicked();
        EXPECT_TRUE(editor->isEnabled());
        return log;
    };
    const QString clean = validate();
    EXPECT_TRUE(clean.startsWith(head)) << clean.toStdString();
    EXPECT_TRUE(clean.contains(QStringLiteral("\r\nNo errors found"))) << clean.toStdString();
    EXPECT_TRUE(clean.endsWith(tail)) << clean.toStdString();

    // Block 30 emptied on screen, not saved: one finding, no "No errors found".
    pick("Eval_DateCounseled")->setCurrentText(QString());
    const QString spoiled = validate();
    EXPECT_EQ(spoiled, head + QStringLiteral("\r\nBlock 30:  Error Cannot be blank") + tail) << spoiled.toStdString();
    EXPECT_EQ(stored(id, "DateCounseled").toString(), QStringLiteral("23SEP15"));
}

namespace {
// Records each print request as text: "standard" with the kind and the part number, or "alternate"
// with the kind and the request code.
class RecordingPrinting : public editor::ReportPrinting {
public:
    QStringList calls;
    void PrintStandard(QWidget*, const db::Recordset&, const QString& kind, editor::PrintPart part) override
    {
        calls << QStringLiteral("standard %1 %2").arg(kind).arg(int(part));
    }
    void PrintSetup(QWidget*) override {}
    void PrintAlternate(QWidget*, const db::Recordset&, const QString& kind, const QString& request) override
    {
        calls << QStringLiteral("alternate %1 %2").arg(kind, request);
    }
};
} // namespace

TEST_F(EvalTest, PrintCommandsPassTheEvaluationKind)
{
    RecordingPrinting printing;
    // The printing hook is set for the whole class, so it is cleared at the end of the test,
    // before the local object goes away.
    KT_Eval::SetPrinting(&printing);
    ASSERT_TRUE(openReport(addSaved({})));
    for (const char* name : {"Print_Alternate_Method_PR_Menu", "Print_Alternate_Method_PRFP_Menu",
                             "Print_Alternate_Method_PRBP_Menu", "Print_Eval", "Print_EvalFP", "Print_EvalBP"})
        editor->Action(QString::fromLatin1(name))->trigger();
    // The alternate requests are PR, PRFP and PRBP; the standard parts 0, 1 and 2 come from whole
    // report, front page and back page, in the order the actions were triggered.
    EXPECT_EQ(printing.calls, (QStringList{"alternate Eval PR", "alternate Eval PRFP", "alternate Eval PRBP",
                                           "standard Eval 0", "standard Eval 1", "standard Eval 2"}));
    KT_Eval::SetPrinting(nullptr);
}

} // namespace
} // namespace kt::test
