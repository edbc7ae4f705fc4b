/*
 * Runs the alternate print commands against a recording device source that stands in for the
 * printer dialogs. MenuPrintReport_Alt takes report IDs and a command code, and every job it
 * prints becomes one recorded surface whose text lines the tests search. The fixture scripts every
 * dialog, so messages() returns, in order, the text each command showed. A second fixture opens
 * the main window to check that the submenu's items are present, enabled, and lead to the printer
 * dialog.
 */
#include "MainWindowFixture.h"
#include "StoreFixture.h"

#include "altprint/PrintDeviceSource.h"
#include "core/ui/Dialogs.h"
#include "main/AltPrintCommands.h"
#include "main/KT_Main.h"

#include <QAction>

using namespace kt;
using namespace kt::test;
using kt::ui::Dialogs;

namespace {

class AltPrintCommandsTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        Dialogs::setScripted(true);
        Dialogs::reset();
        InitSettings();
        addFolder(2, 1);
    }
    void TearDown() override { Dialogs::reset(); }

    QStringList messages() const
    {
        QStringList out;
        for (const auto& d : Dialogs::shown())
            out << d.text;
        return out;
    }
};

// The line must match one recorded line exactly, not just appear inside one.
bool Has(const altprint::RecordingSurface& s, const QString& line) { return s.lines().contains(line); }

} // namespace

// The IDs are handled in the order given. The second report gets the first dialog, which is
// accepted. The unknown-kind report shows a message and gets no dialog. The missing ID 9999 adds
// neither. The first report gets the second dialog, which is cancelled. The result is one job of
// two pages.
TEST_F(AltPrintCommandsTest, EachSelectedReportIsItsOwnJob)
{
    const int first = addReport(2, QStringLiteral("Able, A"));
    const int unknown = addReport(2, QStringLiteral("Baker, B"), QStringLiteral("???"));
    const int second = addReport(2, QStringLiteral("Charlie, C"));
    altprint::RecordingDeviceSource devices;
    devices.queue({});
    devices.queue({0, 0});   // the second dialog is cancelled
    MenuPrintReport_Alt(nullptr, path, {second, unknown, 9999, first}, QStringLiteral("PR"), devices);
    EXPECT_EQ(devices.dialogsShown(), 2);
    EXPECT_EQ(messages(), (QStringList{"Report kind undetermined: ???", "User Cancelled Print Request"}));
    ASSERT_EQ(devices.surfaces().size(), 1);
    const auto& job = *devices.surfaces().first();
    EXPECT_TRUE(Has(job, "textline 35 45 \"CHARLIE, C\""));
    EXPECT_EQ(job.lines().count(QStringLiteral("startpage")), 2);
}

// The same ID listed twice prints two separate jobs, each holding the whole two-page report.
TEST_F(AltPrintCommandsTest, PrintFolderPrintsEachReportWhole)
{
    const int id = addReport(2, QStringLiteral("Able, A"));
    altprint::RecordingDeviceSource devices;
    MenuPrintReport_Alt(nullptr, path, {id, id}, QStringLiteral("PF"), devices);
    ASSERT_EQ(devices.surfaces().size(), 2);
    for (const auto& job : devices.surfaces()) {
        EXPECT_EQ(job->lines().count(QStringLiteral("startpage")), 2);
        EXPECT_TRUE(Has(*job, "textline 35 45 \"ABLE, A\""));
    }
    EXPECT_TRUE(messages().isEmpty());
}

// An empty selection must not even show a printer dialog, while a blank form needs no report and
// prints one two-page job.
TEST_F(AltPrintCommandsTest, BlankFormsAndNoSelection)
{
    altprint::RecordingDeviceSource devices;
    MenuPrintReport_Alt(nullptr, path, {}, QStringLiteral("PR"), devices);
    EXPECT_EQ(devices.dialogsShown(), 0);
    MenuPrintReportBlank_Alt(nullptr, QStringLiteral("EVAL"), QStringLiteral("PBE"), devices);
    ASSERT_EQ(devices.surfaces().size(), 1);
    EXPECT_EQ(devices.surfaces().first()->lines().count(QStringLiteral("startpage")), 2);
}

class AltPrintMenuTest : public MainWindowFixture {};

// The printer dialog is refused, so the record holds the printer dialog followed by the cancel
// message, in that order.
TEST_F(AltPrintMenuTest, TheSubmenuIsEnabledAndItsItemsShowThePrintDialog)
{
    KT_Main window;
    window.Load();
    for (const char* name : {"Print_Alternate_Method_PR_Menu", "Print_Alternate_Method_PRFP_Menu",
                             "Print_Alternate_Method_PRBP_Menu", "Print_Alternate_Method_Folder_Menu",
                             "Print_Alternate_Method_Blank_Eval_Menu", "Print_Alternate_Method_Blank_Fitrep_Menu"}) {
        QAction* a = window.MenuAction(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_TRUE(a->isEnabled()) << name;
    }
    Dialogs::setNextPrinterAccepted(false);
    window.MenuAction(QStringLiteral("Print_Alternate_Method_Blank_Eval_Menu"))->trigger();
    ASSERT_EQ(Dialogs::shown().size(), 2);
    EXPECT_EQ(Dialogs::shown().at(0).kind, QStringLiteral("printer"));
    EXPECT_EQ(Dialogs::shown().at(1).text, QStringLiteral("User Cancelled Print Request"));
}
