#pragma once
// The reads and writes of the timed steps, straight through SQLite's C API: the yardstick
// the store functions are measured against. Each opens and closes its own connection,
// as the store functions do.
#include <string>
#include <vector>

namespace kt::bench {

// Reads the folder rows, then (on a second connection, as the window does) lists the root.
long BareStartup(const std::string& path);
// Lists a folder's reports: the six columns the list shows, ordered by Name.
long BareList(const std::string& path, const std::string& folderKey);
// Counts the folder's promotion recommendations and writes them into its reports.
void BareRecount(const std::string& path, const std::string& folderKey);
// Moves the reports into the folder after checking that it exists; one transaction.
int BareMove(const std::string& path, const std::vector<int>& reportIds, int targetId);
// Deletes a folder's subtree and its reports; one transaction.
int BareDeleteSubtree(const std::string& path, int folderId);

// Untimed set-up: changes one report's promotion recommendation, so that the next
// recount changes the counts of every report of its folder.
void BareBumpRecommendation(const std::string& path, int reportId);

std::vector<int> BareReportIds(const std::string& path, const std::string& folderKey);

} // namespace kt::bench
