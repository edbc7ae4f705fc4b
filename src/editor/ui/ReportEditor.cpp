#include "editor/ui/ReportEditor.h"

#include "core/FolderSummary.h"
#include "core/ReportDate.h"
#include "core/Settings.h"
#include "core/TextHelpers.h"
#include "core/db/DbError.h"
#include "core/ui/BlockHighlight.h"
#include "core/ui/BoundControl.h"
#include "core/ui/BoundWidgets.h"
#include "core/ui/Dialogs.h"
#include "core/ui/OleColor.h"
#include "core/ui/Twips.h"
#include "core/ui/WindowPosition.h"
#include "core/ui/WindowShow.h"
#include "editor/DateRules.h"
#include "editor/FolderDefaults.h"
#include "editor/FolderReports.h"
#include "editor/KindRepair.h"
#include "editor/NarrativeRules.h"
#include "editor/ui/KT_MoreReports.h"
#include "editor/ui/ReportEditorParts.h"
#include "editor/ui/TextTools.h"
#include "print/forms/FormPage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScreen>

namespace kt::editor::ui {

using kt::ui::Dialogs;

QHash<QString, std::function<void(MainWindowContext&)>>& Openers()
{
    static QHash<QString, std::function<void(MainWindowContext&)>> openers;
    return openers;
}
ReportPrinting* g_printing = nullptr;
std::function<void(QWidget*)> g_optionsOpener;
std::function<void(QWidget*)> g_aboutOpener;

QString MarkBoxName(const QString& row, int i) { return QStringLiteral("%1(%2)").arg(row).arg(i); }

QString ControlText(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText();
    return {};
}

void SetControlText(QWidget* w, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->text() != text)
            e->setText(text);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->currentText() != text)
            c->setCurrentText(text);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        if (p->toPlainText() != text)
            p->setPlainText(text);
    }
}

void ReportEditor::SetOpener(const QString& kind, std::function<void(MainWindowContext&)> opener)
{
    Openers().insert(kind, std::move(opener));
}

void ReportEditor::SetPrinting(ReportPrinting* printing) { g_printing = printing; }

void ReportEditor::SetDialogOpeners(std::function<void(QWidget*)> options, std::function<void(QWidget*)> about)
{
    g_optionsOpener = std::move(options);
    g_aboutOpener = std::move(about);
}

