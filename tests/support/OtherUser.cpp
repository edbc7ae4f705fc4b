/*
 * Runs the current test a second time in a child copy of the test program as the user "nobody",
 * when this process is the superuser, and turns that run's result into this test's result.
 * othersMayRun decides whether the program can be launched in place or must first be copied to a
 * folder "nobody" can reach. The child's groups, group and user are dropped in its process before
 * the program starts, and its HOME and TMPDIR point at /tmp. The caller sees true whenever a run
 * was attempted, including failed attempts, so it skips its own body.
 */
#include "OtherUser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kt::test {

namespace {

// True when a user who is neither the owner nor in the group may run the program at path.
bool othersMayRun(const QString& path)
{
    struct stat st {};
    // The file itself needs both read and execute for others; either bit alone makes this false.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || (st.st_mode & (S_IROTH | S_IXOTH)) != (S_IROTH | S_IXOTH))
        return false;
    // Walks up from the file's own folder, one parent per turn, checking the search bit for others
    // on each folder and on the root itself before stopping there.
    for (QFileInfo dir(QFileInfo(path).absolutePath());; dir = QFileInfo(dir.absolutePath())) {
        if (::stat(QFile::encodeName(dir.absoluteFilePath()).constData(), &st) != 0 || !(st.st_mode & S_IXOTH))
            return false;
        if (dir.isRoot())
            return true;
    }
}

} // namespace

bool RanAsOtherUser()
{
    // Only the superuser can switch to another user, so any other user runs the test directly.
    if (::geteuid() != 0)
        return false;
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) {
        ADD_FAILURE() << "there is no user \"nobody\" to run the test as";
        // True even here, so the caller does not go on to run the test body as the superuser.
        return true;
    }
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // A build below a folder closed to other users runs from a copy.
    QString program = QCoreApplication::applicationFilePath();
    // Made on every call, used only when a copy is needed, and removed with its contents when this
    // function returns.
    QTemporaryDir copyFolder(QStringLiteral("/tmp/kt-other-user-XXXXXX"));
    if (!othersMayRun(program)) {
        const QString copy = copyFolder.filePath(QFileInfo(program).fileName());
        // The folder and the copy are opened to others, because the temporary folder is created
        // closed to everyone but its owner.
        if (!QFile::copy(program, copy)
            || !QFile::setPermissions(copyFolder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                              | QFile::ReadOther | QFile::ExeOther)
            || !QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther)) {
            ADD_FAILURE() << "the test program could not be copied where the user \"nobody\" may run it";
            return true;
        }
        program = copy;
    }
    QProcess child;
    child.setProgram(program);
    // The filter selects exactly this test by suite and name, so the child runs nothing else.
    child.setArguments({QStringLiteral("--gtest_filter=%1.%2")
                            .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The superuser's home and temporary folder may be closed to it.
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
    environment.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([uid, gid] {
        // Supplementary groups and the group must be dropped before the user, since once the user
        // is "nobody" it may no longer change them; exit code 125 marks a failed switch and fails
        // the check below.
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(125);
    });
    child.start();
    // Five minutes; a child still running then is killed and reaped before the failure is
    // reported.
    if (!child.waitForFinished(5 * 60 * 1000)) {
        child.kill();
        child.waitForFinished();
        ADD_FAILURE() << "the run as the user \"nobody\" did not end";
        return true;
    }
    const QString output = QString::fromLocal8Bit(child.readAll());
    // An exit code of 0 alone would also pass a filter that matched no test, so the output must
    // report exactly one passed test.
    const bool passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
                        && output.contains(QLatin1String("[  PASSED  ] 1 test."));
    EXPECT_TRUE(passed) << "the test failed when run as the user \"nobody\":\n" << output.toStdString();
    return true;
}

} // namespace kt::test
