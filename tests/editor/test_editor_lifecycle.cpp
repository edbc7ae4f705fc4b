// The report editor's life for both forms: a new report, the questions at close, dates,
// grades and averages, the summary boxes, saving when the database refuses part of it.
#include "editor/EditorFixture.h"
#include "UserInput.h"

#include <QDate>

namespace kt::test {
namespace {

using ui::Dialogs;

TEST_P(EditorTest, NewReportTakesTheFolderDefaultsAndIsStoredOnlyWhenSaved)
{
    db().execute(QStringLiteral("UPDATE Folders SET Name = ?, PROF = ?, PromotionRecom = ?, SummaryProm = ?, "
                                "Password = ?, UserComments = ? WHERE FolderID = ?"),
                 {"DOE, JOHN", 4, 0, "2", "pw", "notes", folderId});
    ASSERT_TRUE(openNew());
    const int id = host.recordId.toInt();
    EXPECT_GT(id, 0);
    EXPECT_EQ(editor->ReportId(), host.recordId);
    EXPECT_EQ(line(n("1_Name"))->text(), QStringLiteral("DOE, JOHN"));
    EXPECT_EQ(line(n("2_Name"))->text(), QStringLiteral("DOE, JOHN"));
    EXPECT_TRUE(box(n("PRO(4)"))->isChecked());
    EXPECT_TRUE(box(n("Prom_Recom(0)"))->isChecked());
    // The first activation shows the row's summary counts, a not observed report's too.
    EXPECT_EQ(line(n("Sum_PROM"))->text(), QStringLiteral("2"));
    EXPECT_EQ(line(n("Sum_SP"))->text(), QStringLiteral("0"));
    EXPECT_EQ(pick(n("BilletSubcat"))->currentText(), QStringLiteral("NA"));
    EXPECT_EQ(memo(n("Duties"))->toPlainText(), QString(21, QLatin1Char(' ')));
    EXPECT_EQ(pick(n("CommentsPitch"))->currentText(), QStringLiteral("10 POINT"));
    EXPECT_EQ(editor->StatusText(1), QStringLiteral("Trait Average: 4.00  "));

    editor->SaveClick();
    EXPECT_EQ(stored(id, "Parent").toString(), host.folderKey);
    EXPECT_EQ(stored(id, "ReportType").toString(), Case().kind);
    EXPECT_EQ(stored(id, "Name").toString(), QStringLiteral("DOE, JOHN"));
    EXPECT_EQ(stored(id, "PROF").toInt(), 4);
    // Only the block fields come from the folder.
    EXPECT_TRUE(stored(id, "Password").isNull());
    EXPECT_TRUE(stored(id, "UserComments").isNull());
    EXPECT_EQ(host.recordId, QString::number(id));
}

// File > New shows the folder's duties behind the primary duty box, as a report opened new
// from the main window shows them, not hidden under the box.
TEST_P(EditorTest, FileNewShowsTheFolderDutiesAfterTheLeadIn)
{
    db().execute(QStringLiteral("UPDATE Folders SET PrimaryDuty = ?, Duties = ? WHERE FolderID = ?"),
                 {"OPS O", "Operations officer.", folderId});
    const QString shown = QString(21, QLatin1Char(' ')) + QStringLiteral("Operations officer.");
    ASSERT_TRUE(openNew());
    EXPECT_EQ(memo(n("Duties"))->toPlainText(), shown);

    Dialogs::setNextAnswer(ui::AnswerNo);   // "Save report?" for the first one
    user::Menu(Qt::Key_F, {Qt::Key_N});
    EXPECT_EQ(memo(n("Duties"))->toPlainText(), shown);
}

TEST_P(EditorTest, ClosingAnUnchangedNewReportStoresNothing)
{
    ASSERT_TRUE(openNew());
    // The lead-in and the default pitch count as changes: the question is asked.
    Dialogs::setNextAnswer(ui::AnswerNo);
    EXPECT_TRUE(editor->close());
    EXPECT_EQ(reportCount(), 0);
}

TEST_P(EditorTest, SaveReportQuestionAtClose)
{
    struct Row { int answer; bool open; QString name; };
    const Row rows[] = {
        {ui::AnswerYes, false, QStringLiteral("SMITH, ANN")},
        {ui::AnswerNo, false, QStringLiteral("JONES, BOB")},
        {ui::AnswerCancel, true, QStringLiteral("JONES, BOB")},
    };
    for (const Row& c : rows) {
        SCOPED_TRACE(c.answer);
        const int id = addSaved({{"Name", "JONES, BOB"}, {"Rate", Case().rate}});
        ASSERT_TRUE(openReport(id));
        type(n("1_Name"), QStringLiteral("smith, ann"));
        leaveTo(n("1_Rate"));
        EXPECT_EQ(line(n("2_Name"))->text(), QStringLiteral("SMITH, ANN"));
        Dialogs::reset();
        Dialogs::setNextAnswer(c.answer);
        const bool closed = editor->close();
        EXPECT_EQ(!closed, c.open);
        ASSERT_EQ(Dialogs::shown().size(), 1);
        EXPECT_EQ(Dialogs::shown()[0].text, QStringLiteral("Save report?"));
        EXPECT_EQ(Dialogs::shown()[0].title, Case().saveTitle);
        EXPECT_EQ(stored(id, "Name").toString(), c.name);
        if (c.open) {
            EXPECT_EQ(line(n("1_Name"))->text(), QStringLiteral("SMITH, ANN"));
            Dialogs::setNextAnswer(ui::AnswerNo);
            editor->close();
        }
        delete editor.data();
    }
}

TEST_P(EditorTest, AFailedSaveAtCloseKeepsTheWindowAndTheEdits)
{
    const int id = addSaved({{"Name", "JONES, BOB"}});
    ASSERT_TRUE(openReport(id));
    type(n("UIC"), QStringLiteral("12345"));
    leaveTo(n("ShipStation"));
    // Another user holds the write lock: the save fails.
    db::Database other = db();
    other.beginTrans();
    other.execute(QStringLiteral("UPDATE Folders SET FolderName = 'x'"));
    Dialogs::reset();
    Dialogs::setNextAnswer(ui::AnswerYes);
    EXPECT_FALSE(editor->close());
    other.rollback();
    ASSERT_TRUE(editor);
    EXPECT_EQ(line(n("UIC"))->text(), QStringLiteral("12345"));
    ASSERT_EQ(Dialogs::shown().size(), 2);
    EXPECT_TRUE(Dialogs::shown()[1].text.startsWith(QStringLiteral("The report was not saved")));
    EXPECT_TRUE(editor->HasUnsavedChanges());
    EXPECT_EQ(host.recordId, QString::number(id));
    Dialogs::setNextAnswer(ui::AnswerYes);
    EXPECT_TRUE(editor->close());
    EXPECT_EQ(stored(id, "UIC").toString(), QStringLiteral("12345"));
}

TEST_P(EditorTest, DatesShowAsReportDatesAndSaveAsDates)
{
    const int id = addSaved({{"DateReported", QDate(1999, 7, 15)}});
    ASSERT_TRUE(openReport(id));
    EXPECT_EQ(line(n("DateReported"))->text(), QStringLiteral("99JUL15"));
    EXPECT_FALSE(editor->HasUnsavedChanges());
    type(n("FromDate"), QStringLiteral("7/1/1999"));
    leaveTo(n("ToDate"));
    EXPECT_EQ(line(n("FromDate"))->text(), QStringLiteral("99JUL01"));
    // A date typed and not saved survives the window's next activation.
    QApplication::setActiveWindow(nullptr);
    settle();
    EXPECT_EQ(line(n("FromDate"))->text(), QStringLiteral("99JUL01"));
    type(n("ToDate"), QStringLiteral("soon"));
    leaveTo(n("NOB"));
    EXPECT_TRUE(shownTexts().contains(QStringLiteral("Invalid ToDate entry.")));
    EXPECT_EQ(line(n("ToDate"))->text(), QStringLiteral("SOON"));
    line(n("DateReported"))->clear();
    // The caret is back in the refused box: a save refuses it again and stores nothing.
    ASSERT_EQ(QApplication::focusWidget(), control(n("ToDate")));
    Dialogs::reset();
    editor->SaveClick();
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Invalid ToDate entry.")});
    EXPECT_EQ(stored(id, "DateReported").toDate(), QDate(1999, 7, 15));
    // Emptied, it stores no date, as the emptied date reported does.
    line(n("ToDate"))->clear();
    editor->SaveClick();
    EXPECT_EQ(stored(id, "FromDate").toDate(), QDate(1999, 7, 1));
    EXPECT_TRUE(stored(id, "DateReported").isNull());
    EXPECT_TRUE(stored(id, "ToDate").isNull());
}

TEST_P(EditorTest, AnUnchangedDateKeepsItsCentury)
{
    // A two-digit year on screen must not turn 1985 into 2085 on the next save.
    const int id = addSaved({{"DateReported", QDate(1985, 1, 15)}, {"FromDate", QDate(2030, 3, 1)},
                             {"ToDate", QDate(1949, 12, 31)}});
    ASSERT_TRUE(openReport(id));
    EXPECT_EQ(line(n("DateReported"))->text(), QStringLiteral("85JAN15"));
    type(n("UIC"), QStringLiteral("12345"));
    leaveTo(n("ShipStation"));
    editor->SaveClick();
    EXPECT_EQ(stored(id, "DateReported").toDate(), QDate(1985, 1, 15));
    EXPECT_EQ(stored(id, "FromDate").toDate(), QDate(2030, 3, 1));
    EXPECT_EQ(stored(id, "ToDate").toDate(), QDate(1949, 12, 31));
    // Saved twice: still the same.
    type(n("UIC"), QStringLiteral("54321"));
    leaveTo(n("ShipStation"));
    editor->SaveClick();
    EXPECT_EQ(stored(id, "DateReported").toDate(), QDate(1985, 1, 15));
    EXPECT_EQ(stored(id, "UIC").toString(), QStringLiteral("54321"));
}

TEST_P(EditorTest, GradesAndAverages)
{
    FieldValues threes;
    for (const editor::MarkRowField& r : Form().traitRows)
        threes << qMakePair(r.field, QVariant(3));
    addReport(threes);
    ASSERT_TRUE(openNew());
    EXPECT_EQ(editor->StatusText(1), QStringLiteral("Trait Average: 0.00  "));
    EXPECT_EQ(editor->StatusText(2), QStringLiteral("Folder Average: 3.00  "));
    ASSERT_EQ(Form().traitRows.size(), 7);
    for (const editor::MarkRowField& r : Form().traitRows)
        box(r.control + QStringLiteral("(5)"))->click();
    EXPECT_EQ(editor->StatusText(1), QStringLiteral("Trait Average: 5.00  "));
    EXPECT_EQ(editor->StatusText(2), QStringLiteral("Folder Average: 4.00  "));
    // Moving a mark unticks the row's other box and moves the mark.
    box(n("PRO(2)"))->click();
    EXPECT_FALSE(box(n("PRO(5)"))->isChecked());
    EXPECT_EQ(qobject_cast<ui::MarkRow*>(control("PROF_Bound"))->mark(), QStringLiteral("2"));
    EXPECT_EQ(editor->StatusText(1), QStringLiteral("Trait Average: 4.57  "));
}

TEST_P(EditorTest, AutoSummaryCountsTheFolderInTheDatabase)
{
    const int other = addReport({{"PromotionRecom", 3}});
    ASSERT_TRUE(openNew());
    editor->AutoSummaryClick();
    EXPECT_TRUE(editor->Action(QStringLiteral("AutoSummary"))->isChecked());
    EXPECT_TRUE(line(n("Sum_PROM"))->isReadOnly());
    EXPECT_EQ(line(n("Sum_PROM"))->text(), QStringLiteral("1"));
    box(n("Prom_Recom(4)"))->click();
    EXPECT_EQ(line(n("Sum_MP"))->text(), QStringLiteral("1"));
    EXPECT_EQ(stored(other, "SummaryMP").toString(), QStringLiteral("1"));
    EXPECT_EQ(stored(other, "SummaryProm").toString(), QStringLiteral("1"));
    box(n("Prom_Recom(0)"))->click();
    EXPECT_EQ(stored(other, "SummaryMP").toString(), QStringLiteral("0"));
    EXPECT_EQ(line(n("Sum_MP"))->text(), QString());
    db::Recordset rs = db().openRecordset(QStringLiteral("SELECT AutoSummary FROM Folders WHERE FolderID = ?"),
                                          {folderId}, db::RecordsetType::Snapshot);
    EXPECT_TRUE(rs.value(0).toBool());
}

TEST_P(EditorTest, AnUnsavedPromotionClickIsUncountedWhenTheChangeIsDropped)
{
    // The folder counts only what is stored once the user drops the change, at close
    // ("Save report?") and at a switch ("Data has changed...").
    for (const bool atSwitch : {false, true}) {
        SCOPED_TRACE(atSwitch);
        db().execute(QStringLiteral("DELETE FROM Reports"));
        const int other = addSaved({{"Name", "OTHER"}, {"PromotionRecom", 3}});
        const int id = addSaved({{"Name", "SHOWN"}, {"PromotionRecom", 3}});
        ASSERT_TRUE(openReport(id));
        if (!editor->Action(QStringLiteral("AutoSummary"))->isChecked())
            editor->AutoSummaryClick();
        ASSERT_EQ(stored(other, "SummaryProm").toString(), QStringLiteral("2"));
        box(n("Prom_Recom(5)"))->click();
        ASSERT_EQ(stored(other, "SummaryProm").toString(), QStringLiteral("1"));
        ASSERT_EQ(stored(other, "SummaryEP").toString(), QStringLiteral("1"));
        Dialogs::reset();
        Dialogs::setNextAnswer(ui::AnswerNo);
        if (atSwitch) {
            Dialogs::setNextAnswer(ui::AnswerNo);   // and No to "Save report?"
            EXPECT_TRUE(editor->OpenReport(other));
            EXPECT_TRUE(shownTexts().first().startsWith(QStringLiteral("Data has changed")));
        } else {
            EXPECT_TRUE(editor->close());
            EXPECT_EQ(shownTexts().first(), QStringLiteral("Save report?"));
        }
        EXPECT_EQ(stored(id, "PromotionRecom").toInt(), 3);
        for (int r : {other, id}) {
            EXPECT_EQ(stored(r, "SummaryProm").toString(), QStringLiteral("2"));
            EXPECT_EQ(stored(r, "SummaryEP").toString(), QStringLiteral("0"));
        }
        if (atSwitch)
            EXPECT_EQ(line(n("Sum_PROM"))->text(), QStringLiteral("2"));
        Dialogs::setNextAnswer(ui::AnswerNo);
        if (editor)
            editor->close();
        delete editor.data();
    }
}

TEST_P(EditorTest, SummaryBoxesKeepOnlyWholeNumbersUpTo999)
{
    ASSERT_TRUE(openNew());
    struct Row { QString typed; QString shown; };
    // No exponent, sign or fraction: "1e3" is 1, not 1000 cut to "100".
    const Row rows[] = {{"05", "5"}, {"x", "0"}, {"", ""}, {"999", "999"}, {"1e3", "1"}, {"1e2", "1"},
                        {"-4", "0"}, {"2.5", "2"}, {"12x", "12"}};
    for (const Row& c : rows) {
        line(n("Sum_SP"))->setText(c.typed);
        EXPECT_EQ(line(n("Sum_SP"))->text(), c.shown) << c.typed.toStdString();
    }
}

TEST_P(EditorTest, CancelAtTheQuestionStopsANewReport)
{
    const int id = addSaved({{"Name", "JONES, BOB"}});
    ASSERT_TRUE(openReport(id));
    line(n("UIC"))->setText(QStringLiteral("12345"));
    Dialogs::setNextAnswer(ui::AnswerCancel);
    editor->NewClick();
    EXPECT_EQ(host.recordId, QString::number(id));
    EXPECT_EQ(line(n("UIC"))->text(), QStringLiteral("12345"));
    EXPECT_EQ(reportCount(), 1);
    EXPECT_TRUE(stored(id, "UIC").isNull());

    Dialogs::setNextAnswer(ui::AnswerYes);
    editor->NewClick();
    EXPECT_EQ(stored(id, "UIC").toString(), QStringLiteral("12345"));
    EXPECT_NE(host.recordId, QString::number(id));
    EXPECT_EQ(line(n("1_Name"))->text(), QString());
}

TEST_P(EditorTest, CareerRecommendationsTakeNoMoreThanTheirFields)
{
    ASSERT_TRUE(openNew());
    memo(n("RecommendA"))->setPlainText(QString(25, 'X'));
    EXPECT_EQ(memo(n("RecommendA"))->toPlainText(), QString(20, 'X'));
    editor->SaveClick();
    EXPECT_EQ(stored(host.recordId.toInt(), "RecommendA").toString(), QString(20, 'X'));
}

TEST_P(EditorTest, AFailedRebindAfterASaveClosesTheEditorAndKeepsRecordID)
{
    const int id = addSaved({{"Name", "DOE, JOHN"}});
    // Another user's delete lands between the save and the rebind.
    db().execute(QStringLiteral("CREATE TRIGGER gone AFTER UPDATE ON Reports WHEN NEW.Name = 'GONE' "
                                "BEGIN DELETE FROM Reports WHERE ReportID = NEW.ReportID; END"));
    ASSERT_TRUE(openReport(id));
    type(n("1_Name"), QStringLiteral("GONE"));
    leaveTo(n("1_SSN"));
    editor->SaveClick();
    settle();
    EXPECT_TRUE(shownTexts().contains(QStringLiteral("The report was saved but cannot be shown again; the editor closes.")));
    EXPECT_TRUE(!editor || !editor->isVisible());
    EXPECT_EQ(host.recordId, QString::number(id));
    // No blank row was appended in its place.
    EXPECT_EQ(reportCount(), 0);
}

TEST_P(EditorTest, TheSummaryRecountWritesInOneTransaction)
{
    const int first = addReport({{"PromotionRecom", 3}});
    const int second = addReport({{"PromotionRecom", 3}});
    const int id = addSaved({});
    ASSERT_TRUE(openReport(id));
    editor->AutoSummaryClick();
    ASSERT_EQ(stored(first, "SummaryProm").toString(), QStringLiteral("2"));
    ASSERT_EQ(stored(first, "SummaryMP").toString(), QStringLiteral("0"));
    // The second report refuses the new count: the first one keeps its old counts too.
    db().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Reports "
                                "WHEN OLD.ReportID = %1 AND NEW.SummaryMP = '1' "
                                "BEGIN SELECT RAISE(ABORT, 'record locked'); END").arg(second));
    Dialogs::reset();
    box(n("Prom_Recom(4)"))->click();
    EXPECT_FALSE(Dialogs::shown().isEmpty());   // the error is reported
    EXPECT_EQ(stored(first, "SummaryMP").toString(), QStringLiteral("0"));
    EXPECT_EQ(stored(second, "SummaryMP").toString(), QStringLiteral("0"));
    // The window keeps working: the next click counts again once the database takes it.
    db().execute(QStringLiteral("DROP TRIGGER refuse"));
    box(n("Prom_Recom(5)"))->click();
    EXPECT_EQ(stored(first, "SummaryEP").toString(), QStringLiteral("1"));
    EXPECT_EQ(stored(second, "SummaryEP").toString(), QStringLiteral("1"));
}

