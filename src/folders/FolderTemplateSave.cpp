/*
 * Supplies the template window's one-row query, copies template fields by position from a parent
 * row onto a new folder's row, and decides when Save recounts. CopyParentTemplate opens and closes
 * its own connection, apart from the one that holds newRow.
 */
#include "folders/FolderTemplateSave.h"

#include "core/FolderKey.h"
#include "core/ReportDate.h"
#include "core/db/Database.h"
#include "folders/StoreSupport.h"

#include <algorithm>

namespace kt {

namespace {
constexpr int kFirstTemplateField = 3;   // Name, the fourth field
} // namespace

QString FolderTemplateQuery()
{
    return QStringLiteral("SELECT * FROM Folders WHERE FolderID = ?");
}

void CopyTemplateFields(const db::Recordset& from, db::Recordset& to)
{
    // Positions past the shorter recordset's field count are left alone, and positions 0 to 2 are
    // never copied, so only the common fields from Name on move across.
    const int last = std::min(from.fieldCount(), to.fieldCount());
    for (int i = kFirstTemplateField; i < last; ++i)
        to.setValue(i, from.value(i));
}

void CopyParentTemplate(const QString& dbPath, int parentId, db::Recordset& newRow)
{
    if (parentId == RootFolderId)
        return;
    db::Database db = db::Database::open(dbPath, db::OpenMode::ReadOnly);
    {
        // The inner block ends the recordset before the connection is closed.
        const db::Recordset parent = ReadRows(db, FolderTemplateQuery(), {parentId});
        if (!parent.isEOF())
            CopyTemplateFields(parent, newRow);
    }
    db.close();
}

bool RecountsOnSave(bool autoSummaryOn, bool newFolder)
{
    return autoSummaryOn && !newFolder;
}

} // namespace kt
