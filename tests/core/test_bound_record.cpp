// The row binder: new rows, refused values, Null and empty text, the see-changes
// conflict, DataChanged, and when Reposition and Validate run.
#include "TestEnv.h"
#include "UserInput.h"

#include "core/ui/BoundRecord.h"
#include "core/Schema.h"
#include "core/db/Database.h"
#include "core/ui/BoundControl.h"
#include "core/ui/BoundWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <memory>

using namespace kt;
using namespace kt::db;

namespace {

// The one query with the folder key as its parameter. It serves both as the binder's record source
// and as the separate read in stored().
const QString kFolderById = QStringLiteral("SELECT * FROM Folders WHERE FolderID = ?");

// Gives what each kind of widget displays, so tests compare against what the user sees rather than
// the field value. Line edits report their display text, mask literals included. Check boxes
// report "ticked" or "unticked", and a MarkRow reports its mark. Any other widget gives an empty
// string.
QString shown(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->displayText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* b = qobject_cast<QCheckBox*>(w))
        return b->isChecked() ? QStringLiteral("ticked") : QStringLiteral("unticked");
    if (auto* row = qobject_cast<ui::MarkRow*>(w))
        return row->mark();
    return QString();
}

// Widgets live on a shown (offscreen) form so that typing reaches them.
class BoundRecordTest : public kt::test::TempEnvTest {
protected:
    // The database file lives in the test's temporary folder and is created afresh by SetUp.
    QString file = env.path(QStringLiteral("KTDB.MDB"));
    // Declared before binder, so binder is destroyed first, while the widgets it is bound to still
    // exist.
    QWidget form;
    BoundRecord binder;

    void SetUp() override
    {
        CreateDatabase(file);
        form.show();
    }

    template <typename W>
    W* widget()
    {
        // The form owns each widget and deletes it. Showing it lets clicks and key presses reach
        // it.
        auto* w = new W(&form);
        w->show();
        return w;
    }

    QLineEdit* masked(const QString& mask)
    {
        auto* e = widget<QLineEdit>();
        e->setInputMask(mask);
        return e;
    }

    // A click into the control, the caret at the start of a line, then the keys.
    void type(QWidget* w, const QString& keys)
    {
        // The click gives the control focus. With the caret moved to 0, typed keys go in front of
        // any shown text, so "X" typed into "DOE" gives "XDOE".
        kt::test::user::Click(w);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setCursorPosition(0);
        kt::test::user::Type(keys);
    }

    int addFolder(const QList<QPair<QString, QVariant>>& values)
    {
        // Adds the row through its own connection. addNew hands out the FolderID before update.
        // FolderName "Template" and Parent 1 are set first, so the given values can override them.
        Database db = Database::open(file);
        Recordset rs = db.openRecordset(QStringLiteral("Folders"));
        rs.addNew();
        const int id = rs.value(QStringLiteral("FolderID")).toInt();
        rs.setValue(QStringLiteral("FolderName"), QStringLiteral("Template"));
        rs.setValue(QStringLiteral("Parent"), 1);
        for (const auto& [field, value] : values)
            rs.setValue(field, value);
        rs.update();
        return id;
    }

    // What another connection reads of the stored row; Null for every field when it is gone.
    QVariant stored(int folderId, const QString& field)
    {
        // A read-only snapshot on a separate connection sees only what was committed. A row never
        // stored reads EOF and so gives Null for every field; tests rely on this to prove nothing
        // was written.
        Database db = Database::open(file, OpenMode::ReadOnly);
        Recordset rs = db.openRecordset(kFolderById, {folderId}, RecordsetType::Snapshot);
        return rs.isEOF() ? QVariant() : rs.value(field);
    }

    void open(int folderId, int options)
    {
        // The database, source, parameter and options must all be set before Refresh, which opens
        // the recordset and shows its row.
        binder.SetDatabaseName(file);
        binder.SetRecordSource(kFolderById, {folderId});
        binder.SetOptions(options);
        binder.Refresh();
    }
};

