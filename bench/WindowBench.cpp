// Times the main window on a generated database: start-up to a shown window with the tree
// loaded (target: 150 ms), and listing the 300-report folder in the window's list.
// Usage: kt_bench_window <database> [runs]. Runs offscreen with throw-away settings.
#include "BenchTiming.h"
#include "BenchLayout.h"

#include "core/FolderKey.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "main/FolderTree.h"
#include "main/KT_Main.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace kt;
using namespace kt::bench;

namespace {

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A missing database argument exits with 2, distinct from the 1 used for a missed target or a
    // wrong list.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <database> [runs]\n", argv[0]);
        return 2;
    }
    // The argument is made absolute before it is stored in the DB setting.
    const QString database = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 11;

    QTemporaryDir temp;
    // The program folder and both settings stores point into the temporary folder, so the runs
    // read and write no settings outside it.
    SetProgramFolder(temp.path());
    SetSettingsStoreFolders(temp.filePath(QStringLiteral("user")), temp.filePath(QStringLiteral("machine")));
    InitSettings();
    // The database setting is written before the first KT_Main is built, so every Load in the loop
    // finds it.
    WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("DB"), database);

    std::vector<double> startup, listing;
    for (int run = 0; run <= runs; ++run) {   // run 0 warms the caches and is not counted
        const auto start = std::chrono::steady_clock::now();
        // A new window each run puts construction, Load and show inside the start-up time.
        auto* window = new KT_Main;
        window->Load();
        window->show();
        // Pending events are processed before the clock stops, so the time includes the work
        // queued by show.
        QCoreApplication::processEvents();
        const double shown = MsSince(start);
        const auto listStart = std::chrono::steady_clock::now();
        window->SelectFolder(FolderKey(bench::kListFolder));
        QCoreApplication::processEvents();
        const double listed = MsSince(listStart);
        // A list of the wrong length ends the benchmark with 1, so listing times are kept only for
        // a folder that really lists its reports.
        if (window->Reports()->topLevelItemCount() != bench::kListFolderReports) {
            std::fprintf(stderr, "the list shows %d reports\n", window->Reports()->topLevelItemCount());
            return 1;
        }
        delete window;
        if (run > 0) {
            startup.push_back(shown);
            listing.push_back(listed);
        }
    }
    const double s = Median(startup);
    std::printf("%-48s %9.2f  %s\n", "start-up to a shown main window (target 150)", s, s <= 150 ? "met" : "MISSED");
    std::printf("%-48s %9.2f\n", "window: select the 300-report folder", Median(listing));
    // Only the start-up median decides the exit status, because listing has no target.
    return s <= 150 ? 0 : 1;
}
