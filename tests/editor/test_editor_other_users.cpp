// The report editor while other users work on the same folder: a save refused because
// another user changed the report, another user's recount while a report is being shown,
// a report another user moved to another folder; and a save that meets a full disk.
#include "core/FolderSummary.h"
#include "editor/EditorFixture.h"
#include "FailingDisk.h"
#include "UserInput.h"
#include "validation/ui/KT_Validate.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>
#include <QProcess>
#include <cerrno>
#include <functional>
#include <memory>
#include <vector>

namespace kt::test {
namespace {

using ui::Dialogs;

// Runs once, when the named box of the editor being opened first shows the text: another
// user's write lands between the editor showing a row and taking it into edit.
class WhenShown : public QObject {
public:
    // Installs itself as a filter on the whole application, so every event to any object passes
    // through eventFilter. Line edits that the editor creates later are therefore seen at their
    // first event, before they show any text. Qt drops the filter when this object is destroyed.
    WhenShown(QString box, QString text, std::function<void()> then)
        : box_(std::move(box)), text_(std::move(text)), then_(std::move(then))
    {
        qApp->installEventFilter(this);
    }
    // Set once the callback has run; tests read it afterwards to prove that the outside write
    // really happened during the open or switch.
    bool done = false;

    // The event itself is ignored: any event is only a chance to see an object. Returning false
    // lets every event through unchanged, so the editor behaves as it would without the filter.
    bool eventFilter(QObject* o, QEvent*) override
    {
        // A line edit receives many events, and hooked_ keeps it from being connected more than
        // once. Only boxes whose objectName equals the given name are watched.
        if (auto* e = qobject_cast<QLineEdit*>(o); e && e->objectName() == box_ && !hooked_.contains(e)) {
            hooked_ << e;
            // The connection has this as its context, so it ends when this object is destroyed and
            // the lambda never runs on a dead object.
            connect(e, &QLineEdit::textChanged, this, [this](const QString& t) {
                // Only an exact text match counts, and only the first one. A later match, such as
                // the same report shown again, does nothing.
                if (t != text_ || done)
                    return;
                // done is set before then_ runs, so a textChanged emitted from inside then_ cannot
                // run the callback a second time.
                done = true;
                then_();
            });
        }
        return false;
    }

private:
    QString box_, text_;
    std::function<void()> then_;
    QList<QLineEdit*> hooked_;
};

// The file's change counter: it moves on at every transaction that writes the file.
quint32 FileChangeCounter(const QString& path)
{
    // In the SQLite file header, bytes 24 to 27 hold the file change counter, stored big-endian.
    // The function returns 0 when the file cannot be opened, the seek fails or fewer than 4 bytes
    // are read.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(24))
        return 0;
    const QByteArray b = f.read(4);
    return b.size() == 4 ? qFromBigEndian<quint32>(b.constData()) : 0;
}

// Another user takes the file's write lock the moment the next message shows, and keeps it
// until released: whatever the editor does after that message must do without the lock.
class LockFromNextMessage {
public:
    // The constructor only registers the callback. The lock is taken later, by the callback that
    // Dialogs runs while its next message is shown. The callback captures this, so the object must
    // outlive that message; the tests keep it on the stack around save().
    explicit LockFromNextMessage(QString path) : path_(std::move(path))
    {
        Dialogs::setWhileNextShown([this] {
            // A second connection to the same file acts as the other user. It is separate from the
            // editor's own connection, so its lock blocks the editor's writes.
            other_ = db::Database::open(path_);
            // The transaction stays open after the callback returns, so the lock is held until
            // release() or the destructor.
            other_.beginTrans();   // BEGIN IMMEDIATE: the write lock
        });
    }
    // Releasing in the destructor means a test that fails early does not leave the file locked for
    // later steps or tests.
    ~LockFromNextMessage() { release(); }
    // This is true only if the message was shown and the open succeeded, and only until release().
    // Callers must read it before the object goes out of scope.
    bool taken() const { return other_.isOpen(); }
    // Nothing was written under this transaction, so the rollback only ends it and frees the write
    // lock. The isOpen check makes repeated calls harmless.
    void release()
    {
        if (other_.isOpen()) {
            other_.rollback();
            other_.close();
        }
    }

private:
    QString path_;
    db::Database other_;
};

// This is the full refusal text with no note appended. Tests either compare a message against it
// exactly (no box was changed by both users) or use it as a prefix.
const QString kRefused = QStringLiteral("The report was not saved: The record was changed by another user since you "
                                        "began editing it; your changes were not saved. The other user's changes are "
                                        "now shown; save again to store yours.");

// The fixture is run once for each form given at the end of the file. The helpers named in these
// tests (db, openReport, stored, type, leaveTo) come from EditorTest.
class EditorOtherUsersTest : public EditorTest {
protected:
    // This key is stored in Reports.Parent for the reports that addSaved creates, as the move
    // tests compare Parent against it.
    const QString wardroom = FolderKey(2);   // the folder the main window lists
    const QString deck = FolderKey(3);

    // Ctrl+S saves through the keyboard shortcut, the way a user does. settle() then lets queued
    // events run, so any message has been recorded before the caller checks it.
    void save()
    {
        user::Key(Qt::Key_S, Qt::ControlModifier);
        settle();
    }

    // Two Auto Summary folders, the listed one and "Deck".
    void countBothFolders()
    {
        // The listed folder (folderId comes from the fixture) gets Auto Summary. Folder 3, "Deck",
        // is added under folder 1 with Auto Summary on as well. This is meant to be called once
        // per test.
        db().execute(QStringLiteral("UPDATE Folders SET AutoSummary = ? WHERE FolderID = ?"), {true, folderId});
        db().execute(QStringLiteral("INSERT INTO Folders (FolderID, FolderName, Parent, AutoSummary) VALUES (3, 'Deck', 1, ?)"),
                     {true});
    }

    // Saves while another user takes the file's write lock the moment the save's message
    // shows, keeping it until the save is over; returns how long the save took.
    qint64 saveLockedFromTheMessage(bool* lockTaken = nullptr)
    {
        // The lock is armed before the save, so the first message the save shows triggers it.
        LockFromNextMessage lock(host.dbPath);
        // The timer covers the whole save, message included. Callers check that it stays under
        // 2000 ms, which catches a save that waits on the lock taken at the message.
        QElapsedTimer timer;
        timer.start();
        save();
        const qint64 took = timer.elapsed();
        // The lock state is read here, before the lock is released when it leaves scope.
        if (lockTaken)
            *lockTaken = lock.taken();
        return took;
    }