TEST_F(BoundRecordTest, NewRowHasItsKeyAndFieldSizesBeforeItIsStored)
{
    auto* name = widget<QLineEdit>();
    auto* summary = widget<QLineEdit>();
    binder.bind(name, QStringLiteral("FolderName"));
    binder.bind(summary, QStringLiteral("SummarySP"));
    // AppendOnly opens with no rows, yet the field definitions are already there to read.
    open(1, AppendOnly);

    Recordset& rs = binder.Recordset();
    EXPECT_EQ(rs.recordCount(), 0);
    EXPECT_EQ(rs.fieldDef(rs.fieldIndex(QStringLiteral("Name"))).size, 27);
    // Field 0 allows 50 characters, the same limit the refused-values test checks for FolderName.
    EXPECT_EQ(rs.fieldDef(0).size, 50);

    // AddNew gives the row a key above the root folder's 1, and the bound controls show the new
    // row's defaults. The row stays unstored until UpdateRecord.
    ASSERT_TRUE(binder.AddNew());
    const int id = rs.value(QStringLiteral("FolderID")).toInt();
    EXPECT_GT(id, 1);
    EXPECT_EQ(summary->text(), QStringLiteral("0"));   // the new row's default is shown
    EXPECT_TRUE(stored(id, QStringLiteral("FolderID")).isNull());

    type(name, QStringLiteral("Alpha"));
    // Parent is set on the recordset directly, since no control is bound to it.
    rs.setValue(QStringLiteral("Parent"), 1);
    binder.UpdateRecord();
    EXPECT_EQ(stored(id, QStringLiteral("FolderName")), QVariant(QStringLiteral("Alpha")));
    EXPECT_FALSE(binder.DataChanged());

    // After the save, the new row is the last one the binder can reach.
    ASSERT_TRUE(binder.moveLast());
    EXPECT_EQ(rs.value(QStringLiteral("FolderID")).toInt(), id);
}

TEST_F(BoundRecordTest, LeavingANewRowWithoutUpdateRecordStoresNothing)
{
    // Each way of leaving a pending new row must drop it without storing anything.
    const std::vector<std::pair<const char*, std::function<void()>>> leaves = {
        {"CancelUpdate", [&] { binder.Recordset().cancelUpdate(); }},
        {"Close", [&] { EXPECT_TRUE(binder.close()); }},
        {"Refresh", [&] { EXPECT_TRUE(binder.Refresh()); }},
        {"AddNew", [&] { EXPECT_TRUE(binder.AddNew()); }},
    };
    auto* name = widget<QLineEdit>();
    binder.bind(name, QStringLiteral("FolderName"));
    for (const auto& [how, leave] : leaves) {
        SCOPED_TRACE(how);
        // The binder is reopened on each pass, so each leave starts from a fresh pending row.
        open(1, AppendOnly);
        binder.AddNew();
        const int id = binder.Recordset().value(QStringLiteral("FolderID")).toInt();
        type(name, QStringLiteral("Pending"));
        leave();
        EXPECT_TRUE(stored(id, QStringLiteral("FolderID")).isNull());
    }
    Database db = Database::open(file, OpenMode::ReadOnly);
    // After every pass only the root folder remains, so none of the pending rows was stored.
    EXPECT_EQ(db.openRecordset(QStringLiteral("Folders")).recordCount(), 1);   // the root folder alone
}

