// Speed of report printing: 200 fitness reports and 200 evaluations, both pages filled
// from a generated database, printed to a PDF file and to the recording back end.
// Usage: kt_bench_print [runs] [--sample <folder>]
// With --sample it also writes blank and filled forms as PDF files into the folder, to
// look at. Exits non-zero when a target is missed: at most 5 s (median) for 200 reports
// to PDF, and the recording at most a tenth of that.
#include "BenchTiming.h"
#include "core/Schema.h"
#include "core/Settings.h"
#include "core/db/Database.h"
#include "print/PrintDevice.h"
#include "print/RecordingBackend.h"
#include "print/ReportJobs.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kt;
using namespace kt::bench;

namespace {

// Joins n copies with single spaces. n = 0 gives an empty string.
QString Repeat(const QString& sentence, int n)
{
    QStringList parts;
    for (int i = 0; i < n; ++i)
        parts << sentence;
    return parts.join(QLatin1Char(' '));
}

// A folder of reports of one kind with every printed field filled; returns their keys.
QList<int> AddReports(db::Database& db, const QString& type, int count)
{
    // Keys are read right after addNew, before update, and are returned in insertion order for
    // PrintReportsById.
    QList<int> ids;
    db::Recordset rs = db.openRecordset(QStringLiteral("Reports"), {}, db::RecordsetType::Dynaset, db::AppendOnly);
    db::Transaction tx(db);
    for (int i = 0; i < count; ++i) {
        rs.addNew();
        ids << rs.value(QStringLiteral("ReportID")).toInt();
        // Only the Rate text depends on the kind: "YN2" for Eval, "LCDR" for any other type. Every
        // other field gets the same value for both kinds.
        const bool eval = type == QLatin1String("Eval");
        const QList<QPair<const char*, QVariant>> values = {
            {"Parent", QStringLiteral("a2")},
            {"ReportType", type},
            {"Name", QStringLiteral("SAILOR%1, PAT Q").arg(i)},
            {"Rate", eval ? QStringLiteral("YN2") : QStringLiteral("LCDR")},
            {"Desig", QStringLiteral("1110")},
            {"SSN", QStringLiteral("%1").arg(100000000 + i)},
            {"UIC", QStringLiteral("12345")},
            {"ShipStation", QStringLiteral("USS EXAMPLE")},
            {"PromotionStatus", QStringLiteral("REGULAR")},
            {"PhysicalReadiness", QStringLiteral("PASS")},
            {"BilletSubcat", QStringLiteral("NA")},
            {"ReportingSenior", QStringLiteral("SENIOR, A B")},
            {"RSGrade", QStringLiteral("CAPT")},
            {"RSDesig", QStringLiteral("1110")},
            {"RSTitle", QStringLiteral("CO")},
            {"RSUIC", QStringLiteral("54321")},
            {"RSSSN", QStringLiteral("987654321")},
            {"PrimaryDuty", QStringLiteral("DIVO")},
            {"DateCounseled", QStringLiteral("99JAN15")},
            {"Counseler", QStringLiteral("COUNSELOR, C")},
            {"RecommendA", QStringLiteral("DEPT HEAD")},
            {"RecommendB", QStringLiteral("XO")},
            {"Rater", QStringLiteral("RATER, R R YN1")},
            {"SeniorRater", QStringLiteral("SENIOR, S S YNC")},
            {"CommentsPitch", QStringLiteral("10 POINT")},
            {"SummarySP", QStringLiteral("0")},
            {"SummaryProg", QStringLiteral("1")},
            {"SummaryProm", QStringLiteral("5")},
            {"SummaryMP", QStringLiteral("3")},
            {"SummaryEP", QStringLiteral("2")},
            {"Active", true},
            {"Periodic", true},
            {"Regular", true},
            {"StatementNo", true},
            {"RetentionYes", true},
            {"DateReported", QDate(1998, 3, 2)},
            {"FromDate", QDate(1998, 7, 16)},
            {"ToDate", QDate(1999, 7, 15)},
            {"Achievements", Repeat(QStringLiteral("Led the department through a demanding inspection cycle."), 5)},
            {"Duties", Repeat(QStringLiteral("Division officer and training officer for forty sailors."), 4)},
            {"Comments", Repeat(QStringLiteral("Superb performer whose initiative and judgment set the standard."),
                                25)},
            {"Qualifications", QStringLiteral("Qualified surface warfare officer.")},
            {"RSAddress", QStringLiteral("COMMANDING OFFICER\r\nUSS EXAMPLE\r\nFPO AP 96600")},
            {"RSInfo", QStringLiteral("REGULAR, R CDR")},
            {"PROF", 4}, {"QUAL", 4}, {"EO", 3}, {"MIL", 5}, {"PA", 4}, {"TEAM", 3}, {"LEAD", 4}, {"MIS", 4},
            {"TAC", 3}, {"PromotionRecom", 3},
        };
        // Field names are Latin-1 literals converted here. A name the Reports table lacks would
        // fail at this point.
        for (const auto& [field, value] : values)
            rs.setValue(QString::fromLatin1(field), value);
        // Each row is written by update, but nothing is committed until all count rows are added.
        rs.update();
    }
    tx.commit();
    return ids;
}

// Median milliseconds of one list of reports, for the PDF device and for the recording device.
struct Timing {
    double pdf;
    double recording;
};

// Each run prints the same reports twice, first to a PDF file and then to the recording device.
// Each device is made and destroyed inside its timed block, so the PDF time includes finishing the
// file. The same pdfPath is overwritten every run. nsecsElapsed / 1e6 keeps sub-millisecond
// precision.
Timing TimeReports(const QString& dbPath, const QList<int>& ids, const QString& pdfPath, int runs)
{
    print::PrintJobHooks hooks;
    std::vector<double> pdf, rec;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        {
            auto device = print::MakePdfDevice(pdfPath);
            print::PrintReportsById(*device, hooks, dbPath, ids, print::PrintMode::Both);
        }   // the file is finished when the device goes
        pdf.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        {
            print::RecordingBackend* backend = nullptr;
            auto device = print::MakeRecordingDevice(&backend);
            print::PrintReportsById(*device, hooks, dbPath, ids, print::PrintMode::Both);
        }
        rec.push_back(t.nsecsElapsed() / 1e6);
    }
    return {Median(pdf), Median(rec)};
}

