// Many programs on one database file at once: editors saving reports of two Auto Summary
// folders while other programs drop reports between those folders and recount both, as
// the main window does. Counts how often an editor's save is refused for another user's
// change, how often it is refused again at the next try, and edits given up after six
// refusals in a row; then checks that every acknowledged save is stored, that no move was
// undone and that every report of both folders holds a fresh recount.
//
// Usage: kt_bench_churn <database> [--copies N] [--seconds S] [--recommend]
//   <database>  a file from kt_bench_generate (changed: use a copy)
//   --copies    programs in all, half of them editors (default 20)
//   --seconds   how long they run (default 30)
//   --recommend each edit also clicks another promotion recommendation (default: each
//               edit types at the end of the comments only)
// Non-zero when a save was lost, a move undone or a count left stale.
#include "BenchLayout.h"
#include "BenchMainWindow.h"
#include "core/FolderKey.h"
#include "core/FolderSummary.h"
#include "core/Settings.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/ui/Dialogs.h"
#include "eval/KT_Eval.h"
#include "fitrep/KT_FitRep.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <unistd.h>
#include <vector>

using namespace kt;

namespace {

const QString kFolders[] = {FolderKey(bench::kListFolder), FolderKey(bench::kMoveTarget)};
constexpr int kTries = 6;   // an edit refused this many times in a row is given up

struct Listed {
    int id = 0;
    QString folder;
    QString kind;
};

QList<Listed> ListBothFolders(const QString& path)
{
    QList<Listed> out;
    db::Database db = db::Database::open(path);
    for (db::Recordset rs = db.openRecordset(
             QStringLiteral("SELECT ReportID, Parent, ReportType FROM Reports WHERE Parent IN (?, ?) "
                            "AND ReportType IN ('FitRep', 'Eval')"),
             {kFolders[0], kFolders[1]}, db::RecordsetType::Snapshot);
         !rs.isEOF(); rs.moveNext())
        out.append({rs.value(0).toInt(), rs.value(1).toString(), rs.value(2).toString()});
    return out;
}

QString StoredComments(const QString& path, int id)
{
    db::Database db = db::Database::open(path);
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Comments FROM Reports WHERE ReportID = ?"), {id},
                                        db::RecordsetType::Snapshot);
    return rs.isEOF() ? QString() : rs.value(0).toString();
}

// One editor program: opens a report of either folder as listed, types a mark of its own
// at the end of the comments (and clicks a recommendation), saves, and at a refusal types
// the mark again when it is gone and saves again at once.
int RunEditor(const QString& path, qint64 until, unsigned seed, bool recommend)
{
    QTemporaryDir settings;
    SetSettingsStoreFolders(settings.filePath(QStringLiteral("user")), settings.filePath(QStringLiteral("machine")));
    ui::Dialogs::setScripted(true);
    std::mt19937 random(seed);
    bench::BenchMainWindow main;
    main.c.dbPath = path;
    int edits = 0, attempts = 0, refused = 0, refusedAgain = 0, gaveUp = 0, lost = 0, errors = 0, openFailed = 0;
    while (QDateTime::currentMSecsSinceEpoch() < until) {
        QList<Listed> listed;
        try {
            listed = ListBothFolders(path);
        } catch (const db::DbError&) {
            ++errors;
            continue;
        }
        if (listed.isEmpty())
            break;
        const Listed chosen = listed[int(random() % unsigned(listed.size()))];
        const bool fitrep = chosen.kind == QLatin1String("FitRep");
        main.c.folderKey = chosen.folder;
        main.c.recordId = QString::number(chosen.id);
        main.c.reportType = fitrep ? QStringLiteral("Edit FitRep") : QStringLiteral("Edit Eval");
        ui::Dialogs::reset();
        editor::ui::ReportEditor* editor = fitrep ? static_cast<editor::ui::ReportEditor*>(KT_FitRep::Open(main))
                                                  : static_cast<editor::ui::ReportEditor*>(KT_Eval::Open(main));
        QApplication::processEvents();
        if (!editor || !ui::Dialogs::shown().isEmpty()) {
            ++openFailed;
            if (editor) {
                ui::Dialogs::setNextAnswer(ui::AnswerNo);
                editor->close();
                delete editor;
            }
            continue;
        }
        const QString prefix = fitrep ? QStringLiteral("FitRep_") : QStringLiteral("Eval_");
        auto* comments = qobject_cast<QPlainTextEdit*>(editor->Control(prefix + QStringLiteral("Comments")));
        const QString mark = QStringLiteral(" [%1.%2]").arg(::getpid()).arg(edits++);
        QApplication::setActiveWindow(editor);
        const auto typeMark = [&] {
            comments->setFocus();
            comments->moveCursor(QTextCursor::End);
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClicks(focused ? focused : comments, mark);
        };
        typeMark();
        if (recommend)
            qobject_cast<QAbstractButton*>(editor->Control(prefix + QStringLiteral("Prom_Recom(%1)").arg(1 + random() % 5)))
                ->click();
        bool saved = false;
        bool lastRefused = false;
        for (int attempt = 0; attempt < kTries && !saved; ++attempt) {
            ui::Dialogs::reset();
            ++attempts;
            editor->SaveClick();
            QApplication::processEvents();
            const QList<ui::ShownDialog> told = ui::Dialogs::shown();
            if (told.isEmpty()) {
                saved = true;
                break;
            }
            if (!told[0].text.contains(QLatin1String("changed by another user"))) {
                ++errors;
                std::fprintf(stderr, "%s\n", qPrintable(told[0].text));
                lastRefused = false;
                continue;
            }
            ++refused;
            if (lastRefused)
                ++refusedAgain;
            lastRefused = true;
            // Both changed the comments: the user's text went to the clipboard and is typed again.
            if (!comments->toPlainText().endsWith(mark))
                typeMark();
        }
        if (!saved) {
            ++gaveUp;
        } else {
            try {
                if (!StoredComments(path, chosen.id).contains(mark))
                    ++lost;
            } catch (const db::DbError&) {
                ++errors;
            }
        }
        ui::Dialogs::reset();
        ui::Dialogs::setNextAnswer(ui::AnswerNo);
        editor->close();
        delete editor;
        QApplication::processEvents();
    }
    std::printf("editor %d %d %d %d %d %d %d %d\n", edits, attempts, refused, refusedAgain, gaveUp, lost, errors,
                openFailed);
    return 0;
}

