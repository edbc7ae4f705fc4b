// The main window's small windows: Find Report, About, Options and the help window.
#include "MaskedClicks.h"
#include "TestEnv.h"
#include "UserInput.h"

#include "core/FolderKey.h"
#include "core/HelpTopics.h"
#include "core/ProgramFolder.h"
#include "core/Schema.h"
#include "core/Settings.h"
#include "core/db/Database.h"
#include "core/ui/Dialogs.h"
#include "core/ui/HelpWindow.h"
#include "core/ui/ReportList.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/Twips.h"
#include "folders/FindReportSearch.h"
#include "main/FolderTree.h"
#include "main/KT_About.h"
#include "main/KT_FindReport.h"
#include "main/KT_Main.h"
#include "main/KT_Options.h"
#include "folders/OptionsValues.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTextBrowser>

using namespace kt;
using ui::Dialogs;

namespace {

// Windows closed with deleteLater are destroyed only when deferred deletions run, so tests call
// this before checking Current() or a QPointer.
void DeleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A missing child records a non-fatal failure that names it and still returns null.
template <typename W>
W* Child(QWidget* window, const char* name)
{
    W* w = window->findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Reads a setting as text, so values stored as numbers and as strings compare alike.
QString Setting(const char* window, const char* value)
{
    return SettingText(ReadSetting(QLatin1String(window), QLatin1String(value)));
}

// Each test gets a new database in its temporary folder, named in the main window's DB setting,
// and scripted dialogs that record instead of showing.
class DialogsTest : public kt::test::TempEnvTest {
protected:
    QString path = env.path(QStringLiteral("KTDB.MDB"));

    void SetUp() override
    {
        Dialogs::setScripted(true);
        Dialogs::reset();
        CreateDatabase(path);
        InitSettings();
        WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("DB"), path);
    }
    void TearDown() override
    {
        // The help window is deleted explicitly because it is reached through
        // HelpWindow::Current() rather than owned by the test.
        delete ui::HelpWindow::Current();
        DeleteClosedWindows();
        Dialogs::reset();
        Dialogs::setScripted(false);
    }

    // Returns the ID so that one call can give the parent of the next.
    int addFolder(int id, const QString& name, int parent)
    {
        db::Database::open(path).execute(
            QStringLiteral("INSERT INTO Folders (FolderID, FolderName, Parent) VALUES (?, ?, ?)"), {id, name, parent});
        return id;
    }

    // The Parent column holds the FolderKey text of the folder, the form the search test below
    // writes directly, such as "a 1".
    void addReport(int id, int folder, const QVariant& name, const QVariant& ssn)
    {
        db::Database::open(path).execute(
            QStringLiteral("INSERT INTO Reports (ReportID, Parent, Name, SSN, ReportType) VALUES (?, ?, ?, ?, 'Eval')"),
            {id, FolderKey(folder), name, ssn});
    }

    QStringList messages() const
    {
        QStringList out;
        for (const ui::ShownDialog& d : Dialogs::shown())
            out << d.text;
        return out;
    }
};

class HelpTest : public DialogsTest {
protected:
    // The help pages that ship with the program, copied into the test's program folder.
    void installHelp()
    {
        kt::test::InstallResources(QStringLiteral("HELP"));
        ASSERT_TRUE(QFileInfo::exists(JoinPath(HelpFolder(), QStringLiteral("contents.html"))));
    }
    // Gives the page's file name, with "#" and the fragment when the source has one, such as
    // "orvmsgs.html#m03".
    QString shownPage() const
    {
        const QUrl source = ui::HelpWindow::Current()->Browser()->source();
        const QString file = QFileInfo(source.toLocalFile()).fileName();
        return source.hasFragment() ? file + QLatin1Char('#') + source.fragment() : file;
    }
};

} // namespace

// ---------------------------------------------------------------- Find Report

using FindReportSearchTest = kt::test::TempEnvTest;

