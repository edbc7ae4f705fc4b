/*
 * Pure checks and fixes for the narrative blocks. They pad the duties text and keep its caret past
 * the lead-in, and count wrapped lines against each block's printed limit. They also map a pitch
 * to its comments layout and font size, and accept counseling-date entries.
 */
#include "editor/NarrativeRules.h"

#include "core/CommentsLine.h"
#include "core/ReportDate.h"
#include "core/TextHelpers.h"

namespace kt::editor {

namespace {

// Counts only spaces at the start, so a tab ends the count.
int LeadingBlanks(const QString& text)
{
    int k = 0;
    while (k < text.size() && text.at(k) == QLatin1Char(' '))
        ++k;
    return k;
}

} // namespace

QString WithDutiesLeadIn(const QVariant& text)
{
    if (IsBlank(text))
        return QString(DutiesLeadIn, QLatin1Char(' '));
    const QString t = text.toString();
    const int k = LeadingBlanks(t);
    if (k >= DutiesLeadIn)
        return t;
    // For example, a text with 5 leading blanks gets 16 more, so that it then starts with 21.
    return QString(DutiesLeadIn - k, QLatin1Char(' ')) + t;
}

int DutiesCaret(int caret, int textLength)
{
    if (caret >= DutiesLeadIn)
        return caret;
    // For example, a caret at 4 goes to 21 in a 30-character text and to 10 in a 10-character
    // text.
    return std::min(DutiesLeadIn, textLength);
}

bool AchievementsOverLimit(const QString& text)
{
    return CountWrappedLines(text, 91) > 3;
}

bool DutiesOverLimit(const QString& dutiesText)
{
    // The lead-in is dropped before counting, so its blanks never use up part of a line.
    return CountDutiesLines(dutiesText.mid(DutiesLeadIn)) > 4;
}

bool CommentsOverLimit(const QString& text, int charactersPerLine, int maxLines)
{
    return CountWrappedLines(text, charactersPerLine) > maxLines;
}

bool IsCommentsPitch(const QString& pitch)
{
    const QString p = pitch.toUpper();
    return p == QLatin1String("10 POINT") || p == QLatin1String("12 POINT");
}

CommentsLayout CommentsLayoutFor(const QString& pitch, int tenPointHeight, int twelvePointHeight)
{
    const QString p = pitch.toUpper();
    if (p == QLatin1String("10 POINT"))
        return {9, 240, 9495, tenPointHeight, CommentsLine10Point};
    if (p == QLatin1String("12 POINT"))
        return {10, 440, 9015, twelvePointHeight, CommentsLine12Point};
    // A text that is no pitch gets every field zero, which callers read as having no layout.
    return {};
}

double PitchFontSize(const QString& pitch)
{
    // Only the first two characters are read, so "12 POINT" gives 12 - 2 = 10.
    return NumericValue(pitch.left(2)) - 2;
}

bool IsValidCounselingDate(const QString& text)
{
    if (IsBlank(text))
        return true;
    // The list words count as typed: "not req" is no entry until leaving has upper-cased it.
    const QString t = TrimBlanks(text);
    if (t == QLatin1String("NOT REQ") || t == QLatin1String("NOT PERF"))
        return true;
    return IsValidReportDate(text);
}

} // namespace kt::editor