    // Another user's recount of both folders from their stored reports, as after a drop.
    void recountBoth()
    {
        // The recount runs outside the editor, first for the listed folder and then for Deck, in
        // the same way after every simulated move.
        for (const QString& folder : {wardroom, deck})
            UpdateFolderSummary({host.dbPath, folder, QString(), nullptr, true});
    }

    // Every report of the folders carries its own folder's counts as a fresh recount of
    // the stored reports gives them.
    void expectFreshCounts(const QStringList& folders)
    {
        // All checks go through this one handle to the file.
        db::Database check = db();
        for (const QString& folder : folders) {
            // counts[r - 1] is the number of the folder's reports whose recommendation is r.
            // Values outside 1 to 5, such as 0 for none, are not counted. For example,
            // recommendations 1, 2, 5 and 4 give counts {1,1,0,1,1}.
            int counts[5] = {};
            QList<int> members;
            for (db::Recordset rs = check.openRecordset(
                     QStringLiteral("SELECT ReportID, PromotionRecom FROM Reports WHERE Parent = ?"), {folder},
                     db::RecordsetType::Snapshot);
                 !rs.isEOF(); rs.moveNext()) {
                // The members are collected first. The second loop then checks that each member
                // stores the same five counts for its folder.
                members << rs.value(0).toInt();
                if (const int r = rs.value(1).toInt(); r >= 1 && r <= 5)
                    ++counts[r - 1];
            }
            for (int id : members) {
                QStringList want;
                QStringList have;
                int box = 0;
                // The column order SP, Prog, Prom, MP, EP matches recommendations 1 to 5 through
                // box++. Counts {1,1,0,1,1} become the wanted texts "1","1","0","1","1", so a NULL
                // column, which reads as empty text, never matches a "0".
                for (const char* f : {"SummarySP", "SummaryProg", "SummaryProm", "SummaryMP", "SummaryEP"}) {
                    want << QString::number(counts[box++]);
                    have << stored(id, QString::fromLatin1(f)).toString();
                }
                // The failure names the folder and the report, so a stale count points at the row
                // that holds it.
                EXPECT_EQ(have, want) << folder.toStdString() << " report " << id;
            }
        }
    }
};

// A direct UPDATE made between the open and the save refuses the first save, which writes nothing.
// The other user's changes show while the user's typing stays, and the second save stores both.
TEST_P(EditorOtherUsersTest, AfterARefusedSaveTheUsersChangesStayAndTheNextSaveStoresThemOverTheOthers)
{
    const int id = addSaved({{"Name", "DOE, JOHN"}, {"UIC", "11111"}});
    ASSERT_TRUE(openReport(id));
    // Another user saves a new name meanwhile; this user changes the UIC.
    db().execute(QStringLiteral("UPDATE Reports SET Name = 'ROE, RICHARD' WHERE ReportID = ?"), {id});
    type(n("UIC"), QStringLiteral("12345"));
    leaveTo(n("ShipStation"));

    // reset() clears the recorded messages, so shownTexts() holds only the messages of this save.
    Dialogs::reset();
    save();
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(shownTexts()[0].startsWith(QStringLiteral("The report was not saved"))) << shownTexts()[0].toStdString();
    EXPECT_TRUE(shownTexts()[0].contains(QStringLiteral("changed by another user")));
    // The refusal wrote nothing: the other user's name is still stored and the UIC is still the
    // old one.
    EXPECT_EQ(stored(id, "Name").toString(), QStringLiteral("ROE, RICHARD")) << "nothing was overwritten";
    EXPECT_EQ(stored(id, "UIC").toString(), QStringLiteral("11111"));
    ASSERT_TRUE(editor);
    EXPECT_EQ(line(n("UIC"))->text(), QStringLiteral("12345")) << "the user's typing stays";
    // After the refusal the window merges the two: boxes only the other user changed show the row
    // as read again, and boxes only this user changed keep the typing.
    EXPECT_EQ(line(n("1_Name"))->text(), QStringLiteral("ROE, RICHARD")) << "the other user's change shows";

    Dialogs::reset();
    // No outside change has happened since the refusal read the row again, so this save goes
    // through.
    save();
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stored(id, "UIC").toString(), QStringLiteral("12345"));
    EXPECT_EQ(stored(id, "Name").toString(), QStringLiteral("ROE, RICHARD"));
    EXPECT_FALSE(editor->HasUnsavedChanges());
}

// When both users changed the same box, that box shows the other user's text after the refusal,
// and the user's text is put on the clipboard under its caption.
TEST_P(EditorOtherUsersTest, ABoxBothUsersChangedShowsTheOtherUsersTextAndTheUsersIsOnTheClipboard)
{
    // The comments caption depends on the form: Block 41 for FitRep, Block 43 for the other form.
    const bool fitrep = QString::fromLatin1(GetParam().name) == QLatin1String("FitRep");
    const QString comments = fitrep ? QStringLiteral("Block 41 (Comments)") : QStringLiteral("Block 43 (Comments)");
    struct Case {
        const char* what;
        bool uicToo;   // the other user changes block 6 as well, which this user changes too
    };
    // In the first case only the comments are changed by both users. In the second, block 6 (the
    // UIC) is changed by both as well.
    for (const Case& c : {Case{"the comments", false}, Case{"the comments and block 6", true}}) {
        SCOPED_TRACE(c.what);
        // Each round adds its own report and closes the editor at the end, so the two rounds share
        // no row or window.
        const int id = addSaved({{"Name", "DOE, JOHN"}, {"Comments", "Works hard."}, {"UIC", "11111"}});
        ASSERT_TRUE(openReport(id));
        // This user types at the end of the comments and in block 6.
        editor->ShowPage(editor::Page::Back);
        settle();
        // A click into the memo's viewport followed by Ctrl+End puts the caret at the end of the
        // text, so typing appends. "Works hard." becomes "Works hard. Mine."
        user::Click(memo(n("Comments"))->viewport());
        user::Key(Qt::Key_End, Qt::ControlModifier);
        user::Type(QStringLiteral(" Mine."));
        editor->ShowPage(editor::Page::Front);
        settle();
        user::Click(line(n("UIC")));
        // End, then Shift+Home, selects the whole box, so the typing replaces "11111" with
        // "12345".
        user::Key(Qt::Key_End);
        user::Key(Qt::Key_Home, Qt::ShiftModifier);
        user::Type(QStringLiteral("12345"));
        // Tab moves the focus out of block 6 before the outside write happens.
        user::Tab();
        // Another user stores their comments (and their block 6) and their ship meanwhile.
        db().execute(QStringLiteral("UPDATE Reports SET Comments = 'Works hard. Theirs.', ShipStation = 'THEIRS'%1 "
                                    "WHERE ReportID = ?")
                         .arg(c.uicToo ? QStringLiteral(", UIC = '99999'") : QString()),
                     {id});
        // The clipboard starts with a known text, so the check afterwards shows whether the editor
        // wrote to it.
        QApplication::clipboard()->setText(QStringLiteral("before"));

        Dialogs::reset();
        user::Key(Qt::Key_S, Qt::ControlModifier);
        settle();
        ASSERT_TRUE(editor);
        ASSERT_EQ(shownTexts().size(), 1);
        // The note follows the refusal text after one space. Its wording is plural when two boxes
        // conflict and singular when only one does.
        const QString note =
            c.uicToo ? QStringLiteral("You and the other user both changed Block 6 and %1: they now show their text, "
                                      "and yours are on the clipboard, each under its caption.")
                           .arg(comments)
                     : QStringLiteral("You and the other user both changed %1: it now shows their text, and yours is "
                                      "on the clipboard.")
                           .arg(comments);
        EXPECT_EQ(shownTexts()[0],
                  QStringLiteral("The report was not saved: The record was changed by another user since you began "
                                 "editing it; your changes were not saved. The other user's changes are now shown; save "
                                 "again to store yours. ") +
                      note);
        // With two conflicts, each text sits under its caption followed by a colon, with a blank
        // line between them and Block 6 first. With one conflict the clipboard holds only the
        // user's text, with no caption.
        EXPECT_EQ(QApplication::clipboard()->text(),
                  c.uicToo ? QStringLiteral("Block 6:\n12345\n\n") + comments + QStringLiteral(":\nWorks hard. Mine.")
                           : QStringLiteral("Works hard. Mine."));
        EXPECT_EQ(memo(n("Comments"))->toPlainText(), QStringLiteral("Works hard. Theirs."));
        EXPECT_EQ(line(n("ShipStation"))->text(), QStringLiteral("THEIRS"));
        // Block 6 shows the user's value when only this user changed it, and the other user's
        // value when both did.
        EXPECT_EQ(line(n("UIC"))->text(), c.uicToo ? QStringLiteral("99999") : QStringLiteral("12345"));

        // Saving again stores what the window shows.
        Dialogs::reset();
        user::Key(Qt::Key_S, Qt::ControlModifier);
        settle();
        EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
        // The second save stores what the window shows: the other user's comments and ship. The
        // user's lost comment text survives only on the clipboard, and the name, which nobody
        // changed, is kept.
        EXPECT_EQ(stored(id, "Comments").toString(), QStringLiteral("Works hard. Theirs."));
        EXPECT_EQ(stored(id, "ShipStation").toString(), QStringLiteral("THEIRS"));
        EXPECT_EQ(stored(id, "UIC").toString(), c.uicToo ? QStringLiteral("99999") : QStringLiteral("12345"));
        EXPECT_EQ(stored(id, "Name").toString(), QStringLiteral("DOE, JOHN"));
        EXPECT_FALSE(editor->HasUnsavedChanges());
        // The editor has no unsaved changes at this point, so closing it asks nothing.
        editor->close();
        settle();
    }
}

// A box the user cleared stays empty through the refusal, rather than being filled again from the
// row read at the refusal. The next save then stores NULL.
TEST_P(EditorOtherUsersTest, ADateTheUserEmptiedStaysEmptyAfterARefusedSaveAndTheNextSaveStoresNoDate)
{
    const int id = addSaved({{"Name", "DOE, JOHN"}, {"DateReported", QDate(2023, 1, 16)}});
    ASSERT_TRUE(openReport(id));
    // The date is shown as year, month, day: 16 January 2023 becomes "23JAN16".
    ASSERT_EQ(line(n("DateReported"))->text(), QStringLiteral("23JAN16"));
    user::Click(line(n("DateReported")));
    // Ctrl+A selects the whole box and Delete empties it.
    user::Key(Qt::Key_A, Qt::ControlModifier);
    user::Key(Qt::Key_Delete);
    leaveTo(n("ShipStation"));
    // The outside write touches another column, yet the save is still refused: a refusal is
    // decided for the whole row, not box by box.
    db().execute(QStringLiteral("UPDATE Reports SET ShipStation = 'THEIRS' WHERE ReportID = ?"), {id});
    Dialogs::reset();
    save();
    ASSERT_TRUE(editor);
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_EQ(line(n("DateReported"))->text(), QString()) << "the user's change stays";
    EXPECT_EQ(line(n("ShipStation"))->text(), QStringLiteral("THEIRS"));

    Dialogs::reset();
    save();
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
    // The value must be NULL, not an empty string or a zero date.
    EXPECT_TRUE(stored(id, "DateReported").isNull());
    EXPECT_EQ(stored(id, "ShipStation").toString(), QStringLiteral("THEIRS"));
}

// A recount changes only the stored summary columns. When it lands while the editor is showing a
// report, the editor takes in the new values, and the later save is not refused.
TEST_P(EditorOtherUsersTest, AnotherUsersRecountWhileAReportIsShownIsShownNotRefused)
{
    const int first = addSaved({{"Name", "DOE, JOHN"}});
    const int second = addSaved({{"Name", "ROE, RICHARD"}});
    // The lambda writes only SummaryProm, as a recount would. Its value 4 is what the Sum_PROM box
    // must then show.
    const auto recount = [this](int id) {
        db().execute(QStringLiteral("UPDATE Reports SET SummaryProm = '4' WHERE ReportID = ?"), {id});
    };
    // Opening the editor, and moving it on to another report of the folder.
    WhenShown atOpen(n("1_Name"), QStringLiteral("DOE, JOHN"), [&] { recount(first); });
    ASSERT_TRUE(openReport(first));
    EXPECT_TRUE(atOpen.done);
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
    // The box shows the value written during the open, so the editor took the row into edit as it
    // stood after the write.
    EXPECT_EQ(line(n("Sum_PROM"))->text(), QStringLiteral("4"));

    WhenShown atSwitch(n("1_Name"), QStringLiteral("ROE, RICHARD"), [&] { recount(second); });
    // The editor reuses its existing name box when it switches reports. Calling the filter
    // directly hooks that box before OpenReport runs. The null event is harmless because
    // eventFilter ignores the event.
    atSwitch.eventFilter(line(n("1_Name")), nullptr);
    // OpenReport on the same editor switches to the other report inside the open window.
    EXPECT_TRUE(editor->OpenReport(second));
    EXPECT_TRUE(atSwitch.done);
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->ReportId(), QString::number(second));
    EXPECT_EQ(line(n("Sum_PROM"))->text(), QStringLiteral("4"));