TEST_F(FindReportSearchTest, NextMatchSkipsUnshownFoldersAndResumesPastDeletedReports)
{
    const QString path = env.path(QStringLiteral("find.MDB"));
    CreateDatabase(path);
    // Each row gives the report ID, the folder key, the name and the SSN. Report 5 has Null name
    // and SSN, and report 7 has empty strings.
    const QList<ReportSearchRow> rows = {
        {2, "a 1", QStringLiteral("SMITH, JOHN A"), QStringLiteral("123456789")},
        {4, "a 9", QStringLiteral("SMITHERS, B"), QStringLiteral("111223333")},
        {5, "a 2", QVariant(), QVariant()},
        {7, "a 2", QString(), QString()},
        {9, "a 2", QStringLiteral("goldsmith, ann"), QStringLiteral("987654321")},
        {11, "a 2", QStringLiteral("STRAßE, 100%_x"), QStringLiteral("444556666")},
        {12, "a 2", QStringLiteral("Ölund, Kai"), QStringLiteral("555667777")},
    };
    {
        db::Database db = db::Database::open(path);
        for (const ReportSearchRow& r : rows)
            db.execute(QStringLiteral("INSERT INTO Reports (ReportID, Parent, Name, SSN) VALUES (?, ?, ?, ?)"),
                       {r.reportId, r.parent, r.name, r.ssn});
    }
    // Every folder but "a 9" counts as shown in the tree, so report 4 can never be found.
    const auto shown = [](const QString& key) { return key != QLatin1String("a 9"); };
    // last is the ID of the previous hit as text, empty to search from the start, and an expected
    // value of 0 means no match.
    struct Case { SearchBy by; QString criterion; QString last; int expected; };   // 0: none
    // Reports are searched by ascending ID after last. For "smi" after 2, report 4 is skipped as
    // unshown, 5 (Null) and 7 (empty) fail, and 9 "goldsmith, ann" matches without regard to case.
    const Case cases[] = {
        {SearchBy::Name, "smi", "", 2},
        {SearchBy::Name, "smi", "2", 9},          // 4 is in a folder the tree does not show
        {SearchBy::Name, "smi", "9", 0},
        {SearchBy::Name, "smi", "3", 9},          // report 3 was deleted: go on after its place
        {SearchBy::Name, "", "2", 9},             // an empty criterion matches any name but an empty one
        {SearchBy::SSN, "987654321", "", 9},
        {SearchBy::SSN, "98765", "", 0},          // exact comparison
        {SearchBy::SSN, "", "", 7},               // an empty SSN text equals an empty criterion; Null does not
        {SearchBy::Name, "%_", "", 11},           // wildcards are taken literally
        {SearchBy::Name, "x%", "", 0},
        {SearchBy::Name, "SS", "9", 11},          // letter case folds beyond ASCII: "ß" reads "SS"
        {SearchBy::Name, "ölu", "", 12},
    };
    for (const Case& c : cases) {
        const auto found = FindNextReport(path, c.by, c.criterion, c.last, shown);
        EXPECT_EQ(found ? found->reportId : 0, c.expected) << c.criterion.toStdString() << " after " << c.last.toStdString();
    }
    // The not-found text upper-cases the criterion and quotes it.
    EXPECT_EQ(NotFoundMessage(SearchBy::Name, "smi"), QStringLiteral("'SMI' Not Found"));
    EXPECT_EQ(NotFoundMessage(SearchBy::SSN, SsnCriterion("123-45-")), QStringLiteral("'123-45-' Not Found"));
}