ReportEditor::ReportEditor(MainWindowContext& main, const EditorForm& form, const print::forms::FormPage& front,
                           const print::forms::FormPage& back)
    : main_(main), form_(form), refused_(this, [this](QWidget* box, const QString& message) {
          Dialogs::message(message, kt::ui::OKOnly, QString::fromLatin1(kt::ui::ErrorTitle), this);
          if (box)
              box->setFocus();
      })
{
    setObjectName(form_.window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(form_.frontCaption);
    BuildPages(front, back);
    // The design size: a page's width with its bar, as tall as the screen allows. The
    // stored size, when there is one, replaces it at load.
    int height = kt::ui::TwipsToPixelsY(form_.pageHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        height = std::min(height, screen->availableGeometry().height() - 80);
    resize(kt::ui::TwipsToPixelsX(form_.pageWidth + 600), std::max(height, 400));
    BuildMenus();
    ConnectRules();
    report_.SetValidate([this](BoundRecord::ValidateRequest& r) { Validate(r); });
    // A row shown while a box holds the focus is what the box holds as the user found it.
    connect(&report_, &BoundRecord::RowShown, this, [this] {
        if (entered_.control)
            entered_.text = ControlText(entered_.control);
    });
    report_.SetCaptions([this](const QWidget* w) { return ControlCaption(form_, w->objectName()); });
    report_.SetWorkedOut([this](const QWidget* w) { return IsCountedSummaryBox(w); });
    validation_ = RegisterEditorValidation(*this);
}

ReportEditor::~ReportEditor() = default;

bool ReportEditor::LoadAndShow()
{
    if (!Load()) {
        closedDone_ = true;
        deleteLater();
        emit closed();
        return false;
    }
    ShowPage(Page::Front);
    kt::ui::ShowActivated(this);
    setFocusTo(form_.roles.name1);
    return true;
}

// ---- load, activation, showing a row ------------------------------------------------

bool ReportEditor::Load()
{
    kt::ui::RestoreWindowPosition(this, form_.window);
    backGroundColor_ = SettingNumber(ReadSetting(form_.window, QStringLiteral("BackGround")));
    highLightColor_ = SettingNumber(ReadSetting(form_.window, QStringLiteral("Highlight")));
    if (backGroundColor_ == 0 && highLightColor_ == 0) {
        backGroundColor_ = kt::ui::SystemWindowBackground;
        highLightColor_ = 0xFFFF;
    }
    for (QWidget* w : controls_)
        kt::ui::SetBackColor(w, kt::ui::OleColorToQColor(backGroundColor_));

    // The folder and the report are taken now: the main window may select others while
    // the editor is open.
    folderKey_ = main_.SelectedFolderKey();
    newReportFolder_ = folderKey_;
    reportId_ = main_.RecordID();
    const bool adding = main_.ReportType().contains(QLatin1String("Add"));
    try {
        report_.SetDatabaseName(main_.DBPath());
        report_.SetOptions(adding ? db::AppendOnly : db::SeeChanges);
        // A stored report of a file the user may only read is shown; its saves say the
        // file is read-only. A new report there is refused at once.
        report_.SetAllowReadOnly(!adding);
        report_.SetRecordSource(QStringLiteral("SELECT * FROM Reports WHERE ReportID = -1"));
        report_.Refresh();
        SetUpInputBoxes();
        if (adding) {
            report_.AddNew();
            SetRecordId(report_.Recordset().value(QStringLiteral("ReportID")).toString());
            LoadFolderDefaults();
            newReport_ = true;
        } else {
            report_.SetRecordSource(QStringLiteral("SELECT * FROM Reports WHERE ReportID = ?"),
                                    {reportId_.toInt()});
            report_.Refresh();
            if (report_.Recordset().isEOF())
                throw db::DbError(db::err::NoCurrentRecord, QStringLiteral("No current record."));
            // Showing the row took a while (the grade rules read the folder); another
            // user's change meanwhile (a recount) is taken, and shown below.
            report_.Recordset().editAsStored();
            // Another user may have moved the report since the main window listed it.
            TakeStoredFolder();
        }
        report_.UpdateControls();
        AdjustData();
        ShowAverages();
        InitReportMenu();
        if (actions_.value(QStringLiteral("AutoSummary"))->isChecked())
            Recount();
    } catch (const db::DbError& e) {
        Dialogs::message(QString::fromStdString(e.what()), kt::ui::Critical, QString::fromLatin1(kt::ui::ErrorTitle),
                         this);
        return false;
    }
    loading_ = false;
    return true;
}

void ReportEditor::SetUpInputBoxes()
{
    for (const BlockRow& row : *form_.blocks) {
        if (!row.fieldSized)
            continue;
        const int i = report_.Recordset().fieldIndex(row.field);
        if (i < 0)
            continue;
        const int size = report_.Recordset().fieldDef(i).size;
        if (auto* e = qobject_cast<QLineEdit*>(controls_.value(row.control)))
            e->setMaxLength(size > 0 ? size : 32767);
        else if (auto* p = qobject_cast<QPlainTextEdit*>(controls_.value(row.control)); p && size > 0) {
            // A two-line box takes no more characters than its field, as a one-line box does.
            p->setProperty(MaxLengthProperty, size);
            disconnect(p, &QPlainTextEdit::textChanged, this, nullptr);
            connect(p, &QPlainTextEdit::textChanged, this, [p, size] {
                const QString t = p->toPlainText();
                if (t.size() <= size)
                    return;
                p->setPlainText(t.left(size));
                p->moveCursor(QTextCursor::End);
            });
        }
    }
}

void ReportEditor::LoadFolderDefaults()
{
    ClearBoxes();
    QStringList fields;
    for (int i = 0; i < report_.Recordset().fieldCount(); ++i)
        fields << report_.Recordset().fieldName(i);
    const FieldValues values = WithBlankDefaults(ReadFolderDefaults(main_.DBPath(), folderKey_, fields));
    for (const auto& v : values) {
        try {
            report_.Recordset().setValue(v.first, v.second);
        } catch (const db::DbError&) {
            // A default that the report's field does not take is left out.
        }
    }
    report_.UpdateControls();
}

void ReportEditor::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !loading_)
        Activate();
    // Enabled again after a dialog: the box that had the focus gets it back, not entered anew.
    if (event->type() == QEvent::EnabledChange && isEnabled() && held_.control)
        held_.control->setFocus();
}

