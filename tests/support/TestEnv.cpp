/*
 * Gives each test its own temporary folder with prog, user and machine folders, and points the
 * program folder and both settings stores into them for the life of the TempEnv. The remaining
 * helpers work on databases and sample files: catching a database error's number, adding a row,
 * finding sample data, copying resource folders, and running the peer program against a database.
 */
#include <QProcess>
#include "TestEnv.h"

#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace kt::test {

TempEnv::TempEnv()
{
    QDir(dir_.path()).mkpath(QStringLiteral("prog"));
    QDir(dir_.path()).mkpath(QStringLiteral("user"));
    QDir(dir_.path()).mkpath(QStringLiteral("machine"));
    SetProgramFolder(path(QStringLiteral("prog")));
    SetSettingsStoreFolders(path(QStringLiteral("user")), path(QStringLiteral("machine")));
}

// The body runs before the member dir_ is destroyed, so the program folder and settings stores are
// reset before the folder itself is removed.
TempEnv::~TempEnv()
{
    // Leave nothing pointing into a folder that is about to disappear.
    SetProgramFolder(QString());
    SetSettingsStoreFolders(QString(), QString());
}

QString TempEnv::path(const QString& relative) const
{
    // An empty relative path gives the test folder itself.
    return relative.isEmpty() ? dir_.path() : dir_.path() + QLatin1Char('/') + relative;
}

int DbErrorNumberOf(const std::function<void()>& call)
{
    // Only db::DbError is caught; any other exception leaves the call.
    try {
        call();
    } catch (const db::DbError& e) {
        return e.number();
    }
    return 0;
}

int AddRow(const QString& dbPath, const QString& table, const FieldValues& values)
{
    db::Database db = db::Database::open(dbPath);
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM %1").arg(table), {}, db::RecordsetType::Dynaset,
                                        db::AppendOnly);
    rs.addNew();
    int key = 0;
    // After addNew the autonumber field already holds the new key; 0 is returned when the table
    // has none, and with several the last one wins.
    for (int i = 0; i < rs.fieldCount(); ++i)
        if (rs.fieldDef(i).isAutoNumber())
            key = rs.value(i).toInt();
    // Values are set in list order, so a field listed twice keeps the later value.
    for (const auto& [field, value] : values)
        rs.setValue(field, value);
    rs.update();
    return key;
}

QString FixturePath(const QString& relative)
{
    const QString path = QStringLiteral(KT_FIXTURES_DIR) + QLatin1Char('/') + relative;
    // A missing sample must fail loudly: a test that expects a refusal would otherwise
    // pass on the missing file's own error.
    if (!QFileInfo::exists(path))
        throw std::runtime_error("missing test data file: " + path.toStdString());
    return path;
}

void InstallResources(const QString& folder)
{
    const QDir source(QStringLiteral(KT_FIXTURES_DIR "/../../resources/") + folder);
    const QDir target(JoinPath(ProgramFolder(), folder));
    target.mkpath(QStringLiteral("."));
    // QFile::copy does not overwrite a file already in the target, and a failed copy is ignored.
    for (const QString& name : source.entryList(QDir::Files))
        QFile::copy(source.filePath(name), target.filePath(name));
}

int RunDbPeer(const QStringList& args)
{
    QProcess peer;
    peer.start(QStringLiteral(KT_DB_PEER), args);
    // -1 stands for a peer that did not finish within 30 seconds or crashed, kept apart from any
    // exit code it returns itself.
    if (!peer.waitForFinished(30000) || peer.exitStatus() != QProcess::NormalExit)
        return -1;
    return peer.exitCode();
}

} // namespace kt::test