TEST_F(DialogsTest, FindReportByNameAcrossFoldersThenNotFoundThenAgain)
{
    const int deck = addFolder(2, QStringLiteral("Deck"), 1);
    const int chiefs = addFolder(3, QStringLiteral("Chiefs"), deck);
    addReport(1, 1, QStringLiteral("JONES, TOM"), QStringLiteral("111111111"));
    addReport(2, chiefs, QStringLiteral("SMITH, JOHN A"), QStringLiteral("123456789"));
    addReport(3, chiefs, QStringLiteral("BAKER, AL"), QStringLiteral("222222222"));
    addReport(4, 1, QStringLiteral("GOLDSMITH, ANN"), QStringLiteral("333333333"));
    KT_Main w;
    w.Load();
    // Collapsing Deck hides Chiefs, so finding report 2 must expand its parents again.
    ui::FindNode(w.Folders(), FolderKey(deck))->setExpanded(false);

    KT_FindReport* find = KT_FindReport::Open(w, &w);
    EXPECT_TRUE(w.isEnabled()) << "Find Report stands beside the enabled main window";
    EXPECT_EQ(find->windowTitle(), QStringLiteral("Kestrane - Find Report"));
    ASSERT_TRUE(Child<QRadioButton>(find, "SearchName")->isChecked()) << "the first start searches by name";
    auto* criteria = Child<QLineEdit>(find, "Criteria");
    auto* findButton = Child<QPushButton>(find, "Find");
    criteria->setText(QStringLiteral("smi"));

    const auto selectedId = [&] {
        const auto rows = w.Reports()->selectedItems();
        return rows.size() == 1 ? rows.first()->text(RecordIdColumn) : QString();
    };
    // Report 1 JONES does not contain "smi" and report 2 does, so the first click selects 2 in
    // folder Chiefs.
    findButton->click();
    EXPECT_EQ(ui::NodeKey(w.Folders()->currentItem()), FolderKey(chiefs));
    EXPECT_TRUE(ui::IsNodeVisible(w.Folders()->currentItem())) << "the folder's parents are expanded";
    EXPECT_EQ(w.Reports()->topLevelItemCount(), 2) << "the found folder's reports are listed";
    EXPECT_EQ(selectedId(), QStringLiteral("2"));
    EXPECT_EQ(w.Reports()->currentItem()->text(RecordIdColumn), QStringLiteral("2"));
    EXPECT_EQ(findButton->text(), QStringLiteral("Find Next"));

    // The search resumes after 2: report 3 BAKER fails and report 4 GOLDSMITH matches in folder 1,
    // key "a 1".
    findButton->click();
    EXPECT_EQ(ui::NodeKey(w.Folders()->currentItem()), QStringLiteral("a 1"));
    EXPECT_EQ(selectedId(), QStringLiteral("4"));

    // No report after 4 matches, so the message is shown and the button goes back to Find, which
    // makes the next click start from the first report.
    findButton->click();
    ASSERT_EQ(Dialogs::shown().size(), 1);
    EXPECT_EQ(Dialogs::shown()[0].text, QStringLiteral("'SMI' Not Found"));
    EXPECT_EQ(Dialogs::shown()[0].title, QStringLiteral("Kestrane"));
    EXPECT_EQ(Dialogs::shown()[0].style, ui::OKOnly);
    EXPECT_EQ(findButton->text(), QStringLiteral("Find"));

    findButton->click();
    EXPECT_EQ(selectedId(), QStringLiteral("2")) << "after the message the search starts again from the first report";

    // A changed criterion starts again from the first report too.
    criteria->setText(QStringLiteral("o"));
    findButton->click();
    EXPECT_EQ(selectedId(), QStringLiteral("1"));
}

