// The Import Data window on the main window's context: browsing, the format caption, the
// tree and list, and imports of a folder and of selected reports.
#include "MainWindowFixture.h"

#include "core/FolderKey.h"
#include "core/db/Database.h"
#include "core/ui/Dialogs.h"
#include "main/KT_ImportData.h"
#include "main/KT_Main.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

using namespace kt;

namespace {

class ImportWindowTest : public kt::test::MainWindowFixture {
protected:
    // The sample files in a folder of the test, as a user keeps them.
    QString samples()
    {
        const QString dir = env.path(QStringLiteral("old"));
        QDir().mkpath(dir);
        for (const char* f : {"dbf/KTFEXP.DBF", "dbf/KTFEXP.DBT", "dbf/EVALRV6.DBF", "dbf/UNKNOWN.DBF",
                              "dbf/EMPTY.DBF", "dbf/EMPTY.DBT", "jet/KTDB-sample.MDB", "jet/EVAL.MDB"}) {
            const QString from = kt::test::FixturePath(QString::fromLatin1(f));
            QFile::copy(from, dir + QLatin1Char('/') + QFileInfo(from).fileName());
        }
        QFile::copy(kt::test::FixturePath(QStringLiteral("jet/FITREP.MDB")), dir + QStringLiteral("/fitrep.mdb"));
        return dir;
    }

    int count(const QString& sql)
    {
        db::Database d = db::Database::open(path);
        return d.openRecordset(sql).recordCount();
    }
};

} // namespace

TEST_F(ImportWindowTest, BrowsesEveryKindAndShowsItsFormat)
{
    KT_Main main;
    main.Load();
    KT_ImportData w(main);
    w.OpenFolder(samples());
    QStringList files;
    for (int i = 0; i < w.Files()->count(); ++i)
        files << w.Files()->item(i)->text();
    EXPECT_TRUE(files.contains(QStringLiteral("fitrep.mdb")));   // the pattern ignores letter case
    EXPECT_FALSE(files.contains(QStringLiteral("KTFEXP.DBT")));
    EXPECT_FALSE(w.ImportButton()->isEnabled());

    const std::pair<const char*, const char*> cases[] = {
        {"KTFEXP.DBF", "Ostrel (FitRep) Export Mk3/4"}, {"EVALRV6.DBF", "Eval Rv6"},
        {"KTDB-sample.MDB", "Kestrane"},                {"EVAL.MDB", "Ostrel (Eval) Mk3/4"},
        {"fitrep.mdb", "Ostrel (FitRep) Mk5"},           {"UNKNOWN.DBF", "Unknown"},
        {"EMPTY.DBF", "No Records"}};
    for (auto [file, caption] : cases) {
        ASSERT_TRUE(w.ChooseFile(QString::fromLatin1(file))) << file;
        EXPECT_EQ(w.FormatCaption(), QString::fromLatin1(caption)) << file;
        const bool known = QString::fromLatin1(caption) != QLatin1String("Unknown")
            && QString::fromLatin1(caption) != QLatin1String("No Records");
        EXPECT_EQ(w.Folders()->topLevelItemCount() > 0, known) << file;
    }
}

TEST_F(ImportWindowTest, ImportIsOffUntilTheNewFilesTreeIsShown)
{
    KT_Main main;
    main.Load();
    KT_ImportData w(main);
    w.OpenFolder(samples());
    ASSERT_TRUE(w.ChooseFile(QStringLiteral("KTDB-sample.MDB")));
    ASSERT_TRUE(w.ClickNode(QStringLiteral("a 2")));
    EXPECT_EQ(w.Reports()->topLevelItemCount(), 4);
    EXPECT_TRUE(w.ImportButton()->isEnabled());
    ASSERT_TRUE(w.ChooseFile(QStringLiteral("UNKNOWN.DBF")));
    EXPECT_FALSE(w.ImportButton()->isEnabled());
    EXPECT_EQ(w.Reports()->topLevelItemCount(), 0);
    // A click in the report list clears the tree's selection.
    ASSERT_TRUE(w.ChooseFile(QStringLiteral("KTDB-sample.MDB")));
    ASSERT_TRUE(w.ClickNode(QStringLiteral("a 5")));
    w.SelectReportRows({0});
    EXPECT_TRUE(w.Folders()->selectedItems().isEmpty());
    EXPECT_TRUE(w.ImportButton()->isEnabled());
}

TEST_F(ImportWindowTest, TheImportCommandDisablesTheMainWindowAndTheWindowTakesInput)
{
    KT_Main main;
    main.Load();
    main.show();
    main.MenuAction(QStringLiteral("ImportDataMenu"))->trigger();
    KT_ImportData* w = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<KT_ImportData*>(top))
            w = found;
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(main.isEnabled());
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(w->isVisible());
    w->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(main.isEnabled());
}

