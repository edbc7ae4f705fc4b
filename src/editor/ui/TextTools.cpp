/*
 * Spell checking and thesaurus lookup for whichever text box has focus. TextAccess gives line
 * edits, editable combo boxes and plain-text edits one way to read, select and replace text.
 * SpellCheckControl walks a SpellRun over the whole box or its selection and asks AskSpelling what
 * to do with each word. It writes each replacement straight into the box once Fits confirms the
 * box's length limit still holds. ThesaurusForControl trims the selection, asks AskSynonym for a
 * replacement and puts it in the same way. When Dialogs::scripted() is true, both questions take
 * answers from queues filled by SetNextSpellChoice and SetNextSynonym instead of opening a dialog;
 * every word asked about is recorded for AskedWords until ResetTextToolScript clears all three
 * lists.
 */
#include "editor/ui/TextTools.h"

#include "core/TextHelpers.h"
#include "core/ui/Dialogs.h"
#include "editor/Speller.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QQueue>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <limits>

namespace kt::editor::ui {

using kt::ui::Dialogs;

namespace {

// Answers are handed out in order, one per question, while dialogs are scripted; an empty queue
// yields a default SpellChoice or an empty string.
QQueue<SpellChoice> g_spellChoices;
QQueue<QString> g_synonyms;
// Every word either question was asked about, in order, whether scripted or not.
QStringList g_asked;

// The text and selection of an editable control, whatever its kind.
struct TextAccess {
    QLineEdit* line = nullptr;
    QPlainTextEdit* memo = nullptr;
    explicit TextAccess(QWidget* w)
    {
        // An editable combo box is handled through its line edit. A non-editable one has none and
        // is no plain-text edit either, so ok() stays false for it.
        if (auto* c = qobject_cast<QComboBox*>(w))
            line = c->lineEdit();
        else
            line = qobject_cast<QLineEdit*>(w);
        if (!line)
            memo = qobject_cast<QPlainTextEdit*>(w);
    }
    bool ok() const { return line || memo; }
    QString text() const { return line ? line->text() : memo->toPlainText(); }
    int selStart() const
    {
        // With no selection a line edit reports the caret, so the result is where a selection
        // would begin.
        if (line)
            return line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        return memo->textCursor().selectionStart();
    }
    QString selected() const { return line ? line->selectedText() : memo->textCursor().selectedText(); }
    void select(int start, int length)
    {
        if (line) {
            line->setSelection(start, length);
        } else {
            // The anchor goes to start and the position to start + length, so start 4 and length 3
            // select characters 4 to 6.
            QTextCursor c = memo->textCursor();
            c.setPosition(start);
            c.setPosition(start + length, QTextCursor::KeepAnchor);
            memo->setTextCursor(c);
        }
    }
    // The most characters the box takes: a line box's own maximum length; for a box of
    // several lines the one its window gave it (MaxLengthProperty), none when it has none.
    int maxLength() const
    {
        if (line)
            return line->maxLength();
        const int limit = memo->property(MaxLengthProperty).toInt();
        return limit > 0 ? limit : std::numeric_limits<int>::max();
    }
    void replaceSelection(const QString& with)
    {
        // Both calls replace whatever is selected, or insert at the caret when nothing is.
        if (line)
            line->insert(with);
        else
            memo->textCursor().insertText(with);
    }
};

SpellChoice AskSpelling(const QString& word, const QStringList& suggestions, QWidget* parent)
{
    // The word is recorded before the scripted check, so words are listed even when no dialog
    // opens.
    g_asked << word;
    if (Dialogs::scripted())
        return g_spellChoices.isEmpty() ? SpellChoice{} : g_spellChoices.dequeue();
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Kestrane Spell Checker"));
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(new QLabel(QStringLiteral("Not in dictionary: ") + word), 0, 0, 1, 2);
    // The edit starts with the first suggestion, or the word itself when there are none. Picking a
    // list entry copies it there, and whatever the edit holds when a button is pressed becomes the
    // replacement.
    auto* change = new QLineEdit(suggestions.value(0, word));
    grid->addWidget(change, 1, 0);
    auto* list = new QListWidget;
    list->addItems(suggestions);
    grid->addWidget(list, 2, 0);
    QObject::connect(list, &QListWidget::currentTextChanged, change, &QLineEdit::setText);
    SpellChoice choice;
    auto* buttons = new QVBoxLayout;
    const std::pair<const char*, SpellChoice::Kind> items[] = {
        {"&Replace", SpellChoice::Replace}, {"Replace &All", SpellChoice::ReplaceAll}, {"&Ignore", SpellChoice::Ignore},
        {"I&gnore All", SpellChoice::IgnoreAll}, {"A&dd", SpellChoice::Add}, {"Cancel", SpellChoice::Cancel}};
    for (const auto& [caption, kind] : items) {
        auto* b = new QPushButton(QString::fromLatin1(caption));
        buttons->addWidget(b);
        // The lambda holds references to choice, change and dialog, which stay alive because
        // exec() below blocks until the dialog closes. Closing the dialog without a button leaves
        // choice default-constructed.
        QObject::connect(b, &QPushButton::clicked, &dialog, [&, kind = kind] {
            choice = {kind, change->text()};
            dialog.accept();
        });
    }
    grid->addLayout(buttons, 1, 1, 2, 1);
    dialog.exec();
    return choice;
}

QString AskSynonym(const QString& word, const QList<Meaning>& meanings, QWidget* parent)
{
    g_asked << word;
    if (Dialogs::scripted())
        return g_synonyms.isEmpty() ? QString() : g_synonyms.dequeue();
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Kestrane Thesaurus"));
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(new QLabel(QStringLiteral("Looked up: ") + word), 0, 0);
    auto* list = new QListWidget;
    for (const Meaning& m : meanings) {
        for (const QString& s : m.synonyms) {
            // The shown text pairs the synonym with its definition; only the bare synonym is kept
            // in UserRole, and that is what gets returned.
            auto* item = new QListWidgetItem(s + QStringLiteral("   ") + m.definition);
            item->setData(Qt::UserRole, s);
            list->addItem(item);
        }
    }
    // The placeholder has no UserRole data, so Replace stays disabled for it. Meanings that carry
    // no synonyms add no rows and no placeholder.
    if (meanings.isEmpty())
        list->addItem(QStringLiteral("(no synonyms found)"));
    grid->addWidget(list, 1, 0);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Cancel);
    QPushButton* replace = box->addButton(QStringLiteral("&Replace"), QDialogButtonBox::AcceptRole);
    replace->setEnabled(false);
    QObject::connect(list, &QListWidget::currentItemChanged, replace,
                     [replace](QListWidgetItem* i) { replace->setEnabled(i && i->data(Qt::UserRole).isValid()); });
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    grid->addWidget(box, 2, 0);
    // Cancel, closing the dialog or having no current item all give an empty string, which
    // ThesaurusForControl treats as no change.
    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return {};
    return list->currentItem()->data(Qt::UserRole).toString();
}

// Whether the box holds its text with `length` characters of it replaced by `with`. When it
// does not, the box would cut the text to its length: the user is told the box's limit, and
// the caller leaves the word as it is.
bool Fits(const TextAccess& t, int length, const QString& word, const QString& with, const QString& boxName,
          const QString& title, QWidget* parent)
{
    const int limit = t.maxLength();
    // Take 20 characters in the box, a 5-character word replaced by 8 characters and a limit of
    // 22: 20 - 5 + 8 = 23, so the replacement is refused.
    if (t.text().size() - length + with.size() <= limit)
        return true;
    Dialogs::message(QStringLiteral("Replacing \"%1\" with \"%2\" would put you over the %3 character "
                                    "limit for %4. The word was left as it was.")
                         .arg(word, with)
                         .arg(limit)
                         .arg(boxName.isEmpty() ? QStringLiteral("this box") : boxName),
                     kt::ui::OKOnly | kt::ui::Exclamation, title, parent);
    return false;
}

} // namespace

