#pragma once
#include "core/EditorContext.h"
#include "core/ui/BoundRecord.h"
#include "editor/BlockTable.h"
#include "editor/NobTracker.h"
#include "editor/ReportPrinting.h"
#include "fitrep/FitRepValidation.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;

namespace kt::ui { class BlockShape; class MarkRow; }
namespace kt::editor::ui { class FormPageView; }

namespace kt {

class ValidationLog;

// The fitness report editor: one Reports row shown as the two pages of the paper form,
// block by block. It edits the row the main window's editing context names ("Add
// FitRep": a new row of the selected folder; otherwise the row RecordID names) and keeps
// RecordID naming the row it shows. It talks to the main window only through
// MainWindowContext and its closed() signal.
class KT_FitRep : public QMainWindow, public SummaryEditor {
    Q_OBJECT
public:
    // Opens the editor on the context's report: loads it, shows the front page and gives
    // the focus to block 1. Null when the load failed (the reason was shown).
    static KT_FitRep* Open(MainWindowContext& main);

    ~KT_FitRep() override;

    // Shows the bound row's dates, the duties lead-in and the default pitch, and starts
    // the not-observed tracking afresh.
    void AdjustFitRepData();
    // Saves the report and binds the editor to the saved row again.
    void Save_FitRep_Click();
    // Saves; false (after saying why) when the row could not be stored.
    bool SaveReportData();
    void New_FitRep_Click();
    void Save_FitRep_New_Click();
    // Unticks every grade box and empties the dates, recounting nothing.
    void ClearFitRepBoxes();
    // Switches to another report of the folder (the File menu's report items and Open
    // Report): asks about unsaved changes, repairs an undetermined kind, then shows the
    // report here or hands an evaluation over. False when the user cancelled.
    bool OpenReport(int reportId);
    void MoreReportsClick();
    QString CalculateTraitAverage() const;
    QString CalculateFolderAverage() const;
    void ShowAverages();
    void AutoSummaryClick();
    bool HasUnsavedChanges() const { return report_.DataChanged(); }

    // Where an evaluation chosen from this editor's menu is handed over (the evaluation
    // editor's entry point); called after this editor has closed, with RecordID and
    // ReportType already set.
    static void SetEvalOpener(std::function<void(MainWindowContext&)> opener);
    // The Options window and the About box the Edit and Help menus open (the main
    // window's own, handed in by the main window's editor commands).
    static void SetDialogOpeners(std::function<void(QWidget*)> options, std::function<void(QWidget*)> about);
    // The printing the print commands use; none leaves them doing nothing.
    static void SetPrinting(editor::ReportPrinting* printing);

    // The File menu's print commands: the save-before question, then the printing.
    void PrintCommand(editor::PrintPart part);
    void PrintAlternateCommand(const QString& request);

    // A control by name ("FitRep_1_Name", "FitRep_PRO(3)", "PROF_Bound", "Block_28_Error").
    QWidget* Control(const QString& name) const;
    QAction* Action(const QString& name) const;
    BoundRecord& Report() { return report_; }
    QString StatusText(int panel) const;   // 1 trait average, 2 folder average
    void ShowPage(editor::Page page);

    // Tools > Validate Report: the Validate window on this report, the editor disabled
    // meanwhile; its Start runs KT_ValidateReport over the values on screen.
    void ValidateReportClick();
    // The run of the Validate window's Start over the values on screen (FitRepValidation.cpp).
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
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KT_FitRep(MainWindowContext& main);
    bool Load();
    bool SaveBeforePrinting();
    void BuildPages();
    void BuildMenus();
    QWidget* MakeControl(const editor::BlockRow& row, QWidget* page);
    void ConnectRules();
    void SetUpInputBoxes();
    void LoadFolderDefaults();
    void Activate();
    void SetupScrollbars();
    void ShowDates(bool onlyUnchanged);
    void Validate(BoundRecord::ValidateRequest& request);
    bool Rebind(int reportId);
    void InitReportMenu();
    void Recount();
    void ReportError(const QString& text);

    void GotFocus(QWidget* control, const editor::BlockRow& row);
    void LostFocus(QWidget* control, const editor::BlockRow& row);
    void Highlight(const editor::BlockRow& row, bool on);
    void BringIntoView(const editor::BlockRow& row);
    void DateRule(QWidget* control, const editor::BlockRow& row);
    void PeriodicClick(bool checked);
    void ExclusionClick(const QString& box);
    void NobLeave();
    void MarkBoxToggled(int row, int box, bool on, bool byUser);
    void PromotionClick(int box);
    void SummaryChanged(int box);
    void CommentsRule();
    void PitchChosen();

    QString text(const QString& control) const;
    void setText(const QString& control, const QString& text);
    bool checked(const QString& control) const;
    void setChecked(const QString& control, bool on);
    int shownMark(ui::MarkRow* row) const;
    void setFocusTo(const QString& control);

    MainWindowContext& main_;
    BoundRecord report_;
    QScrollArea* scroll_ = nullptr;
    editor::ui::FormPageView* pages_[2] = {nullptr, nullptr};
    QHash<QString, QWidget*> controls_;
    QHash<QString, ui::BlockShape*> shapes_;
    QHash<QString, QAction*> actions_;
    QList<ui::MarkRow*> traitRows_;
    ui::MarkRow* promRow_ = nullptr;
    QLabel* panels_[2] = {nullptr, nullptr};
    QMenu* reportMenu_ = nullptr;
    qint32 backGroundColor_ = 0;
    qint32 highLightColor_ = 0;
    bool newReport_ = false;
    bool fillingControls_ = false;
    bool clearing_ = false;
    bool loading_ = true;
    bool closedDone_ = false;
    bool changesAnswered_ = false;
    bool averageErrorShown_ = false;   // the user answered about unsaved changes already
    editor::NobTracker nob_;
    FitRepValidationPtr validation_;
    QHash<QString, int> dateLengths_;
};

} // namespace kt
