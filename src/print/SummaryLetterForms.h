#pragma once

namespace kt::print {

class PrintDevice;

// The rules, boxes and form text of the summary letter (form TAVFORM 7701), which it
// prints on plain paper: page 1, and the continuation sheets that list further members.
// None of them starts or ends a page or a job. Coordinates are twips before the offsets.

// Page 1's member table holds 23 rows, a continuation sheet's 49, each 220 twips high
// below the heading row, from y 3820.
constexpr int SummaryFirstPageRows = 23;
constexpr int SummaryContinuationRows = 49;
constexpr int SummaryRowTop = 3820;
constexpr int SummaryRowHeight = 220;

void DrawSummaryLetterLines(PrintDevice& device);
void DrawSummaryContinuationLines(PrintDevice& device);

// The form text of page 1 of a letter of pageCount pages.
void PrintSummaryLetterForm(PrintDevice& device, int pageCount);
// The form text of continuation sheet pageNo of pageCount.
void PrintSummaryContinuationForm(PrintDevice& device, int pageNo, int pageCount);

} // namespace kt::print
