#pragma once
// Case tables for the checks: each case runs checks into a fresh log and names the whole
// log text it must leave.
#include "validation/ValidationLog.h"

#include "TestEnv.h"

#include <functional>

namespace kt::test {

// One problem line of a single-report check, as the log holds it.
inline QString P(const char* block, const QString& message)
{
    return QStringLiteral("\r\nBlock ") + QLatin1String(block) + QStringLiteral(":  Error ") + message;
}

// One problem line of a folder check, naming the member and the SSN.
inline QString G(const char* block, const QString& name, const QString& ssn, const QString& message)
{
    QString who = name.isEmpty() ? QString() : name + QLatin1Char(' ');
    if (!ssn.isEmpty())
        who += QLatin1Char('(') + ssn + QStringLiteral(") ");
    return QStringLiteral("\r\nBlock ") + QLatin1String(block) + QStringLiteral(":  Error ") + who + message;
}

struct CheckCase {
    const char* name;
    std::function<void(ValidationLog&)> run;
    QString expected;
};

inline void RunCases(const QList<CheckCase>& cases)
{
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        ValidationLog log;
        c.run(log);
        EXPECT_EQ(log.PlainText(), c.expected);
        EXPECT_EQ(log.Errors(), !c.expected.isEmpty());
    }
}

} // namespace kt::test
