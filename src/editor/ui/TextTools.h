#pragma once
// The report editors' Tools > Spell Check and Tools > Thesaurus on the focused control,
// with their own dialogs. Tests answer the dialogs through the scripted choices below
// while the dialog service is scripted.
#include <QString>
#include <QStringList>

class QWidget;

namespace kt::editor {
class WordChecker;
class Thesaurus;
}

namespace kt::editor::ui {

// A choice in the spelling dialog.
struct SpellChoice {
    enum Kind { Replace, ReplaceAll, Ignore, IgnoreAll, Add, Cancel };
    Kind kind = Cancel;
    QString with;   // the replacement for Replace and ReplaceAll
};

// Scripted answers: the next dialogs take these in order (Cancel when none is left);
// the words they were asked about are recorded.
void SetNextSpellChoice(const SpellChoice& choice);
void SetNextSynonym(const QString& synonym);   // empty: the dialog is closed without a choice
QStringList AskedWords();
void ResetTextToolScript();

// The dynamic property that holds the most characters a box of several lines takes,
// where its window limits it (a line box keeps its own maximum length).
inline constexpr char MaxLengthProperty[] = "ktMaxLength";

// Spell check of the focused control: its selection, or its whole text when nothing
// (or only blanks) is selected. A replacement that would not fit in the box is not
// made: the user is told the box's limit (boxName, such as "Block 7", names the box in
// that message) and the word stays. Shows "Finished" at the end.
void SpellCheckControl(QWidget* active, WordChecker& checker, QWidget* parent, const QString& boxName = QString());

// Thesaurus for the focused control's selection: the selection shrinks to its text
// without surrounding blanks, its first word is looked up, and a chosen synonym takes
// the selection's place and stands selected. A synonym that would not fit in the box is not
// put in: the user is told the box's limit, as by the spell check.
void ThesaurusForControl(QWidget* active, const Thesaurus& thesaurus, QWidget* parent,
                         const QString& boxName = QString());

} // namespace kt::editor::ui