void ReportEditor::Activate()
{
    nob_.reset();
    // Dates typed but not saved stay: only boxes the user has not changed are shown anew.
    ShowDates(true);
    if (newReport_) {
        newReport_ = false;
        fillingControls_ = true;
        for (kt::ui::MarkRow* row : traitRows_)
            row->tickBoxForMark();
        promRow_->tickBoxForMark();
        fillingControls_ = false;
        // The summary boxes show the row's counts (a blank count as 0), a not observed
        // recommendation's too, after its tick emptied them; the billet subcategory shows
        // the row's value (a blank one as NA).
        db::Recordset& rs = report_.Recordset();
        for (const MarkRowField& sum : form_.summaryBoxes) {
            const QVariant v = rs.value(sum.field);
            setText(sum.control, IsBlank(v) ? QStringLiteral("0") : v.toString());
        }
        const QVariant billet = rs.value(QStringLiteral("BilletSubcat"));
        if (IsBlank(billet))
            setText(form_.roles.billet, QStringLiteral("NA"));
    }
}

void ReportEditor::ShowDates(bool onlyUnchanged)
{
    if (!report_.isOpen() || (report_.Recordset().isEOF() && report_.Recordset().editMode() == db::EditMode::None))
        return;
    for (const QString& name : {form_.roles.dateReported, form_.roles.fromDate, form_.roles.toDate}) {
        QWidget* w = controls_.value(name);
        kt::ui::BoundControl* c = report_.control(w);
        if (!c || (onlyUnchanged && c->DataChanged()))
            continue;
        const QVariant v = report_.Recordset().value(c->DataField());
        if (IsNullValue(v))
            continue;
        SetControlText(w, FormatReportDate(v));
        c->setDataChanged(false);
    }
}

void ReportEditor::AdjustData()
{
    nob_.reset();
    ShowDates(false);
    setText(form_.roles.duties, WithDutiesLeadIn(text(form_.roles.duties)));
    if (IsBlank(text(form_.roles.pitch))) {
        auto* pitch = qobject_cast<QComboBox*>(controls_.value(form_.roles.pitch));
        pitch->setCurrentIndex(0);
        PitchChosen();
    }
}

void ReportEditor::ClearBoxes()
{
    clearing_ = true;
    for (int i = 0; i < 6; ++i) {
        for (kt::ui::MarkRow* row : traitRows_)
            row->box(i)->setChecked(false);
        promRow_->box(i)->setChecked(false);
    }
    for (const QString& name :
         {form_.roles.dateReported, form_.roles.fromDate, form_.roles.toDate, form_.roles.dateCounseled})
        setText(name, QString());
    clearing_ = false;
}

// ---- saving and the unsaved-change prompts -------------------------------------------

