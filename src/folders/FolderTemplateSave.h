#pragma once
// The row work of the folder template window: starting a new folder from its parent's
// template, and when Save recounts the folder.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kt {

namespace db { class Recordset; }

// The window's row source: one Folders row by FolderID (the parent's for a new folder,
// whose append-only rows then hold none; the folder's own when editing).
QString FolderTemplateQuery();

// Copies a folder's template onto another row: every field from the fourth (Name) to the
// last, by position.
void CopyTemplateFields(const db::Recordset& from, db::Recordset& to);

// A new folder starts from its parent's template, read over a short read-only connection
// of its own. Under the root folder (FolderID 1) it keeps the table's defaults, and a
// parent whose row is gone leaves them too.
void CopyParentTemplate(const QString& dbPath, int parentId, db::Recordset& newRow);

// Save recounts the folder's summary only for an existing folder with Auto Summary on:
// a new folder holds no reports.
bool RecountsOnSave(bool autoSummaryOn, bool newFolder);

} // namespace kt
