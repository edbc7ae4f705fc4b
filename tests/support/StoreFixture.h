/*
 * Gives each test a new database file, made by CreateDatabase under the test's own folder before
 * the test body runs, plus helpers that write folders and reports straight into it and read single
 * values back. Each helper opens the database afresh through open() rather than keeping a
 * connection between calls.
 */
#pragma once
// A fresh database per test, with helpers that write folders and reports directly.
#include "TestEnv.h"

#include "core/FolderKey.h"
#include "core/Schema.h"
#include "core/db/Database.h"

#include <QDate>

namespace kt::test {

class StoreTest : public TempEnvTest {
protected:
    QString path;

    void SetUp() override
    {
        path = env.path(QStringLiteral("KTDB.MDB"));
        CreateDatabase(path);
    }

    db::Database open() const { return db::Database::open(path); }

    void addFolder(int id, int parent, bool autoSummary = false)
    {
        // The folder's name is derived from its id, so folder 7 is named "Folder 7".
        open().execute(QStringLiteral("INSERT INTO Folders (FolderID, FolderName, Parent, AutoSummary) VALUES (?, ?, ?, ?)"),
                       {id, QStringLiteral("Folder %1").arg(id), parent, autoSummary});
    }

    // A report with a spread of field types; returns its ReportID.
    int addReport(int folderId, const QString& name, const QVariant& kind = QStringLiteral("Eval"))
    {
        db::Database db = open();
        db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Reports"), {}, db::RecordsetType::Dynaset,
                                            db::AppendOnly);
        rs.addNew();
        // The autonumber key is read right after addNew, before update.
        const int id = rs.value(QStringLiteral("ReportID")).toInt();
        // A report's Parent holds the folder's key made by FolderKey, not the bare folder id that
        // a folder's Parent holds.
        rs.setValue(QStringLiteral("Parent"), FolderKey(folderId));
        rs.setValue(QStringLiteral("ReportType"), kind);
        rs.setValue(QStringLiteral("Name"), name);
        rs.setValue(QStringLiteral("Rate"), QStringLiteral("ltjg"));
        rs.setValue(QStringLiteral("SSN"), QStringLiteral("123456789"));
        rs.setValue(QStringLiteral("ToDate"), QDate(2024, 1, 31));
        rs.setValue(QStringLiteral("Periodic"), true);
        rs.setValue(QStringLiteral("PROF"), 4);
        rs.setValue(QStringLiteral("Comments"), QStringLiteral("Line one\r\nLine two"));
        rs.update();
        return id;
    }

    // A single number from a query.
    int number(const QString& sql, const QVariantList& params = {}) const
    {
        db::Recordset rs = open().openRecordset(sql, params, db::RecordsetType::Snapshot);
        // -1 when the query returns no row, so a value of -1 cannot be told apart from a missing
        // row.
        return rs.isEOF() ? -1 : rs.value(0).toInt();
    }

    QString reportParent(int reportId) const
    {
        db::Recordset rs = open().openRecordset(QStringLiteral("SELECT Parent FROM Reports WHERE ReportID = ?"),
                                                {reportId}, db::RecordsetType::Snapshot);
        // An empty string when no report has that id.
        return rs.isEOF() ? QString() : rs.value(0).toString();
    }

    int folderParent(int folderId) const
    {
        // -1 for a folder id that has no row.
        return number(QStringLiteral("SELECT Parent FROM Folders WHERE FolderID = ?"), {folderId});
    }

    int reportCount() const { return number(QStringLiteral("SELECT count(*) FROM Reports")); }
    int folderCount() const { return number(QStringLiteral("SELECT count(*) FROM Folders")); }
};

} // namespace kt::test
