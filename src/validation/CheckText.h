#pragma once
// Text rules shared by the checks.
#include <QString>
#include <QVariant>

namespace kt {

class ValidationLog;

namespace check {

// The text of a value; the empty text for Null.
inline QString TextOf(const QVariant& value) { return value.toString(); }

// Found in a list: the text occurs in the list as consecutive characters, exact case;
// the empty text is found everywhere.
inline bool FoundIn(const QString& text, const QString& list) { return list.contains(text); }

// Character 1-based position p of a text, the empty text beyond its end.
inline QString CharAt(const QString& text, int p) { return text.mid(p - 1, 1); }

// The characters outside allowed, each in single quotes, joined by ", ". With
// lineBreaks each entry is followed by CR LF. Empty when every character is allowed.
QString IllegalCharacters(const QString& text, const QString& allowed, bool lineBreaks = false);

// Writes "Contains illegal characters: " and the list when there is one.
void CharacterRule(ValidationLog& log, const QString& block, const QString& text, const QString& allowed,
                   bool lineBreaks = false);

// The single-report checks' problem: status "Failed", no name, no SSN.
void Report(ValidationLog& log, const QString& block, const QString& message);

// Steps 1 to 3 of the surname rule (LAST, GIVEN): false when the text has no comma (the
// check then ends). given receives the text after the first comma-and-blank, or the text
// from its second character when it has none.
bool SurnameRule(ValidationLog& log, const QString& block, const QString& text, QString& given);

// The initials rule for a given part holding a blank and a comma.
void InitialsRule(ValidationLog& log, const QString& block, const QString& given);

// The text after the first comma-and-blank, or from the second character when there is none.
QString GivenPart(const QString& text);

} // namespace check
} // namespace kt
