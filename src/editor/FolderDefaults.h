#pragma once
// A new report takes its blocks' defaults from its folder's own row in Folders, which
// repeats the report's block fields under the same names.
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace kt::editor {

using FieldValues = QList<QPair<QString, QVariant>>;

// The folder's block defaults, by report field name, for the fields that the report's
// own list (reportFields) holds, names compared without regard to case. The folder's
// own fields (FolderName, FolderID, Parent, AutoSummary, Password, UserComments) are
// never copied. A folder that is gone gives no defaults. Read with a read-only
// connection of its own, by folder key ("a12": FolderID 12). Throws db::DbError.
FieldValues ReadFolderDefaults(const QString& dbPath, const QString& folderKey, const QStringList& reportFields);

// The defaults every new report takes when its folder leaves them blank: "0" in the five
// summary counts and "NA" in the billet subcategory. Returns the values with those
// blanks filled (fields missing from values are added).
FieldValues WithBlankDefaults(FieldValues values);

// The folder's FolderID from its key ("a12" -> 12); 0 when the key names none.
int FolderIdOf(const QString& folderKey);

} // namespace kt::editor