// Writes blank_fitrep.pdf, then blank_eval.pdf, then filled.pdf with the first fitness report and
// the first evaluation. Both lists must be non-empty, since first() is called on each.
void WriteSamples(const QString& folder, const QString& dbPath, const QList<int>& fitReps, const QList<int>& evals)
{
    QDir().mkpath(folder);
    print::PrintJobHooks hooks;
    for (bool eval : {false, true}) {
        auto device = print::MakePdfDevice(folder + (eval ? QStringLiteral("/blank_eval.pdf")
                                                          : QStringLiteral("/blank_fitrep.pdf")));
        print::PrintBlankForm(*device, hooks, eval);
    }
    auto device = print::MakePdfDevice(folder + QStringLiteral("/filled.pdf"));
    print::PrintReportsById(*device, hooks, dbPath, {fitReps.first(), evals.first()}, print::PrintMode::Both);
}

} // namespace

// Every argument other than --sample and its folder is read as the run count, and the last one
// wins. A non-numeric one gives toInt 0, raised to 1.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    int runs = 5;
    QString sampleFolder;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--sample") && i + 1 < argc)
            sampleFolder = QString::fromLocal8Bit(argv[++i]);
        else
            runs = std::max(1, arg.toInt());
    }
    QTemporaryDir dir;
    // Settings are stored under the temporary folder. The user folder is created before
    // InitSettings, which comes after the store folders are set.
    SetSettingsStoreFolders(dir.filePath(QStringLiteral("user")), dir.filePath(QStringLiteral("machine")));
    QDir().mkpath(dir.filePath(QStringLiteral("user")));
    InitSettings();
    const QString dbPath = dir.filePath(QStringLiteral("print.MDB"));
    CreateDatabase(dbPath);
    QList<int> fitReps, evals;
    {
        db::Database db = db::Database::open(dbPath);
        fitReps = AddReports(db, QStringLiteral("FitRep"), 200);
        evals = AddReports(db, QStringLiteral("Eval"), 200);
        db.close();
    }
    // Samples are written before the timings, so the extra prints also warm things up for the
    // first timed run.
    if (!sampleFolder.isEmpty())
        WriteSamples(sampleFolder, dbPath, fitReps, evals);

    std::printf("print: 200 reports, both pages, medians of %d runs, in ms\n\n", runs);
    std::printf("%-36s %10s %10s %8s\n", "", "PDF", "recording", "ratio");
    bool ok = true;
    for (const auto& [name, ids] : {std::pair{"200 fitness reports", fitReps}, std::pair{"200 evaluations", evals}}) {
        const Timing t = TimeReports(dbPath, ids, dir.filePath(QStringLiteral("out.pdf")), runs);
        std::printf("%-36s %10.1f %10.1f %8.3f\n", name, t.pdf, t.recording, t.recording / t.pdf);
        // Both kinds must meet both targets. A PDF median of 3200 ms passes only if the recording
        // takes at most 320 ms.
        ok = ok && t.pdf <= 5000 && t.recording <= t.pdf / 10;
    }
    std::printf("\ntargets: PDF at most 5000 ms, recording at most 1/10 of PDF: %s\n", ok ? "met" : "MISSED");
    return ok ? 0 : 1;
}
