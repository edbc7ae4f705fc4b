// The Summary Letter dialog with its profiles, and the request window.
#include "StoreFixture.h"

#include "core/EditorContext.h"
#include "core/ReportDate.h"
#include "core/Settings.h"
#include "core/ui/Dialogs.h"
#include "FakeMainWindow.h"
#include "MaskedClicks.h"
#include "PdfText.h"
#include "main/KT_PSRRequest.h"
#include "main/KT_SummaryLetter.h"
#include "folders/PhoneMask.h"
#include "main/PrintCommand.h"
#include "RecordingPrinter.h"
#include "UserInput.h"
#include "folders/RequestFormStore.h"
#include "folders/SummaryProfiles.h"
#include "print/PrintDevice.h"
#include "print/RecordingBackend.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace kt;
using kt::test::FieldValues;
using ui::Dialogs;
namespace user = kt::test::user;

namespace {

// Finds the named descendant of type W. When there is none, it records a non-fatal failure naming
// the child and returns null.
template <typename W>
W* Child(QWidget* window, const char* name)
{
    W* w = window->findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Clicks the named button through click(), not through a simulated mouse.
void Click(QWidget* window, const char* button)
{
    Child<QPushButton>(window, button)->click();
}

// The user opens the box's list by its key and clicks an entry of it.
void ClickInList(QComboBox* box, int row)
{
    // Alt+Down opens the popup list. The click goes to the centre of the row's rectangle in the
    // view's viewport.
    user::Click(box->lineEdit());
    user::Key(Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible()) << "the list did not open";
    user::Click(list->viewport(), list->visualRect(box->model()->index(row, 0)).center());
}

// The user opens the box's list by its key, walks to an entry with the arrows and takes it
// with Enter.
void ChooseByKeys(QComboBox* box, int row)
{
    user::Click(box->lineEdit());
    user::Key(Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible()) << "the list did not open";
    // Moves one row toward the target with each key, so a current row 0 and a target of 2 take two
    // Down presses. The loop stops after count() presses even if the row is never reached, and the
    // assertion below then fails.
    for (int step = 0; step < box->count() && list->currentIndex().row() != row; ++step)
        user::Key(list->currentIndex().row() < row ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(list->currentIndex().row(), row);
    user::Key(Qt::Key_Return);
}

void DeleteClosedWindows()
{
    // Delivers the pending deferred deletions, so windows that delete themselves on close are
    // destroyed and QPointers to them read null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Keeps only the text of the "message" dialogs, in the order they were shown. Printer and
// print-setup dialogs are left out.
QStringList Messages()
{
    QStringList out;
    for (const ui::ShownDialog& d : Dialogs::shown())
        if (d.kind == QLatin1String("message"))
            out << d.text;
    return out;
}

// ---------------------------------------------------------------- profiles store

class ProfileStoreTest : public kt::test::StoreTest {};

// The third argument of StoreProfile is false for a new row and true to replace one. The lookup
// ignores case, so "ABC" finds "abc", but it does not trim, so "abc " finds nothing. The CR LF
// inside the address is kept as stored.
TEST_F(ProfileStoreTest, FirstProfileIsListedAndFoundWithoutRegardToCase)
{
    EXPECT_TRUE(ReadProfileNames(path).isEmpty());
    StoreProfile(path, {QStringLiteral("abc"), true, false, QStringLiteral("ISIC\r\nLINE"), QStringLiteral("a@b.c"),
                        QStringLiteral("5551234567")},
                 false);
    EXPECT_EQ(ReadProfileNames(path), QStringList{QStringLiteral("abc")});
    const auto found = FindProfile(path, QStringLiteral("ABC"));
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(found->onTimeYes);
    EXPECT_FALSE(found->onTimeNo);
    EXPECT_EQ(found->isicAddress, QStringLiteral("ISIC\r\nLINE"));
    EXPECT_EQ(found->phone, QStringLiteral("5551234567"));
    EXPECT_FALSE(FindProfile(path, QStringLiteral("abc ")).has_value());
}

TEST_F(ProfileStoreTest, ReplacingStoresTheNameAsTyped)
{
    StoreProfile(path, {QStringLiteral("abc")}, false);
    // Replacing under a name that differs only in case stores the new spelling. A lookup by the
    // old spelling then finds the replaced values.
    StoreProfile(path, {QStringLiteral("ABC"), false, true}, true);
    EXPECT_EQ(ReadProfileNames(path), QStringList{QStringLiteral("ABC")});
    EXPECT_TRUE(FindProfile(path, QStringLiteral("abc"))->onTimeNo);
}

TEST_F(ProfileStoreTest, ApostrophesAreValuesLikeAnyOther)
{
    const QString name = QStringLiteral("Group 'A'");
    StoreProfile(path, {name, false, false, QStringLiteral("X")}, false);
    StoreProfile(path, {name, false, false, QStringLiteral("Y")}, true);
    EXPECT_EQ(FindProfile(path, name)->isicAddress, QStringLiteral("Y"));
}

TEST_F(ProfileStoreTest, StoresThatCannotBeMadeFailWithoutWriting)
{
    // Every store below fails with a database error and must leave the single "abc" row unchanged.
    StoreProfile(path, {QStringLiteral("abc")}, false);
    // Another user added the name meanwhile, or deleted the row to be replaced.
    EXPECT_EQ(kt::test::DbErrorNumberOf([&] { StoreProfile(path, {QStringLiteral("ABC")}, false); }), db::err::DuplicateKey);
    EXPECT_EQ(kt::test::DbErrorNumberOf([&] { StoreProfile(path, {QStringLiteral("gone")}, true); }),
              db::err::RecordDeleted);
    // A name of 51 characters must fail with some nonzero error number.
    EXPECT_NE(kt::test::DbErrorNumberOf([&] { StoreProfile(path, {QString(51, u'n')}, false); }), 0);
    EXPECT_EQ(ReadProfileNames(path), QStringList{QStringLiteral("abc")});
}

// Each case must convert in both directions: masked text to the stored value, and the stored value
// back to the same masked text.
TEST(PhoneMask, StoresTheTenPlacesWithoutLiterals)
{
    // The mask "(___) ___-____" has ten places. The value keeps only what fills them. Empty places
    // at the end are dropped, and an empty place before a filled one becomes a space, so "(5_5)
    // 123-____" is stored as "5 5123".
    const struct {
        QString shown, value;
    } cases[] = {
        {"(555) 123-4567", "5551234567"},
        {"(___) ___-____", ""},
        {"(AB1) 2__-____", "AB12"},
        {"(5_5) 123-____", "5 5123"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        EXPECT_EQ(PhoneFromMaskedText(c.shown), c.value);
        EXPECT_EQ(MaskedTextForPhone(c.value), c.shown);
    }
}

// ---------------------------------------------------------------- the two windows

// The main window as the dialogs see it: its database and its selected folder.
using FakeMain = kt::test::FakeMainWindow;

// The opener is a visible widget named KT_Main that the dialogs disable while open. Scripted
// dialogs do not block and are recorded, so Dialogs::shown() lists each one.
class PrintDialogsTest : public kt::test::StoreTest {
protected:
    FakeMain main;
    QWidget opener;
    // Each test gets a fresh recording printer; tests that need the program's own printer reset
    // it.
    std::unique_ptr<kt::test::DialogRecordingPrinter> printer = std::make_unique<kt::test::DialogRecordingPrinter>();
    kt::print::RecordingBackend* recording = nullptr;   // set once a command has printed

    void SetUp() override
    {
        StoreTest::SetUp();
        InitSettings();
        // Scripted mode is switched on and the record of shown dialogs is cleared before each
        // test. TearDown clears it again and switches scripting off.
        Dialogs::setScripted(true);
        Dialogs::reset();
        main.context.dbPath = path;
        // Folder 2 is the selected folder. addMember puts every report in it.
        main.context.folderKey = FolderKey(2);
        opener.setObjectName(QStringLiteral("KT_Main"));
        opener.show();
    }
    void TearDown() override
    {
        // The printer is released first, then closed windows are deleted, then the scripted
        // dialogs are cleared.
        printer.reset();
        DeleteClosedWindows();
        Dialogs::reset();
        Dialogs::setScripted(false);
    }

    // Adds a report to folder 2 with rate BM2 and returns the new row's key. A Rate in more gives
    // the member a different paygrade, as the mixed-paygrade test relies on.
    int addMember(const QString& name, FieldValues more = {})
    {
        FieldValues values{{"Parent", FolderKey(2)}, {"Name", name}, {"Rate", "BM2"}};
        values += more;
        return kt::test::AddRow(path, QStringLiteral("Reports"), values);
    }
};

TEST_F(PrintDialogsTest, ProfileTypedFillsTheBoxesAndSaveAsksBeforeReplacing)
{
    StoreProfile(path, {QStringLiteral("abc"), true, true, QStringLiteral("ISIC"), QStringLiteral("e@x"),
                        QStringLiteral("5551234567")},
                 false);
    QPointer<KT_SummaryLetter> dialog = KT_SummaryLetter::Open(main, &opener);
    EXPECT_FALSE(opener.isEnabled());
    auto* profiles = Child<QComboBox>(dialog, "Profiles");
    EXPECT_EQ(profiles->count(), 1);
    // Text that matches a stored name, whatever its case, fills the check boxes, the address, and
    // the phone shown through its mask.
    profiles->setEditText(QStringLiteral("ABC"));
    EXPECT_TRUE(Child<QCheckBox>(dialog, "OnTimeYes")->isChecked());
    EXPECT_EQ(Child<QPlainTextEdit>(dialog, "ISICAddress")->toPlainText(), QStringLiteral("ISIC"));
    EXPECT_EQ(Child<QLineEdit>(dialog, "Phone")->displayText(), QStringLiteral("(555) 123-4567"));

    // A name not found keeps the boxes; Cancel to the replace question keeps the row.
    profiles->setEditText(QStringLiteral("ABC "));
    EXPECT_TRUE(Child<QCheckBox>(dialog, "OnTimeYes")->isChecked());
    Child<QCheckBox>(dialog, "OnTimeYes")->setChecked(false);
    Dialogs::setNextAnswer(ui::AnswerCancel);
    Click(dialog, "SaveProfile");
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Record already exist. Replace?")});
    EXPECT_TRUE(FindProfile(path, QStringLiteral("abc"))->onTimeYes);
    EXPECT_EQ(profiles->currentText(), QStringLiteral("ABC "));

    // OK replaces the row, and the trimmed name is stored as typed: "ABC".
    Dialogs::setNextAnswer(ui::AnswerOK);
    Click(dialog, "SaveProfile");
    EXPECT_EQ(ReadProfileNames(path), QStringList{QStringLiteral("ABC")});
    EXPECT_FALSE(FindProfile(path, QStringLiteral("abc"))->onTimeYes);

    // Clears the recorded dialogs so Messages() sees only what the next save shows.
    Dialogs::reset();
    // A name of spaces only counts as empty once trimmed, so nothing is saved.
    profiles->setEditText(QStringLiteral("   "));
    Click(dialog, "SaveProfile");
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Must enter a profile name")});
    EXPECT_EQ(ReadProfileNames(path).size(), 1);

    // Cancel closes the dialog, which deletes itself, and enables the opener again.
    Click(dialog, "Cancel");
    DeleteClosedWindows();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(opener.isEnabled());
}

TEST_F(PrintDialogsTest, ProfileFailuresAreShownWithTheirCause)
{
    QPointer<KT_SummaryLetter> dialog = KT_SummaryLetter::Open(main, &opener);
    auto* profiles = Child<QComboBox>(dialog, "Profiles");
    // A 51-character name makes the store fail, as in the store test. The message starts with a
    // fixed prefix followed by the cause.
    profiles->setEditText(QString(51, u'n'));
    Click(dialog, "SaveProfile");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().first().startsWith(QStringLiteral("Cannot save profile. ")));
    EXPECT_TRUE(ReadProfileNames(path).isEmpty());

    Dialogs::reset();
    // Pointing the context at a file that does not exist makes the next reload of the profile list
    // fail.
    main.context.dbPath = env.path(QStringLiteral("missing.mdb"));
    dialog->LoadProfiles();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().first().startsWith(QStringLiteral("Cannot get summary profiles. ")));
    EXPECT_EQ(Dialogs::shown().first().title, QStringLiteral("Kestrane Error"));
    EXPECT_EQ(profiles->currentText(), QString()) << "the typed name is not put back";
    dialog->close();
}

TEST_F(PrintDialogsTest, SummaryPrintCancelledClosesWithoutPrinting)
{
    addMember(QStringLiteral("A, A"));
    QPointer<KT_SummaryLetter> dialog = KT_SummaryLetter::Open(main, &opener);
    // Refusing the printer dialog still closes the letter dialog and enables the opener, and no
    // job is recorded.
    Dialogs::setNextPrinterAccepted(false);
    Click(dialog, "Print");
    recording = printer->printed();
    DeleteClosedWindows();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(opener.isEnabled());
    EXPECT_EQ(recording, nullptr);
}

TEST_F(PrintDialogsTest, SummaryPrintPrintsTheSelectedFolderWithTheBoxes)
{
    addMember(QStringLiteral("A, A"));
    QPointer<KT_SummaryLetter> dialog = KT_SummaryLetter::Open(main, &opener);
    // The checked OnTimeNo box must print an "X" in Courier New 12. Each line of the address is
    // printed on a line of its own, the second one "TWO".
    Child<QCheckBox>(dialog, "OnTimeNo")->setChecked(true);
    Child<QPlainTextEdit>(dialog, "ISICAddress")->setPlainText(QStringLiteral("ONE\nTWO"));
    Click(dialog, "Print");
    recording = printer->printed();
    ASSERT_NE(recording, nullptr);
    const QStringList lines = recording->lines();
    EXPECT_TRUE(lines.contains(R"(text 4740 9080 "Courier New" 12 0 "X")"));
    EXPECT_TRUE(lines.contains(R"(text 420 12090 "Courier New" 10 0 "TWO")"));
    EXPECT_EQ(recording->jobsEnded(), 1);
    // The first dialog shown is the printer dialog, with this title. After printing, the letter
    // dialog closes itself.
    EXPECT_EQ(Dialogs::shown().first().title, QStringLiteral("Kestrane Print"));
    DeleteClosedWindows();
    EXPECT_TRUE(dialog.isNull());
}

// Printed to a PDF through the print dialog's file printer, the summary letter stands
// inside a printer's printable area, a quarter inch in, on Letter paper.
TEST_F(PrintDialogsTest, SummaryLetterToAPdfThroughTheDialogHasAPrintersPrintableArea)
{
    if (!kt::test::PopplerInstalled())
        GTEST_SKIP() << "poppler-utils is not installed";
    addMember(QStringLiteral("A, A"));
    // Without the recording printer, ProgramPrinter() is the printer the dialog uses, and it is
    // set to write the PDF file.
    printer.reset();   // the program's printer, as the dialog left it
    const QString pdf = env.path(QStringLiteral("letter.pdf"));
    kt::test::AsDialogFilePrinter(ProgramPrinter(), pdf);
    QPointer<KT_SummaryLetter> dialog = KT_SummaryLetter::Open(main, &opener);
    Click(dialog, "Print");
    DeleteClosedWindows();
    const QList<QSizeF> pages = kt::test::PdfPageSizes(pdf);
    // Letter paper at 72 points per inch: 8.5 × 72 = 612 and 11 × 72 = 792. A quarter inch is 0.25
    // × 72 = 18 points, the margin every word must stay inside.
    EXPECT_EQ(pages, QList<QSizeF>{QSizeF(612, 792)});
    const QList<kt::test::PdfWord> words = kt::test::PdfWords(pdf);
    // More than 20 words proves that text was actually extracted, so an empty list of words
    // outside the margin means something.
    EXPECT_GT(words.size(), 20);
    EXPECT_EQ(kt::test::WordsOutside(words, pages, 18), QStringList());
}

TEST_F(PrintDialogsTest, SummaryOfMixedPaygradesIsRefused)
{
    // One BM2 and one BM1 member give the folder two paygrades. The letter is refused with a
    // message, and no job is begun.
    addMember(QStringLiteral("A, A"));
    addMember(QStringLiteral("B, B"), {{"Rate", "BM1"}});
    QPointer<KT_SummaryLetter> dialog = KT_SummaryLetter::Open(main, &opener);
    Click(dialog, "Print");
    recording = printer->printed();
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("A Folder must have a unique Paygrade to Generate a Summary Letter")});
    EXPECT_EQ(recording->jobsBegun(), 0);
}

TEST_F(PrintDialogsTest, PrinterFailureDropsTheJobAndSaysSo)
{
    addMember(QStringLiteral("A, A"));
    // The backend fails when drawing. The job must be aborted, the cause shown after "Printing
    // stopped: ", and the override cursor removed.
    kt::print::RecordingBackend::Faults faults;
    faults.draw = true;
    printer->setFaults(faults);
    QPointer<KT_SummaryLetter> dialog = KT_SummaryLetter::Open(main, &opener);
    Click(dialog, "Print");
    recording = printer->printed();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().first().startsWith(QStringLiteral("Printing stopped: ")));
    EXPECT_EQ(recording->jobsAborted(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PrintDialogsTest, OffsetThatIsNotANumberIsReportedOnce)
{
    // The KT_Main offset setting holds text that is not a number. The message must appear once,
    // and printing goes on with the offset taken as 0.
    WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("XOffset"), QStringLiteral("abc"));
    addMember(QStringLiteral("A, A"));
    QPointer<KT_SummaryLetter> dialog = KT_SummaryLetter::Open(main, &opener);
    Click(dialog, "Print");
    recording = printer->printed();
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("The printer offset setting is not a number; it was taken as 0.")});
    EXPECT_TRUE(recording->lines().contains(R"x(text 420 980 "Times New Roman" 8 0 "1. Name of Reporting Senior (Blk22)")x"));
}