TEST_F(DialogsTest, FindReportBySsnAndTheSearchTypeIsKept)
{
    addReport(1, 1, QStringLiteral("JONES, TOM"), QStringLiteral("123456789"));
    addReport(2, 1, QStringLiteral("SMITH, JOHN A"), QStringLiteral("987654321"));
    KT_Main w;
    w.Load();
    KT_FindReport* find = KT_FindReport::Open(w, &w);
    auto* criteria = Child<QLineEdit>(find, "Criteria");
    auto* ssn = Child<QRadioButton>(find, "SearchSSN");
    auto* reportId = Child<QLabel>(find, "ReportID");
    criteria->setText(QStringLiteral("jones"));
    Child<QPushButton>(find, "Find")->click();
    ASSERT_EQ(reportId->text(), QStringLiteral("1"));

    // Switching to SSN leaves only the mask's dashes in the box and clears the found ID.
    ssn->click();
    EXPECT_TRUE(criteria->text().remove(QLatin1Char('-')).isEmpty()) << "switching the type empties the criterion";
    EXPECT_TRUE(reportId->text().isEmpty()) << "and restarts the search";
    criteria->setText(QStringLiteral("98765"));
    Child<QPushButton>(find, "Find")->click();
    // The five typed digits are shown through the SSN mask, and an SSN must match in full.
    EXPECT_EQ(messages(), QStringList{QStringLiteral("'987-65-' Not Found")}) << "a partly typed SSN finds nothing";
    criteria->setText(QStringLiteral("987654321"));
    Child<QPushButton>(find, "Find")->click();
    EXPECT_EQ(reportId->text(), QStringLiteral("2"));

    // The window's x position of 1500 twips is the value the ScreenY setting holds after Cancel,
    // and the next opening puts the window back at that x.
    find->move(ui::TwipsToPixelsX(1500), ui::TwipsToPixelsY(900));
    Child<QPushButton>(find, "Cancel")->click();
    DeleteClosedWindows();
    EXPECT_EQ(KT_FindReport::Current(), nullptr);
    // A Name value of "0" records that the search was not by name when the window closed.
    EXPECT_EQ(Setting("KT_FindReport", "Name"), QStringLiteral("0"));
    EXPECT_EQ(Setting("KT_FindReport", "ScreenY"), QStringLiteral("1500"));

    find = KT_FindReport::Open(w, &w);
    EXPECT_TRUE(Child<QRadioButton>(find, "SearchSSN")->isChecked()) << "the next opening starts in SSN mode";
    EXPECT_EQ(find->x(), ui::TwipsToPixelsX(1500));
}

TEST_F(DialogsTest, FindReportKeepsEveryDigitOfAnSsnTypedAfterAClick)
{
    namespace user = kt::test::user;
    KT_Main w;
    w.Load();
    KT_FindReport* find = KT_FindReport::Open(w, &w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(find));
    user::ClickBox(Child<QRadioButton>(find, "SearchSSN"));
    QLineEdit* criteria = Child<QLineEdit>(find, "Criteria");
    // The callback presses Tab only while the criteria box has focus, moving the focus out of it.
    const kt::test::MaskedBoxUse use = kt::test::SsnUse(
        criteria,
        [criteria] {
            if (QApplication::focusWidget() == criteria)
                user::Tab();
        },
        true);
    kt::test::CheckClicksInMaskedBox(use);
}

// With no database open, Find changes the caption but shows no message and selects no report.
TEST_F(DialogsTest, FindWithNoDatabaseOpenOnlyChangesTheCaption)
{
    addReport(1, 1, QStringLiteral("JONES, TOM"), QStringLiteral("123456789"));
    KT_Main w;
    w.Load();
    w.CloseDatabaseCommand();
    KT_FindReport* find = KT_FindReport::Open(w, &w);
    Child<QLineEdit>(find, "Criteria")->setText(QStringLiteral("jones"));
    Child<QPushButton>(find, "Find")->click();
    EXPECT_EQ(Child<QPushButton>(find, "Find")->text(), QStringLiteral("Find Next"));
    EXPECT_TRUE(Dialogs::shown().isEmpty());
    EXPECT_TRUE(Child<QLabel>(find, "ReportID")->text().isEmpty());
}

// ---------------------------------------------------------------- About

