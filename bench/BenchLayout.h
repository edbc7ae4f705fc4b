#pragma once
// The folders of the generated benchmark database that the timings use.

namespace kt::bench {

// The default size; the generator takes others (--reports N --folders M).
constexpr int kFolderCount = 300;        // the root included
constexpr int kReportCount = 20000;

constexpr int kListFolder = 2;           // 300 reports: listed, recounted and moved
constexpr int kListFolderReports = 300;
constexpr int kMoveTarget = 3;           // empty at first; the 300 reports move here and back
constexpr int kDeleteTop = 4;            // 4 > 5 > 6 and 4 > 7: 500 reports in all
constexpr int kDeleteFolders[] = {4, 5, 6, 7};
constexpr int kDeleteReports[] = {200, 150, 100, 50};
constexpr int kRootReports = 40;

} // namespace kt::bench
