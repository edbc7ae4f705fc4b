#pragma once
#include "core/EditorContext.h"
#include "core/ui/BoundRecord.h"
#include "core/ui/RefusedEntries.h"
#include "editor/DateRules.h"
#include "editor/EditorForm.h"
#include "editor/NobTracker.h"
#include "editor/ReportPrinting.h"
#include "editor/ui/AfterRelease.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;

namespace kt { class ValidationLog; }
namespace kt::print::forms { struct FormPage; }
namespace kt::ui { class BlockShape; class MarkRow; }

namespace kt::editor::ui {

class FormPageView;
class EditorValidation;
struct EditorValidationDeleter {
    void operator()(EditorValidation* v) const;
};
class ReportEditor;
// Registers the editor with the Validate window while it lives (EditorValidation.cpp, kept
// apart from the window's file, whose folder-summary names the validation headers repeat).
std::unique_ptr<EditorValidation, EditorValidationDeleter> RegisterEditorValidation(ReportEditor& editor);

// A report editor: one Reports row shown as the two pages of its paper form, block by
// block, every rule run from the form's description (EditorForm). It edits the row the
// main window's editing context names (an "Add" mode: a new row of the selected folder;
// otherwise the row RecordID names), keeps RecordID naming the row it shows, and works on
// the folder and the report it bound, whatever the main window selects meanwhile: the
// folder the report lies in, which follows the report when another user moves it. It
// talks to the main window only through MainWindowContext and its closed() signal.
class ReportEditor : public QMainWindow, public SummaryEditor {
    Q_OBJECT
public:
    ~ReportEditor() override;

    // Shows the bound row's dates, the duties lead-in and the default pitch, and starts
    // the not-observed tracking afresh.
    void AdjustData();
    // Saves the report and binds the editor to the saved row again.
    void SaveClick();
    // Saves; false (after saying why) when the row could not be stored.
    bool SaveReportData();
    void NewClick();
    void SaveNewClick();
    // Unticks every grade box and empties the dates, recounting nothing.
    void ClearBoxes();
    // Switches to another report of the folder (the File menu's report items and Open
    // Report): asks about unsaved changes, repairs an undetermined kind, then shows the
    // report here or hands it over to the other kind's editor. False when the user
    // cancelled or the switch failed.
    bool OpenReport(int reportId);
    void MoreReportsClick();
    QString CalculateTraitAverage() const;
    QString CalculateFolderAverage() const;
    void ShowAverages();
    void AutoSummaryClick();
    bool HasUnsavedChanges() const { return report_.DataChanged(); }

    // Where a report of another kind chosen in an editor is handed over: called after this
    // editor has closed, with RecordID and ReportType ("Edit Eval", "Edit FitRep") set.
    static void SetOpener(const QString& kind, std::function<void(MainWindowContext&)> opener);
    // The Options window and the About box the Edit and Help menus open (the main
    // window's own, handed in by the main window's editor commands).
    static void SetDialogOpeners(std::function<void(QWidget*)> options, std::function<void(QWidget*)> about);
    // The printing the print commands use; none leaves them doing nothing.
    static void SetPrinting(ReportPrinting* printing);

    // The File menu's print commands: the save-before question, then the printing.
    void PrintCommand(PrintPart part);
    void PrintAlternateCommand(const QString& request);

    // A control by name ("FitRep_1_Name", "Eval_PRO(3)", "PROF_Bound", "Block_28_Error").
    QWidget* Control(const QString& name) const;
    QAction* Action(const QString& name) const;
    BoundRecord& Report() { return report_; }
    QString StatusText(int panel) const;   // 1 trait average, 2 folder average
    // Edit > Front Page and Back Page: the page, its caption and the focus on its block 1.
    void ShowPage(Page page);
    const EditorForm& Form() const { return form_; }
    // The folder and the report the editor works on, taken when the row was bound; the
    // folder follows the report when another user moves it.
    QString FolderKey() const { return folderKey_; }
    QString ReportId() const { return reportId_; }

