#include "main/FolderTemplateSave.h"

#include "core/ReportDate.h"
#include "core/db/Database.h"
#include "main/StoreSupport.h"

#include <algorithm>

namespace kt {

namespace {
constexpr int kRootFolderId = 1;
constexpr int kFirstTemplateField = 3;   // Name, the fourth field
} // namespace

QString FolderTemplateQuery()
{
    return QStringLiteral("SELECT * FROM Folders WHERE FolderID = ?");
}

void CopyTemplateFields(const db::Recordset& from, db::Recordset& to)
{
    const int last = std::min(from.fieldCount(), to.fieldCount());
    for (int i = kFirstTemplateField; i < last; ++i)
        to.setValue(i, from.value(i));
}

void CopyParentTemplate(const QString& dbPath, int parentId, db::Recordset& newRow)
{
    if (parentId == kRootFolderId)
        return;
    db::Database db = db::Database::open(dbPath, db::OpenMode::ReadOnly);
    {
        const db::Recordset parent = ReadRows(db, FolderTemplateQuery(), {parentId});
        if (!parent.isEOF())
            CopyTemplateFields(parent, newRow);
    }
    db.close();
}

std::optional<QDate> SavedReportDate(const QString& boxText)
{
    // Only a whole report date text counts: a longer text is not read by its first
    // seven characters, so what the date check calls invalid is never stored.
    if (!IsValidReportDate(QVariant(boxText)))
        return std::nullopt;
    const QDate date = ParseReportDate(boxText);
    if (!date.isValid() || date == ZeroDate())
        return std::nullopt;
    return date;
}

void WriteChangedDates(db::Recordset& row, const QList<DateBoxValue>& boxes)
{
    for (const DateBoxValue& box : boxes) {
        if (!box.changed)
            continue;
        if (const std::optional<QDate> date = SavedReportDate(box.text))
            row.setValue(box.field, *date);
    }
}

bool RecountsOnSave(bool autoSummaryOn, bool newFolder)
{
    return autoSummaryOn && !newFolder;
}

} // namespace kt