TEST_F(DialogsTest, AboutShowsTheVersionAndEnablesItsOpenerWhenClosed)
{
    // Both widgets carry the object names that the About window may enable, and the main one
    // starts disabled.
    QWidget editor;
    editor.setObjectName(QStringLiteral("KT_Eval"));
    QWidget main;
    main.setObjectName(QStringLiteral("KT_Main"));
    main.setEnabled(false);   // as an editor leaves it

    KT_About* about = KT_About::Open(&editor);
    EXPECT_FALSE(editor.isEnabled());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Kestrane"));
    EXPECT_EQ(Child<QLabel>(about, "Version")->text(), QStringLiteral("Version: ") + VersionString());
    EXPECT_EQ(Child<QLabel>(about, "Label1")->text(), QStringLiteral("Kestrane"));
    EXPECT_EQ(about->FormName(), QStringLiteral("KT_Eval"));
    about->close();
    EXPECT_TRUE(editor.isEnabled());
    // Closing enables only the opener whose object name FormName holds, so the disabled main
    // widget stays disabled.
    EXPECT_FALSE(main.isEnabled()) << "only the window FormName names is enabled";
}

// ---------------------------------------------------------------- Options

TEST(OptionsValues, OffsetsThatAreNotNumbersAreRefused)
{
    struct Case { const char* text; bool accepted; };
    // Blank or space-only text is accepted, and so are leading spaces, one sign and a decimal
    // point, even with no digit before it. Letters, a comma, a second sign, a sign alone and a
    // space between digits are refused.
    const Case cases[] = {
        {"", true}, {"   ", true}, {"120", true}, {" 12", true}, {"-60", true}, {"+3", true}, {"12.5", true},
        {".5", true}, {"abc", false}, {"12a", false}, {"1,5", false}, {"--1", false}, {"-", false}, {"1 2", false},
    };
    for (const Case& c : cases) {
        const QString problem = OffsetProblem(QStringLiteral("X Axis Offset"), QLatin1String(c.text));
        EXPECT_EQ(problem.isEmpty(), c.accepted) << c.text;
        if (!c.accepted)
            EXPECT_TRUE(problem.contains(QStringLiteral("X Axis Offset must be a number"))) << problem.toStdString();
    }
    // Blank text is stored as "0", and any other accepted text is stored as typed, spaces
    // included.
    EXPECT_EQ(OffsetSettingText(QStringLiteral("  ")), QStringLiteral("0"));
    EXPECT_EQ(OffsetSettingText(QStringLiteral(" 12")), QStringLiteral(" 12")) << "stored as typed";
}

TEST_F(DialogsTest, OptionsShowAndSaveThePrintSettings)
{
    QWidget fitRep;
    fitRep.setObjectName(QStringLiteral("KT_FitRep"));
    // Opening Options disables its opener until the window closes.
    KT_Options* options = KT_Options::Open(&fitRep);
    EXPECT_FALSE(fitRep.isEnabled());
    EXPECT_EQ(options->windowTitle(), QStringLiteral("Kestrane Options"));
    // The first opening shows the start-up defaults.
    EXPECT_EQ(Child<QLineEdit>(options, "XOffset")->text(), QStringLiteral("0"));
    EXPECT_EQ(Child<QLineEdit>(options, "YOffset")->text(), QStringLiteral("0"));
    EXPECT_TRUE(Child<QCheckBox>(options, "PrintPause")->isChecked());
    EXPECT_EQ(Child<QComboBox>(options, "PaperSize")->currentText(), QStringLiteral("Default"));
    options->close();
    EXPECT_TRUE(fitRep.isEnabled());
    DeleteClosedWindows();

    // A stored PaperSize of 5 shows as Legal, and picking Letter saves 1.
    WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("PaperSize"), 5);
    options = KT_Options::Open(&fitRep);
    auto* paper = Child<QComboBox>(options, "PaperSize");
    EXPECT_EQ(paper->currentText(), QStringLiteral("Legal, 8 1/2 x 14 in."));
    paper->setCurrentText(QStringLiteral("Letter, 8 1/2 x 11 in."));
    Child<QLineEdit>(options, "XOffset")->setText(QStringLiteral("   "));
    Child<QLineEdit>(options, "YOffset")->setText(QStringLiteral(" -12.5"));
    Child<QCheckBox>(options, "PrintPause")->setChecked(false);
    Child<QPushButton>(options, "Save")->click();
    EXPECT_TRUE(fitRep.isEnabled());
    EXPECT_EQ(Setting("KT_Main", "XOffset"), QStringLiteral("0"));
    EXPECT_EQ(Setting("KT_Main", "YOffset"), QStringLiteral(" -12.5"));
    EXPECT_EQ(Setting("KT_Main", "PrintPause"), QStringLiteral("0"));
    EXPECT_EQ(Setting("KT_Main", "PaperSize"), QStringLiteral("1"));
    // The paper size is saved as a string, not as a number.
    EXPECT_EQ(ReadSetting(QStringLiteral("KT_Main"), QStringLiteral("PaperSize")).typeId(), QMetaType::QString);
}

