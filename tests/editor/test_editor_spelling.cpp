// The spell check and the thesaurus in a box with a character limit, in both editors: the
// check walks the box's text as it stands after each replacement, and a replacement that
// does not fit is not made (the user is told the box's limit and the word stays).
#include "editor/EditorFixture.h"
#include "editor/ui/TextTools.h"
#include "UserInput.h"

namespace kt::test {
namespace {

using editor::ui::SpellChoice;

struct LimitCase {
    const char* name;
    const char* box;          // the control, without the form's prefix
    int fitRepBlock;          // its block on each form
    int evalBlock;
    const char* text;
    int selStart;             // -1: the caret at the start, nothing selected
    int selLength;
    QList<SpellChoice> choices;
    QStringList asked;
    const char* result;
    QStringList refused;      // word and replacement of each refused replacement, in turn
};

QString Refusal(const QString& word, const QString& with, int limit, int block)
{
    return QStringLiteral("Replacing \"%1\" with \"%2\" would put you over the %3 character limit for Block %4. "
                          "The word was left as it was.")
        .arg(word, with)
        .arg(limit)
        .arg(block);
}

TEST_P(EditorTest, ASpellingFixThatDoesNotFitTheBoxIsNotMade)
{
    const auto R = [](const char* with) { return SpellChoice{SpellChoice::Replace, QString::fromLatin1(with)}; };
    const auto RA = [](const char* with) { return SpellChoice{SpellChoice::ReplaceAll, QString::fromLatin1(with)}; };
    // Block 7 takes 18 characters, the recommendations of block 40 (41) 20 each.
    const LimitCase cases[] = {
        {"nearly full line box", "ShipStation", 7, 7, "SHP GOOD TEHH GOOD", -1, 0, {R("SHIPS"), R("THE")},
         {"SHP", "TEHH"}, "SHP GOOD THE GOOD", {"SHP", "SHIPS"}},
        {"a shorter fix makes room for a longer one", "ShipStation", 7, 7, "TEHH GOOD SHP GOOD", -1, 0,
         {R("THE"), R("SHIP")}, {"TEHH", "SHP"}, "THE GOOD SHIP GOOD", {}},
        {"selection of a line box", "ShipStation", 7, 7, "GOOD SHP TEHH GOOD", 5, 8, {R("SHIPS"), R("THE")},
         {"SHP", "TEHH"}, "GOOD SHP THE GOOD", {"SHP", "SHIPS"}},
        {"Replace All until the box is full", "ShipStation", 7, 7, "SHP SHP SHP GOOD", -1, 0, {RA("SHIP")},
         {"SHP"}, "SHIP SHIP SHP GOOD", {"SHP", "SHIP"}},
        {"memo with a limit", "RecommendA", 40, 41, "SHP GOOD TEHH GOOD", -1, 0, {R("SHIPYARD"), R("THE")},
         {"SHP", "TEHH"}, "SHP GOOD THE GOOD", {"SHP", "SHIPYARD"}},
        {"selection of a memo with a limit", "RecommendA", 40, 41, "GOOD TEHH SHP GOODS", 5, 8,
         {R("THE"), R("SHIPS")}, {"TEHH", "SHP"}, "GOOD THE SHIPS GOODS", {}},
        {"Replace All in a memo's selection", "RecommendA", 40, 41, "SHP SHP SHP GOOD", 0, 11, {RA("SHIPS")},
         {"SHP"}, "SHIPS SHIPS SHP GOOD", {"SHP", "SHIPS"}},
    };
    ASSERT_TRUE(openNew());
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        editor::ui::ResetTextToolScript();
        const bool memoBox = QLatin1String(c.box) == QLatin1String("RecommendA");
        editor->ShowPage(memoBox ? editor::Page::Back : editor::Page::Front);
        QApplication::processEvents();
        QWidget* box = control(n(QString::fromLatin1(c.box)));
        ASSERT_NE(box, nullptr);
        user::Click(box);
        ASSERT_EQ(user::Focus(), box);
        // Empty it and type the text.
        user::Key(Qt::Key_A, Qt::ControlModifier);
        user::Key(Qt::Key_Delete);
        user::Type(QString::fromLatin1(c.text));
        ASSERT_EQ(memoBox ? memo(box->objectName())->toPlainText() : line(box->objectName())->text(),
                  QString::fromLatin1(c.text));
        // The caret to the start, then the selection by the keys.
        user::Key(Qt::Key_Home, memoBox ? Qt::ControlModifier : Qt::NoModifier);
        for (int i = 0; i < c.selStart; ++i)
            user::Key(Qt::Key_Right);
        for (int i = 0; i < c.selLength; ++i)
            user::Key(Qt::Key_Right, Qt::ShiftModifier);
        for (const SpellChoice& choice : c.choices)
            editor::ui::SetNextSpellChoice(choice);
        ui::Dialogs::reset();
        user::Key(Qt::Key_F7);
        EXPECT_EQ(editor::ui::AskedWords(), c.asked);
        EXPECT_EQ(memoBox ? memo(box->objectName())->toPlainText() : line(box->objectName())->text(),
                  QString::fromLatin1(c.result));
        const int limit = memoBox ? 20 : 18;
        const int block = Case().kind == QLatin1String("FitRep") ? c.fitRepBlock : c.evalBlock;
        QStringList expected;
        for (int i = 0; i + 1 < c.refused.size(); i += 2)
            expected << Refusal(c.refused[i], c.refused[i + 1], limit, block);
        expected << QStringLiteral("Finished");
        EXPECT_EQ(shownTexts(), expected);
        for (const auto& d : ui::Dialogs::shown())
            EXPECT_EQ(d.title, QStringLiteral("Kestrane Spell Checker"));
    }
    editor::ui::ResetTextToolScript();
}

// A synonym longer than the room left in the box is not put in; one that fits is.
TEST_P(EditorTest, ASynonymThatDoesNotFitTheBoxIsNotPutIn)
{
    const struct {
        const char* synonym;
        const char* result;
        bool refused;
    } cases[] = {{"VESSEL", "BIG VESSEL GOOD", false}, {"WATERCRAFT", "BIG SHIP GOOD GOOD", true}};
    ASSERT_TRUE(openNew());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.synonym);
        editor::ui::ResetTextToolScript();
        QWidget* box = control(n("ShipStation"));   // 18 characters at most
        user::Click(box);
        user::Key(Qt::Key_A, Qt::ControlModifier);
        user::Key(Qt::Key_Delete);
        user::Type(c.refused ? QStringLiteral("BIG SHIP GOOD GOOD") : QStringLiteral("BIG SHIP GOOD"));
        user::Key(Qt::Key_Home);
        for (int i = 0; i < 4; ++i)
            user::Key(Qt::Key_Right);
        for (int i = 0; i < 4; ++i)
            user::Key(Qt::Key_Right, Qt::ShiftModifier);   // "SHIP"
        editor::ui::SetNextSynonym(QString::fromLatin1(c.synonym));
        ui::Dialogs::reset();
        user::Menu(Qt::Key_T, {Qt::Key_T});
        EXPECT_EQ(line(n("ShipStation"))->text(), QString::fromLatin1(c.result));
        QStringList expected;
        if (c.refused)
            expected << Refusal(QStringLiteral("SHIP"), QString::fromLatin1(c.synonym), 18, 7);
        expected << QStringLiteral("Finished");
        EXPECT_EQ(shownTexts(), expected);
    }
    editor::ui::ResetTextToolScript();
}

} // namespace
} // namespace kt::test
