/*
 * Tests the spell-check pass and the system dictionaries. SpellRun walks its own copy of the text
 * through a WordChecker. Each next(pos) returns the next misspelled WordSpan at or after pos.
 * replace, replaceAll, ignore, ignoreAll and add each return the position the next call to next
 * should start from, so the calls alternate one-for-one. The second test loads the installed en_US
 * Hunspell files with a user word list in a temporary folder, then looks words up in the default
 * thesaurus.
 */
#include "editor/Speller.h"

#include "TestEnv.h"

#include <QFile>

using namespace kt::editor;

namespace {

// A dictionary of a few words, with every added word remembered.
class FakeChecker : public WordChecker {
public:
    // The fixed vocabulary is stored in lowercase, and isCorrect lowercases the word it is given,
    // so "The" and "Don't" in the sample text pass.
    QSet<QString> words{"the", "report", "is", "good", "very", "don't"};
    QStringList added;
    bool isCorrect(const QString& w) const override { return words.contains(w.toLower()); }
    // Every misspelling gets the same single suggestion, whatever the word.
    QStringList suggestions(const QString&) const override { return {QStringLiteral("good")}; }
    void addWord(const QString& w) override
    {
        // The lowercase copy makes later checks of the word pass in any case; `added` keeps the
        // word exactly as SpellRun passed it, so the test can see what add sent.
        words.insert(w.toLower());
        added << w;
    }
};

} // namespace

TEST(SpellRun, FindsEachMisspelledWordAndAppliesTheChoices)
{
    FakeChecker checker;
    // The words this dictionary rejects, in order, are "reprot", "gud", "gud", "and", "goood" and
    // "stop". "3rd" holds a digit and is never offered, and the quotes around "very" are not read
    // as part of the word.
    SpellRun run(checker, QStringLiteral("The reprot is gud, gud and 'very' goood. Don't stop 3rd"));
    WordSpan w = run.next(0);
    ASSERT_TRUE(w.found());
    EXPECT_EQ(run.text().mid(w.start, w.length), QStringLiteral("reprot"));
    // replace edits the run's text, so later spans are measured in the edited text, and the
    // position returned lies past the replacement.
    int pos = run.replace(w, QStringLiteral("report"));
    w = run.next(pos);
    EXPECT_EQ(run.text().mid(w.start, w.length), QStringLiteral("gud"));
    // replaceAll changes only this occurrence at once. It remembers the choice, so the later "gud"
    // is still found, but it comes with a standing replacement for the user to confirm.
    pos = run.replaceAll(w, QStringLiteral("good"));
    w = run.next(pos);
    EXPECT_EQ(run.text().mid(w.start, w.length), QStringLiteral("gud"));   // replace-all comes back to it
    EXPECT_EQ(run.standingReplacement(w), QStringLiteral("good"));          // with its replacement
    pos = run.replace(w, QStringLiteral("good"));
    w = run.next(pos);
    EXPECT_EQ(run.text().mid(w.start, w.length), QStringLiteral("and"));
    EXPECT_FALSE(run.standingReplacement(w).has_value());
    // ignoreAll would skip any later "and"; none follows, so the run goes straight on to "goood".
    pos = run.ignoreAll(w);
    w = run.next(pos);
    EXPECT_EQ(run.text().mid(w.start, w.length), QStringLiteral("goood"));   // quotes are not part of "very"
    // add hands the word to the checker's addWord exactly once, in the case it has in the text.
    pos = run.add(w);
    EXPECT_EQ(checker.added, QStringList{"goood"});
    w = run.next(pos);
    EXPECT_EQ(run.text().mid(w.start, w.length), QStringLiteral("stop"));   // "Don't" is a word; "3rd" skipped
    pos = run.ignore(w);
    // After "stop" is ignored, nothing is left to find, because "3rd" is never checked.
    EXPECT_FALSE(run.next(pos).found());
    // Only the two replaced words changed; ignored and added words stay as typed.
    EXPECT_EQ(run.text(), QStringLiteral("The report is good, good and 'very' goood. Don't stop 3rd"));
}

class SystemDictionaries : public kt::test::TempEnvTest {};

// Depends on the system's en_US Hunspell files; if they cannot be loaded, ok() fails and the test
// stops there.
TEST_F(SystemDictionaries, HunspellWithAUserListAndMyThes)
{
    // The user list lives in the temporary environment and does not exist until the first word is
    // added.
    const QString list = env.path(QStringLiteral("DATA/KTCustom.DCT"));
    HunspellChecker checker(QStringLiteral("/usr/share/hunspell/en_US.aff"), QStringLiteral("/usr/share/hunspell/en_US.dic"),
                            list);
    ASSERT_TRUE(checker.ok());
    EXPECT_TRUE(checker.isCorrect(QStringLiteral("report")));
    EXPECT_FALSE(checker.isCorrect(QStringLiteral("reprot")));
    EXPECT_TRUE(checker.suggestions(QStringLiteral("reprot")).contains(QStringLiteral("report")));
    EXPECT_FALSE(QFile::exists(list));
    checker.addWord(QStringLiteral("DIVO"));   // the first Add creates the list
    EXPECT_TRUE(QFile::exists(list));
    // A second checker over the same list accepts "DIVO", so added words are written to the file
    // and read back, not only held in memory.
    HunspellChecker again(QStringLiteral("/usr/share/hunspell/en_US.aff"), QStringLiteral("/usr/share/hunspell/en_US.dic"),
                          list);
    EXPECT_TRUE(again.isCorrect(QStringLiteral("DIVO")));

    // Each Meaning carries a list of synonyms; all of them are pooled, so "large" may come from
    // any sense of "big".
    const auto thesaurus = Thesaurus::Default();
    ASSERT_TRUE(thesaurus->ok());
    QStringList all;
    for (const Meaning& m : thesaurus->lookup(QStringLiteral("big")))
        all << m.synonyms;
    EXPECT_TRUE(all.contains(QStringLiteral("large")));
    // FirstWord skips the leading blanks and stops at the next blank.
    EXPECT_EQ(FirstWord(QStringLiteral("  big dog ")), QStringLiteral("big"));
}
