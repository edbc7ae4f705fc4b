// Validate Folder and Validate Report from the main window.
#include "MainWindowFixture.h"

#include "core/FolderKey.h"
#include "main/FolderTree.h"
#include "main/KT_Main.h"
#include "validation/ui/KT_Validate.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

using namespace kt;

namespace {

class MainValidationTest : public kt::test::MainWindowFixture {
protected:
    // Inserts a row into the Folders table of the fixture's database at path and returns its id.
    // Parent 1 is the folder the validation log calls Root.
    int addFolder(const QString& name, int parent)
    {
        return kt::test::AddRow(path, QStringLiteral("Folders"), {{"FolderName", name}, {"Parent", parent}});
    }
    int addReport(int folder, const QString& name, const QString& rate)
    {
        // Unlike a folder's Parent, a report's Parent is stored as a FolderKey. The SSN is stored
        // as nine digits and the log shows it as 123-45-6789.
        return kt::test::AddRow(path, QStringLiteral("Reports"),
                                {{"Parent", FolderKey(folder)}, {"Name", name}, {"Rate", rate},
                                 {"SSN", QStringLiteral("123456789")}, {"ReportType", QStringLiteral("Eval")}});
    }
    static KT_Validate* validateWindow()
    {
        // Returns the first visible top-level KT_Validate, or null if none is open; hidden
        // validation windows are skipped.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<KT_Validate*>(w); v && v->isVisible())
                return v;
        return nullptr;
    }
};

} // namespace

TEST_F(MainValidationTest, ValidateFolderEmptiesRecordIdAndValidatesTheSelectedFolder)
{
    const int wardroom = addFolder(QStringLiteral("Wardroom"), 1);
    const int heads = addFolder(QStringLiteral("Department Heads"), wardroom);
    addReport(heads, QStringLiteral("DOE, JOHN Q"), QStringLiteral("bm2"));
    KT_Main w;
    w.Load();
    w.SelectFolder(FolderKey(heads));
    w.InitButtons();   // as the node click does
    // A known record id lets the test see whether a validation clears it.
    w.SetRecordID(QStringLiteral("77"));
    ASSERT_TRUE(w.Button(QStringLiteral("ValidateFolder"))->isEnabled());
    ASSERT_TRUE(w.MenuAction(QStringLiteral("ValidateFolderMenu"))->isEnabled());

    // Clicking opens the validation window and disables the main window until Done is clicked.
    w.Button(QStringLiteral("ValidateFolder"))->click();
    KT_Validate* v = validateWindow();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(w.RecordID(), QString());
    EXPECT_FALSE(w.isEnabled());
    EXPECT_EQ(v->ValidateLabel(), QStringLiteral("Validating Folder"));
    EXPECT_EQ(v->ControlName(), QStringLiteral("KT_Main"));

    v->StartClicked();
    // Log lines are separated by CRLF, and the folder path is written from Root down to the
    // selected folder before the checks begin.
    EXPECT_TRUE(v->Log().PlainText().startsWith(
        QStringLiteral("\r\nFolder - Root\\Wardroom\\Department Heads\r\nStarting Validation\r\n-------------------"
                       "\r\nChecking field values\r\nBlock 5:  Error DOE, JOHN Q (123-45-6789) Not marked")));
    v->DoneClicked();
    EXPECT_TRUE(w.isEnabled());
}

TEST_F(MainValidationTest, ValidateReportKeepsRecordIdAndNamesTheReportAsTheListShowsIt)
{
    const int deck = addFolder(QStringLiteral("Deck"), 1);
    // The name and rate are stored in lower case, while the log shows them as BM2 DOE, JOHN Q.
    const int id = addReport(deck, QStringLiteral("doe, john q"), QStringLiteral("bm2"));
    KT_Main w;
    w.Load();
    w.SelectFolder(FolderKey(deck));
    // The first report is both selected and made current before InitButtons, so the report
    // commands see a report in the list.
    w.Reports()->topLevelItem(0)->setSelected(true);
    w.Reports()->setCurrentItem(w.Reports()->topLevelItem(0));
    w.InitButtons();
    w.SetRecordID(QStringLiteral("77"));

    // The menu entry and the popup entry are each run in turn on the same main window and should
    // give the same result.
    for (const char* command : {"ValidateReportMenu", "PUValidateReport"}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(w.MenuAction(QString::fromLatin1(command))->isEnabled());
        w.MenuAction(QString::fromLatin1(command))->trigger();
        KT_Validate* v = validateWindow();
        ASSERT_NE(v, nullptr);
        // Unlike Validate Folder, validating a report leaves the record id as it was.
        EXPECT_EQ(w.RecordID(), QStringLiteral("77"));
        EXPECT_EQ(v->ValidateLabel(), QStringLiteral("Validating Report"));
        v->StartClicked();
        EXPECT_TRUE(v->Log().PlainText().startsWith(QStringLiteral("\r\nFolder - Root\\Deck\r\nReport - BM2 DOE, JOHN Q (123-45-6789)")))
            << v->Log().PlainText().left(120).toStdString();
        EXPECT_TRUE(v->Log().PlainText().contains(QStringLiteral("\r\nBlock 1:  Error Contains illegal characters: ")));
        v->DoneClicked();
        // Delivers pending DeferredDelete events, so objects scheduled for deletion by Done are
        // gone before the main window is checked and the next command runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isEnabled());
    }
    (void)id;
}
