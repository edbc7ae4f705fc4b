#include "core/Upgrade.h"

#include "core/Schema.h"
#include "core/db/Database.h"

namespace kt {

using db::FieldDef;
using db::FieldType;

namespace {

FieldDef addedField(const char* name, FieldType type, int size)
{
    FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    f.size = size;
    f.allowZeroLength = true;
    return f;
}

const char* const kSummaryFields[] = {"SummarySP", "SummaryProg", "SummaryProm", "SummaryMP", "SummaryEP"};

} // namespace

QString CouldNotUpdateMessage(const QString& description)
{
    return QStringLiteral("Could not update database.\r\n") + description;
}

QString BusyUpgradeMessage()
{
    return QStringLiteral("The database is busy: another program is writing to it. Nothing was converted; "
                          "the database is brought up to date the next time it is opened.");
}

UpgradeResult UpgradeDatabase(const QString& path)
{
    db::Database db;
    try {
        // A file the user may only read is checked all the same, through a read-only
        // connection: a file already up to date needs no write, and one that does is told
        // that it is read-only.
        db = db::Database::open(path, db::OpenMode::ReadWriteWhereAllowed);
        db.tableDef(QStringLiteral("Folders"));
        db.tableDef(QStringLiteral("Reports"));
    } catch (const db::DbError& e) {
        return {UpgradeResult::CouldNotOpen, e.description()};
    }

    try {
        struct Added {
            const char* table;
            FieldDef field;
        };
        const Added added[] = {
            {"Folders", addedField("UserComments", FieldType::Memo, 0)},
            {"Reports", addedField("UserComments", FieldType::Memo, 0)},
            {"Reports", addedField("Standards", FieldType::Text, 30)},
            {"Folders", addedField("Password", FieldType::Text, 8)},
            {"Reports", addedField("Password", FieldType::Text, 8)},
        };
        for (const Added& a : added)
            if (!FieldExists(db.tableDef(QString::fromLatin1(a.table)), a.field.name))
                db.appendField(QString::fromLatin1(a.table), a.field);

        for (const char* table : {"Reports", "Folders"})
            for (const char* field : kSummaryFields)
                db.setDefaultValue(QString::fromLatin1(table), QString::fromLatin1(field), QStringLiteral("0"));
        db.enforceFieldSizes();
    } catch (const db::DbError& e) {
        if (e.number() == db::err::RecordLocked)
            return {UpgradeResult::Busy, e.description()};
        return {UpgradeResult::Stopped, e.description()};
    }

    // The old pitch words become the current ones; every other value stays. The rows are
    // found through indexes that hold only rows with an old word (the columns compare
    // without regard to case), so a file with nothing to convert costs a look-up and takes
    // no write lock. Rows to convert change together, in one transaction: behind another
    // program's long write it waits once, and then says that nothing was converted rather
    // than passing over it in silence.
    try {
        EnsureEngineIndexes(db);
        bool oldWords = false;
        for (const char* table : {"Reports", "Folders"})
            oldWords = oldWords
                || db.openRecordset(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1")
                                        .arg(QString::fromLatin1(table), OldPitchFilter()),
                                    {}, db::RecordsetType::Snapshot, db::ReadOnlyOption)
                           .recordCount() > 0;
        if (oldWords) {
            db::Transaction conversions(db);
            for (const char* table : {"Reports", "Folders"})
                db.execute(QStringLiteral("UPDATE %1 SET CommentsPitch = CASE upper(CommentsPitch) "
                                          "WHEN '10 PITCH' THEN '10 POINT' ELSE '12 POINT' END WHERE %2")
                               .arg(QString::fromLatin1(table), OldPitchFilter()));
            conversions.commit();
        }
    } catch (const db::DbError& e) {
        if (e.number() == db::err::RecordLocked)
            return {UpgradeResult::Busy, e.description()};
        return {UpgradeResult::Stopped, e.description()};
    }
    db.close();
    return {};
}

} // namespace kt
