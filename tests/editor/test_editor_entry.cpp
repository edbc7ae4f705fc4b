// Entering and leaving blocks as the user does: the block entered after a refused rate
// (with the program's real message box), the date counseled's list words, and Del.
#include "core/ui/BlockHighlight.h"
#include "editor/BlockTable.h"
#include "editor/EditorFixture.h"
#include "editor/RealBoxes.h"
#include "editor/ui/ReportEditorParts.h"
#include "UserInput.h"

#include <QMenuBar>

namespace kt::test {
namespace {

using ui::Dialogs;
namespace user = kt::test::user;

class EditorEntryTest : public EditorTest {
protected:
    kt::ui::BlockShape* shapeOf(const QString& control) const
    {
        const editor::BlockRow* row = editor::FindRow(*Form().blocks, control);
        return row ? editor->findChild<kt::ui::BlockShape*>(row->shape) : nullptr;
    }
    bool lit(const QString& control) const
    {
        kt::ui::BlockShape* shape = shapeOf(control);
        EXPECT_NE(shape, nullptr) << control.toStdString();
        return shape && shape->fillStyle() == 0;
    }
    // A rate of the other form, which block 2 refuses.
    QString refusedRate() const { return Case().kind == QLatin1String("FitRep") ? QStringLiteral("sn") : QStringLiteral("ens"); }
};

TEST_P(EditorEntryTest, TheBlockEnteredAfterARefusedRateIsLitAndSelected)
{
    const int id = addSaved({{"Name", "DOE"}, {"Rate", Case().rate}, {"Desig", "1110"}, {"UIC", "12345"}});
    ASSERT_TRUE(openReport(id));
    RealBoxes real;
    user::Click(line(n("1_Name")));
    user::Tab();
    ASSERT_EQ(user::Focus(), control(n("1_Rate")));
    user::Type(refusedRate());
    QStringList asked;
    AnswerNextBox(asked);
    user::Tab();
    EXPECT_EQ(asked, QStringList{"Invalid Rank/Rate, please correct"});
    // The refused block stays lit beside the block entered, which is entered as any block is.
    ASSERT_EQ(user::Focus(), control(n("1_Desig")));
    EXPECT_TRUE(lit(n("1_Rate")));
    EXPECT_TRUE(lit(n("1_Desig")));
    EXPECT_EQ(line(n("1_Desig"))->selectedText(), QStringLiteral("1110"));
    // Leaving it unlights it as usual.
    user::Tab();
    EXPECT_FALSE(lit(n("1_Desig")));
    EXPECT_EQ(line(n("1_Desig"))->selectedText(), QString());
}

TEST_P(EditorEntryTest, DateCounseledTakesTheListWordsInCapitalsOnly)
{
    ASSERT_TRUE(openNew());
    struct Row { const char* typed; const char* shown; bool refused; };
    const Row rows[] = {
        {"not req", "NOT REQ", true},
        {"Not Perf", "NOT PERF", true},
        {"NOT REQ", "NOT REQ", false},
        {"NOT REQ ", "NOT REQ ", false},
        {"99jul15", "99JUL15", false},
        {"", "", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        QComboBox* date = pick(n("DateCounseled"));
        user::Click(date);
        date->lineEdit()->selectAll();
        if (*r.typed)
            user::Type(QString::fromLatin1(r.typed));
        else
            user::Key(Qt::Key_Delete);
        Dialogs::reset();
        user::Tab();
        EXPECT_EQ(shownTexts(), r.refused ? QStringList{"Invalid Date Counseled entry."} : QStringList());
        EXPECT_EQ(date->currentText(), QString::fromLatin1(r.shown));
        if (!r.refused) {
            EXPECT_NE(user::Focus(), date);
            continue;
        }
        // The box keeps the focus, upper-cased; leaving it again passes.
        EXPECT_EQ(user::Focus(), date);
        Dialogs::reset();
        user::Tab();
        EXPECT_EQ(shownTexts(), QStringList());
        EXPECT_NE(user::Focus(), date);
    }
}

// Opens the Edit menu by its keys and closes it again, as the user who looks and leaves.
void LookAtTheEditMenu()
{
    user::Menu(Qt::Key_E, {Qt::Key_Escape});
    if (qobject_cast<QMenuBar*>(QApplication::focusWidget()))
        user::Key(Qt::Key_Escape);
}

TEST_P(EditorEntryTest, DelDeletesTheNextCharacterWhileEditDeleteIsDisabled)
{
    ASSERT_TRUE(openNew());
    struct Row { const char* box; bool selectedAtMenu; const char* after; };
    const Row rows[] = {
        // The menu opened without a selection disables Delete: Del is the box's own key.
        {"ShipStation", false, "USS IDD"},
        {"Achievements", false, "USS IDD"},
        {"PromotionStatus", false, "USS IDD"},
        // Opened with one, Delete takes Del and removes only a selection.
        {"ShipStation", true, "USS KIDD"},
        {"Achievements", true, "USS KIDD"},
        {"PromotionStatus", true, "USS KIDD"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.box) + (r.selectedAtMenu ? " selected at the menu" : ""));
        QWidget* w = control(n(r.box));
        // The pages differ by form: the box is reached by a click on the page it stands on.
        editor->ShowPage(editor::Page::Front);
        if (!w->isVisible())
            editor->ShowPage(editor::Page::Back);
        user::Click(w);
        ASSERT_EQ(user::Focus(), w);
        ShowText(w, QStringLiteral("USS KIDD"), 0, r.selectedAtMenu ? 3 : 0);
        LookAtTheEditMenu();
        ASSERT_EQ(user::Focus(), w);
        EXPECT_EQ(act(QStringLiteral("%1Delete"))->isEnabled(), r.selectedAtMenu);
        ShowText(w, QStringLiteral("USS KIDD"), 4, 0);
        user::Key(Qt::Key_Delete);
        EXPECT_EQ(editor::ui::ControlText(w), QString::fromLatin1(r.after));
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, EditorEntryTest, ::testing::Values(FitRepCase(), EvalCase()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kt::test