bool ReportEditor::SaveReportData()
{
    // Every save (the commands, the questions of leaving the row, switching and printing)
    // first leaves the box the user works in, as a move to another box would: a text its
    // rule refuses stops the save, told now with the caret back in the box.
    if (!refused_.Settle(ActiveControl(), [this](QWidget* w) { return LeaveBeforeSave(w); }))
        return false;
    // With the caret still in a box the user changed, the save stores what leaving the box
    // would make of it (capitals, a report date), so that leaving it after the save changes
    // nothing. The box is not left: no highlight change. A box the user has not
    // changed since it took the focus is stored as it was read, mixed case and all.
    QWidget* const f = ActiveControl();
    if (f && f == entered_.control && ControlText(f) != entered_.text) {
        if (const BlockRow* row = rowOf(f->objectName()); row && controls_.value(row->control) == f)
            SetControlText(f, LeftText(*row, ControlText(f)));
        // Leaving a box of blocks 1 to 4 copies it to its twin; the focus may still be in
        // one, so the one holding the focus is copied now and both store the same value.
        if (!TwinOf(form_.prefix, f->objectName()).isEmpty())
            setText(TwinOf(form_.prefix, f->objectName()), ControlText(f));
    }
    const QString folderBefore = folderKey_;
    QString recountError;
    try {
        db::Recordset& rs = report_.Recordset();
        // Only a new report takes the editor's folder: a stored one stays where it is
        // stored, which another user may have moved it to since the list was shown.
        if (rs.editMode() == db::EditMode::Add)
            rs.setValue(QStringLiteral("Parent"), folderKey_);
        rs.setValue(QStringLiteral("ReportType"), form_.kind);
        for (const QString& name : {form_.roles.dateReported, form_.roles.fromDate, form_.roles.toDate}) {
            QWidget* w = controls_.value(name);
            kt::ui::BoundControl* c = report_.control(w);
            // A date the user left alone keeps the stored value: its two-digit year is
            // not read back through the century window.
            if (!c->DataChanged())
                continue;
            const DateEntry entry = ReportDateEntry(ControlText(w));
            if (entry.outcome == DateEntry::Accepted) {
                SetControlText(w, entry.text);
                qobject_cast<QLineEdit*>(w)->setMaxLength(10);
                dateLengths_.insert(name, 10);
                continue;
            }
            // A blank box, or text that is no date, stores Null: the old date is not kept.
            // The box stays changed (it writes nothing itself), so that a save refused for
            // another user's change keeps it as the user left it.
            rs.setValue(c->DataField(), QVariant());
        }
        const QString billet = text(form_.roles.billet);
        if (IsBlank(billet) || TrimBlanks(billet).toUpper() == QLatin1String("N/A"))
            setText(form_.roles.billet, QStringLiteral("NA"));
        // The save's steps run under its write lock. With Auto Summary on, the folder is
        // counted there, so that the report stores the counts its folder has when it is
        // stored. A refusal for another user's change shows the row again: the boxes'
        // click rules must not recount or read the folder meanwhile (a recount of theirs
        // would wait for that lock); the refusal's own work does what is needed, the
        // averages follow below.
        const int counted = CountedRecommendation(shownMark(promRow_));
        averagesHeld_ = false;
        const QScopedValueRollback<bool> showing(rebinding_, true);
        db::Recordset::UpdateSteps steps;
        if (actions_.value(QStringLiteral("AutoSummary"))->isChecked())
            steps.beforeWrite = [this] { CountBeforeWrite(); };
        steps.whileRefused = [&] { TakeOtherUsersFolderAndCounts(counted, recountError); };
        report_.UpdateRecord(steps);
    } catch (const db::DbError& e) {
        if (e.number() == db::err::WriteConflict) {
            if (folderKey_ != folderBefore)
                FollowReportTo(folderKey_, false);
            else if (averagesHeld_)
                ShowAverages();   // another user's marks are shown
        }
        Dialogs::message(QStringLiteral("The report was not saved: ") + QString::fromStdString(e.what()),
                         kt::ui::Critical, QString::fromLatin1(kt::ui::ErrorTitle), this);
        if (!recountError.isEmpty())
            ReportError(recountError);
        return false;
    }
    if (auto* c = report_.control(controls_.value(form_.roles.pitch)))
        c->setDataChanged(false);
    InitReportMenu();
    return true;
}

void ReportEditor::SaveClick()
{
    const int id = reportId_.toInt();
    if (!SaveReportData())
        return;
    if (!Rebind(id, true)) {
        // The row is stored but cannot be shown again: the editor closes rather than show
        // a row other than the one RecordID names.
        Dialogs::message(QStringLiteral("The report was saved but cannot be shown again; the editor closes."),
                         kt::ui::Critical, QString::fromLatin1(kt::ui::ErrorTitle), this);
        close();
    }
}

