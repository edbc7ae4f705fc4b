// Times validation on a folder of 300 reports in which most reports carry several
// problems: the folder run (reading the rows and running both passes into the log), showing
// that log in the Validate window, and the selected-report run. Targets: 20 ms, 50 ms and
// 2 ms (medians). Usage: kt_bench_validation [runs]. Runs offscreen in a temporary folder.
#include "BenchTiming.h"
#include "core/FolderKey.h"
#include "core/Schema.h"
#include "core/db/Database.h"
#include "validation/ValidationLog.h"
#include "validation/ValidationRuns.h"
#include "validation/ui/KT_Validate.h"
#include "validation/ui/LogRendering.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include "validation/ui/LogView.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kt;
using namespace kt::bench;

namespace {

// The folder key written into every generated report's Parent field, and the folder that each
// timed run reads and validates.
constexpr int kFolder = 2;
// The number of rows inserted. It also sets the SummaryProm values (299 on a spoiled row, 300 on a
// clean one) and the count printed in the heading.
constexpr int kReports = 300;

// 300 evaluations and fitness reports; four in five miss or spoil a few blocks each.
void FillFolder(const QString& path)
{
    // The schema is created at the path first, so that the Reports table exists before it is
    // opened.
    CreateDatabase(path);
    db::Database database = db::Database::open(path);
    db::Transaction transaction(database);
    // Each row is added with addNew and written with update, all within the one transaction
    // committed after the loop.
    db::Recordset rs = database.openRecordset(QStringLiteral("SELECT * FROM Reports"), {}, db::RecordsetType::Dynaset,
                                              db::AppendOnly);
    // Rates cycle with i % 6, so row 1 gets "BM1", which the selected report below relies on.
    const char* rates[] = {"BM2", "BM1", "BMC", "LCDR", "LT", "bm3"};
    for (int i = 0; i < kReports; ++i) {
        // A row is clean only when i is a multiple of 5, so 60 rows are clean and 240 are spoiled.
        // For example, row 3 is spoiled, odd (UIC left Null) and a multiple of 3 (every trait -1),
        // while row 5 is clean.
        const bool spoiled = i % 5 != 0;
        rs.addNew();
        // Every field is named in Latin-1 and set on the row opened by addNew.
        const auto set = [&](const char* field, const QVariant& value) { rs.setValue(QString::fromLatin1(field), value); };
        set("Parent", FolderKey(kFolder));
        set("ReportType", i % 2 ? QStringLiteral("Eval") : QStringLiteral("FitRep"));
        set("Name", QStringLiteral("SAILOR%1, JOHN Q").arg(i));
        set("Rate", QString::fromLatin1(rates[i % 6]));
        set("Desig", i % 3 ? QStringLiteral("AW") : QStringLiteral("1110"));
        set("SSN", QStringLiteral("%1").arg(100000000 + i));
        set("Active", true);
        set("UIC", spoiled && i % 2 ? QVariant() : QVariant(QStringLiteral("12345")));
        set("ShipStation", QStringLiteral("USS NOWHERE"));
        set("PromotionStatus", spoiled ? QStringLiteral("regular") : QStringLiteral("REGULAR"));
        set("DateReported", QDate(2023, 3, 16));
        set("Periodic", true);
        set("FromDate", QDate(2023, 3, 16));
        set("ToDate", QDate(2024, 3, 15));
        set("Regular", true);
        set("PhysicalReadiness", spoiled ? QStringLiteral("X/QQ") : QStringLiteral("P/WS"));
        set("BilletSubcat", QStringLiteral("NA"));
        set("ReportingSenior", QStringLiteral("SMITH, J M"));
        set("RSGrade", QStringLiteral("CDR"));
        set("RSTitle", i % 7 ? QStringLiteral("CO") : QStringLiteral("Co"));
        set("RSUIC", QStringLiteral("54321"));
        set("RSSSN", QStringLiteral("987654321"));
        set("Achievements", spoiled ? QString() : QStringLiteral("Deployed"));
        set("PrimaryDuty", QStringLiteral("BOSN"));
        set("Duties", QStringLiteral("Deck division"));
        set("DateCounseled", QStringLiteral("23SEP15"));
        set("Counseler", spoiled ? QString() : QStringLiteral("SMITH, J M"));
        // The traits are -1 only on spoiled rows whose index is a multiple of 3. Of the 100
        // multiples of 3 below 300, 20 are also multiples of 15 and so clean, which leaves 80 rows
        // with spoiled traits.
        for (const char* trait : {"PROF", "QUAL", "EO", "MIL", "PA", "TEAM", "LEAD", "MIS", "TAC"})
            set(trait, spoiled && i % 3 == 0 ? -1 : 3);
        set("RecommendA", QStringLiteral("LPO"));
        set("Rater", QStringLiteral("JONES, A B, BMC"));
        set("Comments", QStringLiteral("Good sailor."));
        set("PromotionRecom", 3);
        set("SummaryProm", QString::number(spoiled ? kReports - 1 : kReports));
        set("RetentionYes", true);
        set("RSAddress", QStringLiteral("COMMANDING OFFICER"));
        set("SeniorRater", QStringLiteral("BROWN, C D, LCDR"));
        rs.update();
    }
    transaction.commit();
}

} // namespace

