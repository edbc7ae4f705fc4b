#pragma once
#include "print/PrintDevice.h"
#include "print/ReportRow.h"

#include <QString>
#include <QVariant>

namespace kt::print {

// The data of one report printed into its form, in Courier New: the front page (blocks
// 1 to 37) and the back page of either form. They only read the row and draw on the
// open page; none starts or ends a page. An item whose coordinates fail is left out.
void PrintFitRepFrontData(PrintDevice& device, const ReportRow& row);
void PrintEvalFrontData(PrintDevice& device, const ReportRow& row);
void PrintFitRepBackData(PrintDevice& device, const ReportRow& row);
void PrintEvalBackData(PrintDevice& device, const ReportRow& row);

// Block 29's duties text cut into the line beside the primary duty box (at most 69
// characters) and the continuation below it.
struct DutiesSplit {
    QString firstLine;
    QString continuation;
};
DutiesSplit SplitDuties(const QVariant& duties);

// The comments' font size and line length from CommentsPitch: the number its first two
// characters form ("12 POINT" gives 12), 10 when they form none (a Null or unreadable
// pitch prints at 10 points, as the editors show a blank pitch); the line length the
// editors count at that pitch (core/CommentsLine.h): 75 characters for "12 POINT" in
// any letter case, else 91.
struct CommentsFormat {
    double size;
    int width;
};
CommentsFormat CommentsFormatOf(const QVariant& pitch);

} // namespace kt::print