TEST_F(ImportWindowTest, ImportsAFolderSubtreeUnderTheSelectedFolder)
{
    KT_Main main;
    main.Load();
    auto* w = new KT_ImportData(main);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->OpenFolder(samples());
    ASSERT_TRUE(w->ChooseFile(QStringLiteral("KTFEXP.DBF")));
    ASSERT_TRUE(w->ClickNode(QStringLiteral("a 1")));
    w->ImportClick();
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Reports")), 7);
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Folders WHERE FolderName = 'KTFEXP' AND Parent = 1")), 1);
    const auto shown = ui::Dialogs::shown();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().text.startsWith(QStringLiteral("Imported ")));
    // The main window shows the new folder under the selected one.
    EXPECT_EQ(main.SelectedFolderKey(), QStringLiteral("a 1"));
}

TEST_F(ImportWindowTest, ImportsSelectedReportsIntoTheSelectedFolder)
{
    KT_Main main;
    main.Load();
    auto* w = new KT_ImportData(main);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->OpenFolder(samples());
    ASSERT_TRUE(w->ChooseFile(QStringLiteral("EVAL.MDB")));
    ASSERT_TRUE(w->ClickNode(QStringLiteral("a 2")));
    ASSERT_EQ(w->Reports()->topLevelItemCount(), 2);
    w->SelectReportRows({0, 1});
    w->ImportClick();
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Reports WHERE Parent = 'a 1'")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Folders")), 1);
}

TEST_F(ImportWindowTest, AFailedImportSaysSoAndWritesNothing)
{
    KT_Main main;
    main.Load();
    KT_ImportData w(main);
    w.OpenFolder(samples());
    ASSERT_TRUE(w.ChooseFile(QStringLiteral("KTFEXP.DBF")));
    ASSERT_TRUE(w.ClickNode(QStringLiteral("a 1")));
    // The file is damaged after it was shown.
    QFile f(env.path(QStringLiteral("old/KTFEXP.DBF")));
    ASSERT_TRUE(f.resize(5000));   // cut in the middle of the records
    w.ImportClick();
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM Reports")), 0);
    const auto shown = ui::Dialogs::shown();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last().title, QStringLiteral("Kestrane Error"));
    EXPECT_TRUE(w.isEnabled());
}

TEST_F(ImportWindowTest, TheMainWindowsCommandsOpenTheWindowAndWaitForIt)
{
    KT_Main main;
    main.Load();
    main.show();
    for (const char* name : {"ImportDataMenu", "PUImportFolder"})
        EXPECT_TRUE(main.MenuAction(QString::fromLatin1(name))->isEnabled()) << name;
    QPushButton* button = main.Button(QStringLiteral("Import"));
    ASSERT_TRUE(button->isEnabled());
    button->click();
    KT_ImportData* w = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<KT_ImportData*>(top); found && found->isVisible())
            w = found;
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(main.isEnabled());
    w->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(main.isEnabled());
}

TEST_F(ImportWindowTest, FolderListClicksAndKeys)
{
    KT_Main main;
    main.Load();
    KT_ImportData w(main);
    const QString dir = samples();
    QDir().mkpath(dir + QStringLiteral("/sub"));
    QFile::copy(kt::test::FixturePath(QStringLiteral("dbf/UNKNOWN.DBF")), dir + QStringLiteral("/sub/only.dbf"));
    w.OpenFolder(dir);
    const int before = w.Files()->count();
    // A single click lists the folder's files; a second one refreshes them and forgets the file.
    w.HighlightFolder(dir + QStringLiteral("/sub"));
    ASSERT_EQ(w.Files()->count(), 1);
    ASSERT_TRUE(w.ChooseFile(QStringLiteral("only.dbf")));
    EXPECT_EQ(w.FormatCaption(), QStringLiteral("Unknown"));
    w.HighlightFolder(dir + QStringLiteral("/sub"));
    EXPECT_EQ(w.FormatCaption(), QString());
    // A character key opens the highlighted folder.
    auto* dirs = w.findChild<QListWidget*>(QStringLiteral("Dir1"));
    ASSERT_NE(dirs, nullptr);
    w.OpenFolder(dir);
    EXPECT_EQ(w.Files()->count(), before);
    const auto found = dirs->findItems(QStringLiteral("sub"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    dirs->setCurrentItem(found.first());
    QTest::keyClick(dirs, Qt::Key_S);
    EXPECT_EQ(w.Files()->count(), 1);
    EXPECT_EQ(dirs->item(0)->text(), QStringLiteral(".."));
}
