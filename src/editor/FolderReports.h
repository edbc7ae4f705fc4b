#pragma once
// The reports of a folder as an editor's report menu lists them, and the folder's Auto
// Summary flag.
#include <QList>
#include <QString>
#include <QStringList>

namespace kt::db { class Database; }

namespace kt::editor {

struct FolderReport {
    int reportId = 0;
    QString kind;        // ReportType as stored ("FitRep", "Eval", "???")
    QStringList cells;   // the report list's six cells (Rank/Rate ... Record ID)
    QString caption;     // the menu item's text: "RATE NAME (NNN-NN-NNNN)"
};

// The folder's reports ordered by name, read by folder key. Throws db::DbError.
QList<FolderReport> ReadFolderReportList(const QString& dbPath, const QString& folderKey);

// The folder's AutoSummary flag (false for a folder that is gone), read on its own
// connection or on an open one. Throws db::DbError.
bool ReadAutoSummary(const QString& dbPath, const QString& folderKey);
bool ReadAutoSummary(const db::Database& db, const QString& folderKey);

// Stores the folder's AutoSummary flag. Throws db::DbError, also when the folder is gone.
void WriteAutoSummary(const QString& dbPath, const QString& folderKey, bool on);

// A report's stored kind and rate; an empty kind when the report is gone.
struct StoredKind {
    QString kind;
    QString rate;
    QString rateCell;   // the rate as the report list's Rank/Rate cell shows it
};
StoredKind ReadReportKind(const QString& dbPath, int reportId);

// Stores a repaired rate and kind in one report. Throws db::DbError.
void WriteReportKind(const QString& dbPath, int reportId, const QString& rate, const QString& kind);

} // namespace kt::editor