    // Tools > Validate Report: the Validate window on this report, the editor disabled
    // meanwhile; its Start runs KT_ValidateReport over the values on screen.
    void ValidateReportClick();
    bool KT_ValidateReport(ValidationLog& log);

    // SummaryEditor
    Qt::CheckState PromRecomState(int box) const override;
    QString SummaryBoxText(int box) const override;
    void SetSummaryBoxText(int box, const QString& text) override;
    bool ClearingBoxes() const override { return clearing_; }

signals:
    // The editor has closed: the main window shows itself again with its list.
    void closed();

protected:
    ReportEditor(MainWindowContext& main, const EditorForm& form, const print::forms::FormPage& front,
                 const print::forms::FormPage& back);
    // Loads the context's report and shows it on the front page with the focus in block
    // 1; false (the reason shown, the window on its way out) when it could not be loaded.
    bool LoadAndShow();

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Load();
    bool SaveBeforePrinting();
    void BuildPages(const print::forms::FormPage& front, const print::forms::FormPage& back);
    void BuildMenus();
    QWidget* MakeControl(const BlockRow& row, QWidget* page);
    void ConnectRules();
    void SetUpInputBoxes();
    void LoadFolderDefaults();
    void Activate();
    void SetupScrollbars();
    void ShowDates(bool onlyUnchanged);
    void Validate(BoundRecord::ValidateRequest& request);
    // Binds the editor to the row again and shows it; after a save the folder is not
    // recounted (the boxes were counted when they changed).
    bool Rebind(int reportId, bool afterSave);
    // After a failed rebind at a switch: RecordID names the row the binding holds, shown as stored.
    void ShowHeldRow(int chosen);
    void InitReportMenu();
    void Recount();
    void RecountStored();
    // The folder the report lies in, which another user may have moved it to since the
    // editor took its folder (ReportEditorFolder.cpp).
    bool TakeStoredFolder();
    // recount: with Auto Summary on there, the folder is counted (a caller that counted it
    // already passes false).
    void FollowReportTo(const QString& folder, bool recount = true);
    void TakeNewReportFolder();
    // The work of a save refused for another user's change, under that save's write lock:
    // counted is the recommendation the editor had counted; a failed recount's message is
    // left in error, to be told after the refusal's.
    void TakeOtherUsersFolderAndCounts(int counted, QString& error);
    // A save's count of its folder, under the save's write lock, with Auto Summary on.
    void CountBeforeWrite();
    void RecountStoredRows(const QString& folder);
    bool ListShowsRows(const QString& folder) const;
    // A summary box while Auto Summary is on: its count is the editor's, not the user's.
    bool IsCountedSummaryBox(const QWidget* w) const;
    void ReportError(const QString& text);
    void SetRecordId(const QString& id);

    // The block (with its column's shape for a box of a grade row) a control belongs to,
    // and the box's column in its grade row (-1 for any other control).
    bool FocusRowOf(const QWidget* w, BlockRow& row, int* boxColumn = nullptr) const;
    // The control the user works in: the focused one, or the box whose focus a menu, the
    // menu bar or a dialog holds for a while (Esc out of a menu leaves the menu bar holding
    // the keys).
    QWidget* ActiveControl() const;
    // The control a menu command acts on: the active one, given back the focus (and its
    // selection) when the menu bar holds it.
    QWidget* CommandControl();
    void GotFocus(QWidget* control, const BlockRow& row, Qt::FocusReason reason);
    void LostFocus(QWidget* control, const BlockRow& row);
    void Highlight(const BlockRow& row, bool on);
    void BringIntoView(const BlockRow& row);
    void DateRule(QWidget* control, const BlockRow& row);
    // The message with which leaving a box refuses its text (a date box's text that is no
    // date, a date counseled that is neither a date nor a list entry), or empty.
    QString Refusal(const BlockRow& row, const QString& text) const;
    // What leaving the box does before a save: a refused text is upper-cased and its
    // message returned.
    QString LeaveBeforeSave(QWidget* control);
    void RefuseOnLeave(QWidget* control, const QString& refusal);
    // What leaving a box makes of its text (capitals, a report date, the periodic end
    // date, a list's pitch), without the messages and the focus moves of leaving it.
    QString LeftText(const BlockRow& row, const QString& text) const;
    PeriodicEnd PeriodicEndFor(const QString& endDate) const;
    void PeriodicClick(bool checked);
    void ExclusionClick(const QString& box);
    void PairClick(const QString& box);
    void NobLeave();
    void MarkBoxToggled(int row, int box, bool on, bool byUser);
    void PromotionClick(int box);
    void EmptySummaryLine();
    // Counts the folder with this report's recommendation taken from its boxes, on its own
    // connection or within an open transaction; returns the folder the report lies in.
    QString CountWithBoxes(const QString& folder, const db::Database* within);
    void SummaryChanged(int box);
    void CommentsRule();
    void PitchChosen();
    void LineLimitRule(const LineLimit& limit);

