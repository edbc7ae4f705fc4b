// Times the alternate printing method: 200 filled evaluations and 200 filled fitness
// reports, both pages, one print job per report as the main window prints them, to PDF
// files and to the recording device. Target: at most 5 s median for 200 reports to PDF.
// Usage: kt_bench_altprint [runs] [reports]; fewer reports (the target then scaled to them)
// suit a run under an instruction counter. Runs offscreen with throw-away settings.
#include "BenchTiming.h"
#include "altprint/PrintJob.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/ui/Dialogs.h"

#include <QApplication>
#include <QDate>
#include <QHash>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace kt;
using namespace kt::bench;
using namespace kt::altprint;

namespace {

constexpr int kDefaultReports = 200;
constexpr double kTargetMs = 5000;   // for the default number of reports

// Builds one report's fields; n makes each report's name and SSN distinct. The long fields fill
// both pages: achievements is 400 copies of "word " (2,000 characters) and comments 1,800 copies
// of "comment " (14,400 characters).
ReportValues Report(const QString& kind, int n)
{
    QHash<QString, QVariant> row{
        {"name", QStringLiteral("Sailor%1, Pat Q").arg(n)}, {"rate", "BM2"}, {"desig", "SW"},
        {"ssn", QStringLiteral("%1").arg(100000000 + n)}, {"active", true}, {"uic", "12345"},
        {"shipstation", "USS EXAMPLE"}, {"promotionstatus", "REGULAR"}, {"datereported", QDate(2020, 1, 2)},
        {"periodic", true}, {"fromdate", QDate(2024, 11, 16)}, {"todate", QDate(2025, 11, 15)},
        {"regular", true}, {"physicalreadiness", "P"}, {"billetsubcat", "NA"}, {"reportingsenior", "SMITH, J"},
        {"rsgrade", "CDR"}, {"rsdesig", "1110"}, {"rstitle", "CO"}, {"rsuic", "54321"}, {"rsssn", "987654321"},
        {"achievements", QString(400, QLatin1Char('a')).replace(QLatin1Char('a'), QStringLiteral("word "))},
        {"primaryduty", "LPO"}, {"duties", "Leading petty officer of the division, watch supervisor, trainer."},
        {"datecounseled", "25MAY15"}, {"counseler", "BROWN"}, {"prof", 4}, {"qual", 3}, {"eo", 5}, {"mil", 4},
        {"pa", 3}, {"team", 4}, {"lead", 5}, {"recommenda", "RECRUITING"}, {"recommendb", "INSTRUCTOR"},
        {"rater", "GREEN, P"}, {"commentspitch", "10 POINT"},
        {"comments", QString(1800, QLatin1Char('c')).replace(QLatin1Char('c'), QStringLiteral("comment "))},
        {"qualifications", "Qualified in every station."}, {"promotionrecom", 4}, {"summarysp", "0"},
        {"summaryprog", "1"}, {"summaryprom", "2"}, {"summarymp", "3"}, {"summaryep", "1"},
        {"retentionyes", true}, {"rsaddress", "Commanding Officer\r\nUSS Example\r\nFPO AP 96601"},
        {"seniorrater", "WHITE, S"}, {"statementno", true}, {"rsinfo", "N/A"}, {"mis", 4}, {"tac", 3},
        {"reporttype", kind},
    };
    // The lambda keeps its own copy of the hash and lower-cases the asked field, so the printer's
    // "ReportType" finds "reporttype". A field not in the hash gives an invalid QVariant.
    return [row](const QString& field) { return row.value(field.toLower()); };
}

// Each report is its own PrintReport_Alt call, so each gets its own print job. The time covers all
// of them in a row, taken from the given device source.
template <typename Source>
double TimeRun(Source& devices, const std::vector<ReportValues>& reports)
{
    const auto start = std::chrono::steady_clock::now();
    for (const ReportValues& r : reports)
        PrintReport_Alt(r(QStringLiteral("ReportType")).toString(), QStringLiteral("PR"), r, devices);
    return MsSince(start);
}

} // namespace

int main(int argc, char** argv)
{
    // Only an unset platform is replaced with offscreen, so a platform chosen in the environment
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A non-numeric or zero argument gives 0 from atoi, which is raised to 1.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int reportCount = argc > 2 ? std::max(1, std::atoi(argv[2])) : kDefaultReports;
    // The target scales linearly: 20 reports gives 5000 * 20 / 200 = 500 ms.
    const double targetMs = kTargetMs * reportCount / kDefaultReports;

    // The temporary folder serves as program folder, settings stores and PDF output. It must
    // outlive the loop below, which writes its files there.
    QTemporaryDir temp;
    SetProgramFolder(temp.path());
    SetSettingsStoreFolders(temp.filePath(QStringLiteral("user")), temp.filePath(QStringLiteral("machine")));
    InitSettings();
    // Scripted dialogs let a message box during printing return at once instead of blocking the
    // run.
    ui::Dialogs::setScripted(true);

    bool met = true;
    for (const QString kind : {QStringLiteral("Eval"), QStringLiteral("FitRep")}) {
        std::vector<ReportValues> reports;
        for (int n = 0; n < reportCount; ++n)
            reports.push_back(Report(kind, n));
        std::vector<double> pdf, recording;
        // The loop runs runs + 1 times, because run 0 is thrown away.
        for (int run = 0; run <= runs; ++run) {   // run 0 warms the font caches and is not counted
            // Each run gets a fresh PDF source, which names each job's file by the job number it
            // is given.
            PdfDeviceSource files([&](int job) { return temp.filePath(QStringLiteral("report%1.pdf").arg(job)); });
            const double p = TimeRun(files, reports);
            RecordingDeviceSource recorder;
            const double r = TimeRun(recorder, reports);
            if (run > 0) {
                pdf.push_back(p);
                recording.push_back(r);
            }
        }
        const double pdfMedian = Median(pdf);
        // Only the PDF median decides the exit code. The recording median is printed but has no
        // target.
        met = met && pdfMedian <= targetMs;
        std::printf("Alternate method, %d reports of kind %s (both pages), one job each:\n", reportCount,
                    qPrintable(kind));
        std::printf("  to PDF          median %8.1f ms   (target %.0f ms)\n", pdfMedian, targetMs);
        std::printf("  to recording    median %8.1f ms\n", Median(recording));
    }
    // Exit status 1 means either report kind missed its PDF target.
    return met ? 0 : 1;
}
