// Times imports into a large database: a generated 10,000-record dBASE export file and a
// generated 10,000-report database of our own kind, each imported whole (every folder with
// its reports) into a copy of the benchmark database. Target: 2 s each (median).
// Usage: kt_bench_import <benchmark database> [runs]
#include "DbfWriter.h"

#include "core/FolderKey.h"
#include "core/Schema.h"
#include "core/db/Database.h"
#include "import/ImportRun.h"
#include "import/SourceView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace kt;

namespace {

// Both writers index these eight names with i % 8 and append i, so every name is unique: record 12
// gets "LEE, DAVID M12".
const char* const kNames[] = {"SMITH, JOHN A", "GARCIA, MARIA L", "NGUYEN, TAN V", "BROWN, SARAH K", "LEE, DAVID M",
                              "WILSON, AMY R", "CLARK, JOSE P", "YOUNG, KIM D"};
// Indexed with i % 8 like the names, so this list must keep at least eight entries.
const char* const kRates[] = {"BM1", "BM2", "ET1", "YN2", "LT", "LCDR", "YNC", "HM3"};
// Indexed with i % 4.
const char* const kSeniors[] = {"HALLORAN, T J", "VANTERPOOL, M E", "ASHGROVE, N L", "SOUTHAM, R V"};

// Each record is one addRecord list whose values follow the field list's order one for one. For
// record 12 the values are SSN "900-22-1012" (12 % 90 + 10, 12 % 9000 + 1000), UIC "40012", DATETO
// "92JAN31" (90 + 12 % 10, months[12 % 4]) and PRO "3".
void writeDbf(const QString& path, int records)
{
    // Fourteen fields. Adding, removing or reordering one means changing the value list in
    // addRecord to match.
    QVector<test::DbfFieldSpec> fields = {
        {QStringLiteral("SOFT"), 'C', 10},    {QStringLiteral("NAME"), 'C', 30},   {QStringLiteral("RATE"), 'C', 6},
        {QStringLiteral("DESIG"), 'C', 12},   {QStringLiteral("SSN"), 'C', 11},    {QStringLiteral("ACTIVE"), 'L', 1},
        {QStringLiteral("UIC"), 'C', 6},      {QStringLiteral("DATETO"), 'C', 7},  {QStringLiteral("REGULAR"), 'L', 1},
        {QStringLiteral("SUBCAT"), 'C', 10},  {QStringLiteral("REPSEN"), 'C', 20}, {QStringLiteral("SENGRADE"), 'C', 5},
        {QStringLiteral("PRO"), 'N', 2},      {QStringLiteral("COMMENTS"), 'M', 10}};
    test::DbfWriter w(fields);
    const char* const months[] = {"JAN31", "MAR15", "JUL15", "OCT31"};
    for (int i = 0; i < records; ++i) {
        w.addRecord({QStringLiteral("KTF_Mk3"), QString::fromLatin1(kNames[i % 8]) + QString::number(i),
                     QString::fromLatin1(kRates[i % 8]), QStringLiteral("1110"),
                     QStringLiteral("900-%1-%2").arg(i % 90 + 10).arg(i % 9000 + 1000), QStringLiteral("T"),
                     QStringLiteral("%1").arg(40000 + i % 37), QStringLiteral("%1%2").arg(90 + i % 10).arg(QString::fromLatin1(months[i % 4])),
                     QStringLiteral("T"), QStringLiteral("NA"), QString::fromLatin1(kSeniors[i % 4]), QStringLiteral("CDR"),
                     QString::number(i % 5 + 1),
                     QStringLiteral("LINE ONE OF THE COMMENTS FOR RECORD %1.\r\nLINE TWO.").arg(i)});
    }
    w.write(path);
}

// Folders 2 to folders + 1 all sit directly under root folder 1. Report i goes to folder 2 + i %
// folders, so 10,000 reports over 50 folders give each folder 200. The SSN is "9" plus i
// zero-padded to eight digits: i = 42 gives "900000042". All rows go in one transaction, committed
// at the end.
void writeOwnDatabase(const QString& path, int reports, int folders)
{
    CreateDatabase(path);
    db::Database d = db::Database::open(path);
    db::Transaction tr(d);
    for (int f = 2; f <= folders + 1; ++f)
        d.execute(QStringLiteral("INSERT INTO Folders (FolderName, FolderID, Parent) VALUES (?, ?, 1)"),
                  {QStringLiteral("Division %1").arg(f), f});
    for (int i = 0; i < reports; ++i)
        d.execute(QStringLiteral("INSERT INTO Reports (Parent, ReportType, Name, Rate, SSN, Comments, PROF) "
                                 "VALUES (?, 'Eval', ?, ?, ?, ?, ?)"),
                  {FolderKey(2 + i % folders), QString::fromLatin1(kNames[i % 8]) + QString::number(i),
                   QString::fromLatin1(kRates[i % 8]), QStringLiteral("9%1").arg(i, 8, 10, QLatin1Char('0')),
                   QStringLiteral("COMMENTS OF REPORT %1.\r\nSECOND LINE.").arg(i), i % 5 + 1});
    tr.commit();
}

// Takes a copy so the caller's order is kept. With an even count it returns the upper middle
// value: four times sorted give index 2.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Each run imports into a fresh copy of the target, so earlier imports never add to the reports a
// run finds. The copy is made before the timer starts. The timed span covers loading the source
// view, opening the copy, importing and closing it.
bool timeImport(const char* label, const QString& source, const QString& target, const QString& work, int runs)
{
    std::vector<double> times;
    int reports = 0;
    for (int run = 0; run < runs; ++run) {
        const QString copy = work + QStringLiteral("/target%1.MDB").arg(run);
        // QFile::copy does not overwrite an existing file, so any leftover copy is removed first.
        QFile::remove(copy);
        QFile::copy(target, copy);
        QElapsedTimer t;
        t.start();
        const import::SourceView v = import::LoadSourceView(source);
        const double loaded = t.elapsed() / 1000.0;
        import::ImportRequest r;
        r.sourcePath = source;
        // The whole tree from its root is imported into folder 1, with the import key taken from
        // the detected source kind.
        r.importKey = import::ImportKeyFor(v.detection.kind);
        r.sourceTable = v.detection.table;
        r.tree = &v.tree;
        r.selectedNode = v.tree.root();
        r.targetFolderId = 1;
        db::Database d = db::Database::open(copy);
        int ticks = 0;
        const import::ImportSummary s = import::RunImport(d, r, [&](int, int) { ++ticks; });
        d.close();
        // The stored time includes the load, so the verbose line gets the import's share by
        // subtracting the load time.
        times.push_back(t.elapsed() / 1000.0);
        if (std::getenv("KT_BENCH_VERBOSE"))
            std::printf("  load %.3f s, import %.3f s\n", loaded, times.back() - loaded);
        // Only the last run's report count is printed.
        reports = s.reports;
        QFile::remove(copy);
    }
    const double m = median(times);
    std::printf("%-40s %6d reports  median %.3f s  (target 2 s)%s\n", label, reports, m, m <= 2.0 ? "" : "  MISSED");
    return m <= 2.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kt_bench_import <benchmark database> [runs]\n");
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    // Defaults to five runs. A non-numeric or zero argument gives atoi 0, which max raises to 1.
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    QTemporaryDir work;
    const QString dbf = work.filePath(QStringLiteral("EXPORT.DBF"));
    const QString own = work.filePath(QStringLiteral("OTHER.MDB"));
    writeDbf(dbf, 10000);
    writeOwnDatabase(own, 10000, 50);
    bool ok = timeImport("Import 10,000-record dBASE export", dbf, target, work.path(), runs);
    // The second import is timed even when the first missed, because timeImport runs before && ok
    // is checked.
    ok = timeImport("Import 10,000-report database", own, target, work.path(), runs) && ok;
    return ok ? 0 : 1;
}