TEST_P(EditorTest, ASaveAfterTheSummaryRecountStoresTheReport)
{
    const int other = addReport({{"PromotionRecom", 3}});
    const int id = addSaved({{"PromotionRecom", 2}});
    db().execute(QStringLiteral("UPDATE Folders SET AutoSummary = ? WHERE FolderID = ?"), {true, folderId});
    ASSERT_TRUE(openReport(id));
    // The recounts at the load and at the click wrote the folder's counts into every
    // other report; the save must still store this report's edits.
    box(n("Prom_Recom(4)"))->click();
    type(n("UIC"), QStringLiteral("12345"));
    leaveTo(n("1_Name"));
    // The save counts the folder under its lock: a count another user left wrong
    // meanwhile is made right.
    db().execute(QStringLiteral("UPDATE Reports SET SummaryEP = '7' WHERE ReportID = ?"), {other});
    Dialogs::reset();
    editor->SaveClick();
    settle();
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stored(id, "PromotionRecom").toInt(), 4);
    EXPECT_EQ(stored(id, "UIC").toString(), QStringLiteral("12345"));
    EXPECT_EQ(stored(id, "SummaryMP").toString(), QStringLiteral("1"));
    EXPECT_EQ(stored(other, "SummaryMP").toString(), QStringLiteral("1"));
    EXPECT_EQ(stored(other, "SummaryEP").toString(), QStringLiteral("0"));
    EXPECT_FALSE(editor->HasUnsavedChanges());
    // Switching to another report of the folder asks nothing and shows it, counted once.
    EXPECT_TRUE(editor->OpenReport(other));
    EXPECT_EQ(editor->ReportId(), QString::number(other));
    EXPECT_EQ(line(n("Sum_PROM"))->text(), QStringLiteral("1"));
    EXPECT_EQ(line(n("Sum_MP"))->text(), QStringLiteral("1"));
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
}

