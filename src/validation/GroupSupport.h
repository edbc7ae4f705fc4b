#pragma once
// What the folder checks share: the problem line naming the report, and the blank tests.
#include "core/Paygrade.h"
#include "core/TextHelpers.h"
#include "validation/GroupChecks.h"
#include "validation/ValidationLog.h"

namespace kt::group {

inline bool IsSet(Flag f) { return f != 0; }

// The folder checks' problem: the report's SSN as NNN-NN-NNNN and its name as stored.
inline void Problem(ValidationLog& log, const QString& block, const ReportValues& r, const QString& message)
{
    log.ReportProblem(block, QStringLiteral("Failed"), FormatSSN(r.SSN), r.Name, message);
}

// The group's kind, from its first report.
inline bool EvalGroup(const ReportGroup& group) { return IsEvalPaygrade(group.front().Rate); }

// "Not marked" for every report whose value the accessor gives is blank.
template <typename Field>
void NotMarkedWhenBlank(ValidationLog& log, const ReportGroup& group, const QString& block, Field field)
{
    for (const ReportValues& r : group)
        if (IsBlank(field(r)))
            Problem(log, block, r, QStringLiteral("Not marked"));
}

} // namespace kt::group