// The Y offset is invalid, so Save shows one message naming the bad text and the field and writes
// nothing, not even the valid X offset or the unchecked pause.
TEST_F(DialogsTest, OptionsRefuseAnOffsetThatIsNotANumberAndWriteNothing)
{
    QWidget opener;
    opener.setObjectName(QStringLiteral("KT_Main"));
    KT_Options* options = KT_Options::Open(&opener);
    QPointer<KT_Options> alive(options);
    Child<QCheckBox>(options, "PrintPause")->setChecked(false);
    Child<QLineEdit>(options, "XOffset")->setText(QStringLiteral("100"));
    Child<QLineEdit>(options, "YOffset")->setText(QStringLiteral("1/4 inch"));
    Child<QPushButton>(options, "Save")->click();

    ASSERT_EQ(Dialogs::shown().size(), 1);
    EXPECT_EQ(Dialogs::shown()[0].title, QStringLiteral("Kestrane Options"));
    EXPECT_TRUE(Dialogs::shown()[0].text.startsWith(QStringLiteral("'1/4 inch' is not a number.")));
    EXPECT_TRUE(Dialogs::shown()[0].text.contains(QStringLiteral("Y Axis Offset")));
    EXPECT_EQ(ReadSetting(QStringLiteral("KT_Main"), QStringLiteral("XOffset")), QVariant(0)) << "nothing written";
    EXPECT_EQ(ReadSetting(QStringLiteral("KT_Main"), QStringLiteral("PrintPause")), QVariant(1));
    DeleteClosedWindows();
    // The window survives the deferred deletions, and its opener stays disabled while it is open.
    ASSERT_TRUE(alive) << "the window stays open to put it right";
    EXPECT_FALSE(opener.isEnabled());
    Child<QPushButton>(options, "Cancel")->click();
    EXPECT_TRUE(opener.isEnabled());
    EXPECT_EQ(ReadSetting(QStringLiteral("KT_Main"), QStringLiteral("XOffset")), QVariant(0));
}

// Command1 writes "0" to all four position settings of every positioned window and puts the main
// window back to its design rectangle, converted from twips to pixels.
TEST_F(DialogsTest, RestoreDefaultWindowPositionsResetsEveryWindowAndMovesTheMainWindow)
{
    KT_Main w;
    w.Load();
    const QRect design = w.DefaultMainPosition();
    w.move(ui::TwipsToPixelsX(3000), ui::TwipsToPixelsY(2000));
    w.resize(ui::TwipsToPixelsX(9000), ui::TwipsToPixelsY(7000));
    for (const QString& window : PositionedWindows())
        for (const char* value : {"ScreenX", "ScreenY", "ScreenH", "ScreenW"})
            WriteSetting(window, QLatin1String(value), QStringLiteral("1234"));
    WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("XOffset"), QStringLiteral("50"));

    KT_Options* options = KT_Options::Open(&w, &w);
    Child<QPushButton>(options, "Command1")->click();
    for (const QString& window : PositionedWindows())
        for (const char* value : {"ScreenX", "ScreenY", "ScreenH", "ScreenW"})
            EXPECT_EQ(ReadSetting(window, QLatin1String(value)), QVariant(QStringLiteral("0"))) << window.toStdString() << value;
    EXPECT_EQ(w.pos(), QPoint(ui::TwipsToPixelsX(design.x()), ui::TwipsToPixelsY(design.y())));
    EXPECT_EQ(w.size(), QSize(ui::TwipsToPixelsX(design.width()), ui::TwipsToPixelsY(design.height())));

    Child<QLineEdit>(options, "XOffset")->setText(QStringLiteral("75"));
    // Cancel after the reset leaves the reset in place and throws away the typed X offset.
    Child<QPushButton>(options, "Cancel")->click();
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(Setting("KT_Main", "ScreenX"), QStringLiteral("0")) << "Cancel does not undo the reset";
    EXPECT_EQ(Setting("KT_Main", "XOffset"), QStringLiteral("50")) << "and writes no print setting";
}

