/*
 * Runs the benchmark's database steps straight on SQLite's C API, through two small RAII wrappers.
 * Connection owns an open handle and Statement a prepared statement, and both throw
 * std::runtime_error on any result other than OK, ROW or DONE. Reports point to folders by a text
 * key from Key ("a " plus the id), while Folders are matched by their integer FolderID. Each write
 * runs between BEGIN IMMEDIATE and COMMIT on its own connection. If a step throws first, COMMIT is
 * skipped and closing the connection rolls the transaction back.
 */
#include "BareSqlite.h"

#include <sqlite3.h>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace kt::bench {

namespace {

// ROW and DONE count as success, so sqlite3_step results can pass through the same check.
void Check(sqlite3* db, int rc)
{
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db));
}

struct Connection {
    sqlite3* h = nullptr;
    Connection(const std::string& path, bool readOnly)
    {
        Check(h, sqlite3_open_v2(path.c_str(), &h, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, nullptr));
        // A connection waits up to 5 s for another connection's lock before a step fails with
        // SQLITE_BUSY.
        sqlite3_busy_timeout(h, 5000);
    }
    ~Connection() { sqlite3_close_v2(h); }
    void exec(const char* sql) { Check(h, sqlite3_exec(h, sql, nullptr, nullptr, nullptr)); }
};

struct Statement {
    sqlite3* db;
    sqlite3_stmt* s = nullptr;
    Statement(Connection& c, const std::string& sql) : db(c.h) { Check(db, sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr)); }
    ~Statement() { sqlite3_finalize(s); }
    void bind(int i, int v) { sqlite3_bind_int(s, i, v); }
    // SQLITE_TRANSIENT makes SQLite copy the text, so v may be a temporary that dies after the
    // call.
    void bind(int i, const std::string& v) { sqlite3_bind_text(s, i, v.data(), int(v.size()), SQLITE_TRANSIENT); }
    bool step()
    {
        const int rc = sqlite3_step(s);
        Check(db, rc);
        // Returns true while rows remain; SQLITE_DONE gives false.
        return rc == SQLITE_ROW;
    }
    // Byte length of the column as text, or 0 for NULL. column_text comes first, so a number is
    // measured by its digits.
    long text(int i) { return sqlite3_column_text(s, i) ? sqlite3_column_bytes(s, i) : 0; }
};

// Placeholders for an IN list: Marks(3) is "?, ?, ?".
std::string Marks(std::size_t n)
{
    std::string m;
    for (std::size_t i = 0; i < n; ++i)
        m += i ? ", ?" : "?";
    return m;
}

// Key(12) is "a 12", the Parent value of reports in folder 12.
std::string Key(int id)
{
    return "a " + std::to_string(id);
}

// The sum of the six columns' byte lengths over all rows gives the read a result that depends on
// every row.
long ListOn(Connection& c, const std::string& folderKey)
{
    Statement st(c, "SELECT Rate, Name, SSN, ReportType, ToDate, ReportID FROM Reports WHERE Parent = ? ORDER BY Name");
    st.bind(1, folderKey);
    long bytes = 0;
    while (st.step())
        for (int i = 0; i < 6; ++i)
            bytes += st.text(i);
    return bytes;
}

} // namespace

long BareStartup(const std::string& path)
{
    long bytes = 0;
    {
        Connection c(path, true);
        Statement st(c, "SELECT FolderID, Parent, FolderName FROM Folders");
        while (st.step())
            bytes += sqlite3_column_int(st.s, 0) + sqlite3_column_int(st.s, 1) + st.text(2);
    }
    Connection c(path, true);
    return bytes + ListOn(c, "a 1");
}

long BareList(const std::string& path, const std::string& folderKey)
{
    Connection c(path, true);
    return ListOn(c, folderKey);
}