TEST_F(BoundRecordTest, RefusedValuesLeaveTheRowUnstoredAndPending)
{
    struct Case {
        const char* field;
        QString text;
        int error;
    };
    // Each case gives a field, the text typed into it and the DbError number expected, or 0 for
    // none. 51 characters overflow the 50 of FolderName, while exactly 50 are stored whole.
    const std::vector<Case> cases = {
        {"FolderName", QString(51, QLatin1Char('N')), err::FieldTooSmall},
        {"PromotionStatus", QStringLiteral("FROCKED12"), err::FieldTooSmall},   // a pick list: no length limit
        {"PROF", QStringLiteral("abc"), err::ConversionError},
        {"DateReported", QStringLiteral("99FEB30"), err::ConversionError},
        {"FolderName", QString(50, QLatin1Char('N')), 0},
    };
    // Name is the second, bound field whose change must not be stored when the save is refused.
    const int id = addFolder({{QStringLiteral("Name"), QStringLiteral("KEPT")}});
    auto* other = widget<QLineEdit>();
    binder.bind(other, QStringLiteral("Name"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // A fresh editable combo box per case; it is unbound and deleted at the end, so the next
        // case binds a new one.
        auto* box = widget<QComboBox>();
        box->setEditable(true);
        binder.bind(box, QString::fromLatin1(c.field));
        open(id, SeeChanges);
        binder.Recordset().edit();
        other->setText(QStringLiteral("CHANGED"));
        box->setEditText(c.text);

        // DbErrorNumberOf gives the error number of what the lambda throws; the passing case
        // expects 0.
        EXPECT_EQ(kt::test::DbErrorNumberOf([&] { binder.UpdateRecord(); }), c.error);
        // A refused save leaves the whole row unstored, the "CHANGED" name included. The row stays
        // in edit and the refused control is still marked changed. cancelUpdate then ends the edit
        // before the next case reopens.
        if (c.error) {
            EXPECT_EQ(stored(id, QStringLiteral("Name")), QVariant(QStringLiteral("KEPT")));
            EXPECT_EQ(binder.Recordset().editMode(), EditMode::InProgress);
            EXPECT_TRUE(binder.control(box)->DataChanged());
            binder.Recordset().cancelUpdate();
        } else {
            EXPECT_EQ(stored(id, QString::fromLatin1(c.field)), QVariant(c.text));   // whole, not cut
        }
        binder.unbind(box);
        delete box;
    }
}

TEST_F(BoundRecordTest, ValuesRoundTripBetweenFieldsAndControls)
{
    struct Case {
        const char* name;
        const char* field;
        std::function<QWidget*()> make;
        QVariant initial;                        // what the row holds
        QString shownText;                       // what the control shows of it
        std::function<void(QWidget*)> change;    // what the user does
        QVariant expected;                       // what the row holds afterwards
    };
    // Casting to QWidget* gives every factory the same return type for the std::function member.
    auto line = [&] { return static_cast<QWidget*>(widget<QLineEdit>()); };
    auto memo = [&] { return static_cast<QWidget*>(widget<QPlainTextEdit>()); };
    auto check = [&] { return static_cast<QWidget*>(widget<QCheckBox>()); };
    // The mask stands for digits around two hyphens, with '_' shown for each empty place.
    auto ssn = [&] { return static_cast<QWidget*>(masked(QStringLiteral("999-99-9999;_"))); };
    auto dateBox = [&] { return static_cast<QWidget*>(widget<ui::DateBox>()); };
    // Clears only line edits and plain text edits; the check box cases use other changes.
    auto clear = [](QWidget* w) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->clear();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            p->clear();
    };
    auto typed = [&](const QString& keys) { return [this, keys](QWidget* w) { type(w, keys); }; };
    // Clears before typing so the keys replace the shown text. This assumes the widget casts to
    // QLineEdit.
    auto typedOver = [&](const QString& keys) {
        return [this, keys](QWidget* w) {
            qobject_cast<QLineEdit*>(w)->clear();
            type(w, keys);
        };
    };
    const QString empty;
    // Notable rules: text typed then erased is stored as empty text, not Null, while a cleared
    // mark or plain date is Null. "89dec31" is stored as 2089. A date box naming no date, or left
    // blank, keeps the stored date. SSN is stored without its hyphens, and a memo shows LF but
    // stores CR LF.
    const std::vector<Case> cases = {
        {"null text typed then erased is the empty text", "Rate", line, QVariant(), empty,
         [&](QWidget* w) { type(w, QStringLiteral("x")); kt::test::user::Key(Qt::Key_Backspace); }, QVariant(empty)},
        {"text cleared is the empty text", "Rate", line, QStringLiteral("E5"), QStringLiteral("E5"), clear,
         QVariant(empty)},
        {"mark cleared is Null", "PROF", line, 3, QStringLiteral("3"), clear, QVariant()},
        {"mark -1", "PROF", line, QVariant(), empty, typed(QStringLiteral("-1")), -1},
        {"date shows as report date text", "DateReported", line, QDate(1999, 7, 15), QStringLiteral("99JUL15"),
         typedOver(QStringLiteral("89dec31")), QDate(2089, 12, 31)},
        {"date cleared is Null", "DateReported", line, QDate(1999, 7, 15), QStringLiteral("99JUL15"), clear,
         QVariant()},
        {"date box shows the report date text", "DateReported", dateBox, QDate(1999, 7, 15),
         QStringLiteral("99JUL15"), typedOver(QStringLiteral("00feb29")), QDate(2000, 2, 29)},
        {"date box naming no date keeps the stored date", "DateReported", dateBox, QDate(1999, 7, 15),
         QStringLiteral("99JUL15"), typedOver(QStringLiteral("99FEB30")), QDate(1999, 7, 15)},
        {"blank date box keeps the stored date", "DateReported", dateBox, QDate(1999, 7, 15),
         QStringLiteral("99JUL15"), clear, QDate(1999, 7, 15)},
        {"date as yyyy-mm-dd", "FromDate", line, QVariant(), empty, typed(QStringLiteral("1990-01-01")),
         QDate(1990, 1, 1)},
        {"masked digits keep no literals", "SSN", ssn, QStringLiteral("123456789"), QStringLiteral("123-45-6789"),
         typed(QStringLiteral("987654321")), QStringLiteral("987654321")},
        {"masked box cleared is the empty text", "SSN", ssn, QStringLiteral("123456789"),
         QStringLiteral("123-45-6789"), clear, QVariant(empty)},
        {"memo keeps CR LF line breaks", "Duties", memo, QStringLiteral("a\r\nb"), QStringLiteral("a\nb"),
         [](QWidget* w) {
             auto* p = qobject_cast<QPlainTextEdit*>(w);
             kt::test::user::Click(p);
             p->moveCursor(QTextCursor::End);
             kt::test::user::Key(Qt::Key_Return);
             kt::test::user::Type(QStringLiteral("c"));
         },
         QStringLiteral("a\r\nb\r\nc")},
        {"yes/no ticked", "NOB", check, false, QStringLiteral("unticked"),
         [](QWidget* w) { kt::test::user::ClickBox(qobject_cast<QAbstractButton*>(w)); }, true},
        {"yes/no unticked", "AutoSummary", check, true, QStringLiteral("ticked"),
         [](QWidget* w) { qobject_cast<QCheckBox*>(w)->setChecked(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString field = QString::fromLatin1(c.field);
        // Each case writes its own row with the initial value, so the cases do not share state.
        const int id = addFolder({{field, c.initial}});
        QWidget* w = c.make();
        binder.bind(w, field);
        open(id, SeeChanges);
        EXPECT_EQ(shown(w), c.shownText);
        // Showing the row is not a change, even where a Null is shown as an empty box.
        EXPECT_FALSE(binder.DataChanged());

        binder.Recordset().edit();
        c.change(w);
        binder.UpdateRecord();
        const QVariant after = stored(id, field);
        // Checking Null-ness on its own line gives a plain failure when a Null comes back where
        // empty text is expected, or the other way round.
        EXPECT_EQ(after.isNull(), c.expected.isNull());
        EXPECT_EQ(after, c.expected);
        binder.unbind(w);
        delete w;
    }
}

TEST_F(BoundRecordTest, AMarkRowShowsItsMarkAsATickAndStoresTheMark)
{
    const int id = addFolder({{QStringLiteral("PROF"), 3}});
    auto* row = widget<ui::MarkRow>();
    // BoxCount check boxes, one per mark, indexed by the mark's value.
    std::array<QAbstractButton*, ui::MarkRow::BoxCount> boxes{};
    for (auto& b : boxes)
        b = widget<QCheckBox>();
    row->setBoxes(boxes);
    ui::BoundControl* control = binder.bind(row, QStringLiteral("PROF"));
    open(id, SeeChanges);
    EXPECT_EQ(row->mark(), QStringLiteral("3"));
    // Mark 3 shows as the tick in box 3.
    EXPECT_TRUE(boxes[3]->isChecked());
    EXPECT_FALSE(control->DataChanged());

    binder.Recordset().edit();
    row->setMark(QStringLiteral("0"));
    // Setting the mark from code also counts as a change.
    EXPECT_TRUE(control->DataChanged());
    binder.UpdateRecord();
    // The mark is stored as the integer 0, not as the text "0".
    EXPECT_EQ(stored(id, QStringLiteral("PROF")), QVariant(0));
}

TEST_F(BoundRecordTest, APickBoxTakesNoMoreThanItsFieldHolds)
{
    const int id = addFolder({});
    auto* pick = widget<ui::PickBox>();
    binder.bind(pick, QStringLiteral("BilletSubcat"));   // a text field of 10 characters
    open(id, SeeChanges);
    // The pick box keeps only the first 10 of the 14 typed characters, the field's size.
    type(pick, QStringLiteral("ABCDEFGHIJKLMN"));
    EXPECT_EQ(pick->currentText(), QStringLiteral("ABCDEFGHIJ"));
}

TEST_F(BoundRecordTest, RulesCanTellTheBindersChangesFromTheUsers)
{
    const int id = addFolder({{QStringLiteral("Name"), QStringLiteral("DOE")}});
    auto* name = widget<QLineEdit>();
    binder.bind(name, QStringLiteral("Name"));
    QStringList seen;
    // IsShowingRow tells whether a text change comes from the binder showing the row or from the
    // user.
    QObject::connect(name, &QLineEdit::textChanged, [&] {
        seen << (binder.IsShowingRow() ? QStringLiteral("binder") : QStringLiteral("user"));
    });
    QStringList events;
    QObject::connect(&binder, &BoundRecord::RowShowing, [&] { events << QStringLiteral("showing"); });
    QObject::connect(&binder, &BoundRecord::RowShown, [&] { events << QStringLiteral("shown"); });
    open(id, SeeChanges);
    type(name, QStringLiteral("X"));
    // Opening writes "DOE" into the box while IsShowingRow is true, and the typing comes after it
    // is false again. RowShowing and RowShown each fire once, around the binder's write.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("binder"), QStringLiteral("user")}));
    EXPECT_EQ(events, (QStringList{QStringLiteral("showing"), QStringLiteral("shown")}));
    EXPECT_FALSE(binder.IsShowingRow());
}

TEST_F(BoundRecordTest, UntouchedControlsWriteNothing)
{
    // A Null shown as an empty box stays Null; only changed controls are written.
    const int id = addFolder({{QStringLiteral("Desig"), QStringLiteral("1110")}});
    auto* rate = widget<QLineEdit>();
    auto* desig = widget<QLineEdit>();
    binder.bind(rate, QStringLiteral("Rate"));
    binder.bind(desig, QStringLiteral("Desig"));
    open(id, SeeChanges);
    binder.Recordset().edit();
    desig->setText(QStringLiteral("1310"));
    binder.UpdateRecord();
    // Rate was Null and shown as an empty box; it stays Null because its control was never
    // changed.
    EXPECT_TRUE(stored(id, QStringLiteral("Rate")).isNull());
    EXPECT_EQ(stored(id, QStringLiteral("Desig")), QVariant(QStringLiteral("1310")));
}

TEST_F(BoundRecordTest, AfterAConflictTheUsersChangesStayAndTheNextSaveKeepsTheOtherUsers)
{
    const int id = addFolder({{QStringLiteral("Name"), QStringLiteral("FIRST")}, {QStringLiteral("Desig"), QStringLiteral("1110")}});
    auto* name = widget<QLineEdit>();
    auto* desig = widget<QLineEdit>();
    binder.bind(name, QStringLiteral("Name"));
    binder.bind(desig, QStringLiteral("Desig"));
    open(id, SeeChanges);
    binder.Recordset().edit();
    // Typed at the caret's start, so the box holds "OURS FIRST".
    type(name, QStringLiteral("OURS "));

    // Another program changes another field of the row meanwhile.
    ASSERT_EQ(kt::test::RunDbPeer({QStringLiteral("exec"), file,
                                   QStringLiteral("UPDATE Folders SET Desig = '1310' WHERE FolderID = %1").arg(id)}),
              0);

    QString message;
    // message stays empty when nothing is thrown, so the check below fails in that case too.
    try {
        binder.UpdateRecord();
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), err::WriteConflict);
        message = e.description();
    }
    // The message has no sentence naming a box, because no box was changed by both users.
    EXPECT_EQ(message, QStringLiteral("The record was changed by another user since you began editing it; your changes "
                                      "were not saved. The other user's changes are now shown; save again to store "
                                      "yours."))
        << "no box was changed by both";
    EXPECT_EQ(stored(id, QStringLiteral("Name")), QVariant(QStringLiteral("FIRST"))) << "nothing was overwritten";
    // Our typing stays; the field we left alone shows the other user's value; the row is
    // in edit again.
    EXPECT_TRUE(name->text().startsWith(QStringLiteral("OURS ")));
    EXPECT_EQ(desig->text(), QStringLiteral("1310"));
    EXPECT_TRUE(binder.DataChanged());
    EXPECT_EQ(binder.Recordset().editMode(), EditMode::InProgress);

    // The second save stores our Name and keeps the peer's Desig, which the box now shows.
    binder.UpdateRecord();
    EXPECT_EQ(stored(id, QStringLiteral("Name")).toString().left(5), QStringLiteral("OURS "));
    EXPECT_EQ(stored(id, QStringLiteral("Desig")), QVariant(QStringLiteral("1310"))) << "the other user's change stays";
    EXPECT_FALSE(binder.DataChanged());
}

TEST_F(BoundRecordTest, ABoxBothUsersChangedShowsTheOtherUsersTextAndTheUsersGoesToTheClipboard)
{
    struct Case {
        const char* what;
        // With inEdit false, edit is never called, so the save itself has to begin the edit.
        bool inEdit;   // the row is in edit when the save begins (else the save's edit is refused)
        QStringList theirs;   // the boxes (of Name, Rate, Desig) the other user changes
        QStringList both;     // the captions the message names
        QString clipboard;
    };
    // With two boxes both changed, the clipboard holds each one's text under its caption, with a
    // blank line between the entries.
    const Case cases[] = {
        {"one box both changed", true, {"Name", "Desig"}, {"Block 1 - Name"}, "OURS FIRST"},
        {"the same, the row not in edit", false, {"Name", "Desig"}, {"Block 1 - Name"}, "OURS FIRST"},
        {"two boxes both changed", true, {"Name", "Rate"}, {"Block 1 - Name", "Block 2 - Rate"},
         "Block 1 - Name:\nOURS FIRST\n\nBlock 2 - Rate:\nOURS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int id = addFolder({{QStringLiteral("Name"), QStringLiteral("FIRST")}, {QStringLiteral("Rate"), QStringLiteral("BM1")}});
        // A page and binder local to each case. record is declared after page, so it is destroyed
        // first, while its widgets still exist.
        QWidget page;
        page.show();
        auto* name = new QLineEdit(&page);
        auto* rate = new QLineEdit(&page);
        auto* desig = new QLineEdit(&page);
        name->setObjectName(QStringLiteral("Block_1"));
        rate->setObjectName(QStringLiteral("Block_2"));
        for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(rate), static_cast<QWidget*>(desig)})
            w->show();
        BoundRecord record;
        record.bind(name, QStringLiteral("Name"));
        record.bind(rate, QStringLiteral("Rate"));
        record.bind(desig, QStringLiteral("Desig"));
        // The binder names a box by the caption this function gives it. desig gets an empty
        // caption.
        record.SetCaptions([](const QWidget* w) {
            return w->objectName() == QLatin1String("Block_1")   ? QStringLiteral("Block 1 - Name")
                   : w->objectName() == QLatin1String("Block_2") ? QStringLiteral("Block 2 - Rate")
                                                                   : QString();
        });
        record.SetDatabaseName(file);
        record.SetRecordSource(kFolderById, {id});
        record.SetOptions(SeeChanges);
        record.Refresh();
        if (c.inEdit)
            record.Recordset().edit();
        type(name, QStringLiteral("OURS "));
        rate->setText(QStringLiteral("OURS"));
        QStringList sets;
        // The peer sets each listed field to "T" followed by its name in capitals cut to four
        // letters: Name gives TNAME, Desig gives TDESI, Rate gives TRATE.
        for (const QString& f : c.theirs)
            sets << f + QStringLiteral(" = 'T") + f.toUpper().left(4) + QLatin1Char('\'');
        ASSERT_EQ(kt::test::RunDbPeer({QStringLiteral("exec"), file,
                                       QStringLiteral("UPDATE Folders SET %1 WHERE FolderID = %2")
                                           .arg(sets.join(QStringLiteral(", ")))
                                           .arg(id)}),
                  0);
        // Seeding the clipboard shows whether the binder wrote to it.
        QApplication::clipboard()->setText(QStringLiteral("before"));

        QString message;
        try {
            record.UpdateRecord();
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), err::WriteConflict);
            message = e.description();
        }
        const QString note = c.both.size() == 1
                                 ? QStringLiteral(" You and the other user both changed %1: it now shows their text, "
                                                  "and yours is on the clipboard.")
                                       .arg(c.both[0])
                                 : QStringLiteral(" You and the other user both changed %1: they now show their text, "
                                                  "and yours are on the clipboard, each under its caption.")
                                       .arg(c.both.join(QStringLiteral(" and ")));
        EXPECT_TRUE(message.startsWith(QStringLiteral("The record was changed by another user since "))) << message.toStdString();
        EXPECT_TRUE(message.endsWith(note)) << message.toStdString();
        EXPECT_EQ(QApplication::clipboard()->text(), c.clipboard);
        // Every box the other user changed shows their value; ours stay where they alone changed.
        EXPECT_EQ(name->text(), QStringLiteral("TNAME"));
        // Desig was Null and untouched by us, so it shows empty unless the peer set it. Rate keeps
        // our "OURS" when only we changed it.
        EXPECT_EQ(desig->text(), c.theirs.contains(QStringLiteral("Desig")) ? QStringLiteral("TDESI") : QString());
        EXPECT_EQ(rate->text(), c.theirs.contains(QStringLiteral("Rate")) ? QStringLiteral("TRATE") : QStringLiteral("OURS"));

        // The next save stores what the boxes show: nothing of ours over what we have not seen.
        record.UpdateRecord();
        EXPECT_EQ(stored(id, QStringLiteral("Name")), QVariant(QStringLiteral("TNAME")));
        EXPECT_EQ(stored(id, QStringLiteral("Rate")), QVariant(rate->text()));
        EXPECT_EQ(stored(id, QStringLiteral("Desig")), c.theirs.contains(QStringLiteral("Desig")) ? QVariant(QStringLiteral("TDESI")) : QVariant());
        EXPECT_FALSE(record.DataChanged());
    }
}