TEST_F(PrintDialogsTest, RequestWindowListsNamesAndFillsFromTheChosenReport)
{
    // Two reports share one name, and one report has no name. Only the named rows are listed, so
    // three names are expected.
    addMember(QStringLiteral("BAKER, BOB"), {{"SSN", "123456789"}, {"RSAddress", "LINE 1\r\nLINE 2"}});
    const int second = addMember(QStringLiteral("BAKER, BOB"), {{"Rate", "YN1"}});
    kt::test::AddRow(path, QStringLiteral("Reports"), {{"Parent", FolderKey(2)}, {"Rate", "BM2"}});   // Name Null
    addMember(QStringLiteral("ABLE, ANN"));
    QPointer<KT_PSRRequest> window = KT_PSRRequest::Open(main, &opener, KT_PSRRequest::MicroficheCaption());
    EXPECT_FALSE(opener.isEnabled());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kestrane - Request Microfiche Information"));
    auto* names = Child<QComboBox>(window, "PSRName");
    ASSERT_EQ(names->count(), 3);
    // ABLE, added last, is listed first. No name is chosen at first, and the date box holds
    // today's date in the report format.
    EXPECT_EQ(names->itemText(0), QStringLiteral("ABLE, ANN"));
    EXPECT_EQ(names->currentText(), QString());
    EXPECT_EQ(Child<QLineEdit>(window, "PSRDate")->text(), FormatReportDate(QDate::currentDate()));

    ClickInList(names, 1);
    EXPECT_EQ(names->currentText(), QStringLiteral("BAKER, BOB"));
    // The chosen report's SSN is shown through the mask, and the address's CR LF is shown as a
    // plain line break.
    EXPECT_EQ(Child<QLineEdit>(window, "PSRSSN")->text(), QStringLiteral("123-45-6789"));
    EXPECT_EQ(Child<QLineEdit>(window, "PSRRank")->text(), QStringLiteral("BM2"));
    EXPECT_EQ(Child<QPlainTextEdit>(window, "PSRAddress")->toPlainText(), QStringLiteral("LINE 1\nLINE 2"));

    // The same name listed again: its own report, chosen by the keys of the open list.
    ASSERT_EQ(names->itemData(2).toInt(), second);
    ChooseByKeys(names, 2);
    // That report has no SSN, so the box shows only the mask's two dashes.
    EXPECT_EQ(Child<QLineEdit>(window, "PSRSSN")->text(), QStringLiteral("--"));
    EXPECT_EQ(Child<QLineEdit>(window, "PSRRank")->text(), QStringLiteral("YN1"));
    EXPECT_EQ(Child<QPlainTextEdit>(window, "PSRAddress")->toPlainText(), QString());
    EXPECT_TRUE(Dialogs::shown().isEmpty()) << "Enter in the open list only chooses";

    Click(window, "PrintButton");
    recording = printer->printed();
    ASSERT_NE(recording, nullptr);
    EXPECT_TRUE(recording->text().contains(QLatin1String("I request a copy of my Microfiche.")));
    EXPECT_TRUE(recording->lines().contains(R"(text 450 1760 "Courier New" 10 0 "YN1")"));
    // Printing from the request window keeps it open, unlike the letter dialog.
    EXPECT_FALSE(window.isNull());

    Click(window, "Cancel");
    DeleteClosedWindows();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(opener.isEnabled());
}