// ---------------------------------------------------------------- message boxes

TEST(MessageBoxes, AreWideEnoughForTheirTitle)
{
    // Dialogs are not scripted here, so Dialogs::message shows a real modal box.
    Dialogs::setScripted(false);
    const struct {
        const char* text;
        const char* title;
    } cases[] = {{"Finished", "Kestrane Spell Checker"},
                 {"Finished", "Kestrane Thesaurus"},
                 {"Record already exist. Replace?", "Alert"},
                 {"Could not determine type of import", "Kestrane"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        int width = 0;
        // The box is modal: read it while it is shown, then answer it with Enter.
        QTimer::singleShot(0, [&width] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            width = box->width();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));   // up before the user answers it
            kt::test::user::Key(Qt::Key_Return);
        });
        EXPECT_EQ(Dialogs::message(QLatin1String(c.text), ui::OKOnly, QLatin1String(c.title)), ui::AnswerOK);
        // The title in the bold face of a title bar, with the frame's icon and three buttons.
        QFont bold = QApplication::font("QMdiSubWindowTitleBar");
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        // The width must hold the title in bold plus four font heights of room for the frame's
        // icon and buttons.
        EXPECT_GE(width, metrics.horizontalAdvance(QLatin1String(c.title)) + 4 * metrics.height());
    }
}

// ---------------------------------------------------------------- help


TEST_F(HelpTest, EveryHelpRequestOfTheMenusOpensItsPage)
{
    // The shipped help pages are copied in first, because without them every request fails, as the
    // next test shows.
    installHelp();
    struct Case { int command; int context; const char* page; const char* title; };
    // Menu context numbers map to pages: 51 to 56 all open one page at fragments m01 to m06, and
    // any other context has no topic.
    const Case cases[] = {
        {HelpContentsCommand, 0, "contents.html", "Contents"},
        {HelpIndexCommand, 0, "index.html", "Index"},
        {HelpContextCommand, 11, "tech-support.html", "Technical Support"},
        {HelpContextCommand, 25, "admin-support.html", "Administrative Support"},
        {HelpContextCommand, 50, "instruction-7710.html", "TAVBUR Instruction 7710"},
        {HelpContextCommand, 51, "orvmsgs.html#m01", "ORVMSG Change Messages"},
        {HelpContextCommand, 52, "orvmsgs.html#m02", "ORVMSG Change Messages"},
        {HelpContextCommand, 53, "orvmsgs.html#m03", "ORVMSG Change Messages"},
        {HelpContextCommand, 54, "orvmsgs.html#m04", "ORVMSG Change Messages"},
        {HelpContextCommand, 55, "orvmsgs.html#m05", "ORVMSG Change Messages"},
        {HelpContextCommand, 56, "orvmsgs.html#m06", "ORVMSG Change Messages"},
        {HelpContextCommand, 241, "import-data.html", "Import Data"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ui::HelpWindow::ShowHelp(c.command, c.context)) << c.page;
        EXPECT_EQ(shownPage(), QLatin1String(c.page));
        EXPECT_EQ(ui::HelpWindow::Current()->Browser()->documentTitle(), QLatin1String(c.title));
        EXPECT_TRUE(ui::HelpWindow::Current()->isVisible());
    }
    EXPECT_TRUE(Dialogs::shown().isEmpty());

    // A context the menus do not use has no topic.
    EXPECT_FALSE(ui::HelpWindow::ShowHelp(HelpContextCommand, 99));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("There is no help topic for this item (help context 99).")});
}

