#pragma once
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <QPair>
#include <QVariant>
#include <functional>

#include <ostream>

// Readable QString and QStringList values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
#include <QStringList>
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']'; }

namespace kt::test {

// Every test gets its own folder: the program folder, the settings stores and its
// databases all live below it, never in a user's real places.
class TempEnv {
public:
    TempEnv();
    ~TempEnv();
    QString path(const QString& relative = QString()) const;  // absolute path below the folder
    QString programFolder() const { return path(QStringLiteral("prog")); }

private:
    QTemporaryDir dir_;
};

// Fixture base with a TempEnv.
class TempEnvTest : public ::testing::Test {
protected:
    TempEnv env;
};

// The number of the database error a call throws, 0 when it throws none.
int DbErrorNumberOf(const std::function<void()>& call);

// Adds a row with these field values to a table of the database at dbPath, as another
// program would; returns the row's autonumber key.
using FieldValues = QList<QPair<QString, QVariant>>;
int AddRow(const QString& dbPath, const QString& table, const FieldValues& values);

// Absolute path of a sample file under tests/data (sample databases, import files);
// throws when the file is missing.
QString FixturePath(const QString& relative);

// Copies one of the program's resource folders ("HELP", "ICONS") into the test's program
// folder, as the build puts it beside the program.
void InstallResources(const QString& folder);

// Runs the test helper kt_db_peer, another program on a database file, and returns its
// exit code: "trywrite <file>" (0 when it got the write lock at once, 3 when busy),
// "crash <file>" (stops mid-write, leaving its journal), "exec <file> <sql>".
int RunDbPeer(const QStringList& args);
constexpr int kPeerBusy = 3;   // trywrite's exit code when another connection holds the lock

} // namespace kt::test
