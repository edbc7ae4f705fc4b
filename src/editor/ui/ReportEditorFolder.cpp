#include "editor/ui/ReportEditor.h"

#include "core/FolderSummary.h"
#include "core/db/DbError.h"

#include <QAction>

// The folder the edited report lies in. The editor takes its folder from the main window's
// selection, but another user may move the report to another folder at any time: before
// the editor opens it, while it is open, or between a save and the next. Its recommendation
// then counts, and its summary boxes take the counts, in the folder it lies in.
namespace kt::editor::ui {

bool ReportEditor::ListShowsRows(const QString& folder) const
{
    // The main window's list shows the folder it has selected; it says nothing of another.
    return folder != main_.SelectedFolderKey() || main_.ReportListCount() > 0;
}

bool ReportEditor::TakeStoredFolder()
{
    // The bound row as read: a new row keeps the folder it will be saved into.
    db::Recordset& rs = report_.Recordset();
    if (rs.isEOF() || rs.editMode() == db::EditMode::Add)
        return false;
    const QString stored = rs.value(QStringLiteral("Parent")).toString();
    if (stored.isEmpty() || stored == folderKey_)
        return false;
    folderKey_ = stored;
    return true;
}

void ReportEditor::FollowReportTo(const QString& folder)
{
    // From here on the editor works on the report's folder: its report menu, its Auto
    // Summary flag and its counts, and the folder average.
    folderKey_ = folder;
    InitReportMenu();
    if (actions_.value(QStringLiteral("AutoSummary"))->isChecked())
        Recount();
    ShowAverages();
}

void ReportEditor::TakeNewReportFolder()
{
    // A new report goes into the folder the main window had selected, whatever folder the
    // report left lay in: the editor works on that folder again.
    if (folderKey_ == newReportFolder_)
        return;
    folderKey_ = newReportFolder_;
    InitReportMenu();
}

void ReportEditor::TakeOtherUsersFolderAndCounts()
{
    // A save refused for another user's change has read the row again. Its folder is taken
    // as its other fields are: the report is followed into the folder another user moved
    // it to, and the folder it left, where the editor may have counted it, is counted
    // again without it.
    const QString left = folderKey_;
    const bool leftCounted = actions_.value(QStringLiteral("AutoSummary"))->isChecked();
    if (TakeStoredFolder()) {
        if (leftCounted)
            RecountStoredRows(left);
        FollowReportTo(folderKey_);
        return;
    }
    // A move the editor had followed already, or another user's recount: the summary boxes
    // now show the counts the other user stored, which leave out the recommendation on
    // screen. Counted again, the next save stores the folder's counts.
    db::Recordset& rs = report_.Recordset();
    bool countsTouched = false;
    for (int i : rs.otherUsersChanges()) {
        const QString field = rs.fieldName(i);
        countsTouched = countsTouched || field.compare(QLatin1String("Parent"), Qt::CaseInsensitive) == 0;
        for (const MarkRowField& sum : form_.summaryBoxes)
            countsTouched = countsTouched || field.compare(sum.field, Qt::CaseInsensitive) == 0;
    }
    if (countsTouched && leftCounted)
        Recount();
}

void ReportEditor::RecountStoredRows(const QString& folder)
{
    if (report_.IsReadOnly())
        return;
    try {
        UpdateFolderSummary({main_.DBPath(), folder, QString(), nullptr, ListShowsRows(folder)});
    } catch (const db::DbError& e) {
        ReportError(QString::fromStdString(e.what()));
    }
}

} // namespace kt::editor::ui
