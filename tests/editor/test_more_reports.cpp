// The Open Report dialog over its editor, driven by the user's keys and clicks: nothing is
// chosen until a row is.
#include "editor/EditorFixture.h"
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

INSTANTIATE_TEST_SUITE_P(Forms, MoreReportsTest, ::testing::Values(FitRepCase(), EvalCase()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kt::test
