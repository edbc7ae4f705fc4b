/*
 * Shared text checks that write each problem to a ValidationLog through Report, with status
 * "Failed". IllegalCharacters and CharacterRule flag characters outside an allowed set.
 * SurnameRule checks the LAST, GIVEN shape and yields the given part, which callers then pass to
 * InitialsRule.
 */
#include "validation/CheckText.h"

#include "core/TextHelpers.h"
#include "validation/ValidationLog.h"

namespace kt::check {

namespace {
const QString kOnlyInitials = QStringLiteral("Only the initial of the first and middle name is allowed");
}

QString IllegalCharacters(const QString& text, const QString& allowed, bool lineBreaks)
{
    QString list;
    // Each occurrence is listed, so duplicates repeat: "a#b#" with allowed "ab" gives '#', '#'.
    for (QChar c : text) {
        if (allowed.contains(c))
            continue;
        if (!list.isEmpty())
            list += QStringLiteral(", ");
        list += QLatin1Char('\'') + c + QLatin1Char('\'');
        if (lineBreaks)
            list += QStringLiteral("\r\n");
    }
    return list;
}

void CharacterRule(ValidationLog& log, const QString& block, const QString& text, const QString& allowed,
                   bool lineBreaks)
{
    const QString list = IllegalCharacters(text, allowed, lineBreaks);
    if (!list.isEmpty())
        Report(log, block, QStringLiteral("Contains illegal characters: ") + list);
}

void Report(ValidationLog& log, const QString& block, const QString& message)
{
    log.ReportProblem(block, QStringLiteral("Failed"), QString(), QString(), message);
}

QString GivenPart(const QString& text)
{
    const qsizetype commaBlank = text.indexOf(QStringLiteral(", "));
    // Without ", " the first character is dropped, e.g. "Doe" gives "oe".
    return commaBlank >= 0 ? text.mid(commaBlank + 2) : text.mid(1);
}

bool SurnameRule(ValidationLog& log, const QString& block, const QString& text, QString& given)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0) {
        Report(log, block, QStringLiteral("Requires a comma following the last name"));
        return false;
    }
    // Only the text before the first comma is checked. This report and the next do not end the
    // check; only a missing comma does.
    if (text.left(comma).contains(QLatin1Char(' ')))
        Report(log, block, QStringLiteral("Last name contains a space"));
    if (!text.contains(QStringLiteral(", ")))
        Report(log, block, QStringLiteral("A space is required following the comma"));
    given = GivenPart(text);
    return true;
}

void InitialsRule(ValidationLog& log, const QString& block, const QString& given)
{
    // Cuts given at its first comma (all of it when there is none, since left(-1) returns the
    // whole string) and appends a blank, so indexOf always finds one. For "John Q, JR" the part
    // before the blank is "John", four characters, which reports.
    const QString initials = given.left(given.indexOf(QLatin1Char(','))) + QLatin1Char(' ');
    const qsizetype blank = initials.indexOf(QLatin1Char(' '));
    if (initials.left(blank).size() > 1)
        Report(log, block, kOnlyInitials);
    // The rest after the first blank, passed through TrimBlanks, must be at most one character;
    // both reports can fire for the same text.
    if (TrimBlanks(initials.mid(blank + 1)).size() > 1)
        Report(log, block, kOnlyInitials);
}

} // namespace kt::check