TEST_F(PrintDialogsTest, RequestWindowPrintsThePsrFormForThePsrCaption)
{
    QPointer<KT_PSRRequest> window = KT_PSRRequest::Open(main, &opener, KT_PSRRequest::PSRCaption());
    // A name typed into the box that matches no report is printed as typed, on the PSR form.
    Child<QComboBox>(window, "PSRName")->setEditText(QStringLiteral("TYPED, NAME"));
    Click(window, "PrintButton");
    recording = printer->printed();
    EXPECT_TRUE(recording->text().contains(QLatin1String("Performance Summary Record (PSR)")));
    EXPECT_TRUE(recording->lines().contains(R"(text 450 1170 "Courier New" 10 0 "TYPED, NAME")"));
    window->close();
}

// Each case runs one masked box through CheckClicksInMaskedBox. start followed by rest spells
// full, and corrected is fullShown with the character at index place replaced by key. For example,
// "444-55-6666" with index 4 set to "9" gives "444-95-6666".
TEST_F(PrintDialogsTest, EveryCharacterTypedIntoAMaskedBoxAfterAClickIsKept)
{
    struct Case {
        const char* window;   // "request" or "letter"
        const char* box;
        const char* leaveTo;  // a plain box of the same window
        QString full, fullShown, other, start, rest;
        int place;
        QString key, corrected;
    };
    const Case cases[] = {
        {"request", "PSRSSN", "PSRRank", "444556666", "444-55-6666", "987654321", "44455", "6666", 4, "9", "444-95-6666"},
        {"request", "PSRDate", "PSRRank", "99jul15", "99JUL15", "01feb02", "99j", "ul15", 1, "8", "98JUL15"},
        {"letter", "Phone", "EMail", "5551234567", "(555) 123-4567", "8005550199", "55512", "34567", 7, "9",
         "(555) 193-4567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        QPointer<QDialog> window;
        if (QLatin1String(c.window) == QLatin1String("request"))
            window = KT_PSRRequest::Open(main, &opener, KT_PSRRequest::PSRCaption());
        else
            window = KT_SummaryLetter::Open(main, &opener);
        ASSERT_TRUE(window);
        // The window must be active before the simulated clicks and keys are sent to it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        kt::test::MaskedBoxUse use;
        use.box = Child<QLineEdit>(window, c.box);
        QLineEdit* other = Child<QLineEdit>(window, c.leaveTo);
        // Leaving the masked box means clicking a plain box of the same window.
        use.leave = [other] { user::Click(other); };
        use.full = c.full;
        use.fullShown = c.fullShown;
        use.other = c.other;
        use.start = c.start;
        use.rest = c.rest;
        use.place = c.place;
        use.key = c.key;
        use.corrected = c.corrected;
        kt::test::CheckClicksInMaskedBox(use);
        window->close();
        DeleteClosedWindows();
    }
}

TEST_F(PrintDialogsTest, EnterPrintsExceptInTheAddress)
{
    addMember(QStringLiteral("BAKER, BOB"));
    QPointer<KT_PSRRequest> window = KT_PSRRequest::Open(main, &opener, KT_PSRRequest::PSRCaption());
    auto* address = Child<QPlainTextEdit>(window, "PSRAddress");
    user::Click(address);
    // Enter in the address box inserts a line break and opens no dialog.
    user::Key(Qt::Key_Return);
    EXPECT_EQ(address->toPlainText(), QStringLiteral("\n"));
    EXPECT_TRUE(Dialogs::shown().isEmpty());
    // Enter in any other box prints, the name box included, with a listed name in it too.
    user::Click(Child<QLineEdit>(window, "PSRRank"));
    // Enter in the rank box opens the printer dialog.
    user::Key(Qt::Key_Return);
    ASSERT_EQ(Dialogs::shown().size(), 1);
    EXPECT_EQ(Dialogs::shown().first().kind, QStringLiteral("printer"));
    user::Click(Child<QComboBox>(window, "PSRName")->lineEdit());
    user::Type(QStringLiteral("BAKER, BOB"));
    // A name typed into the name box, even one that is listed, also prints on Enter, so a second
    // printer dialog is expected.
    user::Key(Qt::Key_Return);
    EXPECT_EQ(Dialogs::shown().size(), 2);
    window->close();
}

// A focused button takes Enter as a click; back in a box, Enter prints again.
TEST_F(PrintDialogsTest, RequestWindowButtonTakesEnterWhenFocused)
{
    QPointer<KT_PSRRequest> window = KT_PSRRequest::Open(main, &opener, KT_PSRRequest::PSRCaption());
    // Clicking Setup shows one dialog. Clearing the record lets the following counts start at
    // zero.
    user::Click(Child<QPushButton>(window, "Setup"));
    ASSERT_EQ(Dialogs::shown().size(), 1);
    Dialogs::reset();
    user::Click(Child<QPlainTextEdit>(window, "PSRAddress"));
    // From the address box, two Tabs reach Setup and three reach Cancel, as the assertions check.
    user::Tab(2);
    ASSERT_EQ(user::Focus()->objectName(), QStringLiteral("Setup"));
    user::Key(Qt::Key_Return);
    ASSERT_EQ(Dialogs::shown().size(), 1);
    EXPECT_EQ(Dialogs::shown().first().kind, QStringLiteral("printsetup"));
    user::Click(Child<QLineEdit>(window, "PSRRank"));
    user::Key(Qt::Key_Return);
    ASSERT_EQ(Dialogs::shown().size(), 2);
    EXPECT_EQ(Dialogs::shown().last().kind, QStringLiteral("printer"));
    user::Click(Child<QPlainTextEdit>(window, "PSRAddress"));
    user::Tab(3);
    ASSERT_EQ(user::Focus()->objectName(), QStringLiteral("Cancel"));
    // The keypad's Enter on the focused Cancel button closes the window without a printer dialog.
    user::Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Dialogs::shown().size(), 2) << "Cancel prints nothing";
    DeleteClosedWindows();
    EXPECT_TRUE(window.isNull());
}