TEST_F(HelpTest, MissingHelpFolderOrPageIsReported)
{
    // Before any help is installed there is no help folder, so the request fails without a window
    // and the message names the folder.
    EXPECT_FALSE(ui::HelpWindow::ShowHelp(HelpContextCommand, 11));
    EXPECT_EQ(ui::HelpWindow::Current(), nullptr);
    ASSERT_EQ(Dialogs::shown().size(), 1);
    EXPECT_EQ(Dialogs::shown()[0].title, QStringLiteral("Kestrane Help"));
    EXPECT_TRUE(Dialogs::shown()[0].text.startsWith(QStringLiteral("Help is not available")));
    EXPECT_TRUE(Dialogs::shown()[0].text.contains(HelpFolder()));

    installHelp();
    // With one page removed, a context that maps to it fails with a different message.
    QFile::remove(JoinPath(HelpFolder(), QStringLiteral("orvmsgs.html")));
    EXPECT_FALSE(ui::HelpWindow::ShowHelp(HelpContextCommand, 53));
    EXPECT_TRUE(messages().last().startsWith(QStringLiteral("The help topic cannot be found:")));
}

TEST_F(HelpTest, HelpOpensBesideItsOpenerAndClosesWithEscOrClose)
{
    installHelp();
    QWidget opener;
    // The opener sits at the left edge, 140 by 100 pixels, and the help window must be placed
    // beside it with no overlap.
    opener.setGeometry(0, 30, 140, 100);
    opener.show();
    ASSERT_TRUE(ui::HelpWindow::ShowHelp(HelpContentsCommand, 0, &opener));
    QPointer<ui::HelpWindow> help = ui::HelpWindow::Current();
    EXPECT_FALSE(help->frameGeometry().intersects(opener.frameGeometry())) << "beside, not over its opener";
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    kt::test::user::Key(Qt::Key_Escape);
    QCoreApplication::processEvents();
    // Escape may either delete the window or hide it, so both outcomes are accepted.
    EXPECT_TRUE(help.isNull() || !help->isVisible());

    ASSERT_TRUE(ui::HelpWindow::ShowHelp(HelpContentsCommand, 0, &opener));
    help = ui::HelpWindow::Current();
    auto* close = help->findChild<QPushButton*>(QStringLiteral("Close"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("Close"));
    close->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(help.isNull() || !help->isVisible());
}

TEST_F(DialogsTest, FindReportMovesClearOfTheRowItFound)
{
    const int a = addFolder(2, QStringLiteral("A"), 1);
    // The names are padded to two digits, so "SMITH 01" matches only report 1 and not reports 10
    // to 12.
    for (int i = 1; i <= 12; ++i)
        addReport(i, a, QStringLiteral("SMITH %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("12345678%1").arg(i % 10));
    KT_Main w;
    w.Load();
    w.show();
    QCoreApplication::processEvents();
    KT_FindReport* find = KT_FindReport::Open(w, &w);
    QCoreApplication::processEvents();
    // The first, middle and last rows are searched, so the list has to scroll, and each time the
    // Find window must not cover the selected row on screen.
    for (const char* name : {"SMITH 01", "SMITH 06", "SMITH 12"}) {
        Child<QLineEdit>(find, "Criteria")->setText(QLatin1String(name));
        Child<QPushButton>(find, "Find")->click();
        QCoreApplication::processEvents();
        QTreeWidget* list = w.Reports();
        ASSERT_EQ(list->selectedItems().size(), 1) << name;
        const QRect row = list->visualItemRect(list->selectedItems().first());
        const QRect rowOnScreen(list->viewport()->mapToGlobal(row.topLeft()), row.size());
        EXPECT_FALSE(find->frameGeometry().intersects(rowOnScreen)) << name;
    }
    find->close();
}
