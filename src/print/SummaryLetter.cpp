/*
 * Drives the summary letter. PrintSummaryLetter reads the folder's members and refuses a letter
 * whose members differ in paygrade. It then prints each page as lines, data and form text, and
 * ends a job after every page. SummaryPageCount sets the number of pages. The index each
 * continuation sheet's data call returns is where the next sheet begins. PrintBlankSummaryLetter
 * prints both page layouts empty.
 */
#include "print/SummaryLetter.h"

#include "core/Paygrade.h"
#include "print/PrintDevice.h"
#include "print/PrintError.h"
#include "print/ReportJobs.h"
#include "print/SummaryLetterData.h"
#include "print/SummaryLetterForms.h"

#include <QDateTime>
#include <QLocale>

namespace kt::print {

// The stamp is made when called; the caller stores it in SummaryLetterChoices::created.
QString CreationStamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + locale.toString(now.time(), QLocale::ShortFormat);
}

int SummaryPageCount(int members)
{
    if (members <= 0)
        return 0;
    if (members <= SummaryFirstPageMembers)
        return 1;
    const int beyond = members - SummaryFirstPageMembers;
    // Ceiling division. For 150 members, 104 are beyond the first 46, and (104 + 97) / 98 = 2,
    // giving 3 pages.
    return 1 + (beyond + SummaryContinuationMembers - 1) / SummaryContinuationMembers;
}

SummaryLetterResult PrintSummaryLetter(PrintDevice& device, const QString& dbPath, const QString& folderKey,
                                       const SummaryLetterChoices& choices)
{
    const QList<SummaryMember> members = ReadSummaryMembers(dbPath, folderKey);
    // An empty folder starts no job.
    if (members.isEmpty())
        return SummaryLetterResult::Printed;
    // One paygrade per letter; rates without a paygrade compare equal to each other.
    const QString paygrade = PaygradeOf(members.first().rate);
    for (const SummaryMember& m : members)
        if (PaygradeOf(m.rate) != paygrade)
            return SummaryLetterResult::MixedPaygrades;

    const int pages = SummaryPageCount(int(members.size()));
    // next starts at 46, the index of the first member after page 1. Each continuation sheet
    // returns the index after its last member.
    int next = SummaryFirstPageMembers;
    for (int page = 1; page <= pages; ++page) {
        if (page == 1) {
            DrawSummaryLetterLines(device);
            PrintSummaryLetterData(device, members, choices);
            PrintSummaryLetterForm(device, pages);
        } else {
            DrawSummaryContinuationLines(device);
            next = PrintSummaryContinuationData(device, members, next);
            PrintSummaryContinuationForm(device, page, pages);
        }
        // Every page, the first included, is a job of its own.
        device.endDocument();
    }
    return SummaryLetterResult::Printed;
}

void PrintBlankSummaryLetter(PrintDevice& device)
{
    // An orientation or a paper size the printer refuses leaves it as it was.
    try {
        device.setOrientation(Orientation::Portrait);
    } catch (const PrintError&) {
    }
    // 0 means the setting is absent or not a number, so the paper size is left unchanged.
    const int paper = PaperSizeSetting();
    if (paper != 0) {
        try {
            device.setPaperSize(paper);
        } catch (const PrintError&) {
        }
    }
    DrawSummaryLetterLines(device);
    // A page count of 2 makes page 1 read "Page 1 of 2", matching the continuation sheet printed
    // next.
    PrintSummaryLetterForm(device, 2);
    device.endDocument();
    DrawSummaryContinuationLines(device);
    PrintSummaryContinuationForm(device, 2, 2);
    device.endDocument();
}

} // namespace kt::print