    // The report is in edit as stored now: the user's save goes through.
    type(n("UIC"), QStringLiteral("12345"));
    leaveTo(n("ShipStation"));
    save();
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stored(second, "UIC").toString(), QStringLiteral("12345"));
    EXPECT_EQ(stored(second, "SummaryProm").toString(), QStringLiteral("4"));
}

// A report another user moved to another folder keeps that folder when this user saves it, even
// though the main window's list still shows it in the listed folder.
TEST_P(EditorOtherUsersTest, ASaveKeepsTheFolderAnotherUserMovedTheReportTo)
{
    // Deck has no Auto Summary here, so no recount takes part in this test.
    db().execute(QStringLiteral("INSERT INTO Folders (FolderID, FolderName, Parent) VALUES (3, 'Deck', 1)"));
    const int moved = addSaved({{"Name", "DOE, JOHN"}});
    const int stays = addSaved({{"Name", "ROE, RICHARD"}});
    // The main window's list still shows the first report in this folder; another user
    // has moved it.
    db().execute(QStringLiteral("UPDATE Reports SET Parent = 'a 3' WHERE ReportID = ?"), {moved});
    for (int id : {moved, stays}) {
        SCOPED_TRACE(id == moved ? "moved" : "stays");
        ASSERT_TRUE(openReport(id));
        type(n("UIC"), QStringLiteral("12345"));
        leaveTo(n("ShipStation"));
        save();
        EXPECT_EQ(stored(id, "UIC").toString(), QStringLiteral("12345"));
        // The moved report keeps "a 3", and the other report stays in the listed folder, "a 2".
        EXPECT_EQ(stored(id, "Parent").toString(), id == moved ? QStringLiteral("a 3") : QStringLiteral("a 2"));
        editor->close();
        settle();
    }
}

