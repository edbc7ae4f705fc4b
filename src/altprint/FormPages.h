#pragma once
#include "altprint/AltDraw.h"

#include <QString>

namespace kt::altprint {

// The two report forms' pages, by the alternate method. Each page printer draws one whole
// page on the page the job has open, in a fixed order: header, frame, rules and boxes,
// form texts block by block and, when the print code's third character is "D", the
// report's values (read from Source).
// The evaluation form.
void PrintEvalFrontPage_Alt(AltJob& job, const QString& PrintCode, const ReportValues& Source);
void PrintEvalBackPage_Alt(AltJob& job, const QString& PrintCode, const ReportValues& Source);

// The fitness report form.
void PrintFitRepFrontPage_Alt(AltJob& job, const QString& PrintCode, const ReportValues& Source);
void PrintFitRepBackPage_Alt(AltJob& job, const QString& PrintCode, const ReportValues& Source);

// Steps shared by the pages of both forms.
// The header above and below the frame; also the page's form font and pixels per inch.
void DrawPageHeader(AltDraw& d, const QString& title, const QString& formNumber);
// The captions of blocks 1 to 4; the forms differ only in block 2's caption.
void DrawIdCaptions(AltDraw& d, const QList<int>& IdColumnWidths, const QString& rateCaption);
// The trait table's heads row with its top at rowTop.
void DrawGradeColumnHeads(AltDraw& d, const QList<int>& TraitColumnWidths, int rowTop);

// One trait row: title lines with "NOB", and the standards of the 1.0, 3.0 and 5.0 columns;
// line i of the title stands captionLineY(i) below the row top, line i of a column columnLineY(i).
struct TraitBlockLayout {
    int rowTop = 0;
    double points = 7;
    QList<int> captionLineY;
    QList<int> columnLineY;
    int nobY = 304;
    QStringList captionLines, lines10, lines30, lines50;
};
// first + pitch x i for i from 0 to count - 1.
QList<int> PitchOffsets(int first, int pitch, int count);
void DrawTraitBlock(AltDraw& d, const QList<int>& TraitColumnWidths, const TraitBlockLayout& block);
// The evaluation's trait rows: every line at first offset + pitch x i, 7 points.
void DrawTraitBlock(AltDraw& d, const QList<int>& TraitColumnWidths, int rowTop, int firstOffset, int pitch,
                    int nobOffset, const QStringList& titleLines, const QStringList& lines10,
                    const QStringList& lines30, const QStringList& lines50);
// The identification values of blocks 1 to 4 (identical on every page).
void PrintIdValues(AltDraw& d, const ReportValues& Source, const QList<int>& IdColumnWidths, int rowBottom,
                   int pixelsPerInch);
// An "X" or a value centred at 12 points in a frame-relative rectangle, and the other data
// boxes: each adds the offsets and draws through PrintTextBox_Alt.
void PrintDataBox(AltDraw& d, const QString& text, int left, int top, int right, int bottom, int format,
                  double points);
// A career recommendation (RecommendA or RecommendB) at 12 points in its frame-relative
// box, every word of it inside the box (PrintFittedTextBox_Alt); nothing when blank.
void PrintCareerRecommendation(AltDraw& d, const ReportValues& Source, const char* field, int left, int top, int right,
                               int bottom);
// The comments in their frame-relative box at the size CommentsPitch gives (10 points for
// "10 POINT" and "10 PITCH", else 12), every word of them inside the box
// (PrintFittedTextBox_Alt); nothing when blank.
void PrintComments(AltDraw& d, const ReportValues& Source, int left, int top, int right, int bottom);

} // namespace kt::altprint
