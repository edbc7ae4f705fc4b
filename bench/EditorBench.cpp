// Times both report editors on a generated database (20,000 reports) with a folder of 60
// reports of each form added (fitness reports, evaluations): opening the editor on a report
// (load to shown window), a trait click, a promotion click with Auto Summary on, saving,
// and switching to the next report of the folder. Targets (medians): 150 ms, 10 ms, 10 ms,
// 10 ms and 30 ms. Usage: kt_bench_editor <database> [runs]. Runs offscreen; the database
// is changed.
#include "BenchMainWindow.h"
#include "BenchTiming.h"
#include "core/FolderKey.h"
#include "core/Settings.h"
#include "core/db/Database.h"
#include "core/ui/Dialogs.h"
#include "eval/KT_Eval.h"
#include "fitrep/KT_FitRep.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <vector>

using namespace kt;
using namespace kt::bench;

namespace {

constexpr int kFolderReports = 60;

// What differs between the forms: the stored kind, the editor, the control names and the
// fields and rates of a generated report.
struct FormCase {
    const char* title;           // the heading of the form's lines
    const char* kind;            // ReportType
    const char* editMode;        // the editing context's ReportType
    const char* prefix;          // the form's control names start with it
    std::initializer_list<const char*> rates;
    std::initializer_list<const char*> traits;
    std::function<editor::ui::ReportEditor*(MainWindowContext&)> open;
};

const FormCase kForms[] = {
    {"Fitness report editor", "FitRep", "Edit FitRep", "FitRep_", {"LCDR"},
     {"PROF", "EO", "MIL", "TEAM", "MIS", "LEAD", "TAC"},
     [](MainWindowContext& m) -> editor::ui::ReportEditor* { return KT_FitRep::Open(m); }},
    {"Evaluation editor", "Eval", "Edit Eval", "Eval_", {"YNSR", "SA", "SN", "YN3", "AB2", "BM1"},
     {"PROF", "QUAL", "EO", "MIL", "PA", "TEAM", "LEAD"},
     [](MainWindowContext& m) -> editor::ui::ReportEditor* { return KT_Eval::Open(m); }},
};

// A folder of 60 graded reports of the form, with Auto Summary on; returns their ids.
QList<int> AddFolder(const QString& path, const FormCase& form, int& folderId)
{
    db::Database database = db::Database::open(path);
    {
        db::Recordset rs = database.openRecordset(QStringLiteral("SELECT MAX(FolderID) FROM Folders"), {},
                                                  db::RecordsetType::Snapshot);
        folderId = rs.value(0).toInt() + 1;
    }
    database.execute(QStringLiteral("INSERT INTO Folders (FolderID, FolderName, Parent, AutoSummary) VALUES (?, ?, ?, ?)"),
                     {folderId, QStringLiteral("Editor bench ") + QString::fromLatin1(form.kind), 1, true});
    QList<int> ids;
    db::Transaction transaction(database);
    db::Recordset rs = database.openRecordset(QStringLiteral("SELECT * FROM Reports"), {}, db::RecordsetType::Dynaset,
                                              db::AppendOnly);
    for (int i = 0; i < kFolderReports; ++i) {
        rs.addNew();
        ids << rs.value(QStringLiteral("ReportID")).toInt();
        const auto set = [&](const char* f, const QVariant& v) { rs.setValue(QString::fromLatin1(f), v); };
        set("Parent", FolderKey(folderId));
        set("ReportType", QString::fromLatin1(form.kind));
        set("Name", QStringLiteral("OFFICER%1, JOHN Q").arg(i, 2, 10, QLatin1Char('0')));
        set("Rate", QString::fromLatin1(form.rates.begin()[i % form.rates.size()]));
        set("SSN", QStringLiteral("%1").arg(200000000 + i));
        set("Active", true);
        set("DateReported", QDate(2023, 3, 16));
        set("FromDate", QDate(2023, 3, 16));
        set("ToDate", QDate(2024, 3, 15));
        set("Duties", QString(21, QLatin1Char(' ')) + QStringLiteral("DIVISION OFFICER"));
        set("CommentsPitch", QStringLiteral("10 POINT"));
        set("Comments", QStringLiteral("A steady performer. ").repeated(20));
        for (const char* t : form.traits)
            set(t, 1 + (i + t[0]) % 5);
        set("PromotionRecom", 1 + i % 5);
        rs.update();
    }
    transaction.commit();
    return ids;
}

// Times the five steps on the form's folder, prints their medians against the targets and
// returns 1 when one is missed.
int RunForm(const QString& path, int runs, const FormCase& form)
{
    int folderId = 0;
    const QList<int> ids = AddFolder(path, form, folderId);
    BenchMainWindow main;
    main.listedRows = kFolderReports;
    main.c.dbPath = path;
    main.c.folderKey = FolderKey(folderId);
    const QString prefix = QString::fromLatin1(form.prefix);

    std::vector<double> open, trait, promotion, save, next;
    for (int r = 0; r < runs; ++r) {
        main.c.reportType = QString::fromLatin1(form.editMode);
        main.c.recordId = QString::number(ids[r % ids.size()]);
        editor::ui::ReportEditor* editor = nullptr;
        open.push_back(TimeMs([&] {
            editor = form.open(main);
            QApplication::processEvents();
        }));
        if (!editor)
            return 2;
        auto box = [&](const char* row, int i) {
            return qobject_cast<QAbstractButton*>(editor->Control(prefix + QString::fromLatin1(row).arg(i)));
        };
        trait.push_back(TimeMs([&] { box("PRO(%1)", r % 2 ? 3 : 4)->click(); }));
        promotion.push_back(TimeMs([&] { box("Prom_Recom(%1)", r % 2 ? 3 : 4)->click(); }));
        qobject_cast<QLineEdit*>(editor->Control(prefix + QStringLiteral("UIC")))->setText(QString::number(10000 + r));
        save.push_back(TimeMs([&] { editor->SaveClick(); }));
        bool switched = false;
        next.push_back(TimeMs([&] {
            switched = editor->OpenReport(ids[(r + 1) % ids.size()]);
            QApplication::processEvents();
        }));
        // A step that failed (a message shown, the save refused, the switch not made) is
        // not timed work: the run stops.
        if (!switched || !ui::Dialogs::shown().isEmpty()) {
            for (const auto& d : ui::Dialogs::shown())
                std::printf("%s: %s\n", form.title, qPrintable(d.text));
            std::printf("%s: a step failed in run %d\n", form.title, r + 1);
            return 2;
        }
        ui::Dialogs::setNextAnswer(ui::AnswerNo);
        editor->close();
        delete editor;
        ui::Dialogs::reset();
    }

    struct Row { const char* what; double median; double target; };
    const Row rows[] = {{"open the editor on a report", Median(open), 150},
                        {"trait click", Median(trait), 10},
                        {"promotion click, Auto Summary on", Median(promotion), 10},
                        {"save", Median(save), 10},
                        {"switch to the next report", Median(next), 30}};
    int status = 0;
    std::printf("%s, folder of %d reports, %d runs (median ms, target)\n", form.title, kFolderReports, runs);
    for (const Row& row : rows) {
        const bool ok = row.median <= row.target;
        std::printf("  %-36s %8.2f  %6.0f  %s\n", row.what, row.median, row.target, ok ? "ok" : "MISSED");
        if (!ok)
            status = 1;
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <database> [runs]\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 21;
    QTemporaryDir settings;
    SetSettingsStoreFolders(settings.filePath(QStringLiteral("user")), settings.filePath(QStringLiteral("machine")));
    ui::Dialogs::setScripted(true);

    int status = 0;
    for (const FormCase& form : kForms)
        status = std::max(status, RunForm(path, runs, form));
    return status;
}
