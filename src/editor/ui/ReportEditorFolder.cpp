#include "editor/ui/ReportEditor.h"

#include "core/FolderSummary.h"
#include "core/db/DbError.h"
#include "editor/FolderReports.h"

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

void ReportEditor::FollowReportTo(const QString& folder, bool recount)
{
    // From here on the editor works on the report's folder: its report menu, its Auto
    // Summary flag and its counts, and the folder average.
    folderKey_ = folder;
    InitReportMenu();
    if (recount && actions_.value(QStringLiteral("AutoSummary"))->isChecked())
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

void ReportEditor::TakeOtherUsersFolderAndCounts(int counted, QString& error)
{
    // A save refused for another user's change has read the row again and shows it, and
    // its transaction still holds the write lock. The folder is taken as the other fields
    // are: the report is followed into the folder another user moved it to.
    //
    // The counts are made again only where the stored ones can be wrong for this editor:
    // the report moved (the folder it left may hold the editor's count of it, and its row
    // that folder's counts; also a move the editor followed already), or the
    // recommendation the editor counted is not the stored one. Otherwise the counts the
    // other user stored stand: nothing is written. What is counted is written under this
    // lock, so that no other user can change the row between its reading and the
    // recount: the next save is refused only when another user changes the report again.
    db::Recordset& rs = report_.Recordset();
    const QString left = folderKey_;
    const bool leftCounted = actions_.value(QStringLiteral("AutoSummary"))->isChecked();
    const bool moved = TakeStoredFolder();
    bool parentChanged = moved;
    for (int i : rs.otherUsersChanges())
        parentChanged = parentChanged || rs.fieldName(i).compare(QLatin1String("Parent"), Qt::CaseInsensitive) == 0;
    const bool countedIsStored = counted == CountedRecommendation(rs.value(QStringLiteral("PromotionRecom")));
    if (!parentChanged && (countedIsStored || !leftCounted))
        return;
    const db::Database& within = report_.Database();
    try {
        if (moved && leftCounted)
            UpdateFolderSummary({main_.DBPath(), left, QString(), nullptr, ListShowsRows(left), &within});
        if (moved ? ReadAutoSummary(within, folderKey_) : leftCounted)
            CountWithBoxes(folderKey_, &within);
    } catch (const db::DbError& e) {
        // Told after the refusal; a folder whose recount failed keeps its counts.
        error = QString::fromStdString(e.what());
    }
}

void ReportEditor::CountBeforeWrite()
{
    // Counts the editor made earlier can be wrong by now, though nobody changed this
    // report: another user's drop and drop back, or their recount of the stored reports
    // after this user's click, leave its stored counts as they were. Counted here, under
    // the save's lock, the report stores its folder's counts as they are, and every other
    // report of the folder takes the same.
    CountWithBoxes(folderKey_, &report_.Database());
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
