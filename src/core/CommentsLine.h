#pragma once
// How many characters a printed line of the comments holds at each pitch: the report
// editors count the comments' lines at these lengths, and both printing methods print
// them so, so that a text the editors accept prints whole.
#include <QString>

namespace kt {

// Characters a line at "12 POINT" and at "10 POINT". A 12-point character of Courier New
// is a tenth of an inch wide and the comments block leaves a little more than 7.5 inches
// from the comments' left edge to the form's right rule: 76 characters (7.6 inches) would
// cross it, and the printed lines would hold fewer characters than the editors counted.
constexpr int CommentsLine12Point = 75;
constexpr int CommentsLine10Point = 91;

// The line length of a pitch: CommentsLine12Point for "12 POINT" in any letter case,
// CommentsLine10Point for any other pitch text.
inline int CommentsLineLength(const QString& pitch)
{
    return pitch.compare(QLatin1String("12 POINT"), Qt::CaseInsensitive) == 0 ? CommentsLine12Point
                                                                              : CommentsLine10Point;
}

} // namespace kt