// After another user moves a report, whenever the move happens relative to the open, the save
// keeps the move, the editor works on the new folder and both folders carry fresh counts.
TEST_P(EditorOtherUsersTest, AReportAnotherUserMovedCountsAndIsCountedInTheFolderItLiesIn)
{
    countBothFolders();
    // At the start the listed folder holds recommendations 3, 1, 2 and 5, and Deck holds 2, 2 and
    // 4.
    const int moved = addSaved({{"Name", "DOE, JOHN"}, {"PromotionRecom", 3}});
    QList<int> stays;
    for (int recom : {1, 2, 5})
        stays << addSaved({{"Name", QStringLiteral("WARD %1").arg(recom)}, {"PromotionRecom", recom}});
    for (int recom : {2, 2, 4})
        addReport({{"Parent", deck}, {"Name", QStringLiteral("DECK %1").arg(recom)}, {"PromotionRecom", recom}});
    // After this recount the listed folder's counts are {1,1,1,0,1} and Deck's are {0,2,0,1,0}.
    recountBoth();

    // The other user's move: while the editor is open on the report, after the list showed
    // it and before Edit Report, or before the editor switches to it from another report.
    enum class When { WhileOpen, BeforeOpen, BeforeSwitch };
    struct Case {
        const char* what;
        When when;
        bool recommendation;   // the user changes the promotion recommendation, else the comments only
        // The last two cases turn Auto Summary off for the listed folder only, so the folder the
        // report leaves does not count.
        bool listedCounts = true;   // Auto Summary is on for the folder the main window lists
    };
    const Case cases[] = {
        {"moved while open, the recommendation changed", When::WhileOpen, true},
        {"moved while open, the comments changed", When::WhileOpen, false},
        {"moved before Edit Report, the recommendation changed", When::BeforeOpen, true},
        {"moved before Edit Report, the comments changed", When::BeforeOpen, false},
        {"moved before the switch to it, the recommendation changed", When::BeforeSwitch, true},
        {"moved before Edit Report out of a folder without Auto Summary", When::BeforeOpen, true, false},
        {"moved before the switch to it out of a folder without Auto Summary", When::BeforeSwitch, true, false},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Auto Summary is set again every round, because the cases differ and the previous round's
        // setting would otherwise carry over.
        db().execute(QStringLiteral("UPDATE Folders SET AutoSummary = ? WHERE FolderID = ?"), {c.listedCounts, folderId});
        // The report starts in the folder the main window lists, as a fresh recount leaves it.
        db().execute(QStringLiteral("UPDATE Reports SET Parent = ?, PromotionRecom = 3 WHERE ReportID = ?"),
                     {wardroom, moved});
        recountBoth();
        // After the move and the recount the listed folder counts {1,1,0,0,1} and Deck counts
        // {0,2,1,1,0}.
        const auto otherUserMoves = [&] {
            db().execute(QStringLiteral("UPDATE Reports SET Parent = ? WHERE ReportID = ?"), {deck, moved});
            recountBoth();
        };
        if (c.when == When::BeforeOpen)
            otherUserMoves();
        Dialogs::reset();
        // In BeforeSwitch the editor is first opened on another report of the listed folder. The
        // move lands before the editor switches to the moved report.
        if (c.when == When::BeforeSwitch) {
            ASSERT_TRUE(openReport(stays[0]));
            otherUserMoves();
            ASSERT_TRUE(editor->OpenReport(moved));
        } else {
            ASSERT_TRUE(openReport(moved));
        }
        if (c.when == When::WhileOpen)
            otherUserMoves();

        // Each round gets its own comment text, so the stored comments prove that this round's
        // save is the one that landed.
        const QString comments = QStringLiteral("Round %1.").arg(++round);
        if (c.recommendation) {
            // The click on box 4 changes the recommendation from 3 to 4.
            user::Key(Qt::Key_B, Qt::ControlModifier);   // Edit > Back Page
            user::Click(box(n("Prom_Recom(4)")));
        } else {
            type(n("Comments"), comments);
        }
        // Moving into the name box ends the edit of the changed box before the save.
        leaveTo(n("1_Name"));
        // The clipboard is seeded with a known text to check that a refused save puts none of the
        // editor's counts there.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        save();
        // Only WhileOpen is refused. In the other cases the move happened before the editor read
        // the row.
        if (c.when == When::WhileOpen) {
            // Refused: the other user changed the report. The counts the editor makes are
            // made again, not handed to the user as text of theirs that was lost.
            ASSERT_EQ(shownTexts().size(), 1);
            EXPECT_TRUE(shownTexts()[0].endsWith(QStringLiteral("changed by another user since you began editing "
                                                                 "it; your changes were not saved. The other user's "
                                                                 "changes are now shown; save again to store yours.")))
                << shownTexts()[0].toStdString();
            // The summary boxes are filled by the editor, not typed by the user, so they never
            // reach the clipboard as conflicting text.
            EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
            Dialogs::reset();
            save();
        }
        EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(editor->HasUnsavedChanges());
        EXPECT_EQ(stored(moved, "Parent").toString(), deck) << "the move stands";
        // The recommendation is 4 when the user clicked and stays 3 when only the comments
        // changed.
        EXPECT_EQ(stored(moved, "PromotionRecom").toInt(), c.recommendation ? 4 : 3);
        if (!c.recommendation)
            EXPECT_EQ(stored(moved, "Comments").toString(), comments);
        EXPECT_EQ(editor->FolderKey(), deck) << "the editor works on the folder its report lies in";
        // For example, WhileOpen with the click gives the listed folder {1,1,0,0,1} and Deck
        // {0,2,0,2,0}, and each report must store its own folder's counts.
        expectFreshCounts({wardroom, deck});
        editor->close();
        settle();
    }
}

