#pragma once
// Entry rules of the narrative blocks that both report editors share: the lead-in of
// blanks in front of the duties text, the line limits of the printed blocks, the pitch
// of the comments and the date-counseled entry. No widget is involved.
#include <QString>
#include <QVariant>

namespace kt::editor {

// The duties text always begins with this many blanks: they lie under the primary duty
// box, which is drawn over the start of the first line.
constexpr int DutiesLeadIn = 21;

// The duties text with exactly DutiesLeadIn leading blanks when it had fewer (a blank
// text becomes the lead-in alone); a text that already starts with the lead-in, or with
// more blanks, is returned unchanged.
QString WithDutiesLeadIn(const QVariant& text);

// Where the caret goes in the duties box: never inside the lead-in (at most the text's
// length, for a text shorter than the lead-in).
int DutiesCaret(int caret, int textLength);

// Printed line limits of the narrative blocks. Each is "over" when the text needs more
// lines than the printed block holds; the editors only warn, they never cut.
bool AchievementsOverLimit(const QString& text);   // block 28: 3 lines of 91
bool DutiesOverLimit(const QString& dutiesText);   // block 29: 4 lines after the lead-in
bool CommentsOverLimit(const QString& text, int charactersPerLine, int maxLines);

// The two pitches of the comments and how the comments box is laid out for each.
struct CommentsLayout {
    double fontSize = 0;   // points, as the pitch names it; the box's font on screen is the
                           // one whose line holds charactersPerLine (editor/ui/CommentsBox)
    int left = 0;          // twips
    int width = 0;
    int height = 0;
    int charactersPerLine = 0;
};

// True when the text is one of the pitches, "10 POINT" or "12 POINT", ignoring case.
// A text that merely contains part of one ("12", "POINT") is no pitch.
bool IsCommentsPitch(const QString& pitch);

// The comments box's layout for a pitch, with the box's height at each pitch (the forms'
// comments blocks differ); none (fontSize 0) for a text that is no pitch.
CommentsLayout CommentsLayoutFor(const QString& pitch, int tenPointHeight = 4095, int twelvePointHeight = 4335);

// The font size a chosen pitch gives the comments before the layout is applied: the
// pitch's leading number less 2 (8 for "10 POINT", 10 for "12 POINT").
double PitchFontSize(const QString& pitch);

// The date-counseled entry is accepted when it is blank, one of the list's items
// ("NOT REQ", "NOT PERF", in capitals, blanks around it aside) or a report date text.
bool IsValidCounselingDate(const QString& text);

} // namespace kt::editor
