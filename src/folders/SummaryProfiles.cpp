/*
 * Reads and writes the named profiles of table Summary, each public call opening its own
 * connection to the database file at dbPath and closing it on the normal path before returning.
 * ProfileOf copies the current row into a SummaryProfile, and WriteProfile writes one back and
 * calls update(), so the recordset must already be in edit or add mode, as StoreProfile arranges
 * inside a transaction.
 */
#include "folders/SummaryProfiles.h"

#include "core/db/Database.h"
#include "folders/StoreSupport.h"

namespace kt {

using db::Database;
using db::Recordset;

namespace {

// Shared by FindProfile and StoreProfile, so the row a replace edits is the first row the lookup
// would return; the name is bound as a parameter.
const QString kByName = QStringLiteral("SELECT * FROM Summary WHERE ProfileName = ?");

SummaryProfile ProfileOf(const Recordset& rs)
{
    SummaryProfile p;
    p.name = rs.value(QStringLiteral("ProfileName")).toString();
    p.onTimeYes = rs.value(QStringLiteral("OnTimeYes")).toBool();
    p.onTimeNo = rs.value(QStringLiteral("OnTimeNo")).toBool();
    p.isicAddress = rs.value(QStringLiteral("ISICAddress")).toString();
    p.email = rs.value(QStringLiteral("EMail")).toString();
    p.phone = rs.value(QStringLiteral("Phone")).toString();
    return p;
}

// Needs rs in edit or add-new mode; update() writes the row within whatever transaction is open.
void WriteProfile(Recordset& rs, const SummaryProfile& p)
{
    rs.setValue(QStringLiteral("ProfileName"), p.name);
    rs.setValue(QStringLiteral("OnTimeYes"), p.onTimeYes);
    rs.setValue(QStringLiteral("OnTimeNo"), p.onTimeNo);
    rs.setValue(QStringLiteral("ISICAddress"), p.isicAddress);
    rs.setValue(QStringLiteral("EMail"), p.email);
    rs.setValue(QStringLiteral("Phone"), p.phone);
    rs.update();
}

} // namespace

QStringList ReadProfileNames(const QString& dbPath)
{
    Database db = Database::open(dbPath, db::OpenMode::ReadOnly);
    Recordset rs = ReadRows(db, QStringLiteral("SELECT ProfileName FROM Summary"));
    QStringList names;
    ForEachRow(rs, [&](const Recordset& row) { names << row.value(0).toString(); });
    db.close();
    return names;
}

std::optional<SummaryProfile> FindProfile(const QString& dbPath, const QString& name)
{
    Database db = Database::open(dbPath, db::OpenMode::ReadOnly);
    Recordset rs = ReadRows(db, kByName, {name});
    std::optional<SummaryProfile> found;
    // Only the first matching row is read; no match leaves found empty.
    if (!rs.isEOF())
        found = ProfileOf(rs);
    db.close();
    return found;
}

void StoreProfile(const QString& dbPath, const SummaryProfile& profile, bool replace)
{
    Database db = Database::open(dbPath);
    {
        // The lookup, the edit or add and the write all run in this one transaction, and commit is
        // reached only if none of them threw.
        db::Transaction tx(db);
        Recordset rs = db.openRecordset(kByName, {profile.name}, db::RecordsetType::Dynaset, db::SeeChanges);
        if (replace) {
            // A replace needs the row to still exist, so a row deleted since the user agreed
            // raises a deleted-record error instead of quietly adding a new one.
            if (rs.isEOF())
                throw db::DbError(db::err::RecordDeleted, QStringLiteral("That record has been deleted by another user."));
            rs.edit();
        } else {
            rs.addNew();
        }
        WriteProfile(rs, profile);
        rs.close();
        tx.commit();
    }
    db.close();
}

} // namespace kt
