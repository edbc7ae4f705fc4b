// The Open Report dialog over its editor, driven by the user's keys and clicks: nothing is
// chosen until a row is, and a refused switch leaves the dialog where the user can reach it.
#include "editor/EditorFixture.h"
#include "editor/RealBoxes.h"
#include "editor/ui/KT_MoreReports.h"
#include "UserInput.h"

#include <QPushButton>
#include <QTreeWidget>

namespace kt::test {
namespace {

using editor::ui::KT_MoreReports;
namespace user = kt::test::user;

class MoreReportsTest : public EditorTest {
protected:
    QList<int> ids;   // NAME00 .. NAME11, the list's order by name

    void openTheFirstOfTwelve()
    {
        for (int i = 0; i < 12; ++i)
            ids << addSaved({{"Name", QStringLiteral("NAME%1").arg(i, 2, 10, QLatin1Char('0'))}, {"Rate", Case().rate}});
        ASSERT_TRUE(openReport(ids[0]));
    }

    // File > Open ... > More Reports ..., the last item of the reports' submenu.
    KT_MoreReports* openTheDialog()
    {
        user::Menu(Qt::Key_F, {Qt::Key_O, Qt::Key_Up, Qt::Key_Return});
        return Shown<KT_MoreReports>();
    }
};

TEST_P(MoreReportsTest, OKWaitsUntilARowIsChosen)
{
    openTheFirstOfTwelve();
    KT_MoreReports* dialog = openTheDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(QApplication::activeWindow(), dialog);
    EXPECT_FALSE(dialog->OKButton()->isEnabled());
    // Enter with nothing chosen closes nothing and switches nothing.
    user::Key(Qt::Key_Return);
    EXPECT_EQ(Shown<KT_MoreReports>(), dialog);
    EXPECT_EQ(host.recordId, QString::number(ids[0]));
    // A row chosen by the keys is chosen as by a click: OK takes it.
    user::Key(Qt::Key_Down);
    EXPECT_TRUE(dialog->OKButton()->isEnabled());
    const int chosen = dialog->Reports()->selectedItems().value(0)->text(5).toInt();
    user::Key(Qt::Key_Return);
    EXPECT_EQ(Shown<KT_MoreReports>(), nullptr);
    EXPECT_EQ(host.recordId, QString::number(chosen));
    EXPECT_NE(chosen, ids[0]);
}

TEST_P(MoreReportsTest, ARefusedSwitchLeavesTheDialogActiveOverItsEditor)
{
    openTheFirstOfTwelve();
    user::Click(line(n("UIC")));
    user::Type(QStringLiteral("111"));
    user::Tab();
    KT_MoreReports* dialog = openTheDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentWidget(), editor.data());
    QTreeWidget* list = dialog->Reports();
    RealBoxes real;
    QStringList asked;
    AnswerNextBox(asked, Qt::Key_Escape);   // Cancel
    user::DoubleClick(list->viewport(), list->visualItemRect(list->topLevelItem(3)).center());
    EXPECT_EQ(asked, QStringList{"Data has changed. Do you want to save?"});
    EXPECT_EQ(host.recordId, QString::number(ids[0]));
    ASSERT_EQ(Shown<KT_MoreReports>(), dialog);
    EXPECT_EQ(QApplication::activeWindow(), dialog);
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_FALSE(editor->isEnabled());
    EXPECT_EQ(dialog->parentWidget(), editor.data());
    // The user goes on in it: Cancel closes it and gives the editor back.
    user::Key(Qt::Key_Escape);
    EXPECT_EQ(Shown<KT_MoreReports>(), nullptr);
    EXPECT_TRUE(editor->isEnabled());
    EXPECT_EQ(line(n("UIC"))->text(), QStringLiteral("111"));
}

INSTANTIATE_TEST_SUITE_P(Forms, MoreReportsTest, ::testing::Values(FitRepCase(), EvalCase()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kt::test
