#pragma once
// Spelling and synonyms for the report editors' texts: Hunspell with the system's
// English dictionary and the program's user word list (DATA/KTCustom.DCT, one word a
// line, created by the first Add), and MyThes with the system's English thesaurus.
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class Hunspell;
class MyThes;

namespace kt::editor {

// What a spell check asks of a dictionary.
class WordChecker {
public:
    virtual ~WordChecker() = default;
    virtual bool loaded() const { return true; }   // false: no dictionary, nothing can be checked
    virtual QString dictionaryPath() const { return QString(); }
    virtual bool isCorrect(const QString& word) const = 0;
    virtual QStringList suggestions(const QString& word) const = 0;
    virtual void addWord(const QString& word) = 0;   // to the user's word list
};

class HunspellChecker : public WordChecker {
public:
    // The main dictionary's .aff and .dic files and the user's word list (which need not
    // exist yet). A missing main dictionary leaves the checker unusable (ok() false).
    HunspellChecker(const QString& affPath, const QString& dicPath, const QString& userListPath);
    ~HunspellChecker() override;
    bool ok() const { return hunspell_ != nullptr; }
    bool loaded() const override { return ok(); }
    QString dictionaryPath() const override { return dicPath_; }
    bool isCorrect(const QString& word) const override;
    QStringList suggestions(const QString& word) const override;
    void addWord(const QString& word) override;   // also written to the user's list

    // The system's English dictionary and the program folder's user list.
    static std::unique_ptr<HunspellChecker> Default();

private:
    std::unique_ptr<Hunspell> hunspell_;
    QString dicPath_;
    QString userListPath_;
};

// A word of a text: where it starts and how long it is.
struct WordSpan {
    int start = -1;
    int length = 0;
    bool found() const { return start >= 0; }
};

// One run of the spell check over a text: finds the misspelled words from a position
// on, and applies the user's choices. Words are runs of letters and apostrophes; words
// with digits are skipped.
class SpellRun {
public:
    SpellRun(WordChecker& checker, QString text) : checker_(checker), text_(std::move(text)) {}

    const QString& text() const { return text_; }
    // The text as it stands now, when it was changed outside the run.
    void setText(QString text) { text_ = std::move(text); }
    // The next misspelled word at or after from; not found at the end of the text.
    WordSpan next(int from) const;
    // The choices of the dialog for the word at span; each returns where to go on from.
    int replace(const WordSpan& span, const QString& with);
    int replaceAll(const WordSpan& span, const QString& with);
    // What Replace All chose for the word at span: its later occurrences take it without
    // a question. Empty when the word has no standing replacement.
    std::optional<QString> standingReplacement(const WordSpan& span) const;
    int ignore(const WordSpan& span) const { return span.start + span.length; }
    int ignoreAll(const WordSpan& span);
    int add(const WordSpan& span);

private:
    WordChecker& checker_;
    QString text_;
    QSet<QString> ignored_;
    QHash<QString, QString> replaceAlways_;
};

// Synonyms of a word, grouped by meaning.
struct Meaning {
    QString definition;
    QStringList synonyms;
};

class Thesaurus {
public:
    Thesaurus(const QString& idxPath, const QString& datPath);
    ~Thesaurus();
    bool ok() const { return thes_ != nullptr; }
    QList<Meaning> lookup(const QString& word) const;
    static std::unique_ptr<Thesaurus> Default();

private:
    std::unique_ptr<MyThes> thes_;
};

// The first word of a text with its surrounding blanks removed ("big dog" -> "big").
QString FirstWord(const QString& text);

// The word or phrase of a thesaurus entry without its note ("document (generic term)"
// -> "document"): what goes into the text.
QString SynonymText(const QString& entry);

// The folder holding the system's Hunspell dictionaries (en_US.aff, en_US.dic); tests
// point it elsewhere, an empty folder restores the system's.
void SetDictionaryFolder(const QString& folder);

} // namespace kt::editor
