// Times the main window's data operations on a generated database against the bare
// SQLite statements doing the same reads and writes. Usage: kt_bench <database> [runs]
// The database is not changed: the timings work on a copy beside it.
#include "BareSqlite.h"
#include "BenchLayout.h"
#include "BenchTiming.h"

#include "core/EditorContext.h"
#include "core/FolderKey.h"
#include "core/FolderSummary.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "folders/FindReportSearch.h"
#include "folders/FolderPlacement.h"
#include "folders/FolderStore.h"
#include "folders/ReportStore.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using namespace kt;
using namespace kt::bench;

namespace {

constexpr double kTargetMs = 10.0;
constexpr double kTargetRatio = 2.0;

struct Step {
    const char* name;
    std::function<void()> ours;
    std::function<void()> bare;
    std::function<void()> prepare;   // untimed, before every timed call
};

// A fresh working copy, flushed to disk so that no timed commit pays for writing it.
void Restore(const QString& from, const QString& to)
{
    QFile::remove(to);
    QFile::remove(to + QStringLiteral("-journal"));
    if (!QFile::copy(from, to))
        throw db::DbError(db::err::CannotOpen, QStringLiteral("Cannot copy %1 to %2.").arg(from, to));
    const int fd = ::open(QFile::encodeName(to).constData(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <database> [runs]\n", argv[0]);
        return 2;
    }
    const QString source = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 31;
    const QString work = QFileInfo(source).absolutePath() + QStringLiteral("/bench-work.MDB");
    const std::string workPath = QFile::encodeName(work).toStdString();

    try {
        Restore(source, work);
        const std::string listKey = FolderKey(kListFolder).toStdString();
        const std::vector<int> moving = BareReportIds(workPath, listKey);
        const QList<int> movingIds(moving.cbegin(), moving.cend());
        // Each timed move takes the 300 reports to the other folder.
        bool atTarget = false;
        const auto moveOurs = [&] {
            MoveReports(work, movingIds, FolderKey(atTarget ? kListFolder : kMoveTarget));
            atTarget = !atTarget;
        };
        const auto moveBare = [&] {
            BareMove(workPath, moving, atTarget ? kListFolder : kMoveTarget);
            atTarget = !atTarget;
        };

        const Step steps[] = {
            {"start-up data (folders, placement, root list)",
             [&] {
                 const FolderPlacement placed = PlaceFolders(ReadFolderRows(work));
                 const QList<ReportListRow> rows = ReadFolderReports(work, placed.root.key());
                 ReportsLabelText(CountReportKinds(rows));
             },
             [&] { BareStartup(workPath); }, nullptr},
            {"list a folder of 300 reports",
             [&] { ReportsLabelText(CountReportKinds(ReadFolderReports(work, FolderKey(kListFolder)))); },
             [&] { BareList(workPath, listKey); }, nullptr},
            // A recount after a change: the counts differ, so every report of the folder is written.
            {"summary recount of that folder", [&] { UpdateFolderSummary({work, FolderKey(kListFolder)}); },
             [&] { BareRecount(workPath, listKey); }, [&] { BareBumpRecommendation(workPath, moving.front()); }},
            {"move 300 reports", moveOurs, moveBare, nullptr},
            {"delete a subtree of 500 reports", [&] { DeleteFolderAndContents(work, kDeleteTop); },
             [&] { BareDeleteSubtree(workPath, kDeleteTop); }, [&] { Restore(source, work); }},
        };

        std::printf("%s: medians of %d runs, in ms\n\n", qPrintable(source), runs);
        std::printf("%-48s %9s %9s %7s  %s\n", "step", "Kestrane", "SQLite", "ratio", "targets (<= 10 ms, <= 2x)");
        bool allMet = true;
        for (const Step& step : steps) {
            std::vector<double> ours, bare, ratios;
            for (int run = 0; run <= runs; ++run) {   // run 0 warms the caches and is not counted
                // Which side goes first alternates, so neither always finds the other's traces.
                double o = 0, b = 0;
                for (int side = 0; side < 2; ++side) {
                    const bool oursNow = (side == 0) == (run % 2 == 0);
                    if (step.prepare)
                        step.prepare();
                    (oursNow ? o : b) = TimeMs(oursNow ? step.ours : step.bare);
                }
                if (run > 0) {
                    ours.push_back(o);
                    bare.push_back(b);
                    ratios.push_back(o / b);
                }
            }
            // The ratio is the median of each run's pair, which a busy machine disturbs least.
            const double o = Median(ours);
            const double b = Median(bare);
            const double ratio = Median(ratios);
            const bool met = o <= kTargetMs && ratio <= kTargetRatio;
            allMet = allMet && met;
            std::printf("%-48s %9.2f %9.2f %7.2f  %s\n", step.name, o, b, ratio, met ? "met" : "MISSED");
        }

        // Find Report's Find Next over the whole database: by name with no match (every
        // candidate read), and by the SSN of the last report.
        QString lastSsn;
        {
            db::Database db = db::Database::open(work, db::OpenMode::ReadOnly);
            lastSsn = db.openRecordset(QStringLiteral("SELECT SSN FROM Reports ORDER BY ReportID DESC LIMIT 1"))
                          .value(0)
                          .toString();
        }
        struct Find {
            const char* name;
            double targetMs;
            std::function<void()> run;
        };
        const Find finds[] = {
            {"Find Next by name, no match", 50,
             [&] { FindNextReport(work, SearchBy::Name, QStringLiteral("ZZQX"), QString()); }},
            {"Find Next by SSN", 5, [&] { FindNextReport(work, SearchBy::SSN, lastSsn, QString()); }},
        };
        std::printf("\n");
        for (const Find& f : finds) {
            std::vector<double> times;
            for (int run = 0; run <= runs; ++run) {
                const double t = TimeMs(f.run);
                if (run > 0)
                    times.push_back(t);
            }
            const double t = Median(times);
            const bool met = t <= f.targetMs;
            allMet = allMet && met;
            std::printf("%-48s %9.2f %19s  %s (<= %g ms)\n", f.name, t, "", met ? "met" : "MISSED", f.targetMs);
        }
        QFile::remove(work);
        return allMet ? 0 : 1;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 1;
}
