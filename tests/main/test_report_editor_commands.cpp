// Create FitRep and Edit Report from the main window: the editor opens on the context's
// report, the main window hides while it is open and comes back with the row selected.
#include "MainWindowFixture.h"
#include "core/FolderKey.h"
#include "core/db/Database.h"
#include "fitrep/KT_FitRep.h"
#include "main/KT_Main.h"
#include "main/ReportEditorCommands.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

using namespace kt;
using ui::Dialogs;

namespace {

class ReportEditorCommandsTest : public kt::test::MainWindowFixture {
protected:
    int addFolder(const QString& name)
    {
        return kt::test::AddRow(path, QStringLiteral("Folders"), {{"FolderName", name}, {"Parent", 1}});
    }
    int addReport(int folder, const QString& name, const QString& rate, const QString& kind)
    {
        return kt::test::AddRow(path, QStringLiteral("Reports"),
                                {{"Parent", FolderKey(folder)}, {"Name", name}, {"Rate", rate}, {"ReportType", kind},
                                 {"Duties", QString(21, ' ')}, {"CommentsPitch", "10 POINT"}});
    }
    static KT_FitRep* editor()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<KT_FitRep*>(w); e && e->isVisible())
                return e;
        return nullptr;
    }
    QVariant stored(int id, const char* field) const
    {
        db::Recordset rs = db::Database::open(path).openRecordset(
            QStringLiteral("SELECT * FROM Reports WHERE ReportID = ?"), {id}, db::RecordsetType::Snapshot);
        return rs.value(QString::fromLatin1(field));
    }
};

} // namespace

TEST_F(ReportEditorCommandsTest, CreateFitRepOpensANewReportAndTheMainWindowComesBack)
{
    const int folder = addFolder(QStringLiteral("Wardroom"));
    KT_Main w;
    w.Load();
    w.show();
    w.SelectFolder(FolderKey(folder));
    w.InitButtons();
    ASSERT_TRUE(w.Button(QStringLiteral("AddFitRep"))->isEnabled());
    w.Button(QStringLiteral("AddFitRep"))->click();
    KT_FitRep* e = editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(w.ReportType(), QStringLiteral("Add FitRep"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.isEnabled());
    qobject_cast<QLineEdit*>(e->Control(QStringLiteral("FitRep_1_Name")))->setText(QStringLiteral("DOE, JANE"));
    const int id = w.RecordID().toInt();
    Dialogs::setNextAnswer(ui::AnswerYes);
    e->close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(stored(id, "Name").toString(), QStringLiteral("DOE, JANE"));
    EXPECT_EQ(stored(id, "Parent").toString(), FolderKey(folder));
    EXPECT_EQ(w.SelectedReportIds(), QList<int>{id});
}

TEST_F(ReportEditorCommandsTest, EditReportRepairsAnUnknownKindFirst)
{
    const int folder = addFolder(QStringLiteral("Wardroom"));
    const int id = addReport(folder, QStringLiteral("ROE, RICHARD"), QStringLiteral("???"), QStringLiteral("???"));
    KT_Main w;
    w.Load();
    w.show();
    w.SelectFolder(FolderKey(folder));
    ASSERT_TRUE(w.SelectReport(id));
    w.InitButtons();

    Dialogs::setNextInputCancelled();
    w.Button(QStringLiteral("EditReport"))->click();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(stored(id, "ReportType").toString(), QStringLiteral("???"));

    Dialogs::setNextInput(QStringLiteral(" cdr "));
    w.Button(QStringLiteral("EditReport"))->click();
    KT_FitRep* e = editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(w.ReportType(), QStringLiteral("Edit FitRep"));
    EXPECT_EQ(w.RecordID(), QString::number(id));
    EXPECT_EQ(stored(id, "Rate").toString(), QStringLiteral("CDR"));
    EXPECT_EQ(stored(id, "ReportType").toString(), QStringLiteral("FitRep"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(e->Control(QStringLiteral("FitRep_1_Name")))->text(),
              QStringLiteral("ROE, RICHARD"));
    Dialogs::setNextAnswer(ui::AnswerNo);
    e->close();
    EXPECT_TRUE(w.isVisible());
}

TEST_F(ReportEditorCommandsTest, EditReportOnAnEvaluationGoesToTheEvaluationEditor)
{
    const int folder = addFolder(QStringLiteral("Wardroom"));
    const int id = addReport(folder, QStringLiteral("POE, EDGAR"), QStringLiteral("BM2"), QStringLiteral("Eval"));
    QString opened;
    SetEvalEditorOpener([&](MainWindowContext& m) { opened = m.ReportType() + " " + m.RecordID(); });
    KT_Main w;
    w.Load();
    w.show();
    w.SelectFolder(FolderKey(folder));
    ASSERT_TRUE(w.SelectReport(id));
    w.InitButtons();
    w.Button(QStringLiteral("EditReport"))->click();
    EXPECT_EQ(opened, QStringLiteral("Edit Eval %1").arg(id));
    EXPECT_EQ(editor(), nullptr);
    SetEvalEditorOpener(nullptr);
}