TEST_P(EditorTest, AutoSummaryCountsEveryReportSavedIntoAnEmptyFolder)
{
    // The main window lists the folder as the store holds it whenever it is displayed;
    // the folder is empty when the editor opens.
    main.reportListCount = 0;
    main.listedReports = [this](const QString& folder) {
        db::Recordset rs = db().openRecordset(QStringLiteral("SELECT COUNT(*) FROM Reports WHERE Parent = ?"),
                                              {folder}, db::RecordsetType::Snapshot);
        return rs.value(0).toInt();
    };
    db().execute(QStringLiteral("UPDATE Folders SET AutoSummary = ? WHERE FolderID = ?"), {true, folderId});
    const char* const summaryFields[] = {"SummarySP", "SummaryProg", "SummaryProm", "SummaryMP", "SummaryEP"};
    ASSERT_TRUE(openNew());
    const int recommendations[] = {3, 5, 3};
    for (int step = 0; step < 3; ++step) {
        const int recommendation = recommendations[step];
        SCOPED_TRACE(step);
        if (step > 0)
            user::Menu(Qt::Key_F, {Qt::Key_N});   // File > New
        user::Key(Qt::Key_B, Qt::ControlModifier);   // Edit > Back Page
        user::Click(box(n(QStringLiteral("Prom_Recom(%1)").arg(recommendation))));
        user::Key(Qt::Key_S, Qt::ControlModifier);
        // The counts a recount of the stored reports gives, in every report of the folder.
        int counts[5] = {0, 0, 0, 0, 0};
        QList<int> ids;
        for (db::Recordset rs = db().openRecordset(QStringLiteral("SELECT ReportID, PromotionRecom FROM Reports"), {},
                                                   db::RecordsetType::Snapshot);
             !rs.isEOF(); rs.moveNext()) {
            ids << rs.value(0).toInt();
            if (const int r = rs.value(1).toInt(); r >= 1 && r <= 5)
                ++counts[r - 1];
        }
        ASSERT_EQ(ids.size(), reportCount());
        for (int id : ids)
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(stored(id, summaryFields[i]).toString(), QString::number(counts[i]))
                    << "report " << id << " " << summaryFields[i];
    }
    EXPECT_EQ(reportCount(), 3);
}

} // namespace
} // namespace kt::test
