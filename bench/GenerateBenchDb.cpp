// Writes a benchmark database: 20,000 reports in 300 folders unless told otherwise, with
// the folders of BenchLayout.h set up for the timings.
// Usage: kt_bench_generate [--scattered] [--reports N] [--folders M] <new file>
//
// Reports are written as users write them: a folder's reports in batches of 10 to 60 (one
// reporting cycle of a division, often copies of the last cycle's), the batches of all
// folders interleaved. With --scattered every report lands in a random folder, so a
// folder's reports lie on as many pages as possible: the worst case for moves and deletes.
#include "BenchLayout.h"

#include "core/FolderKey.h"
#include "core/Schema.h"
#include "core/db/Database.h"
#include "folders/FolderPlacement.h"
#include "folders/FolderStore.h"

#include <QDate>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

using namespace kt;
using namespace kt::bench;

namespace {

const char* const kSurnames[] = {"SMITH", "JOHNSON", "WILLIAMS", "BROWN", "JONES", "GARCIA", "MILLER", "DAVIS",
                                 "RODRIGUEZ", "MARTINEZ", "HERNANDEZ", "LOPEZ", "GONZALEZ", "WILSON", "ANDERSON",
                                 "THOMAS", "TAYLOR", "MOORE", "JACKSON", "MARTIN", "LEE", "PEREZ", "THOMPSON",
                                 "WHITE", "HARRIS", "SANCHEZ", "CLARK", "RAMIREZ", "LEWIS", "ROBINSON", "WALKER",
                                 "YOUNG", "ALLEN", "KING", "WRIGHT", "SCOTT", "TORRES", "NGUYEN", "HILL", "FLORES"};
const char* const kFirstNames[] = {"JAMES", "MARY", "ROBERT", "PATRICIA", "JOHN", "JENNIFER", "MICHAEL", "LINDA",
                                   "DAVID", "ELIZABETH", "WILLIAM", "BARBARA", "RICHARD", "SUSAN", "JOSEPH",
                                   "JESSICA", "THOMAS", "SARAH", "CHARLES", "KAREN", "DANIEL", "NANCY", "MATTHEW"};
const char* const kRates[] = {"BM1", "BM2", "ET1", "ET2", "GM3", "HM2", "IT1", "MM2", "OS1", "YN2", "EM1", "CS2"};
const char* const kGrades[] = {"ENS", "LTJG", "LT", "LCDR", "CDR", "CAPT", "CWO2", "CWO3"};
const char* const kShips[] = {"USS BENFOLD", "USS MOMSEN", "USS HALSEY", "USS DEWEY", "USS STOCKDALE", "NAS WHIDBEY"};
const char* const kPhrases[] = {
    "Led a team of twelve through a demanding inspection cycle with zero discrepancies.",
    "Qualified as watch supervisor well ahead of peers; trusted with independent duty.",
    "Managed a maintenance budget of 1.2M dollars with flawless accountability.",
    "Mentored six junior sailors, three of whom advanced on their first attempt.",
    "Coordinated the command's community relations program, 400 volunteer hours.",
    "Directly responsible for the division's highest readiness rating in five years.",
};

struct Rng {
    std::mt19937 gen{20240131};
    int below(int n) { return int(gen() % unsigned(n)); }
    template <typename T, std::size_t N>
    QString pick(const T (&list)[N]) { return QString::fromLatin1(list[below(int(N))]); }
    QString digits(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(u'0' + below(10));
        return s;
    }
    QString lines(int n)
    {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << QStringLiteral("- ") + pick(kPhrases);
        return out.join(QStringLiteral("\r\n"));
    }
};

// Folder 8 to 300 go three levels deep; two level-two folders were later moved under a
// folder stored after them, as users do, so the tree needs more than one pass: folder 250,
// or in a file of fewer folders 107, the last of level two (neither lies under them).
int ParentOf(int id, int folderCount)
{
    switch (id) {
    case 5:
    case 7:
        return kDeleteTop;
    case 6:
        return 5;
    case 20:
    case 21:
        return folderCount >= 250 ? 250 : 107;
    }
    if (id < 18)
        return 1;   // 2, 3, 4 and the ten top divisions 8 to 17
    if (id < 108)
        return 8 + (id - 18) % 10;
    return 18 + (id - 108) % 90;
}

QString FolderName(int id)
{
    switch (id) {
    case kListFolder: return QStringLiteral("Bench list 300");
    case kMoveTarget: return QStringLiteral("Bench move target");
    case kDeleteTop: return QStringLiteral("Bench delete");
    default: return QStringLiteral("Division %1").arg(id);
    }
}

const QStringList kReportFields = {
    "Parent", "ReportID", "ReportType", "Name", "Rate", "Desig", "SSN", "Active", "UIC", "ShipStation",
    "PromotionStatus", "DateReported", "Periodic", "FromDate", "ToDate", "Regular", "PhysicalReadiness",
    "BilletSubcat", "ReportingSenior", "RSGrade", "RSDesig", "RSTitle", "RSUIC", "RSSSN", "Achievements",
    "PrimaryDuty", "Duties", "DateCounseled", "Counseler", "PROF", "QUAL", "EO", "MIL", "PA", "TEAM", "LEAD",
    "MIS", "TAC", "Rater", "RaterDate", "CommentsPitch", "Comments", "PromotionRecom", "SummarySP", "SummaryProg",
    "SummaryProm", "SummaryMP", "SummaryEP", "RetentionYes", "SeniorRater", "SeniorRaterDate"};

QVariantList ReportValues(Rng& rng, int id, int folder)
{
    const int kindRoll = rng.below(100);
    const QVariant kind = kindRoll < 55 ? QVariant(QStringLiteral("Eval"))
                          : kindRoll < 95 ? QVariant(QStringLiteral("FitRep")) : QVariant();
    const bool eval = kind.toString() == QLatin1String("Eval");
    const QDate to = QDate(2015, 1, 31).addMonths(rng.below(120));
    const auto mark = [&] { return QVariant(1 + rng.below(5)); };
    // Cut to the smallest field it goes into (ReportingSenior): the file refuses longer texts.
    const QString senior = (rng.pick(kSurnames) + QStringLiteral(", ") + rng.pick(kFirstNames)).left(18);
    return {
        FolderKey(folder), id, kind,
        rng.pick(kSurnames) + QStringLiteral(", ") + rng.pick(kFirstNames) + QChar(u' ') + QChar(u'A' + rng.below(26)),
        eval ? rng.pick(kRates) : rng.pick(kGrades), QStringLiteral("1110"), rng.digits(9), true, rng.digits(5),
        rng.pick(kShips), QStringLiteral("REGULAR"), to.addYears(-2), true, to.addYears(-1), to, true,
        QStringLiteral("P"), QStringLiteral("NA"), senior, QStringLiteral("CAPT"), QStringLiteral("1110"),
        QStringLiteral("CO"), rng.digits(5), rng.digits(9), rng.lines(3), QStringLiteral("DIVO"), rng.lines(2),
        to.addMonths(-6).toString(QStringLiteral("yyMMMdd")).toUpper(), senior, mark(), eval ? mark() : QVariant(),
        mark(), mark(), eval ? mark() : QVariant(), mark(), mark(), eval ? QVariant() : mark(),
        eval ? QVariant() : mark(), senior, to, QStringLiteral("12"), rng.lines(6), 1 + rng.below(5),
        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), true,
        senior, to,
    };
}

} // namespace

