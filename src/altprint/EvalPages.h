#pragma once
#include "altprint/AltDraw.h"

#include <QString>

namespace kt::altprint {

// The evaluation form's two pages. Each draws one whole page on the page the job has
// open, in a fixed order: header, frame, rules and boxes, form texts block by block and,
// when the print code's third character is "D", the report's values (read from source).
void PrintEvalFrontPage_Alt(AltJob& job, const QString& PrintCode, const ReportValues& Source);
void PrintEvalBackPage_Alt(AltJob& job, const QString& PrintCode, const ReportValues& Source);

// Steps shared by both evaluation pages.
// The header above and below the frame; also the page's form font and pixels per inch.
void DrawEvalHeader(AltDraw& d, const QString& title);
// The captions of blocks 1 to 4 (identical on both pages).
void DrawIdCaptions(AltDraw& d, const QList<int>& IdColumnWidths);
// The trait table's heads row with its top at rowTop.
void DrawGradeColumnHeads(AltDraw& d, const QList<int>& TraitColumnWidths, int rowTop);
// One trait row: title lines with "NOB", and the standards of the 1.0, 3.0 and 5.0 columns.
void DrawTraitBlock(AltDraw& d, const QList<int>& TraitColumnWidths, int rowTop, int firstOffset, int pitch,
                    int nobOffset, const QStringList& titleLines, const QStringList& lines10,
                    const QStringList& lines30, const QStringList& lines50);
// The identification values of blocks 1 to 4 (identical on both pages).
void PrintIdValues(AltDraw& d, const ReportValues& Source, const QList<int>& IdColumnWidths, int rowBottom,
                   int pixelsPerInch);

} // namespace kt::altprint
