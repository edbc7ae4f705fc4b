// Another program on the same database file, for tests that need a second process.
//   kt_db_peer trywrite <file>       exit 0 when it got the write lock at once, 3 when busy
//   kt_db_peer crash <file>          stops dead in the middle of a write, leaving its journal
//   kt_db_peer exec <file> <sql>     runs one statement (waiting for locks), exit 0 when done
#include <sqlite3.h>
#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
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