// The only outside change is to the counts. The refusal writes nothing, leaves the other user's
// counts in place and does not wait on the lock, and the next save stores the user's comments.
TEST_P(EditorOtherUsersTest, ARefusalWhoseCountsStandWritesNothingAndWaitsForNoLockAndTheNextSaveStoresTheEdit)
{
    countBothFolders();
    // The listed folder holds recommendations 3, 1, 2 and 5, and Deck holds the arriving report,
    // 4.
    const int id = addSaved({{"Name", "DOE, JOHN"}, {"PromotionRecom", 3}, {"Comments", "Steady."}});
    for (int recom : {1, 2, 5})
        addSaved({{"Name", QStringLiteral("WARD %1").arg(recom)}, {"PromotionRecom", recom}});
    const int arriving = addReport({{"Parent", deck}, {"Name", "DECK 4"}, {"PromotionRecom", 4}});
    recountBoth();
    ASSERT_TRUE(openReport(id));
    type(n("Comments"), QStringLiteral("Steady. Mine."));
    leaveTo(n("1_Name"));

    // Another user drops a report of the other folder into this one and recounts both:
    // the open report's counts change, its recommendation does not.
    db().execute(QStringLiteral("UPDATE Reports SET Parent = ? WHERE ReportID = ?"), {wardroom, arriving});
    recountBoth();
    ASSERT_EQ(stored(id, "SummaryMP").toString(), QStringLiteral("1"));
    // The counter is read after the other user's writes, so any write by the refused save would
    // move it.
    const quint32 before = FileChangeCounter(host.dbPath);

    Dialogs::reset();
    bool locked = false;
    // The other user takes the lock at the refusal message. A save that tried to recount or write
    // after the message would meet that lock.
    const qint64 took = saveLockedFromTheMessage(&locked);
    ASSERT_TRUE(editor);
    EXPECT_TRUE(locked);
    // The message is exactly kRefused, with no note: no box was changed by both users, since only
    // counts changed outside.
    EXPECT_EQ(shownTexts(), QStringList{kRefused}) << "no recount waited for the other user's lock";
    EXPECT_LT(took, 2000) << "no recount waited for the other user's lock";
    EXPECT_EQ(FileChangeCounter(host.dbPath), before) << "the refusal wrote to the file";
    // The box shows the other user's recount rather than counts the editor made itself.
    EXPECT_EQ(line(n("Sum_MP"))->text(), QStringLiteral("1")) << "the other user's counts stand";
    EXPECT_EQ(memo(n("Comments"))->toPlainText(), QStringLiteral("Steady. Mine."));

    Dialogs::reset();
    save();
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stored(id, "Comments").toString(), QStringLiteral("Steady. Mine."));
    EXPECT_FALSE(editor->HasUnsavedChanges());
    // After the second save, the counts of both folders still match a fresh recount.
    expectFreshCounts({wardroom, deck});
}

