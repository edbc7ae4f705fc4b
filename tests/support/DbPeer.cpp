// Another program on the same database file, for tests that need a second process.
//   kt_db_peer trywrite <file>       exit 0 when it got the write lock at once, 3 when busy
//   kt_db_peer crash <file>          stops dead in the middle of a write, leaving its journal
//   kt_db_peer exec <file> <sql>     runs one statement (waiting for locks), exit 0 when done
//   kt_db_peer churn <file> <ms> <pause>   for ms milliseconds, every pause milliseconds,
//                                    moves a random report between the folders "a 2" and
//                                    "a 3", noting each move in the table Moves, and recounts
//                                    both folders, as the main window does; exit 0 when every
//                                    step went through, else 4
#include "core/FolderSummary.h"
#include "core/db/Database.h"

#include <QElapsedTimer>
#include <random>
#include <sqlite3.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

int churn(const QString& file, int ms, int pause)
{
    using namespace kt;
    std::mt19937 random(unsigned(::getpid()));
    QElapsedTimer timer;
    timer.start();
    try {
        while (timer.elapsed() < ms) {
            db::Database db = db::Database::open(file);
            QList<int> ids;
            for (db::Recordset rs = db.openRecordset(QStringLiteral("SELECT ReportID FROM Reports WHERE Parent IN ('a 2', 'a 3')"),
                                                     {}, db::RecordsetType::Snapshot);
                 !rs.isEOF(); rs.moveNext())
                ids << rs.value(0).toInt();
            if (ids.isEmpty())
                return 4;
            const int id = ids[int(random() % unsigned(ids.size()))];
            QString from;
            QString to;
            {
                db::Transaction tx(db);
                db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Reports WHERE ReportID = ?"), {id});
                from = rs.value(QStringLiteral("Parent")).toString();
                to = from == QLatin1String("a 2") ? QStringLiteral("a 3") : QStringLiteral("a 2");
                rs.edit();
                rs.setValue(QStringLiteral("Parent"), to);
                rs.update();
                db.execute(QStringLiteral("INSERT INTO Moves (ReportID, Parent) VALUES (?, ?)"), {id, to});
                tx.commit();
            }
            db.close();
            UpdateFolderSummary({file, from, QString(), nullptr, true});
            UpdateFolderSummary({file, to, QString(), nullptr, true});
            ::usleep(useconds_t(pause) * 1000);
        }
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 4;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    if (std::strcmp(argv[1], "churn") == 0)
        return argc >= 5 ? churn(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])) : 2;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[2], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return 2;
    const char* command = argv[1];
    if (std::strcmp(command, "trywrite") == 0) {
        const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_BUSY)
            return 3;
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return rc == SQLITE_OK ? 0 : 2;
    }
    sqlite3_busy_timeout(db, 5000);
    if (std::strcmp(command, "crash") == 0) {
        // A small cache makes the write spill changed pages into the file before commit.
        const char* sql = "PRAGMA cache_size = 2; BEGIN; CREATE TABLE Unfinished (x);"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                          "INSERT INTO Unfinished SELECT randomblob(2000) FROM n;";
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            return 2;
        _exit(0);   // no rollback, no close: as if the program were killed
    }
    if (std::strcmp(command, "exec") == 0 && argc >= 4) {
        const int rc = sqlite3_exec(db, argv[3], nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return rc == SQLITE_OK ? 0 : 2;
    }
    return 2;
}