// One program dropping reports between the folders: a random report moves to the other
// folder (the move noted in Moves), then both folders are recounted from their stored rows.
int RunMover(const QString& path, qint64 until, unsigned seed)
{
    std::mt19937 random(seed);
    int moves = 0, errors = 0;
    while (QDateTime::currentMSecsSinceEpoch() < until) {
        try {
            const QList<Listed> listed = ListBothFolders(path);
            if (listed.isEmpty())
                break;
            const Listed chosen = listed[int(random() % unsigned(listed.size()))];
            const QString to = chosen.folder == kFolders[0] ? kFolders[1] : kFolders[0];
            QString from;
            {
                db::Database db = db::Database::open(path);
                db::Transaction tx(db);
                db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Parent FROM Reports WHERE ReportID = ?"),
                                                    {chosen.id}, db::RecordsetType::Snapshot);
                from = rs.value(0).toString();
                if (from != to) {
                    db.execute(QStringLiteral("UPDATE Reports SET Parent = ? WHERE ReportID = ?"), {to, chosen.id});
                    db.execute(QStringLiteral("INSERT INTO Moves (ReportID, Parent) VALUES (?, ?)"), {chosen.id, to});
                }
                tx.commit();
            }
            UpdateFolderSummary({path, from, QString(), nullptr, true});
            UpdateFolderSummary({path, to, QString(), nullptr, true});
            ++moves;
        } catch (const db::DbError& e) {
            ++errors;
            std::fprintf(stderr, "%s\n", e.what());
        }
        ::usleep(useconds_t(50000 + random() % 100000));
    }
    std::printf("mover %d %d\n", moves, errors);
    return 0;
}

// What the run left: moves undone, and reports whose counts are not their folder's.
int CheckFile(const QString& path, int& undone)
{
    db::Database db = db::Database::open(path);
    for (db::Recordset rs = db.openRecordset(
             QStringLiteral("SELECT m.ReportID, m.Parent, r.Parent FROM Moves m JOIN Reports r ON r.ReportID = m.ReportID "
                            "WHERE m.Seq = (SELECT MAX(Seq) FROM Moves WHERE ReportID = m.ReportID)"),
             {}, db::RecordsetType::Snapshot);
         !rs.isEOF(); rs.moveNext())
        if (rs.value(1).toString() != rs.value(2).toString())
            ++undone;
    int stale = 0;
    for (const QString& folder : kFolders) {
        SummaryCounts counts{0, 0, 0, 0, 0};
        QList<QStringList> rows;
        for (db::Recordset rs = db.openRecordset(
                 QStringLiteral("SELECT PromotionRecom, SummarySP, SummaryProg, SummaryProm, SummaryMP, SummaryEP "
                                "FROM Reports WHERE Parent = ?"),
                 {folder}, db::RecordsetType::Snapshot);
             !rs.isEOF(); rs.moveNext()) {
            const int r = rs.value(0).toInt();
            if (r >= 1 && r <= 5)
                ++counts[r - 1];
            QStringList have;
            for (int i = 1; i <= 5; ++i)
                have << rs.value(i).toString();
            rows << have;
        }
        QStringList want;
        for (int c : counts)
            want << QString::number(c);
        for (const QStringList& have : rows)
            if (have != want)
                ++stale;
    }
    return stale;
}