// The user's click changed a counted recommendation that is not yet stored. Counting happens
// before the refusal message, under the lock that read the row again, so the folder's other
// reports count the recommendation the window shows.
TEST_P(EditorOtherUsersTest, ARefusalOfACountedRecommendationThatIsNotStoredCountsUnderTheSavesLock)
{
    countBothFolders();
    struct Case {
        const char* what;
        int mine;     // the recommendation the user clicks
        int theirs;   // the one another user stores in the report first, 0 for none
        int saved;    // the one stored in the end: shown after the refusal, then saved
        bool drop;    // another user drops a report of the other folder in and recounts
    };
    // Case one: the user clicks 4 and a drop refuses the save, so 4 ends up stored. Case two:
    // another user first stores 5, the conflict shows their 5, and 5 is what gets counted and
    // stored.
    const Case cases[] = {
        {"the user changed the recommendation, another user's recount refuses the save", 4, 0, 4, true},
        {"both changed it, the user's click counted last", 4, 5, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every report is deleted, so each round starts from new rows and fresh ids.
        db().execute(QStringLiteral("DELETE FROM Reports"));
        const int id = addSaved({{"Name", "DOE, JOHN"}, {"PromotionRecom", 3}});
        QList<int> others;
        for (int recom : {1, 2, 5})
            others << addSaved({{"Name", QStringLiteral("WARD %1").arg(recom)}, {"PromotionRecom", recom}});
        const int arriving = addReport({{"Parent", deck}, {"Name", "DECK 4"}, {"PromotionRecom", 4}});
        recountBoth();
        ASSERT_TRUE(openReport(id));
        // Their recommendation is stored after the editor read the row, and a recount follows, so
        // the row differs from what the editor read.
        if (c.theirs) {
            db().execute(QStringLiteral("UPDATE Reports SET PromotionRecom = ? WHERE ReportID = ?"), {c.theirs, id});
            recountBoth();
        }
        // The click counts the user's recommendation into the folder's other reports.
        user::Key(Qt::Key_B, Qt::ControlModifier);   // Edit > Back Page
        user::Click(box(n(QStringLiteral("Prom_Recom(%1)").arg(c.mine))));
        leaveTo(n("Comments"));
        if (c.drop) {
            db().execute(QStringLiteral("UPDATE Reports SET Parent = ? WHERE ReportID = ?"), {wardroom, arriving});
            recountBoth();
        }

        Dialogs::reset();
        const qint64 took = saveLockedFromTheMessage();
        ASSERT_TRUE(editor);
        ASSERT_EQ(shownTexts().size(), 1) << shownTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(shownTexts()[0].startsWith(kRefused)) << shownTexts()[0].toStdString();
        EXPECT_LT(took, 2000) << "the recount waited for another user's lock";
        // Counted before the message, under the lock that read the row again: the folder's
        // other reports count the recommendation on screen, which the editor's boxes show.
        int counts[5] = {};
        // The expected counts come from the listed folder's 1, 2 and 5, the arriving 4 when
        // dropped, and the saved value. Case one, {1,2,5,4,4}, gives {1,1,0,2,1}; case two,
        // {1,2,5,5}, gives {1,1,0,0,2}.
        for (int recom : {1, 2, 5, c.drop ? 4 : 0, c.saved})
            if (recom)
                ++counts[recom - 1];
        for (int other : others)
            EXPECT_EQ(stored(other, "SummaryMP").toString(), QString::number(counts[3])) << "report " << other;
        EXPECT_EQ(line(n("Sum_MP"))->text(), QString::number(counts[3]));
        EXPECT_EQ(line(n("Sum_EP"))->text(), QString::number(counts[4]));

        Dialogs::reset();
        save();
        EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(editor->HasUnsavedChanges());
        // The stored recommendation is the one shown after the refusal, c.saved.
        EXPECT_EQ(stored(id, "PromotionRecom").toInt(), c.saved);
        expectFreshCounts({wardroom, deck});
        editor->close();
        settle();
    }
}

// The save is not refused here, yet counts the editor made earlier may be stale. The save
// therefore has to count again when it stores the row.
TEST_P(EditorOtherUsersTest, ASaveStoresTheFolderCountsAsTheyAreWhenItIsStoredThoughNoOtherUserChangedTheReport)
{
    // Counts the editor made earlier can be wrong by the save, while the report's row is
    // as it was read (its stored counts equal the folder's new ones): the save is not
    // refused, and must not store those counts.
    countBothFolders();
    enum class Story { DropAndBack, TheirRecountOfMyClick, NewReport };
    struct Case {
        const char* what;
        Story story;
    };
    const Case cases[] = {
        {"a report dropped in before the editor opened, and back out before the save", Story::DropAndBack},
        {"the user's recommendation, another user's recount of the stored reports", Story::TheirRecountOfMyClick},
        {"a new report's recommendation, another user's recount of the stored reports", Story::NewReport},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db().execute(QStringLiteral("DELETE FROM Reports"));
        const int id = addSaved({{"Name", "DOE, JOHN"}, {"PromotionRecom", 3}});
        for (int recom : {1, 2, 5})
            addSaved({{"Name", QStringLiteral("WARD %1").arg(recom)}, {"PromotionRecom", recom}});
        const int dropped = addReport({{"Parent", deck}, {"Name", "DECK 4"}, {"PromotionRecom", 4}});
        recountBoth();
        // This moves the report only; no recount follows until a step calls recountBoth.
        const auto drop = [&](const QString& into) {
            db().execute(QStringLiteral("UPDATE Reports SET Parent = ? WHERE ReportID = ?"), {into, dropped});
        };
        if (c.story == Story::DropAndBack) {
            // While the dropped report sits in the listed folder uncounted, the editor opens. It
            // is then moved back and recounted, so the row again matches what the editor read.
            drop(wardroom);   // the other user's recount has not run yet
            ASSERT_TRUE(openReport(id));
            drop(deck);
            recountBoth();
            type(n("Comments"), QStringLiteral("Mine."));
        } else {
            // NewReport starts from a new report, which is given a name before the click.
            ASSERT_TRUE(c.story == Story::NewReport ? openNew() : openReport(id));
            if (c.story == Story::NewReport)
                type(n("1_Name"), QStringLiteral("NEW, ONE"));
            user::Key(Qt::Key_B, Qt::ControlModifier);   // Edit > Back Page
            user::Click(box(n("Prom_Recom(4)")));
            // The recount sees only stored recommendations, so it leaves out the user's unsaved
            // click.
            recountBoth();
        }
        leaveTo(n("Comments"));
        Dialogs::reset();
        save();
        EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(editor->HasUnsavedChanges());
        // The counts must include the recommendation that this save stored.
        expectFreshCounts({wardroom, deck});
        editor->close();
        settle();
    }
}

// A report with no recommendation keeps its five summary boxes and stored columns empty, both at
// the load and at the save, even though the folder has counts.
TEST_P(EditorOtherUsersTest, ANotObservedReportKeepsItsSummaryLineEmptyThroughTheFoldersCounts)
{
    countBothFolders();
    // Recommendation 0 lies outside 1 to 5, so it counts toward no box.
    const int id = addSaved({{"Name", "DOE, JOHN"}, {"PromotionRecom", 0}});
    for (int recom : {1, 2, 5})
        addSaved({{"Name", QStringLiteral("WARD %1").arg(recom)}, {"PromotionRecom", recom}});
    recountBoth();
    // The recount also wrote counts into this report. Clearing them sets the starting state the
    // test checks.
    db().execute(QStringLiteral("UPDATE Reports SET SummarySP = NULL, SummaryProg = NULL, SummaryProm = NULL, "
                                "SummaryMP = NULL, SummaryEP = NULL WHERE ReportID = ?"),
                 {id});
    ASSERT_TRUE(openReport(id));
    const auto summaryLine = [&] {
        QStringList shown;
        for (const char* box : {"Sum_SP", "Sum_PROG", "Sum_PROM", "Sum_MP", "Sum_EP"})
            shown << line(n(QString::fromLatin1(box)))->text();
        return shown;
    };
    // The expected state is five empty texts, one per summary box, in SP, PROG, PROM, MP, EP
    // order.
    const QStringList empty(5, QString());
    EXPECT_EQ(summaryLine(), empty) << "counted at the load";
    type(n("Comments"), QStringLiteral("Not observed."));
    leaveTo(n("1_Name"));
    Dialogs::reset();
    save();
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(summaryLine(), empty) << "counted at the save";
    // A NULL column also reads as empty text, so either NULL or an empty string passes.
    for (const char* f : {"SummarySP", "SummaryProg", "SummaryProm", "SummaryMP", "SummaryEP"})
        EXPECT_TRUE(stored(id, QString::fromLatin1(f)).toString().isEmpty()) << f;
    EXPECT_EQ(stored(id, "Comments").toString(), QStringLiteral("Not observed."));
}

// Validate Report names the folder that the editor followed the report to, whether the move was
// seen at a refused save or at the load.
TEST_P(EditorOtherUsersTest, ValidateReportNamesTheFolderTheReportWasFollowedTo)
{
    countBothFolders();
    // The main window's path for the listed folder and the path for Deck's key are the names the
    // validation log can print.
    main.folderPath = QStringLiteral("Root\\Wardroom");
    main.folderPaths.insert(deck, QStringLiteral("Root\\Deck"));
    const int id = addSaved({{"Name", "DOE, JOHN Q"}, {"Rate", Case().rate}, {"SSN", "123456789"},
                             {"PromotionRecom", 3}});
    const auto otherUserMoves = [&] {
        db().execute(QStringLiteral("UPDATE Reports SET Parent = ? WHERE ReportID = ?"), {deck, id});
        recountBoth();
    };
    // In the whileOpen round the move is seen at the refused save; in the other round it is seen
    // when the editor loads the report.
    for (const bool whileOpen : {true, false}) {
        SCOPED_TRACE(whileOpen ? "moved while the editor is open, followed at the refused save"
                               : "moved before Edit Report, followed at the load");
        // Each round first puts the report back in the listed folder.
        db().execute(QStringLiteral("UPDATE Reports SET Parent = ? WHERE ReportID = ?"), {wardroom, id});
        if (!whileOpen)
            otherUserMoves();
        ASSERT_TRUE(openReport(id));
        if (whileOpen) {
            type(n("UIC"), QStringLiteral("12345"));
            leaveTo(n("ShipStation"));
            otherUserMoves();
            Dialogs::reset();
            save();
            ASSERT_EQ(shownTexts().size(), 1);
        }
        // In both rounds the editor must be working on Deck before the validation starts.
        ASSERT_EQ(editor->FolderKey(), deck);
        user::Key(Qt::Key_F9);   // Tools > Validate Report
        auto* v = Shown<KT_Validate>();
        ASSERT_NE(v, nullptr);
        user::Key(Qt::Key_Return);   // Start
        // The log begins with CRLF, then "Folder - " and the full path of the report's folder.
        EXPECT_TRUE(v->Log().PlainText().startsWith(QStringLiteral("\r\nFolder - Root\\Deck\r\n")))
            << v->Log().PlainText().toStdString();
        user::Key(Qt::Key_Escape);   // Done
        settle();
        EXPECT_EQ(Shown<KT_Validate>(), nullptr);
        // The answer No is queued for any question the close asks. The whileOpen round still holds
        // the refused, unsaved edit.
        Dialogs::setNextAnswer(ui::AnswerNo);
        editor->close();
        settle();
    }
}

// A save on a full disk keeps the window and the edits, says why it failed, and succeeds once
// writes go through again.
TEST_P(EditorOtherUsersTest, ASaveOnAFullDiskKeepsTheWindowAndTheEditsTellsWhyAndSucceedsOnceThereIsSpace)
{
    // The number of writes that fail is set separately for each case.
    FailingDisk disk;
    const int id = addSaved({{"Name", "DOE, JOHN"}});
    ASSERT_TRUE(openReport(id));
    struct Case {
        const char* what;
        int failures;   // writes that fail: the commit's, then its rollback's, then the restore's
    };
    const Case cases[] = {
        {"a few kilobytes free: the commit fails", 1},
        {"the rollback fails too", 2},
        {"no space at all", 1000},
    };
    // All cases run on the same open editor. Each round ends with UIC set back to NULL and the
    // report shown again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        type(n("UIC"), QStringLiteral("12345"));
        leaveTo(n("ShipStation"));
        // Failures are armed just before the save and turned off just after it, so the retry and
        // the cleanup writes go through.
        disk.failWrites(c.failures);
        Dialogs::reset();
        save();
        disk.failWrites(0);
        ASSERT_TRUE(editor);
        ASSERT_EQ(shownTexts().size(), 1);
        EXPECT_TRUE(shownTexts()[0].startsWith(QStringLiteral("The report was not saved: The disk is full.")))
            << shownTexts()[0].toStdString();
        EXPECT_EQ(line(n("UIC"))->text(), QStringLiteral("12345"));
        EXPECT_TRUE(editor->HasUnsavedChanges());
        // Nothing was stored: UIC is still NULL, which reads as empty text.
        EXPECT_EQ(stored(id, "UIC").toString(), QString());

        Dialogs::reset();
        save();
        EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(stored(id, "UIC").toString(), QStringLiteral("12345"));
        // Clearing UIC makes the next round's typing a change again.
        db().execute(QStringLiteral("UPDATE Reports SET UIC = NULL WHERE ReportID = ?"), {id});
        ASSERT_TRUE(editor->OpenReport(id));   // shows the report as stored again
    }
}