void BareRecount(const std::string& path, const std::string& folderKey)
{
    Connection c(path, false);
    c.exec("BEGIN IMMEDIATE");
    // counts[0..4] hold recommendations 1..5. A NULL reads as 0 and, like any other value outside
    // 1..5, is not counted.
    int counts[5] = {0, 0, 0, 0, 0};
    {
        Statement st(c, "SELECT ReportID, PromotionRecom FROM Reports WHERE Parent = ?");
        st.bind(1, folderKey);
        while (st.step()) {
            const int r = sqlite3_column_int(st.s, 1);
            if (r >= 1 && r <= 5)
                ++counts[r - 1];
        }
    }
    {
        Statement st(c, "UPDATE Reports SET SummarySP = ?, SummaryProg = ?, SummaryProm = ?, SummaryMP = ?, "
                        "SummaryEP = ? WHERE Parent = ?");
        // Recommendations 1, 1 and 4 give "2", "0", "0", "1", "0", written as text into every
        // report of the folder.
        for (int i = 0; i < 5; ++i)
            st.bind(i + 1, std::to_string(counts[i]));
        st.bind(6, folderKey);
        st.step();
    }
    c.exec("COMMIT");
}

int BareMove(const std::string& path, const std::vector<int>& reportIds, int targetId)
{
    Connection c(path, false);
    c.exec("BEGIN IMMEDIATE");
    {
        Statement st(c, "SELECT FolderID FROM Folders WHERE FolderID = ?");
        st.bind(1, targetId);
        if (!st.step())
            throw std::runtime_error("target folder missing");
    }
    // "Parent IS NOT ?" leaves out reports already in the target, so sqlite3_changes counts only
    // real moves. Parameter 1 is the key, parameters 2 to n+1 are the ids and parameter n+2 is the
    // key again.
    Statement st(c, "UPDATE Reports SET Parent = ? WHERE ReportID IN (" + Marks(reportIds.size()) +
                        ") AND Parent IS NOT ?");
    const std::string key = Key(targetId);
    st.bind(1, key);
    for (std::size_t i = 0; i < reportIds.size(); ++i)
        st.bind(int(i) + 2, reportIds[i]);
    st.bind(int(reportIds.size()) + 2, key);
    st.step();
    const int moved = sqlite3_changes(c.h);
    c.exec("COMMIT");
    return moved;
}

int BareDeleteSubtree(const std::string& path, int folderId)
{
    Connection c(path, false);
    c.exec("BEGIN IMMEDIATE");
    std::vector<int> ids{folderId};
    {
        std::unordered_multimap<int, int> children;
        Statement st(c, "SELECT FolderID, Parent FROM Folders");
        while (st.step())
            children.emplace(sqlite3_column_int(st.s, 1), sqlite3_column_int(st.s, 0));
        // Marking root folder 1 as seen keeps it out of any subtree. Walking ids by index is
        // needed because push_back may reallocate while the list grows.
        std::unordered_set<int> seen{folderId, 1};
        for (std::size_t next = 0; next < ids.size(); ++next) {
            // With the default layout, 4 reaches 5 and 7, then 5 reaches 6, giving ids {4, 5, 7,
            // 6} in some order.
            const auto [from, to] = children.equal_range(ids[next]);
            for (auto it = from; it != to; ++it)
                if (seen.insert(it->second).second)
                    ids.push_back(it->second);
        }
    }
    int deleted = 0;
    {
        Statement st(c, "DELETE FROM Reports WHERE Parent IN (" + Marks(ids.size()) + ")");
        for (std::size_t i = 0; i < ids.size(); ++i)
            st.bind(int(i) + 1, Key(ids[i]));
        st.step();
        // The return value counts only deleted reports, not folders.
        deleted = sqlite3_changes(c.h);
    }
    {
        Statement st(c, "DELETE FROM Folders WHERE FolderID IN (" + Marks(ids.size()) + ")");
        for (std::size_t i = 0; i < ids.size(); ++i)
            st.bind(int(i) + 1, ids[i]);
        st.step();
    }
    c.exec("COMMIT");
    return deleted;
}

void BareBumpRecommendation(const std::string& path, int reportId)
{
    Connection c(path, false);
    // Cycles the recommendation 1→2→…→5→1, with NULL becoming 1. This runs in autocommit, without
    // an explicit transaction.
    Statement st(c, "UPDATE Reports SET PromotionRecom = coalesce(PromotionRecom, 0) % 5 + 1 WHERE ReportID = ?");
    st.bind(1, reportId);
    st.step();
}

std::vector<int> BareReportIds(const std::string& path, const std::string& folderKey)
{
    Connection c(path, true);
    Statement st(c, "SELECT ReportID FROM Reports WHERE Parent = ? ORDER BY ReportID");
    st.bind(1, folderKey);
    std::vector<int> ids;
    while (st.step())
        ids.push_back(sqlite3_column_int(st.s, 0));
    return ids;
}

} // namespace kt::bench
