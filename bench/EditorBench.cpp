// Times the fitness report editor on a generated database (20,000 reports) with a folder
// of 60 fitness reports added: opening the editor on a report (load to shown window), a
// trait click, a promotion click with Auto Summary on, saving, and switching to the next
// report of the folder. Targets (medians): 150 ms, 10 ms, 10 ms, 10 ms and 30 ms.
// Usage: kt_bench_editor <database> [runs]. Runs offscreen; the database is changed.
#include "core/EditorContext.h"
#include "core/FolderKey.h"
#include "core/Settings.h"
#include "core/db/Database.h"
#include "core/ui/Dialogs.h"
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
#include <vector>

using namespace kt;

namespace {

constexpr int kFolderReports = 60;

// The main window's context as the editor sees it.
class BenchContext : public MainWindowContext {
public:
    EditingContext c;
    QString DBPath() const override { return c.dbPath; }
    QString SelectedFolderKey() const override { return c.folderKey; }
    QString SelectedFolderPath() const override { return {}; }
    QList<int> SelectedReportIds() const override { return {}; }
    QString RecordID() const override { return c.recordId; }
    void SetRecordID(const QString& id) override { c.recordId = id; }
    QString ReportType() const override { return c.reportType; }
    void SetReportType(const QString& mode) override { c.reportType = mode; }
    int ReportListCount() const override { return kFolderReports; }
    QStringList CurrentReportCells() const override { return {}; }
    void RefreshReports() override {}
    void RefreshFolders() override {}
    bool FolderShown(const QString&) const override { return true; }
    void SelectFolder(const QString&) override {}
    bool SelectReport(int) override { return true; }
    QRect ReportRowRect(int) const override { return {}; }
    void AddFolderUnderSelected(const QString&, const QString&) override {}
    void SetSelectedFolderText(const QString&) override {}
    QRect WindowGeometry() const override { return {}; }
    void SetWindowEnabled(bool) override {}
    void InitButtons() override {}
    void RestoreDefaultPosition() override {}
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double TimeMs(const std::function<void()>& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A folder of 60 graded fitness reports, with Auto Summary on; returns their ids.
QList<int> AddFolder(const QString& path, int& folderId)
{
    db::Database database = db::Database::open(path);
    {
        db::Recordset rs = database.openRecordset(QStringLiteral("SELECT MAX(FolderID) FROM Folders"), {},
                                                  db::RecordsetType::Snapshot);
        folderId = rs.value(0).toInt() + 1;
    }
    database.execute(QStringLiteral("INSERT INTO Folders (FolderID, FolderName, Parent, AutoSummary) VALUES (?, ?, ?, ?)"),
                     {folderId, QStringLiteral("Editor bench"), 1, true});
    QList<int> ids;
    db::Transaction transaction(database);
    db::Recordset rs = database.openRecordset(QStringLiteral("SELECT * FROM Reports"), {}, db::RecordsetType::Dynaset,
                                              db::AppendOnly);
    for (int i = 0; i < kFolderReports; ++i) {
        rs.addNew();
        ids << rs.value(QStringLiteral("ReportID")).toInt();
        const auto set = [&](const char* f, const QVariant& v) { rs.setValue(QString::fromLatin1(f), v); };
        set("Parent", FolderKey(folderId));
        set("ReportType", QStringLiteral("FitRep"));
        set("Name", QStringLiteral("OFFICER%1, JOHN Q").arg(i, 2, 10, QLatin1Char('0')));
        set("Rate", QStringLiteral("LCDR"));
        set("SSN", QStringLiteral("%1").arg(200000000 + i));
        set("Active", true);
        set("DateReported", QDate(2023, 3, 16));
        set("FromDate", QDate(2023, 3, 16));
        set("ToDate", QDate(2024, 3, 15));
        set("Duties", QString(21, QLatin1Char(' ')) + QStringLiteral("DIVISION OFFICER"));
        set("CommentsPitch", QStringLiteral("10 POINT"));
        set("Comments", QStringLiteral("A steady performer. ").repeated(20));
        for (const char* t : {"PROF", "EO", "MIL", "TEAM", "MIS", "LEAD", "TAC"})
            set(t, 1 + (i + t[0]) % 5);
        set("PromotionRecom", 1 + i % 5);
        rs.update();
    }
    transaction.commit();
    return ids;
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

    int folderId = 0;
    const QList<int> ids = AddFolder(path, folderId);
    BenchContext main;
    main.c.dbPath = path;
    main.c.folderKey = FolderKey(folderId);

    std::vector<double> open, trait, promotion, save, next;
    for (int r = 0; r < runs; ++r) {
        main.c.reportType = QStringLiteral("Edit FitRep");
        main.c.recordId = QString::number(ids[r % ids.size()]);
        KT_FitRep* editor = nullptr;
        open.push_back(TimeMs([&] {
            editor = KT_FitRep::Open(main);
            QApplication::processEvents();
        }));
        if (!editor)
            return 2;
        auto box = [&](const char* name) {
            return qobject_cast<QAbstractButton*>(editor->Control(QString::fromLatin1(name)));
        };
        trait.push_back(TimeMs([&] { box(r % 2 ? "FitRep_PRO(3)" : "FitRep_PRO(4)")->click(); }));
        promotion.push_back(TimeMs([&] { box(r % 2 ? "FitRep_Prom_Recom(3)" : "FitRep_Prom_Recom(4)")->click(); }));
        qobject_cast<QLineEdit*>(editor->Control(QStringLiteral("FitRep_UIC")))->setText(QString::number(10000 + r));
        save.push_back(TimeMs([&] { editor->Save_FitRep_Click(); }));
        next.push_back(TimeMs([&] {
            editor->OpenReport(ids[(r + 1) % ids.size()]);
            QApplication::processEvents();
        }));
        ui::Dialogs::setNextAnswer(ui::AnswerNo);
        editor->close();
        delete editor;
    }

    struct Row { const char* what; double median; double target; };
    const Row rows[] = {{"open the editor on a report", Median(open), 150},
                        {"trait click", Median(trait), 10},
                        {"promotion click, Auto Summary on", Median(promotion), 10},
                        {"save", Median(save), 10},
                        {"switch to the next report", Median(next), 30}};
    int status = 0;
    std::printf("Fitness report editor, folder of %d reports, %d runs (median ms, target)\n", kFolderReports, runs);
    for (const Row& row : rows) {
        const bool ok = row.median <= row.target;
        std::printf("  %-36s %8.2f  %6.0f  %s\n", row.what, row.median, row.target, ok ? "ok" : "MISSED");
        if (!ok)
            status = 1;
    }
    return status;
}