TEST_P(EditorOtherUsersTest, ASaveTheSystemRefusesSaysTheFileCannotBeWrittenAndKeepsTheWindowAndTheEdits)
{
    FailingDisk disk;
    const int id = addSaved({{"Name", "DOE, JOHN"}});
    ASSERT_TRUE(openReport(id));
    type(n("UIC"), QStringLiteral("12345"));
    leaveTo(n("ShipStation"));
    // Writes fail with EPERM, and the message carries the system's text for it, "Operation not
    // permitted".
    disk.refuseWrites(1000, EPERM);   // the file is marked immutable: its restore is refused too
    Dialogs::reset();
    save();
    // Writes are let through again before the retry.
    disk.failWrites(0);
    ASSERT_TRUE(editor);
    ASSERT_EQ(shownTexts().size(), 1);
    // The message reports both the refused write and the refused restore, and says when the
    // restore is tried again.
    EXPECT_EQ(shownTexts()[0],
              QStringLiteral("The report was not saved: The database file cannot be written: the system refuses to "
                             "change it (Operation not permitted). The file could not be restored after the failed "
                             "write (Operation not permitted); it is restored the next time it is opened for writing."));
    EXPECT_EQ(line(n("UIC"))->text(), QStringLiteral("12345"));
    EXPECT_TRUE(editor->HasUnsavedChanges());

    Dialogs::reset();
    save();
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stored(id, "UIC").toString(), QStringLiteral("12345"));
}