TEST_F(BoundRecordTest, ABoxBothUsersChangedAlikeIsNotNamed)
{
    const int id = addFolder({{QStringLiteral("Name"), QStringLiteral("FIRST")}});
    auto* name = widget<QLineEdit>();
    auto* rate = widget<QLineEdit>();
    binder.bind(name, QStringLiteral("Name"));
    binder.bind(rate, QStringLiteral("Rate"));
    open(id, SeeChanges);
    binder.Recordset().edit();
    // Both users set Name to the same text, so there is no real clash to name.
    name->setText(QStringLiteral("SAME"));
    rate->setText(QStringLiteral("BM1"));
    ASSERT_EQ(kt::test::RunDbPeer({QStringLiteral("exec"), file,
                                   QStringLiteral("UPDATE Folders SET Name = 'SAME' WHERE FolderID = %1").arg(id)}),
              0);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QString message;
    try {
        binder.UpdateRecord();
    } catch (const DbError& e) {
        message = e.description();
    }
    EXPECT_TRUE(message.endsWith(QStringLiteral("save again to store yours."))) << message.toStdString();
    // The clipboard still holds the seeded text: nothing of ours was put there.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
    binder.UpdateRecord();
    EXPECT_EQ(stored(id, QStringLiteral("Name")), QVariant(QStringLiteral("SAME")));
    EXPECT_EQ(stored(id, QStringLiteral("Rate")), QVariant(QStringLiteral("BM1")));
}