// A stored profile fills the boxes when its name is typed or chosen from the list, and at
// no other time: unsaved edits stay through Cancel at the replace question and through
// visits to the box, and a name typed keeps its case.
TEST_F(PrintDialogsTest, ProfileFillsOnlyWhenTypedOrChosenAndTheTypedNameStaysAsTyped)
{
    StoreProfile(path, {QStringLiteral("abc"), true, false, QStringLiteral("STORED"), QString(), QString()}, false);
    StoreProfile(path, {QStringLiteral("other"), false, true, QStringLiteral("OTHER"), QString(), QString()}, false);
    QPointer<KT_SummaryLetter> dialog = KT_SummaryLetter::Open(main, &opener);
    auto* profiles = Child<QComboBox>(dialog, "Profiles");
    auto* yes = Child<QCheckBox>(dialog, "OnTimeYes");
    auto* address = Child<QPlainTextEdit>(dialog, "ISICAddress");
    user::Click(profiles->lineEdit());
    user::Type(QStringLiteral("ab"));
    // A partial name fills nothing. The boxes fill only when the typed text becomes a stored name.
    EXPECT_EQ(profiles->currentText(), QStringLiteral("ab")) << "nothing is filled in while typing";
    EXPECT_EQ(address->toPlainText(), QString());
    user::Type(QStringLiteral("c"));
    ASSERT_EQ(address->toPlainText(), QStringLiteral("STORED"));
    ASSERT_TRUE(yes->isChecked());
    // The user changes the boxes, saves and answers Cancel.
    user::Click(yes);
    user::Click(address);
    user::Key(Qt::Key_End, Qt::ControlModifier);
    user::Type(QStringLiteral(" EDITED"));
    Dialogs::setNextAnswer(ui::AnswerCancel);
    user::Click(Child<QPushButton>(dialog, "SaveProfile"));
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Record already exist. Replace?")});
    // After Cancel at the replace question, the name, the unchecked box and the edited address all
    // stay, and the stored row is unchanged.
    EXPECT_EQ(profiles->currentText(), QStringLiteral("abc"));
    EXPECT_FALSE(yes->isChecked());
    EXPECT_EQ(address->toPlainText(), QStringLiteral("STORED EDITED"));
    EXPECT_EQ(FindProfile(path, QStringLiteral("abc"))->isicAddress, QStringLiteral("STORED"));
    // Into the box and out again, by a click and by Tab, and Enter in it: the edits stay.
    user::Click(profiles->lineEdit());
    user::Click(address);
    user::Click(profiles->lineEdit());
    // Neither Enter in the name box nor Tab out of it fills the boxes again. Tab moves the focus
    // to the OnTimeYes box.
    user::Key(Qt::Key_Return);
    user::Tab();
    EXPECT_EQ(user::Focus(), yes);
    EXPECT_FALSE(yes->isChecked());
    EXPECT_EQ(address->toPlainText(), QStringLiteral("STORED EDITED"));
    EXPECT_EQ(profiles->currentText(), QStringLiteral("abc"));

    // A profile chosen from the list fills the boxes, by a click and by the list's keys.
    ClickInList(profiles, 1);
    EXPECT_EQ(address->toPlainText(), QStringLiteral("OTHER"));
    ChooseByKeys(profiles, 0);
    EXPECT_EQ(address->toPlainText(), QStringLiteral("STORED"));
    EXPECT_TRUE(yes->isChecked());
    EXPECT_FALSE(dialog.isNull()) << "Enter in the open list only chooses";

    // "ABC" typed over the stored "abc" is saved as typed.
    Dialogs::reset();
    user::Click(profiles->lineEdit());
    // Ctrl+A selects the name so that "ABC" replaces it. Saving with OK stores the new spelling,
    // which is then listed before "other".
    user::Key(Qt::Key_A, Qt::ControlModifier);
    user::Type(QStringLiteral("ABC"));
    user::Tab();
    EXPECT_EQ(profiles->currentText(), QStringLiteral("ABC"));
    Dialogs::setNextAnswer(ui::AnswerOK);
    user::Click(Child<QPushButton>(dialog, "SaveProfile"));
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("Record already exist. Replace?")});
    EXPECT_EQ(ReadProfileNames(path), (QStringList{QStringLiteral("ABC"), QStringLiteral("other")}));
    EXPECT_EQ(profiles->currentText(), QStringLiteral("ABC"));
    dialog->close();
}