bool ReportEditor::Rebind(int reportId, bool afterSave)
{
    try {
        {
            // Showing the row sets every grade box twice (the refresh, then the clearing
            // and the showing again); each change would read the folder for the averages
            // and, with Auto Summary on, rewrite the folder's counts.
            const QScopedValueRollback<bool> showing(rebinding_, true);
            report_.SetOptions(db::SeeChanges);
            report_.SetRecordSource(QStringLiteral("SELECT * FROM Reports WHERE ReportID = ?"), {reportId});
            if (!report_.Refresh())
                return true;   // cancelled at the prompt: the row shown stays
            if (report_.Recordset().isEOF())
                return false;
            report_.Recordset().editAsStored();   // as stored now: shown below
            ClearBoxes();
            report_.UpdateControls();
        }
        SetRecordId(QString::number(reportId));
        AdjustData();
        // The lead-in and the default pitch that showing the row added go into the row for
        // its next save, but are no change of the user's: after a save or a switch nothing
        // counts as changed until the user changes something.
        for (const QString& name : {form_.roles.duties, form_.roles.pitch}) {
            kt::ui::BoundControl* c = report_.control(controls_.value(name));
            if (!c || !c->DataChanged())
                continue;
            db::Recordset& rs = report_.Recordset();
            if (const auto v = c->value(rs.fieldDef(rs.fieldIndex(c->DataField()))))
                rs.setValue(c->DataField(), *v);
            c->setDataChanged(false);
        }
        // A report another user moved meanwhile is worked on, and counted, where it lies.
        const bool moved = TakeStoredFolder();
        if (moved)
            InitReportMenu();
        if (!afterSave)
            PromotionClick(shownMark(promRow_));
        else if (moved && actions_.value(QStringLiteral("AutoSummary"))->isChecked())
            Recount();
        ShowAverages();
        return true;
    } catch (const db::DbError& e) {
        rebindError_ = QString::fromStdString(e.what());
        return false;
    }
}

void ReportEditor::NewClick()
{
    try {
        if (!report_.AddNew())
            return;
        SetRecordId(report_.Recordset().value(QStringLiteral("ReportID")).toString());
        TakeNewReportFolder();
        LoadFolderDefaults();
        // As at the window's load: the folder's duties start behind the primary duty box,
        // where the user sees them, and a blank pitch takes the default.
        AdjustData();
        for (kt::ui::MarkRow* row : traitRows_)
            row->tickBoxForMark();
        promRow_->tickBoxForMark();
        if (actions_.value(QStringLiteral("AutoSummary"))->isChecked())
            Recount();
    } catch (const db::DbError& e) {
        ReportError(QString::fromStdString(e.what()));
        return;
    }
    // The averages last shown were counted while the row left was cleared, that row
    // still the one skipped in the folder: counted again for the new row.
    ShowAverages();
    ShowPage(Page::Front);
    setFocusTo(form_.roles.name1);
}

void ReportEditor::SaveNewClick()
{
    if (!SaveReportData())
        return;
    NewClick();
}

void ReportEditor::Validate(BoundRecord::ValidateRequest& request)
{
    if (request.save && !changesAnswered_) {
        const int answer = Dialogs::message(QStringLiteral("Save report?"), kt::ui::YesNoCancel,
                                            form_.saveTitle, this);
        if (answer == kt::ui::AnswerCancel) {
            // Cancel stops whatever was about to leave the row.
            request.cancel();
            return;
        }
        if (answer == kt::ui::AnswerYes && !SaveReportData()) {
            // The save failed and said why: the edits stay on screen.
            request.cancel();
            return;
        }
        if (answer == kt::ui::AnswerNo)
            RecountStored();
    }
    // The next row is shown on empty grade boxes.
    if (request.action != BoundRecord::ActionUnload)
        ClearBoxes();
}

void ReportEditor::closeEvent(QCloseEvent* event)
{
    if (closedDone_) {
        event->accept();
        return;
    }
    if (report_.isOpen() && !report_.close()) {
        event->ignore();
        return;
    }
    closedDone_ = true;
    kt::ui::SaveWindowPosition(this, form_.window);
    WriteSetting(form_.window, QStringLiteral("BackGround"), backGroundColor_);
    WriteSetting(form_.window, QStringLiteral("HighLight"), highLightColor_);
    event->accept();
    emit closed();
}