TEST_F(BoundRecordTest, ABoxTheWindowWorksOutItselfIsNotNamed)
{
    const int id = addFolder({{QStringLiteral("Name"), QStringLiteral("FIRST")}, {QStringLiteral("Rate"), QStringLiteral("BM1")}});
    auto* name = widget<QLineEdit>();
    auto* rate = widget<QLineEdit>();
    binder.bind(name, QStringLiteral("Name"));
    binder.bind(rate, QStringLiteral("Rate"));
    // SetWorkedOut marks rate as filled in by the window itself. A box so marked is never named in
    // the message or copied, even though both users changed it.
    binder.SetWorkedOut([rate](const QWidget* w) { return w == rate; });
    open(id, SeeChanges);
    binder.Recordset().edit();
    name->setText(QStringLiteral("OURS"));
    rate->setText(QStringLiteral("BM2"));
    ASSERT_EQ(kt::test::RunDbPeer({QStringLiteral("exec"), file,
                                   QStringLiteral("UPDATE Folders SET Name = 'THEIRS', Rate = 'BM3' WHERE FolderID = %1")
                                       .arg(id)}),
              0);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QString message;
    try {
        binder.UpdateRecord();
    } catch (const DbError& e) {
        message = e.description();
    }
    EXPECT_TRUE(message.endsWith(QStringLiteral(" You and the other user both changed Name: it now shows their text, "
                                                "and yours is on the clipboard.")))
        << message.toStdString();
    // Only Name's text, "OURS", goes to the clipboard.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("OURS"));
    EXPECT_EQ(name->text(), QStringLiteral("THEIRS"));
    EXPECT_EQ(rate->text(), QStringLiteral("BM3")) << "it shows the stored value like any other box";
}

