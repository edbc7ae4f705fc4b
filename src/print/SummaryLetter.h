#pragma once
#include <QString>

namespace kt::print {

class PrintDevice;

// The summary letter (form TAVFORM 7701) of one folder: the reporting senior's details
// and the breakout of block 13 from the reports, and one line per report (last name,
// last four of the SSN, trait average or NOB), 46 members on page 1 and 98 on each
// continuation sheet. Each page is a print job of its own.

// What the Summary Letter dialog gives the letter, and when it was made.
struct SummaryLetterChoices {
    bool onTimeYes = false;
    bool onTimeNo = false;
    QString isicAddress;
    QString created;   // the creation stamp as printed (CreationStamp)
};

// Today's date and the present time in the system's short formats, one blank between.
QString CreationStamp();

// Pages of a letter of the given number of members: none for 0, one for up to 46, and
// one more for each 98, or part of 98, beyond the 46th.
int SummaryPageCount(int members);

enum class SummaryLetterResult {
    Printed,          // also for a folder without reports, which prints nothing
    MixedPaygrades,   // the members are of more than one paygrade: nothing printed
};

// Prints the letter of the reports whose Parent is folderKey, in name order, on the
// device. Database failures are thrown as db::DbError before anything is printed;
// printer failures as PrintError.
SummaryLetterResult PrintSummaryLetter(PrintDevice& device, const QString& dbPath, const QString& folderKey,
                                       const SummaryLetterChoices& choices);

// Prints the empty letter: page 1 of 2 and a continuation sheet, page 2 of 2, each its
// own job, in portrait and on the paper size of the PaperSize setting.
void PrintBlankSummaryLetter(PrintDevice& device);

} // namespace kt::print