// Each call queues one answer for the next scripted question of that kind, used first in, first
// out.
void SetNextSpellChoice(const SpellChoice& choice) { g_spellChoices.enqueue(choice); }
void SetNextSynonym(const QString& synonym) { g_synonyms.enqueue(synonym); }
QStringList AskedWords() { return g_asked; }
void ResetTextToolScript()
{
    g_spellChoices.clear();
    g_synonyms.clear();
    g_asked.clear();
}

void SpellCheckControl(QWidget* active, WordChecker& checker, QWidget* parent, const QString& boxName)
{
    const QString title = QStringLiteral("Kestrane Spell Checker");
    TextAccess t(active);
    // A button is turned away, and so is any control TextAccess cannot read.
    if (!active || qobject_cast<QAbstractButton*>(active) || !t.ok()) {
        Dialogs::message(QStringLiteral("Cannot spell check this field"), kt::ui::OKOnly, title, parent);
        return;
    }
    if (!checker.loaded()) {
        // Without its dictionary every word would pass: say so and check nothing.
        const QString path = checker.dictionaryPath();
        Dialogs::message(QStringLiteral("The spelling dictionary could not be loaded.")
                             + (path.isEmpty() ? QString() : QStringLiteral("\n") + path)
                             + QStringLiteral("\n\nNothing was checked."),
                         kt::ui::OKOnly | kt::ui::Critical, title, parent);
        return;
    }
    const QString selected = t.selected();
    const bool wholeControl = IsBlank(selected);
    // The part of the box that is checked: all of it, or the selection. The run walks the
    // box's own text, taken again after every replacement, so that the words it finds are
    // the words the box holds.
    const int regionStart = wholeControl ? 0 : t.selStart();
    int regionLength = wholeControl ? t.text().size() : selected.size();
    // Word spans from the run count from regionStart, not from the start of the box.
    SpellRun run(checker, t.text().mid(regionStart, regionLength));
    bool changed = false;
    int pos = 0;
    for (WordSpan w = run.next(pos); w.found(); w = run.next(pos)) {
        const QString word = run.text().mid(w.start, w.length);
        // Only in whole-box mode does w.start equal a box position, because regionStart is 0
        // there. So only then is the word highlighted while it is asked about.
        if (wholeControl)
            t.select(w.start, w.length);
        // A word given Replace All before takes its replacement without a question.
        const std::optional<QString> standing = run.standingReplacement(w);
        const SpellChoice c = standing ? SpellChoice{SpellChoice::Replace, *standing}
                                       : AskSpelling(word, checker.suggestions(word), parent);
        // Cancel stops the run, but the caret is still moved if something changed, and Finished is
        // still shown.
        if (c.kind == SpellChoice::Cancel)
            break;
        if (c.kind == SpellChoice::Replace || c.kind == SpellChoice::ReplaceAll) {
            if (!Fits(t, w.length, word, c.with, boxName, title, parent)) {
                // A replacement that would overflow the box is treated as Ignore for this
                // occurrence.
                pos = run.ignore(w);
                continue;
            }
            t.select(regionStart + w.start, w.length);
            t.replaceSelection(c.with);
            changed = true;
            // Keeps the region matching the box after the edit. Replacing "wich" with "which" in a
            // 30-character region makes it 31, so the text handed back to the run still ends where
            // the checked part ends.
            regionLength += c.with.size() - w.length;
            // The run returns where to look next; for Replace All it also keeps the replacement,
            // which standingReplacement later hands back.
            pos = c.kind == SpellChoice::ReplaceAll ? run.replaceAll(w, c.with) : run.replace(w, c.with);
            run.setText(t.text().mid(regionStart, regionLength));
            continue;
        }
        // Ignore, Ignore All and Add each take the next position from the run; any other kind
        // leaves pos unchanged.
        switch (c.kind) {
        case SpellChoice::Ignore:
            pos = run.ignore(w);
            break;
        case SpellChoice::IgnoreAll:
            pos = run.ignoreAll(w);
            break;
        case SpellChoice::Add:
            pos = run.add(w);
            break;
        default:
            break;
        }
    }
    // A checked selection ends with the caret behind its corrected text.
    if (!wholeControl && changed)
        t.select(regionStart + regionLength, 0);
    Dialogs::message(QStringLiteral("Finished"), kt::ui::OKOnly, title, parent);
}