TEST_F(BoundRecordTest, DataChangedIsSetByUserAndCodeAndClearedByShowingTheRow)
{
    struct Case {
        const char* field;
        std::function<QWidget*()> make;
        std::function<void(QWidget*)> user;
        std::function<void(QWidget*)> code;
    };
    auto setLine = [](QWidget* w) { qobject_cast<QLineEdit*>(w)->setText(QStringLiteral("1")); };
    // Each case gives a user change and a code change for one kind of control; both must mark it
    // changed.
    const std::vector<Case> cases = {
        {"Name", [&] { return widget<QLineEdit>(); }, [&](QWidget* w) { type(w, QStringLiteral("A")); }, setLine},
        {"SSN", [&] { return masked(QStringLiteral("999-99-9999")); },
         [&](QWidget* w) { type(w, QStringLiteral("1")); }, setLine},
        {"Comments", [&] { return widget<QPlainTextEdit>(); }, [&](QWidget* w) { type(w, QStringLiteral("A")); },
         [](QWidget* w) { qobject_cast<QPlainTextEdit*>(w)->setPlainText(QStringLiteral("B")); }},
        {"BilletSubcat",
         [&] {
             auto* c = widget<QComboBox>();
             c->setEditable(true);
             // The empty first item keeps a Null field shown as an empty selection.
             c->addItems({QString(), QStringLiteral("NA"), QStringLiteral("BASIC")});
             return c;
         },
         [&](QWidget* w) { type(w, QStringLiteral("N")); },
         [](QWidget* w) { qobject_cast<QComboBox*>(w)->setCurrentIndex(2); }},
        {"Active", [&] { return widget<QCheckBox>(); },
         [](QWidget* w) { kt::test::user::ClickBox(qobject_cast<QAbstractButton*>(w)); },
         [](QWidget* w) { qobject_cast<QCheckBox*>(w)->setChecked(true); }},
    };
    const int id = addFolder({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        QWidget* w = c.make();
        ui::BoundControl* control = binder.bind(w, QString::fromLatin1(c.field));
        open(id, SeeChanges);
        EXPECT_FALSE(control->DataChanged());

        c.user(w);
        EXPECT_TRUE(control->DataChanged());
        EXPECT_TRUE(binder.DataChanged());
        // UpdateControls shows the row again, which clears the control's change mark.
        binder.UpdateControls();
        EXPECT_FALSE(control->DataChanged());

        c.code(w);
        EXPECT_TRUE(control->DataChanged());
        control->setDataChanged(false);
        // With the one control cleared by setDataChanged(false), the binder reports no change at
        // all.
        EXPECT_FALSE(binder.DataChanged());
        binder.unbind(w);
        delete w;
    }

    // Showing the same value again is no change; a control without a field never counts.
    auto* name = widget<QLineEdit>();
    auto* comments = widget<QPlainTextEdit>();
    auto* loose = widget<QLineEdit>();
    binder.bind(name, QStringLiteral("FolderName"));
    binder.bind(comments, QStringLiteral("Comments"));
    binder.bind(loose, QString());
    // Refresh reopens the row of the last open, a folder that addFolder left with FolderName
    // "Template".
    binder.Refresh();
    // Setting the text the field already holds, or empty text over a Null memo, is not a change.
    name->setText(QStringLiteral("Template"));
    comments->setPlainText(QString());
    // loose is bound to no field, so its typing is never counted.
    loose->setText(QStringLiteral("typed"));
    EXPECT_FALSE(binder.DataChanged());
}

TEST_F(BoundRecordTest, RepositionAndValidateRunWhenARowIsShownOrLeft)
{
    const int id = addFolder({{QStringLiteral("Name"), QStringLiteral("DOE")}});
    auto* name = widget<QLineEdit>();
    binder.bind(name, QStringLiteral("Name"));
    QStringList events;
    bool cancel = false;   // what the Validate handler answers
    // Reposition fires after a row is shown, when the box already holds the row's text.
    QObject::connect(&binder, &BoundRecord::Reposition, [&] { events << QStringLiteral("Reposition ") + name->text(); });
    // Validate logs its action code and save flag, then cancels when cancel is set.
    binder.SetValidate([&](BoundRecord::ValidateRequest& request) {
        events << QStringLiteral("Validate %1 %2").arg(request.action).arg(request.save);
        if (cancel)
            request.cancel();
    });
    // Returns the events since the last call and clears them.
    auto take = [&] {
        const QStringList got = events;
        events.clear();
        return got;
    };

    open(id, SeeChanges);
    EXPECT_EQ(take(), QStringList{QStringLiteral("Reposition DOE")});   // nothing was open to leave

    EXPECT_TRUE(binder.findFirst(QStringLiteral("FolderID"), id));
    // Each findFirst runs Validate with action 8 and save 0. A find that matches shows the row
    // again, while a failed find leaves noMatch set and fires no Reposition.
    EXPECT_EQ(take(), (QStringList{QStringLiteral("Validate 8 0"), QStringLiteral("Reposition DOE")}));
    EXPECT_FALSE(binder.findFirst(QStringLiteral("FolderID"), 999));
    EXPECT_TRUE(binder.Recordset().noMatch());
    EXPECT_EQ(take(), QStringList{QStringLiteral("Validate 8 0")});

    // A cancelled AddNew or Close keeps the row, its edit and the user's text.
    binder.Recordset().edit();
    // Typing puts X in front of DOE and makes the row changed, so the save flag becomes 1.
    type(name, QStringLiteral("X"));
    cancel = true;
    EXPECT_FALSE(binder.AddNew());
    EXPECT_FALSE(binder.close());
    // Both refused calls log Validate with the save flag set: action 5 for AddNew and 11 for
    // close. Neither leaves the row.
    EXPECT_EQ(take(), (QStringList{QStringLiteral("Validate 5 1"), QStringLiteral("Validate 11 1")}));
    EXPECT_TRUE(binder.isOpen());
    EXPECT_EQ(binder.Recordset().editMode(), EditMode::InProgress);
    EXPECT_EQ(name->text(), QStringLiteral("XDOE"));

    // Going ahead with Save still set stores nothing: only the caller's UpdateRecord writes.
    cancel = false;
    // Refresh runs Validate with action 16 and shows the stored row again. The typed X is never
    // written.
    EXPECT_TRUE(binder.Refresh());
    EXPECT_EQ(take(), (QStringList{QStringLiteral("Validate 16 1"), QStringLiteral("Reposition DOE")}));
    EXPECT_EQ(stored(id, QStringLiteral("Name")), QVariant(QStringLiteral("DOE")));

    EXPECT_TRUE(binder.AddNew());
    // The save flag is 0 again because the refresh dropped the changes. The new row shows an empty
    // name.
    EXPECT_EQ(take(), (QStringList{QStringLiteral("Validate 5 0"), QStringLiteral("Reposition ")}));
    EXPECT_TRUE(binder.close());
    // close runs Validate with action 11 but fires no Reposition, since no row is shown
    // afterwards.
    EXPECT_EQ(take(), QStringList{QStringLiteral("Validate 11 0")});
    EXPECT_FALSE(binder.isOpen());
}

} // namespace