// The test uses a real immutable flag set with chattr. It is skipped when chattr exits with
// anything but 0, for example without the rights to set the flag.
TEST_P(EditorOtherUsersTest, ASaveToAFileMadeImmutableKeepsTheWindowAndTheEditsAndSucceedsOnceRightsReturn)
{
    const int id = addSaved({{"Name", "DOE, JOHN"}});
    ASSERT_TRUE(openReport(id));
    type(n("UIC"), QStringLiteral("12345"));
    leaveTo(n("ShipStation"));
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), host.dbPath}) != 0)
        GTEST_SKIP() << "the file cannot be made immutable here";
    // The destructor clears the flag on every way out, including a failed ASSERT, so later steps
    // never meet an immutable file.
    struct Mutable {
        QString path;
        ~Mutable() { QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path}); }
    } restore{host.dbPath};
    Dialogs::reset();
    save();
    ASSERT_TRUE(editor);
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(shownTexts()[0].startsWith(QStringLiteral("The report was not saved: "))) << shownTexts()[0].toStdString();
    // The message must not carry the raw rollback error text.
    EXPECT_FALSE(shownTexts()[0].contains(QStringLiteral("cannot rollback"))) << shownTexts()[0].toStdString();
    EXPECT_TRUE(shownTexts()[0].startsWith(QStringLiteral("The report was not saved: The database file cannot be written: "
                                                          "the system refuses to change it (Operation not permitted).")))
        << shownTexts()[0].toStdString();
    EXPECT_EQ(line(n("UIC"))->text(), QStringLiteral("12345"));
    EXPECT_TRUE(editor->HasUnsavedChanges());

    // Rights are given back here, before the retry. The destructor's second chattr -i later
    // changes nothing.
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), host.dbPath});
    Dialogs::reset();
    save();
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stored(id, "UIC").toString(), QStringLiteral("12345"));
}

// While other programs keep moving and recounting, every open and edit of this user goes through,
// no move is undone and the counts hold.
TEST_P(EditorOtherUsersTest, WithOtherProgramsMovingAndRecountingEveryOpenAndEditGoesThroughAndTheCountsHold)
{
    db().execute(QStringLiteral("INSERT INTO Folders (FolderID, FolderName, Parent) VALUES (3, 'Deck', 1)"));
    // At the end, each report's stored Parent is compared with the latest row this table holds for
    // it.
    db().execute(QStringLiteral("CREATE TABLE Moves (Seq INTEGER PRIMARY KEY AUTOINCREMENT, ReportID INTEGER, Parent TEXT)"));
    QList<int> ids;
    for (int i = 0; i < 12; ++i)
        ids << addSaved({{"Name", QStringLiteral("MEMBER %1").arg(i)}, {"PromotionRecom", 1 + i % 5}});

    // Three other programs move reports between the two folders and recount both, each
    // every 20 ms.
    std::vector<std::unique_ptr<QProcess>> peers;
    for (int i = 0; i < 3; ++i) {
        peers.push_back(std::make_unique<QProcess>());
        peers.back()->start(QStringLiteral(KT_DB_PEER), {QStringLiteral("churn"), host.dbPath, QStringLiteral("4000"), QStringLiteral("20")});
        ASSERT_TRUE(peers.back()->waitForStarted());
    }
    const auto peersRunning = [&] {
        for (const auto& p : peers)
            if (p->state() != QProcess::NotRunning)
                return true;
        return false;
    };

    // This user opens the reports one after the other from the folder the list shows them
    // in, changes one box and saves, saving again after a refusal (another program may
    // change the report again before that save, which is then refused again).
    for (int round = 0; peersRunning() || round < ids.size(); ++round) {
        const int id = ids[round % ids.size()];
        SCOPED_TRACE(round);
        Dialogs::reset();
        ASSERT_TRUE(openReport(id)) << "the open was refused: " << shownTexts().join(QLatin1Char('|')).toStdString();
        // Each round types its own UIC, 10000 plus the round number, so the stored value proves
        // this round's save.
        const QString uic = QStringLiteral("%1").arg(10000 + round);
        type(n("UIC"), uic);
        leaveTo(n("ShipStation"));
        // A refusal reads the others' changes again, so another save may succeed. Up to ten saves
        // are tried, ending as soon as nothing is unsaved.
        for (int attempt = 0; attempt < 10 && editor->HasUnsavedChanges(); ++attempt) {
            Dialogs::reset();
            save();
        }
        EXPECT_FALSE(editor->HasUnsavedChanges()) << shownTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(stored(id, "UIC").toString(), uic) << "an edit the user could not store";
        editor->close();
        settle();
    }
    for (const auto& p : peers) {
        // Peers still running are given up to 30 seconds to finish.
        if (p->state() != QProcess::NotRunning)
            ASSERT_TRUE(p->waitForFinished(30000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }

    // No move was undone: every report is where its last move put it.
    db::Database check = db();
    // More than 20 recorded moves show that the churn really happened during the run.
    EXPECT_GT(check.openRecordset(QStringLiteral("SELECT count(*) FROM Moves")).value(0).toInt(), 20);
    for (int id : ids) {
        // Ordering by Seq descending makes the first row the report's latest move.
        db::Recordset last = check.openRecordset(
            QStringLiteral("SELECT Parent FROM Moves WHERE ReportID = ? ORDER BY Seq DESC"), {id}, db::RecordsetType::Snapshot);
        // Reports that were never moved have no row and are skipped.
        if (!last.isEOF())
            EXPECT_EQ(stored(id, "Parent").toString(), last.value(0).toString()) << "a move was undone";
    }
    // These are the literal keys of the listed folder and Deck.
    expectFreshCounts({QStringLiteral("a 2"), QStringLiteral("a 3")});
}

// The suite runs for the FitRep and Eval forms. Each test name takes the form's name, the same
// name the comments-caption test reads.
INSTANTIATE_TEST_SUITE_P(Forms, EditorOtherUsersTest, ::testing::Values(FitRepCase(), EvalCase()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kt::test