int RunAll(const QString& path, int copies, int seconds, bool recommend)
{
    {
        db::Database db = db::Database::open(path);
        db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS Moves (Seq INTEGER PRIMARY KEY AUTOINCREMENT, "
                                  "ReportID INTEGER, Parent TEXT)"));
        for (const QString& folder : kFolders)
            db.execute(QStringLiteral("UPDATE Folders SET AutoSummary = ? WHERE FolderID = ?"),
                       {true, FolderIdFromKey(folder)});
    }
    for (const QString& folder : kFolders)
        UpdateFolderSummary({path, folder, QString(), nullptr, true});

    const qint64 until = QDateTime::currentMSecsSinceEpoch() + 1000LL * seconds;
    std::vector<std::unique_ptr<QProcess>> programs;
    for (int i = 0; i < copies; ++i) {
        programs.push_back(std::make_unique<QProcess>());
        programs.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList args{path, QStringLiteral("--as"), i % 2 ? QStringLiteral("mover") : QStringLiteral("editor"),
                         QStringLiteral("--until"), QString::number(until), QStringLiteral("--seed"),
                         QString::number(1000 + i)};
        if (recommend)
            args << QStringLiteral("--recommend");
        programs.back()->start(QCoreApplication::applicationFilePath(), args);
    }
    long long sum[8] = {};
    long long moves = 0, moveErrors = 0;
    for (auto& p : programs) {
        p->waitForFinished(1000 * (seconds + 120));
        const QStringList parts = QString::fromLocal8Bit(p->readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
        if (parts.value(0) == QLatin1String("editor"))
            for (int i = 0; i < 8; ++i)
                sum[i] += parts.value(i + 1).toLongLong();
        else if (parts.value(0) == QLatin1String("mover")) {
            moves += parts.value(1).toLongLong();
            moveErrors += parts.value(2).toLongLong();
        }
    }
    int undone = 0;
    const int stale = CheckFile(path, undone);
    const double share = sum[1] ? 100.0 * double(sum[2]) / double(sum[1]) : 0;
    std::printf("%d programs, %d s%s: %lld edits, %lld saves tried, %lld refused (%.1f %%), %lld refused again at "
                "the next try, %lld edits given up after %d refusals, %lld lost, %lld errors, %lld opens refused; "
                "%lld drops (%lld failed); %d moves undone, %d reports with stale counts\n",
                copies, seconds, recommend ? ", recommendations clicked" : "", sum[0], sum[1], sum[2], share, sum[3],
                sum[4], kTries, sum[5], sum[6], sum[7], moves, moveErrors, undone, stale);
    return sum[5] || undone || stale ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QString path;
    QString as;
    qint64 until = 0;
    unsigned seed = 1;
    int copies = 20;
    int seconds = 30;
    bool recommend = false;
    for (int i = 1; i < argc; ++i) {
        const auto next = [&] { return i + 1 < argc ? QString::fromLocal8Bit(argv[++i]) : QString(); };
        if (std::strcmp(argv[i], "--as") == 0)
            as = next();
        else if (std::strcmp(argv[i], "--until") == 0)
            until = next().toLongLong();
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = next().toUInt();
        else if (std::strcmp(argv[i], "--copies") == 0)
            copies = std::max(2, next().toInt());
        else if (std::strcmp(argv[i], "--seconds") == 0)
            seconds = std::max(1, next().toInt());
        else if (std::strcmp(argv[i], "--recommend") == 0)
            recommend = true;
        else
            path = QString::fromLocal8Bit(argv[i]);
    }
    if (path.isEmpty()) {
        std::fprintf(stderr, "usage: %s <database> [--copies N] [--seconds S] [--recommend]\n", argv[0]);
        return 2;
    }
    // The offscreen platform's notes on every window shown say nothing of the run.
    if (!as.isEmpty())
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtDebugMsg && type != QtInfoMsg && !text.contains(QLatin1String("does not support")))
                std::fprintf(stderr, "%s\n", qPrintable(text));
        });
    try {
        if (as == QLatin1String("editor"))
            return RunEditor(path, until, seed, recommend);
        if (as == QLatin1String("mover"))
            return RunMover(path, until, seed);
        return RunAll(path, copies, seconds, recommend);
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
}