// No button is the dialog's default, so Enter in a box does nothing; a focused button takes
// Enter, and the keypad's Enter, as a click.
TEST_F(PrintDialogsTest, SummaryLetterButtonTakesEnterWhenFocused)
{
    addMember(QStringLiteral("A, A"));
    // For each button: the dialog kinds that Enter on it must show, and whether it must close the
    // dialog.
    struct Case { const char* button; Qt::Key key; QStringList shown; bool closes; };
    // SaveProfile with no name shows a message and PrintSetup shows the print-setup dialog, and
    // both leave the dialog open. Print shows the printer dialog and closes the dialog, and Cancel
    // closes it without showing anything.
    const Case cases[] = {{"SaveProfile", Qt::Key_Return, {QStringLiteral("message")}, false},
                          {"PrintSetup", Qt::Key_Enter, {QStringLiteral("printsetup")}, false},
                          {"Print", Qt::Key_Return, {QStringLiteral("printer")}, true},
                          {"Cancel", Qt::Key_Enter, {}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Dialogs::reset();
        QPointer<KT_SummaryLetter> dialog = KT_SummaryLetter::Open(main, &opener);
        // Key_Enter is the keypad's Enter, so the keypad modifier is sent with it.
        const Qt::KeyboardModifiers keypad = c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        // Enter in the e-mail and phone boxes must show nothing, because no button is the default.
        for (const char* box : {"EMail", "Phone"}) {
            user::Click(Child<QWidget>(dialog, box));
            user::Key(c.key, keypad);
        }
        EXPECT_TRUE(Dialogs::shown().isEmpty());
        // The button is reached by Tab within six presses; the assertion below fails if it is not.
        for (int i = 0; i < 6 && user::Focus()->objectName() != QLatin1String(c.button); ++i)
            user::Tab();
        ASSERT_EQ(user::Focus()->objectName(), QLatin1String(c.button));
        user::Key(c.key, keypad);
        QStringList shown;
        for (const ui::ShownDialog& d : Dialogs::shown())
            shown << d.kind;
        EXPECT_EQ(shown, c.shown);
        DeleteClosedWindows();
        EXPECT_EQ(dialog.isNull(), c.closes);
        // Closes the dialog when the button left it open, so that the next case opens a fresh one.
        if (dialog)
            dialog->close();
        DeleteClosedWindows();
    }
}

// A listed name typed instead of chosen fills nothing, however the box is left: the boxes
// print as typed.
TEST_F(PrintDialogsTest, RequestWindowFillsOnlyFromANameChosenInTheList)
{
    // The two reports share a name but differ in SSN and address, so any filling would be visible
    // in the boxes.
    addMember(QStringLiteral("BAKER, BOB"), {{"SSN", "123456789"}, {"RSAddress", "STORED"}});
    addMember(QStringLiteral("BAKER, BOB"), {{"SSN", "111111111"}});
    struct Case { const char* typed; std::string leave; };
    const Case cases[] = {{"BAKER, BOB", "Enter"}, {"BAKER, BOB", "Tab"}, {"baker, bob", "Tab"},
                          {"BAKER, BOB", "click on Print"}, {"baker, bob", "click on Print"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + (" then " + c.leave));
        const QString typed = QString::fromLatin1(c.typed);
        // A fresh printer for each case makes printed() show only that case's job.
        printer.reset();
        printer = std::make_unique<kt::test::DialogRecordingPrinter>();
        Dialogs::reset();
        QPointer<KT_PSRRequest> window = KT_PSRRequest::Open(main, &opener, KT_PSRRequest::PSRCaption());
        auto* names = Child<QComboBox>(window, "PSRName");
        auto* ssn = Child<QLineEdit>(window, "PSRSSN");
        auto* rank = Child<QLineEdit>(window, "PSRRank");
        auto* address = Child<QPlainTextEdit>(window, "PSRAddress");
        user::Click(ssn);
        // Home puts the cursor at the first place of the SSN mask, so the nine digits fill it from
        // the start.
        user::Key(Qt::Key_Home);
        user::Type(QStringLiteral("999887777"));
        user::Click(rank);
        user::Type(QStringLiteral("TYPED"));
        user::Click(address);
        user::Type(QStringLiteral("TYPED ADDRESS"));
        user::Click(names->lineEdit());
        user::Type(typed);
        if (c.leave == "Enter") {
            user::Key(Qt::Key_Return);
        } else if (c.leave == "Tab") {
            user::Tab();
            EXPECT_EQ(user::Focus(), ssn);
            user::Click(Child<QPushButton>(window, "PrintButton"));
        } else {
            user::Click(Child<QPushButton>(window, "PrintButton"));
        }
        // However the name box is left, the typed boxes keep their values and print as typed.
        EXPECT_EQ(names->currentText(), typed);
        EXPECT_EQ(ssn->text(), QStringLiteral("999-88-7777"));
        EXPECT_EQ(rank->text(), QStringLiteral("TYPED"));
        EXPECT_EQ(address->toPlainText(), QStringLiteral("TYPED ADDRESS"));
        recording = printer->printed();
        ASSERT_NE(recording, nullptr) << "printed";
        const QStringList lines = recording->lines();
        EXPECT_TRUE(lines.contains(QStringLiteral(R"(text 450 1170 "Courier New" 10 0 "%1")").arg(typed)));
        EXPECT_TRUE(lines.contains(R"(text 450 1760 "Courier New" 10 0 "TYPED")"));

        // Into the name box and out again changes nothing either.
        user::Click(names->lineEdit());
        user::Click(rank);
        EXPECT_EQ(rank->text(), QStringLiteral("TYPED"));

        // A name chosen in the list fills the boxes from its report.
        ClickInList(names, 0);
        EXPECT_EQ(ssn->text(), QStringLiteral("123-45-6789"));
        EXPECT_EQ(rank->text(), QStringLiteral("BM2"));
        EXPECT_EQ(address->toPlainText(), QStringLiteral("STORED"));
        window->close();
        DeleteClosedWindows();
    }
}

TEST_F(PrintDialogsTest, RequestWindowWithoutDatabaseListsNothing)
{
    // With no database path, the name list stays empty and no error message is shown.
    main.context.dbPath.clear();
    QPointer<KT_PSRRequest> window = KT_PSRRequest::Open(main, &opener, KT_PSRRequest::PSRCaption());
    EXPECT_EQ(Child<QComboBox>(window, "PSRName")->count(), 0);
    EXPECT_TRUE(Messages().isEmpty());
    window->close();
}

} // namespace
