#include "OtherUser.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace kt::test {

bool RanAsOtherUser()
{
    if (::geteuid() != 0)
        return false;
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) {
        ADD_FAILURE() << "there is no user \"nobody\" to run the test as";
        return true;
    }
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--gtest_filter=%1.%2")
                            .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), QDir::tempPath());   // the superuser's home is closed to it
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([uid, gid] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(125);
    });
    child.start();
    if (!child.waitForFinished(5 * 60 * 1000)) {
        child.kill();
        child.waitForFinished();
        ADD_FAILURE() << "the run as the user \"nobody\" did not end";
        return true;
    }
    const QString output = QString::fromLocal8Bit(child.readAll());
    const bool passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
                        && output.contains(QLatin1String("[  PASSED  ] 1 test."));
    EXPECT_TRUE(passed) << "the test failed when run as the user \"nobody\":\n" << output.toStdString();
    return true;
}

} // namespace kt::test
