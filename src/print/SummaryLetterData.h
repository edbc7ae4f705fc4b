#pragma once
#include "print/SummaryLetter.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <array>

namespace kt::print {

// One member of a summary letter: the fields of its report that the letter prints
// (Null stays Null), and its trait average as printed ("" when it has none).
struct SummaryMember {
    QVariant reportingSenior, rsGrade, rsSSN, rsUIC, rate, promotionStatus, desig, billetSubcat, uic, toDate,
        rsAddress;
    QVariant active, tar, inactive, regular, concurrent, nob;
    std::array<QVariant, 5> summary;   // SummarySP, SummaryProg, SummaryProm, SummaryMP, SummaryEP
    QVariant name, ssn;
    QString traitAverage;
};

// The reports whose Parent is folderKey, in name order (read-only).
QList<SummaryMember> ReadSummaryMembers(const QString& dbPath, const QString& folderKey);

// Page 1 members and each continuation sheet's.
constexpr int SummaryFirstPageMembers = 46;
constexpr int SummaryContinuationMembers = 98;

// The data of page 1: the header from the first member, members 1 to 46, the group
// figures over all members, the on-time marks, addresses and creation stamp.
void PrintSummaryLetterData(PrintDevice& device, const QList<SummaryMember>& members,
                            const SummaryLetterChoices& choices);

// The data of a continuation sheet whose first member is members[first]: the header
// from that member and up to 98 members. Returns the index after the last printed.
int PrintSummaryContinuationData(PrintDevice& device, const QList<SummaryMember>& members, int first);

} // namespace kt::print