void ReportEditor::ReportError(const QString& text)
{
    Dialogs::message(text, kt::ui::Critical, QString::fromLatin1(kt::ui::ErrorTitle), this);
}

// ---- printing ----------------------------------------------------------------------------

bool ReportEditor::SaveBeforePrinting()
{
    if (!HasUnsavedChanges())
        return true;
    const int answer = Dialogs::message(QStringLiteral("Data has changed. Do you want to save before you print?"),
                                        kt::ui::YesNoCancel, QString::fromLatin1(kt::ui::ProgramTitle), this);
    if (answer == kt::ui::AnswerCancel)
        return false;
    if (answer == kt::ui::AnswerYes) {
        // A failed save says why; the stale row is then not printed.
        const int id = reportId_.toInt();
        if (!SaveReportData())
            return false;
        if (!Rebind(id, true)) {
            Dialogs::message(QStringLiteral("The report was saved but cannot be shown again; the editor closes."),
                             kt::ui::Critical, QString::fromLatin1(kt::ui::ErrorTitle), this);
            close();
            return false;
        }
    }
    return true;
}

void ReportEditor::PrintCommand(PrintPart part)
{
    if (!SaveBeforePrinting() || !g_printing)
        return;
    g_printing->PrintStandard(this, report_.Recordset(), form_.kind, part);
}

void ReportEditor::PrintAlternateCommand(const QString& request)
{
    if (!SaveBeforePrinting() || !g_printing)
        return;
    g_printing->PrintAlternate(this, report_.Recordset(), form_.kind, request);
}

// ---- the report menu and switching reports ------------------------------------------

void ReportEditor::InitReportMenu()
{
    // The main window's list shows the folder as stored now: a report saved into a folder
    // it listed empty is counted by the folder's recounts from here on.
    if (const QString selected = main_.SelectedFolderKey(); !selected.isEmpty())
        main_.DisplayReports(selected);
    reportMenu_->clear();
    try {
        const QList<FolderReport> reports = ReadFolderReportList(main_.DBPath(), folderKey_);
        const qsizetype shown = form_.reportMenuItems > 0 ? std::min<qsizetype>(form_.reportMenuItems, reports.size())
                                                          : reports.size();
        for (const FolderReport& r : reports.mid(0, shown)) {
            QAction* a = reportMenu_->addAction(r.caption);
            a->setData(r.reportId);
            connect(a, &QAction::triggered, this, [this, id = r.reportId] { OpenReport(id); });
        }
        QAction* separator = reportMenu_->addSeparator();
        separator->setObjectName(QStringLiteral("MenuBar4"));
        QAction* more = reportMenu_->addAction(reports.isEmpty() ? QStringLiteral("(NONE)")
                                                                  : QStringLiteral("More Reports ..."));
        more->setObjectName(QStringLiteral("MoreReports"));
        more->setEnabled(!reports.isEmpty());
        more->setVisible(reports.isEmpty() || reports.size() >= 12);
        separator->setVisible(reports.size() >= 12);
        actions_.insert(more->objectName(), more);
        connect(more, &QAction::triggered, this, &ReportEditor::MoreReportsClick);
        const bool on = ReadAutoSummary(main_.DBPath(), folderKey_);
        actions_.value(QStringLiteral("AutoSummary"))->setChecked(on);
        for (const auto& s : form_.summaryBoxes)
            qobject_cast<QLineEdit*>(controls_.value(s.control))->setReadOnly(on);
    } catch (const db::DbError& e) {
        ReportError(QString::fromStdString(e.what()));
    }
}

void ReportEditor::MoreReportsClick()
{
    KT_MoreReports::Open(this, main_.DBPath(), folderKey_,
                                     [this](int id) { return OpenReport(id); });
}

