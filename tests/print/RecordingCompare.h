#pragma once
// Compares a recording with a recording checked by hand, kept under tests/data/print.
// Run the tests with KT_UPDATE_RECORDINGS=1 to write the present recordings there
// instead (then check them by hand before committing).
#include "support/TestEnv.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace kt::test {

inline void ExpectRecording(const QString& name, const QString& actual)
{
    const QString path = QStringLiteral(KT_FIXTURES_DIR "/print/") + name;
    if (qEnvironmentVariableIsSet("KT_UPDATE_RECORDINGS")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        out.write(actual.toUtf8());
        return;
    }
    QFile in(FixturePath(QStringLiteral("print/") + name));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    const QStringList expected = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    const QStringList lines = actual.split(QLatin1Char('\n'));
    // Line by line, so that a failure names the first element that moved.
    for (qsizetype i = 0; i < qMin(expected.size(), lines.size()); ++i)
        ASSERT_EQ(lines[i], expected[i]) << name.toStdString() << " line " << i + 1;
    EXPECT_EQ(lines.size(), expected.size()) << name.toStdString();
}

} // namespace kt::test
