#include "editor/ui/ReportEditor.h"

#include "core/FolderSummary.h"
#include "core/db/DbError.h"
#include "core/ui/BoundWidgets.h"
#include "core/ui/Dialogs.h"
#include "editor/Averages.h"
#include "editor/FolderReports.h"
#include "editor/SummaryCount.h"
#include "editor/ui/ReportEditorParts.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>

// Grades, averages and the folder's summary line.
namespace kt::editor::ui {

using kt::ui::Dialogs;

// ---- grades, averages and the summary line ------------------------------------------

void ReportEditor::MarkBoxToggled(int row, int box, bool on, bool byUser)
{
    kt::ui::MarkRow* mark = row < traitRows_.size() ? traitRows_[row] : promRow_;
    if (byUser) {
        if (on) {
            for (int i = 0; i < 6; ++i)
                if (i != box)
                    mark->box(i)->setChecked(false);
            mark->setMark(QString::number(box));
        } else {
            mark->setMark(QStringLiteral("-1"));
        }
        return;
    }
    if (on) {
        for (int i = 0; i < 6; ++i)
            if (i != box)
                mark->box(i)->setChecked(false);
    }
    if (mark == promRow_)
        PromotionClick(box);
    else
        ShowAverages();
}

void ReportEditor::PromotionClick(int box)
{
    Q_UNUSED(box);
    if (actions_.value(QStringLiteral("AutoSummary"))->isChecked())
        Recount();
    if (promRow_->box(0)->isChecked())
        EmptySummaryLine();
}

void ReportEditor::EmptySummaryLine()
{
    for (int i : {0, 2, 1, 3, 4})
        setText(form_.summaryBoxes[i].control, QString());
}

QString ReportEditor::CountWithBoxes(const QString& folder, const db::Database* within)
{
    const QString lies = UpdateFolderSummary({main_.DBPath(), folder, reportId_, this, ListShowsRows(folder), within});
    // A report not observed carries an empty summary line, whatever its folder counts.
    if (promRow_->box(0)->isChecked())
        EmptySummaryLine();
    return lies;
}

void ReportEditor::Recount()
{
    // The recount follows what is shown; a file that may only be read keeps its counts.
    if (clearing_ || rebinding_ || report_.IsReadOnly())
        return;
    QString lies;
    try {
        lies = CountWithBoxes(folderKey_, nullptr);
    } catch (const db::DbError& e) {
        ReportError(QString::fromStdString(e.what()));
        return;
    }
    // Another user has moved the report: the folder it left has just been counted without
    // it, and it is counted in the folder it lies in.
    if (!lies.isEmpty() && lies != folderKey_)
        FollowReportTo(lies);
}

void ReportEditor::RecountStored()
{
    // With Auto Summary on, the folder's counts took in the recommendation on screen;
    // dropping the change counts the stored rows again.
    if (actions_.value(QStringLiteral("AutoSummary"))->isChecked())
        RecountStoredRows(folderKey_);
}

int ReportEditor::shownMark(kt::ui::MarkRow* row) const
{
    for (int i = 0; i < 6; ++i)
        if (row->box(i)->isChecked())
            return i;
    return -1;
}

kt::ui::MarkRow* ReportEditor::markRowOf(const QString& control) const
{
    if (control == form_.promotionRow.control)
        return promRow_;
    for (const MarkRowField& t : form_.traitRows)
        if (t.control == control)
            return qobject_cast<kt::ui::MarkRow*>(controls_.value(t.hidden));
    return nullptr;
}

QString ReportEditor::CalculateTraitAverage() const
{
    QList<int> marks;
    for (kt::ui::MarkRow* row : traitRows_)
        marks << shownMark(row);
    return FormatAverage(TallyShownMarks(marks));
}

QString ReportEditor::CalculateFolderAverage() const
{
    QList<int> marks;
    for (kt::ui::MarkRow* row : traitRows_)
        marks << shownMark(row);
    MarkTally t = TallyFolderMarks(main_.DBPath(), folderKey_, reportId_, form_.traitFields);
    t.add(TallyShownMarks(marks));
    return FormatAverage(t);
}

void ReportEditor::ShowAverages()
{
    if (rebinding_)
        averagesHeld_ = true;
    if ((clearing_ && loading_) || rebinding_)
        return;
    const QString traitAverage = CalculateTraitAverage();
    panels_[0]->setText(TraitAverageText(traitAverage));
    if (traitAverage_)
        traitAverage_->setText(traitAverage);
    try {
        panels_[1]->setText(FolderAverageText(CalculateFolderAverage()));
    } catch (const db::DbError& e) {
        // The folder's reports could not be read: said once, the editor goes on.
        panels_[1]->setText(FolderAverageText(QStringLiteral("?")));
        if (!averageErrorShown_) {
            averageErrorShown_ = true;
            ReportError(QString::fromStdString(e.what()));
        }
    }
}

void ReportEditor::AutoSummaryClick()
{
    QAction* a = actions_.value(QStringLiteral("AutoSummary"));
    const bool on = !a->isChecked();
    a->setChecked(on);
    for (const auto& s : form_.summaryBoxes)
        qobject_cast<QLineEdit*>(controls_.value(s.control))->setReadOnly(on);
    if (on)
        Recount();
    try {
        WriteAutoSummary(main_.DBPath(), folderKey_, on);
    } catch (const db::DbError& e) {
        // Not stored (a file that may only be read): the menu keeps showing the folder's flag.
        a->setChecked(!on);
        for (const auto& s : form_.summaryBoxes)
            qobject_cast<QLineEdit*>(controls_.value(s.control))->setReadOnly(!on);
        ReportError(QString::fromStdString(e.what()));
    }
}

bool ReportEditor::IsCountedSummaryBox(const QWidget* w) const
{
    if (!actions_.value(QStringLiteral("AutoSummary"))->isChecked())
        return false;
    for (const auto& s : form_.summaryBoxes)
        if (controls_.value(s.control) == w)
            return true;
    return false;
}

void ReportEditor::SummaryChanged(int box)
{
    const QString now = text(form_.summaryBoxes[box].control);
    const QString normal = WholeCount(now);
    if (normal != now)
        setText(form_.summaryBoxes[box].control, normal);
}

Qt::CheckState ReportEditor::PromRecomState(int box) const
{
    return promRow_->box(box)->isChecked() ? Qt::Checked : Qt::Unchecked;
}

QString ReportEditor::SummaryBoxText(int box) const { return text(form_.summaryBoxes[box].control); }

void ReportEditor::SetSummaryBoxText(int box, const QString& t) { setText(form_.summaryBoxes[box].control, t); }

} // namespace kt::editor::ui
