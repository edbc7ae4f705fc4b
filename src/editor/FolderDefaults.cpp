/*
 * Reads a folder's default block values from its Folders row, and fills in the blank summary
 * counts and billet subcategory. ReadFolderDefaults keeps only the columns that the report's field
 * list also holds, named as the report spells them. WithBlankDefaults takes such a list and fills
 * or appends the fixed defaults.
 */
#include "editor/FolderDefaults.h"

#include "core/FolderKey.h"
#include "core/TextHelpers.h"
#include "core/db/Database.h"

#include <QSet>

namespace kt::editor {

int FolderIdOf(const QString& folderKey)
{
    return FolderIdFromKey(folderKey);
}

FieldValues ReadFolderDefaults(const QString& dbPath, const QString& folderKey, const QStringList& reportFields)
{
    // ReportID and ReportType are skipped along with the folder's own fields.
    static const QSet<QString> folderOwn{QStringLiteral("FOLDERNAME"), QStringLiteral("FOLDERID"),
                                         QStringLiteral("PARENT"),     QStringLiteral("AUTOSUMMARY"),
                                         QStringLiteral("PASSWORD"),   QStringLiteral("USERCOMMENTS"),
                                         QStringLiteral("REPORTID"),   QStringLiteral("REPORTTYPE")};
    // Maps each upper-cased report field to its own spelling, so a column "BILLETSUBCAT" comes
    // back under the report's name for it.
    QHash<QString, QString> reportNames;
    for (const QString& f : reportFields)
        reportNames.insert(f.toUpper(), f);

    FieldValues values;
    db::Database db = db::Database::open(dbPath, db::OpenMode::ReadOnly);
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Folders WHERE FolderID = ?"),
                                        {FolderIdOf(folderKey)}, db::RecordsetType::Snapshot);
    // Only the first matching row is read; no row gives an empty list.
    if (!rs.isEOF()) {
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const QString upper = rs.fieldName(i).toUpper();
            if (folderOwn.contains(upper) || !reportNames.contains(upper))
                continue;
            values << qMakePair(reportNames.value(upper), rs.value(i));
        }
    }
    rs.close();
    db.close();
    return values;
}

FieldValues WithBlankDefaults(FieldValues values)
{
    const QPair<const char*, const char*> defaults[] = {{"SummarySP", "0"}, {"SummaryProm", "0"},
                                                        {"SummaryProg", "0"}, {"SummaryMP", "0"},
                                                        {"SummaryEP", "0"}, {"BilletSubcat", "NA"}};
    for (const auto& d : defaults) {
        const QString field = QString::fromLatin1(d.first);
        bool found = false;
        for (auto& v : values) {
            // Every entry matching the name in any case has its blank value filled, not only the
            // first.
            if (v.first.compare(field, Qt::CaseInsensitive) == 0) {
                found = true;
                if (IsBlank(v.second))
                    v.second = QString::fromLatin1(d.second);
            }
        }
        // An absent field is appended after the given values, under the default's own spelling.
        if (!found)
            values << qMakePair(field, QVariant(QString::fromLatin1(d.second)));
    }
    return values;
}

} // namespace kt::editor