int main(int argc, char** argv)
{
    bool scattered = false;
    int reportCount = kReportCount;
    int folderCount = kFolderCount;
    QString path;
    bool usage = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scattered") == 0)
            scattered = true;
        else if (std::strcmp(argv[i], "--reports") == 0 && i + 1 < argc)
            reportCount = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--folders") == 0 && i + 1 < argc)
            folderCount = std::atoi(argv[++i]);
        else if (path.isEmpty() && argv[i][0] != '-')
            path = QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
        else
            usage = true;
    }
    // The fixed folders and their reports need room: at least 108 folders (three levels)
    // and the reports they hold.
    if (usage || path.isEmpty() || folderCount < 108 || reportCount < 1000) {
        std::fprintf(stderr, "usage: %s [--scattered] [--reports N>=1000] [--folders M>=108] <new database file>\n",
                     argv[0]);
        return 2;
    }
    try {
        CreateDatabase(path);
        db::Database db = db::Database::open(path);
        db::Transaction tx(db);
        for (int id = 2; id <= folderCount; ++id)
            db.execute(QStringLiteral("INSERT INTO Folders (FolderID, FolderName, Parent, AutoSummary) VALUES (?, ?, ?, ?)"),
                       {id, FolderName(id), ParentOf(id, folderCount), id == kListFolder || id == kMoveTarget});

        QStringList marks;
        for (int i = 0; i < kReportFields.size(); ++i)
            marks << QStringLiteral("?");
        const QString insert = QStringLiteral("INSERT INTO Reports (%1) VALUES (%2)")
                                   .arg(kReportFields.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));

        // How many reports each folder holds: the fixed folders, the rest spread at random.
        QList<int> perFolder(folderCount + 1, 0);
        perFolder[1] = kRootReports;
        perFolder[kListFolder] = kListFolderReports;
        for (int f = 0; f < 4; ++f)
            perFolder[kDeleteFolders[f]] = kDeleteReports[f];
        Rng rng;
        int total = 0;
        for (int n : perFolder)
            total += n;
        for (; total < reportCount; ++total)
            ++perFolder[8 + rng.below(folderCount - 7)];

        QList<QList<int>> batches;
        for (int folder = 1; folder <= folderCount; ++folder) {
            for (int left = perFolder[folder]; left > 0;) {
                const int size = scattered ? 1 : std::min(left, 10 + rng.below(51));
                batches.append(QList<int>(size, folder));
                left -= size;
            }
        }
        std::shuffle(batches.begin(), batches.end(), rng.gen);
        QList<int> folders;
        for (const QList<int>& batch : std::as_const(batches))
            folders += batch;
        for (int i = 0; i < folders.size(); ++i)
            db.execute(insert, ReportValues(rng, i + 1, folders[i]));
        tx.commit();
        db.close();
        // Every folder hangs in the tree, as a user's file does.
        const FolderPlacement placed = PlaceFolders(ReadFolderRows(path));
        if (!placed.leftovers.isEmpty() || placed.nodes.size() != folderCount - 1) {
            std::fprintf(stderr, "%s: %d folders lie outside the tree\n", qPrintable(path),
                         int(folderCount - 1 - placed.nodes.size()));
            return 1;
        }
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    std::printf("%s: %d reports in %d folders\n", qPrintable(path), reportCount, folderCount);
    return 0;
}
