#include "TestEnv.h"

#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/AppState.h"
#include "core/db/DbError.h"

#include <QDir>

namespace kt::test {

TempEnv::TempEnv()
{
    QDir(dir_.path()).mkpath(QStringLiteral("prog"));
    QDir(dir_.path()).mkpath(QStringLiteral("user"));
    QDir(dir_.path()).mkpath(QStringLiteral("machine"));
    SetProgramFolder(path(QStringLiteral("prog")));
    SetSettingsStoreFolders(path(QStringLiteral("user")), path(QStringLiteral("machine")));
    ClearingBoxes = 0;
    ToDateMessage.clear();
}

TempEnv::~TempEnv()
{
    // Leave nothing pointing into a folder that is about to disappear.
    SetProgramFolder(QString());
    SetSettingsStoreFolders(QString(), QString());
}

QString TempEnv::path(const QString& relative) const
{
    return relative.isEmpty() ? dir_.path() : dir_.path() + QLatin1Char('/') + relative;
}

int DbErrorNumberOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const db::DbError& e) {
        return e.number();
    }
    return 0;
}

QString FixturePath(const QString& relative)
{
    return QStringLiteral(KT_FIXTURES_DIR) + QLatin1Char('/') + relative;
}

} // namespace kt::test
