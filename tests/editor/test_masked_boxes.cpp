// The SSN boxes of both editors clicked into as the user does, left, middle and right,
// empty and filled: every digit typed is kept and a save stores the whole SSN.
#include "editor/EditorFixture.h"
#include "MaskedClicks.h"
#include "UserInput.h"

namespace kt::test {
namespace {

namespace user = kt::test::user;

class EditorMaskedBoxTest : public EditorTest {};

TEST_P(EditorMaskedBoxTest, EveryDigitTypedAfterAClickIsKeptAndSaved)
{
    ASSERT_TRUE(openNew());
    const int id = host.recordId.toInt();
    struct Box {
        const char* box;
        const char* field;
        const char* leaveTo;   // a box of the same page without an SSN
    };
    const Box boxes[] = {
        {"1_SSN", "SSN", "1_Name"},
        {"RSSSN", "RSSSN", "1_Name"},
        {"2_SSN", "SSN", "2_Name"},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.box);
        QLineEdit* ssn = line(n(b.box));
        ASSERT_NE(ssn, nullptr);
        reveal(ssn);
        MaskedBoxUse use = SsnUse(ssn, [this, &b] { leaveTo(n(b.leaveTo)); }, true);
        use.then = [this, id, &b](const QString& shown) {
            ui::Dialogs::reset();
            user::Key(Qt::Key_S, Qt::ControlModifier);
            EXPECT_EQ(stored(id, QString::fromLatin1(b.field)).toString(), QString(shown).remove(QLatin1Char('-')));
            EXPECT_EQ(shownTexts(), QStringList());
        };
        CheckClicksInMaskedBox(use);
    }
}

TEST_P(EditorMaskedBoxTest, TabIntoAFilledSsnSelectsItWhole)
{
    ASSERT_TRUE(openNew());
    for (const char* page : {"1_", "2_"}) {
        SCOPED_TRACE(page);
        QLineEdit* ssn = line(n(QLatin1String(page) + QLatin1String("SSN")));
        ASSERT_NE(ssn, nullptr);
        reveal(ssn);
        leaveTo(n(QLatin1String(page) + QLatin1String("Desig")));
        ssn->setText(QStringLiteral("987654321"));
        user::Tab();
        ASSERT_EQ(QApplication::focusWidget(), ssn);
        EXPECT_EQ(ssn->selectedText(), QStringLiteral("987-65-4321"));
        user::Type(QStringLiteral("444"));
        EXPECT_EQ(ssn->displayText(), QStringLiteral("444-__-____"));
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, EditorMaskedBoxTest, ::testing::Values(FitRepCase(), EvalCase()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kt::test