    QString text(const QString& control) const;
    void setText(const QString& control, const QString& text);
    bool checked(const QString& control) const;
    void setChecked(const QString& control, bool on);
    int shownMark(kt::ui::MarkRow* row) const;
    kt::ui::MarkRow* markRowOf(const QString& control) const;   // a grade row by its boxes' name
    void setFocusTo(const QString& control);
    const BlockRow* rowOf(const QString& control) const { return FindRow(*form_.blocks, control); }
    // "Block 7" for a control of block 7: how the spell check and the thesaurus name a box.
    QString BoxName(const QWidget* control) const
    {
        const BlockRow* row = control ? rowOf(control->objectName()) : nullptr;
        return row ? QStringLiteral("Block %1").arg(row->block) : QString();
    }

    MainWindowContext& main_;
    const EditorForm& form_;
    BoundRecord report_;
    QScrollArea* scroll_ = nullptr;
    FormPageView* pages_[2] = {nullptr, nullptr};
    QHash<QString, QWidget*> controls_;
    QHash<QString, kt::ui::BlockShape*> shapes_;
    QHash<QString, QAction*> actions_;
    QList<kt::ui::MarkRow*> traitRows_;
    kt::ui::MarkRow* promRow_ = nullptr;
    QLabel* panels_[2] = {nullptr, nullptr};
    QLabel* traitAverage_ = nullptr;
    QMenu* reportMenu_ = nullptr;
    qint32 backGroundColor_ = 0;
    qint32 highLightColor_ = 0;
    QString folderKey_;
    QString newReportFolder_;   // where a new report goes: the folder selected at the load
    QString reportId_;
    bool newReport_ = false;
    bool fillingControls_ = false;
    bool clearing_ = false;
    // Set while Rebind shows a row, or a refused save shows it again: the boxes' click
    // rules leave the averages and the folder recount to the end, which runs each once.
    bool rebinding_ = false;
    bool averagesHeld_ = false;   // a mark changed while rebinding_ held the averages back
    bool loading_ = true;
    bool closedDone_ = false;
    bool changesAnswered_ = false;   // the user answered about unsaved changes already
    QString rebindError_;            // why the last rebind failed, when an error said so
    bool averageErrorShown_ = false;
    // The box whose focus a menu, a dialog or another window has taken for a while, with
    // the selection its line box had.
    struct HeldFocus {
        QPointer<QWidget> control;
        int start = -1;
        int length = 0;
        int cursor = 0;
        static HeldFocus Of(QWidget* w);
        void restore() const;
    };
    HeldFocus held_;
    // The box entered last and not yet left (the one whose focus can be held), and its text
    // then or when a row was last shown in it: what the user has changed in it since.
    struct Entered {
        QPointer<QWidget> control;
        QString text;
    };
    Entered entered_;
    // Bringing a block entered by a mouse press into view, held back until the click is over.
    AfterRelease viewAfterClick_;
    NobTracker nob_;
    std::unique_ptr<EditorValidation, EditorValidationDeleter> validation_;
    QHash<QString, int> dateLengths_;
    kt::ui::RefusedEntries refused_;
};

} // namespace kt::editor::ui