void ThesaurusForControl(QWidget* active, const Thesaurus& thesaurus, QWidget* parent, const QString& boxName)
{
    const QString title = QStringLiteral("Kestrane Thesaurus");
    TextAccess t(active);
    if (!active || qobject_cast<QAbstractButton*>(active) || !t.ok()) {
        Dialogs::message(QStringLiteral("Cannot use the Thesaurus on this field"), kt::ui::OKOnly, title, parent);
        return;
    }
    const QString selected = t.selected();
    if (IsBlank(selected)) {
        Dialogs::message(QStringLiteral("Need to highlight the text to use the Thesaurus"), kt::ui::OKOnly, title,
                         parent);
        return;
    }
    // The selection loses its surrounding blanks (a double-clicked word and the blank after it).
    const int start = t.selStart();
    // Counts the leading blanks. For "  word " the size drops from 7 to 5 once they are removed,
    // so lead is 2 and "word" is selected from start + 2 with length 4.
    const int lead = selected.size() - QString(selected).remove(QRegularExpression(QStringLiteral("^\\s+"))).size();
    const QString trimmed = selected.trimmed();
    t.select(start + lead, trimmed.size());
    // The lookup uses FirstWord of the trimmed selection, while a chosen synonym replaces the
    // whole trimmed selection.
    const QString word = FirstWord(trimmed);
    // The entry chosen may carry a note ("document (generic term)"): only its word or
    // phrase goes into the text.
    const QString synonym = SynonymText(AskSynonym(word, thesaurus.lookup(word), parent));
    // The length check replaces trimmed.size() characters, the selection made just above.
    if (!synonym.isEmpty() && Fits(t, trimmed.size(), trimmed, synonym, boxName, title, parent)) {
        const int at = start + lead;
        t.replaceSelection(synonym);
        // The inserted synonym is left selected, starting where the trimmed selection began.
        t.select(at, synonym.size());
    }
    // Finished is shown whether or not anything was replaced.
    Dialogs::message(QStringLiteral("Finished"), kt::ui::OKOnly, title, parent);
}

} // namespace kt::editor::ui