bool ReportEditor::OpenReport(int reportId)
{
    const QString before = reportId_;
    if (HasUnsavedChanges()) {
        const int answer = Dialogs::message(QStringLiteral("Data has changed. Do you want to save?"),
                                            kt::ui::YesNoCancel, QString::fromLatin1(kt::ui::ProgramTitle), this);
        if (answer == kt::ui::AnswerCancel)
            return false;
        if (answer == kt::ui::AnswerYes) {
            if (!SaveReportData())
                return false;   // the failed save said why; the edits stay
            // Saved: leaving the row asks no second time.
            changesAnswered_ = true;
        }
        // After No, leaving the row asks "Save report?", whose Cancel stops the switch.
    }
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{changesAnswered_};
    try {
        StoredKind k = ReadReportKind(main_.DBPath(), reportId);
        if (k.kind.isEmpty()) {
            ReportError(QStringLiteral("That record has been deleted by another user."));
            InitReportMenu();
            return false;
        }
        while (k.kind == QLatin1String("???")) {
            QString answer = k.rate;
            const bool ok = Dialogs::input(EditorKindRepairPrompt(), QString::fromLatin1(kt::ui::ErrorTitle), answer, this);
            const KindRepair repair = RepairKind(answer, !ok);
            if (repair.outcome == KindRepair::Cancelled)
                return false;   // the row stays as it was
            if (repair.outcome == KindRepair::AskAgain) {
                k.rate = repair.rate;
                continue;
            }
            WriteReportKind(main_.DBPath(), reportId, repair.rate, repair.kind);
            k.kind = repair.kind;
        }
        if (k.kind != form_.kind) {
            if (!Openers().contains(k.kind))
                return false;
            // A report of the other kind opens in its own editor once this one has closed.
            SetRecordId(QString::number(reportId));
            if (!close()) {
                SetRecordId(before);   // the user cancelled the close
                return false;
            }
            main_.SetReportType(QStringLiteral("Edit ") + k.kind);
            if (const auto opener = Openers().value(k.kind))
                opener(main_);
            return true;
        }
        rebindError_.clear();
        if (!Rebind(reportId, false)) {
            // The chosen row could not be taken into edit: the error says why in its own
            // words, the mode no longer names a stored report in edit, and the editor goes
            // on with the row its binding holds (none when the chosen one is gone).
            ReportError(rebindError_.isEmpty() ? QStringLiteral("That record has been deleted by another user.")
                                               : rebindError_);
            main_.SetReportType(QStringLiteral("Add ") + form_.kind);
            ShowHeldRow(reportId);
        } else if (reportId_ != QString::number(reportId)) {
            return false;   // cancelled while leaving the row
        }
    } catch (const db::DbError& e) {
        SetRecordId(before);
        ReportError(QString::fromStdString(e.what()));
        return false;
    }
    ShowPage(Page::Front);
    setFocusTo(form_.roles.name1);
    return true;
}

void ReportEditor::ShowHeldRow(int chosen)
{
    // A row that could not be read leaves the binding on the row shown before, whose boxes
    // and dates the leaving cleared: RecordID names it again and it is shown as stored, so
    // that nothing cleared is saved into it.
    try {
        db::Recordset& rs = report_.Recordset();
        if (rs.isEOF()) {
            SetRecordId(QString::number(chosen));
            return;
        }
        SetRecordId(rs.value(QStringLiteral("ReportID")).toString());
        ClearBoxes();
        report_.UpdateControls();
        AdjustData();
        ShowAverages();
    } catch (const db::DbError&) {
        SetRecordId(QString::number(chosen));
    }
}

// ---- helpers --------------------------------------------------------------------------

QString ReportEditor::text(const QString& control) const { return ControlText(controls_.value(control)); }

void ReportEditor::setText(const QString& control, const QString& t) { SetControlText(controls_.value(control), t); }

bool ReportEditor::checked(const QString& control) const
{
    auto* b = qobject_cast<QAbstractButton*>(controls_.value(control));
    return b && b->isChecked();
}

void ReportEditor::setChecked(const QString& control, bool on)
{
    if (auto* b = qobject_cast<QAbstractButton*>(controls_.value(control)))
        b->setChecked(on);
}

void ReportEditor::setFocusTo(const QString& control)
{
    if (QWidget* w = controls_.value(control))
        w->setFocus();
}

QWidget* ReportEditor::Control(const QString& name) const { return controls_.value(name); }

QAction* ReportEditor::Action(const QString& name) const { return actions_.value(name); }

QString ReportEditor::StatusText(int panel) const { return panels_[panel == 2 ? 1 : 0]->text(); }

} // namespace kt::editor::ui
