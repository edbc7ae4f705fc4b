/*
 * Wraps Hunspell and MyThes for the editors. HunspellChecker loads the main dictionary and replays
 * the user word list into it. SpellRun walks a text asking a WordChecker about each word and keeps
 * the run's ignore and replace-always choices. Thesaurus turns MyThes entries into meanings with
 * synonyms. Each choice returns where the next search starts, so a caller loops between next and a
 * choice until nothing is found.
 */
#include "editor/Speller.h"

#include "core/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <hunspell.hxx>
#include <mythes.hxx>

namespace kt::editor {

namespace {

// Apostrophes count as word characters so that contractions stay one word; next strips them from
// the word's ends afterwards.
bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('\''); }

QString SystemFile(const char* path) { return QString::fromLatin1(path); }

// The folder is a function-local static, so SetDictionaryFolder changes the folder that later
// Default calls read.
QString& DictionaryFolder()
{
    static QString folder = SystemFile("/usr/share/hunspell");
    return folder;
}

} // namespace

HunspellChecker::HunspellChecker(const QString& affPath, const QString& dicPath, const QString& userListPath)
    : dicPath_(dicPath), userListPath_(userListPath)
{
    if (!QFileInfo::exists(affPath) || !QFileInfo::exists(dicPath))
        return;
    hunspell_ = std::make_unique<Hunspell>(QFile::encodeName(affPath).constData(), QFile::encodeName(dicPath).constData());
    QFile list(userListPath_);
    // A user list that cannot be opened, such as one not created yet, adds nothing.
    if (list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&list);
        while (!in.atEnd()) {
            const QString w = in.readLine().trimmed();
            if (!w.isEmpty())
                hunspell_->add(w.toStdString());
        }
    }
}

HunspellChecker::~HunspellChecker() = default;

bool HunspellChecker::isCorrect(const QString& word) const
{
    // Without a dictionary every word counts as correct, so a run over any text finds nothing.
    return !hunspell_ || hunspell_->spell(word.toStdString());
}

QStringList HunspellChecker::suggestions(const QString& word) const
{
    QStringList list;
    if (hunspell_)
        for (const std::string& s : hunspell_->suggest(word.toStdString()))
            list << QString::fromStdString(s);
    return list;
}

void HunspellChecker::addWord(const QString& word)
{
    if (hunspell_)
        hunspell_->add(word.toStdString());
    // The list's folder is made first so that the first Add can create the file. A failed open
    // loses the word on disk but not in this session's dictionary.
    QDir().mkpath(QFileInfo(userListPath_).absolutePath());
    QFile list(userListPath_);
    if (list.open(QIODevice::Append | QIODevice::Text)) {
        QTextStream out(&list);
        out << word << '\n';
    }
}

std::unique_ptr<HunspellChecker> HunspellChecker::Default()
{
    const QDir folder(DictionaryFolder());
    return std::make_unique<HunspellChecker>(folder.filePath(QStringLiteral("en_US.aff")),
                                             folder.filePath(QStringLiteral("en_US.dic")),
                                             JoinPath(ProgramFolder(), QStringLiteral("DATA/KTCustom.DCT")));
}

WordSpan SpellRun::next(int from) const
{
    int i = std::max(from, 0);
    // Start at a word's beginning, not inside one.
    while (i > 0 && i < text_.size() && IsWordChar(text_.at(i - 1)) && IsWordChar(text_.at(i)))
        ++i;
    while (i < text_.size()) {
        while (i < text_.size() && !IsWordChar(text_.at(i)))
            ++i;
        int end = i;
        bool digits = false;
        while (end < text_.size() && IsWordChar(text_.at(end))) {
            digits = digits || text_.at(end).isDigit();
            ++end;
        }
        // Apostrophes at the ends belong to quotes, not to the word.
        int s = i;
        int e = end;
        while (s < e && text_.at(s) == QLatin1Char('\''))
            ++s;
        while (e > s && text_.at(e - 1) == QLatin1Char('\''))
            --e;
        // Words containing any digit, and spans made only of apostrophes, are passed over.
        if (e > s && !digits) {
            const QString word = text_.mid(s, e - s);
            // A word with a standing replacement is returned even when it is spelled correctly, so
            // the caller can apply that replacement.
            if (replaceAlways_.contains(word) || (!ignored_.contains(word) && !checker_.isCorrect(word)))
                return {s, e - s};
        }
        i = end;
    }
    return {};
}

int SpellRun::replace(const WordSpan& span, const QString& with)
{
    text_.replace(span.start, span.length, with);
    // Going on from the end of the inserted text keeps the search from checking the replacement
    // again.
    return span.start + with.size();
}

int SpellRun::replaceAll(const WordSpan& span, const QString& with)
{
    // The key is the word exactly as it stands in the text, so only identical later occurrences,
    // case included, match it.
    replaceAlways_.insert(text_.mid(span.start, span.length), with);
    return replace(span, with);
}

std::optional<QString> SpellRun::standingReplacement(const WordSpan& span) const
{
    const auto found = replaceAlways_.constFind(text_.mid(span.start, span.length));
    if (found == replaceAlways_.constEnd())
        return std::nullopt;
    return *found;
}

int SpellRun::ignoreAll(const WordSpan& span)
{
    ignored_.insert(text_.mid(span.start, span.length));
    return span.start + span.length;
}

int SpellRun::add(const WordSpan& span)
{
    checker_.addWord(text_.mid(span.start, span.length));
    return span.start + span.length;
}

Thesaurus::Thesaurus(const QString& idxPath, const QString& datPath)
{
    if (QFileInfo::exists(idxPath) && QFileInfo::exists(datPath))
        thes_ = std::make_unique<MyThes>(QFile::encodeName(idxPath).constData(), QFile::encodeName(datPath).constData());
}

Thesaurus::~Thesaurus() = default;

QList<Meaning> Thesaurus::lookup(const QString& word) const
{
    QList<Meaning> meanings;
    if (!thes_ || word.isEmpty())
        return meanings;
    // The word is looked up in lower case, passed as UTF-8 with its byte length.
    const QByteArray w = word.toLower().toUtf8();
    mentry* entries = nullptr;
    const int n = thes_->Lookup(w.constData(), w.size(), &entries);
    for (int i = 0; i < n; ++i) {
        Meaning m;
        m.definition = QString::fromUtf8(entries[i].defn ? entries[i].defn : "");
        for (int j = 0; j < entries[i].count; ++j)
            m.synonyms << QString::fromUtf8(entries[i].psyns[j]);
        meanings << m;
    }
    // The entries array is handed back to MyThes, which frees it.
    if (entries)
        thes_->CleanUpAfterLookup(&entries, n);
    return meanings;
}

std::unique_ptr<Thesaurus> Thesaurus::Default()
{
    return std::make_unique<Thesaurus>(SystemFile("/usr/share/mythes/th_en_US_v2.idx"),
                                       SystemFile("/usr/share/mythes/th_en_US_v2.dat"));
}

QString FirstWord(const QString& text)
{
    const QString t = text.trimmed();
    const int blank = t.indexOf(QRegularExpression(QStringLiteral("\\s")));
    return blank < 0 ? t : t.left(blank);
}

QString SynonymText(const QString& entry)
{
    // Drops only one trailing parenthesized note and the blanks around it; notes elsewhere in the
    // entry stay.
    static const QRegularExpression note(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    return QString(entry).remove(note).trimmed();
}

void SetDictionaryFolder(const QString& folder)
{
    DictionaryFolder() = folder.isEmpty() ? SystemFile("/usr/share/hunspell") : folder;
}

} // namespace kt::editor