int main(int argc, char** argv)
{
    // A platform the caller already set is kept. Otherwise the window is drawn offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The default is 31 counted runs. A count that is zero, negative or not a number becomes 1.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("validation.MDB"));
    FillFolder(path);
    // The group is read once, outside the timing, only to take a ReportID. It needs at least two
    // reports.
    const ReportGroup group = ReadFolderGroup(path, FolderKey(kFolder));
    // The rate, name and dashed SSN are the values FillFolder wrote for row 1.
    const ReportSelection selected{QString::number(group[1].ReportID), QStringLiteral("BM1"),
                                   QStringLiteral("SAILOR1, JOHN Q"), QStringLiteral("100-00-0001")};

    // One window serves every run, so the rendering time excludes building the window.
    KT_Validate window(nullptr);
    window.show();
    // This keeps the warm-up run's log, only for the line count printed in the heading.
    ValidationLog folderLog;
    std::vector<double> folderRun, rendering, reportRun;
    // The loop runs runs + 1 times because run 0 is dropped.
    for (int run = 0; run <= runs; ++run) {   // run 0 warms the caches and is not counted
        // A fresh log each run keeps lines from earlier runs out of both the validation and the
        // rendering times.
        ValidationLog log;
        const double f = TimeMs([&] { ValidateFolderReports(log, path, FolderKey(kFolder), QStringLiteral("Root\\Bench")); });
        const double r = TimeMs([&] {
            ShowLog(log, window.Problems());
            window.Problems()->document()->size();   // lays out the whole log, not only what shows
            // The repaint forces a synchronous paint inside the timed lambda instead of leaving it
            // to the event loop.
            window.Problems()->viewport()->repaint();
        });
        ValidationLog reportLog;
        // The selected-report run writes to its own log and leaves the folder log unchanged.
        const double s = TimeMs([&] { ValidateSelectedReport(reportLog, path, QStringLiteral("Root\\Bench"), selected); });
        // Run 0 only saves its folder log and records no times.
        if (run == 0) {
            folderLog = log;
            continue;
        }
        folderRun.push_back(f);
        rendering.push_back(r);
        reportRun.push_back(s);
    }

    struct Row { const char* name; double median; double target; };
    const Row rows[] = {
        {"folder run (read 300 rows, both passes)", Median(folderRun), 20},
        {"show the folder log in the window", Median(rendering), 50},
        {"selected-report run", Median(reportRun), 2},
    };
    std::printf("validation of a folder of %d reports: %d log lines; medians of %d runs, in ms\n\n", kReports,
                folderLog.LineCount(), runs);
    std::printf("%-44s %9s %8s\n", "step", "median", "target");
    bool allMet = true;
    for (const Row& row : rows) {
        // A median equal to the target counts as met. For example, 20.0 against 20 is met, while
        // 20.01 is missed.
        const bool met = row.median <= row.target;
        allMet = allMet && met;
        std::printf("%-44s %9.2f %8.0f %s\n", row.name, row.median, row.target, met ? "" : "MISSED");
    }
    // The exit status is 1 when any of the three medians misses its target.
    return allMet ? 0 : 1;
}
