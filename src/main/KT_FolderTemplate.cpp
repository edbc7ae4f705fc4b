#include "main/KT_FolderTemplate.h"

#include "core/EditorContext.h"
#include "core/FolderKey.h"
#include "core/FolderSummary.h"
#include "core/ReportDate.h"
#include "core/TextHelpers.h"
#include "core/db/DbError.h"
#include "core/ui/BoundControl.h"
#include "core/ui/BoundWidgets.h"
#include "core/ui/Dialogs.h"
#include "core/ui/FormBuilder.h"
#include "core/ui/ProgramIcons.h"
#include "core/ui/Twips.h"
#include "core/ui/WaitCursor.h"
#include "core/ui/WindowPosition.h"
#include "folders/FolderTemplateSave.h"
#include "main/OpenerWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <optional>

namespace kt {

using ui::Dialogs;
using ui::TwipsToPixelsX;
using ui::TwipsToPixelsY;

namespace {

const QString kKey = QStringLiteral("KT_FolderTemplate");

QPointer<KT_FolderTemplate>& current()
{
    static QPointer<KT_FolderTemplate> window;
    return window;
}

void makeBold(QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

} // namespace

// ---------------------------------------------------------------- the two commands

KT_FolderTemplate* KT_FolderTemplate::Open(MainWindowContext& main, QWidget* opener)
{
    auto* window = new KT_FolderTemplate(main, opener);
    current() = window;
    opener->setEnabled(false);
    window->Load();
    ShowModalByHand(window, opener);
    return window;
}

KT_FolderTemplate* KT_FolderTemplate::CreateFolder(MainWindowContext& main, QWidget* opener)
{
    if (current())
        return current();
    std::optional<ui::WaitCursor> wait(std::in_place);
    const QString parentKey = main.SelectedFolderKey();
    if (parentKey.isEmpty())
        return nullptr;
    const int parentId = FolderIdFromKey(parentKey);
    KT_FolderTemplate* window = Open(main, opener);
    BoundRecord& data = window->folderData_;
    try {
        data.SetDatabaseName(main.DBPath());
        data.SetRecordSource(FolderTemplateQuery(), {parentId});
        data.SetOptions(db::AppendOnly);
        data.Refresh();
        data.AddNew();
        CopyParentTemplate(main.DBPath(), parentId, data.Recordset());
        // The copied template is shown, dates and marks too, so the window shows what Save stores.
        data.UpdateControls();
        window->SetUpInputBoxes();
    } catch (const db::DbError& e) {
        wait.reset();
        Dialogs::message(e.description(), ui::Critical, ui::ErrorTitleText(), window);
        window->reject();
        return nullptr;
    }
    return window;
}

KT_FolderTemplate* KT_FolderTemplate::EditFolder(MainWindowContext& main, QWidget* opener)
{
    if (current())
        return current();
    std::optional<ui::WaitCursor> wait(std::in_place);
    const QString key = main.SelectedFolderKey();
    if (key.isEmpty())
        return nullptr;
    const int folderId = FolderIdFromKey(key);
    KT_FolderTemplate* window = Open(main, opener);
    BoundRecord& data = window->folderData_;
    try {
        data.SetDatabaseName(main.DBPath());
        data.SetRecordSource(FolderTemplateQuery(), {folderId});
        data.SetOptions(db::SeeChanges);
        // A file the user may only read shows its folder's template; Save says it is
        // read-only. A new folder there is refused at once.
        data.SetAllowReadOnly(true);
        data.Refresh();
        if (data.findFirst(QStringLiteral("FolderID"), folderId)) {
            // Taken into edit as stored now: another user's change since it was shown is
            // shown, not refused.
            if (data.Recordset().editAsStored())
                data.UpdateControls();
            qobject_cast<QLineEdit*>(window->Control(QStringLiteral("FolderName")))
                ->setText(data.Recordset().value(QStringLiteral("FolderName")).toString());
            window->AdjustTemplateData();
            return window;
        }
    } catch (const db::DbError& e) {
        wait.reset();
        Dialogs::message(e.description(), ui::Critical, ui::ErrorTitleText(), window);
        window->reject();
        return nullptr;
    }
    wait.reset();
    Dialogs::message(QStringLiteral("That folder has been deleted by another user."), ui::Critical, ui::ErrorTitleText(),
                     window);
    window->reject();
    try {
        main.RefreshFolders();
    } catch (const db::DbError& e) {
        Dialogs::message(e.description(), ui::Critical, ui::ErrorTitleText(), opener);
    }
    return nullptr;
}

KT_FolderTemplate* KT_FolderTemplate::Current()
{
    return current();
}

// ---------------------------------------------------------------- the window

KT_FolderTemplate::KT_FolderTemplate(MainWindowContext& main, QWidget* opener)
    // No parent: the main window is disabled while this window is open, and a disabled
    // window disables the windows it owns.
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(&main), opener_(opener),
      refused_(this, [this](QWidget* control, const QString& message) { ShowEntryError(control, message); })
{
    setObjectName(kKey);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Kestrane - Folder Template"));
    QFont f = font();
    f.setPointSizeF(8.25);   // the size the form's blocks were laid out for
    setFont(f);
    BuildControls();
    folderData_.SetCaptions([](const QWidget* w) { return TemplateBoxCaption(w->objectName()); });
    ConnectRules();
    setFixedSize(TwipsToPixelsX(8445), TwipsToPixelsY(6450));
}

namespace {

// What the form builder needs of a block's row.
ui::FormControlRow formRowOf(const TemplateBlock& block)
{
    return {block.kind, block.caption, block.captionAt, block.mask, block.width,
            !block.area.isEmpty() && block.cell.column > 0};
}

} // namespace

QWidget* KT_FolderTemplate::MakeControl(const TemplateBlock& block)
{
    QWidget* w = ui::MakeFormControl(formRowOf(block));
    if (block.name.isEmpty())
        return w;
    w->setObjectName(block.name);
    controls_.insert(block.name, w);
    if (!block.field.isEmpty())
        folderData_.bind(w, block.field);
    return w;
}

void KT_FolderTemplate::BuildControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 6, 8, 6);
    outer->setSpacing(4);
    auto* above = new QHBoxLayout;
    outer->addLayout(above);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->setFixedSize(TwipsToPixelsX(8175), TwipsToPixelsY(5295));
    controls_.insert(tabs_->objectName(), tabs_);
    QList<QGridLayout*> pages;
    for (const QString& caption : TemplateTabCaptions()) {
        auto* page = new QWidget;
        pages.append(ui::CompactGrid(page));
        for (int c = 0; c < 4; ++c)
            pages.last()->setColumnStretch(c, 1);
        tabs_->addTab(page, caption);
    }
    outer->addWidget(tabs_);

    QHash<QString, QGridLayout*> areas;
    for (const TemplateArea& a : TemplateAreas()) {
        QWidget* box = nullptr;
        if (a.title.isEmpty()) {
            auto* panel = new QFrame;
            panel->setFrameShape(QFrame::StyledPanel);
            panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            box = panel;
        } else {
            box = new QGroupBox(a.title);
        }
        box->setObjectName(a.id);
        QGridLayout* grid = ui::CompactGrid(box);
        if (a.title.isEmpty())
            grid->setVerticalSpacing(1);   // the mark rows stand close, as on the form
        areas.insert(a.id, grid);
        pages[a.tab]->addWidget(box, a.cell.row, a.cell.column, a.cell.rowSpan, a.cell.columnSpan);
    }

    QList<bool> pageStretches(pages.size(), false);
    QSet<QString> areasStarted;
    markRows_.resize(TemplateMarkRows().size());
    for (const TemplateBlock& b : TemplateBlocks()) {
        QWidget* control = MakeControl(b);
        if (b.tab == TabAbove) {
            above->addWidget(ui::Captioned(control, formRowOf(b), this));
            continue;
        }
        QGridLayout* grid = b.area.isEmpty() ? pages[b.tab] : areas.value(b.area);
        // Controls are made in the order the focus moves through them: a panel's mark rows
        // come with the panel's first block (its headings).
        if (!b.area.isEmpty() && !areasStarted.contains(b.area)) {
            areasStarted.insert(b.area);
            BuildMarkRows(b.area, grid);
        }
        if (b.kind == BlockKind::Memo) {
            // A memo box stands in the row under its caption and takes the page's spare
            // height; a wrapped caption in one cell with it would claim that height too.
            auto* caption = new QLabel(b.caption);
            caption->setWordWrap(true);
            caption->setBuddy(control);
            grid->addWidget(caption, b.cell.row, b.cell.column, 1, b.cell.columnSpan, Qt::AlignBottom);
            grid->addWidget(control, b.cell.row + 1, b.cell.column, b.cell.rowSpan, b.cell.columnSpan);
            grid->setRowStretch(b.cell.row + 1, 1);
            pageStretches[b.tab] = true;
            continue;
        }
        QWidget* cell = ui::Captioned(control, formRowOf(b), grid->parentWidget());
        grid->addWidget(cell, b.cell.row, b.cell.column, b.cell.rowSpan, b.cell.columnSpan,
                        b.area.isEmpty() ? Qt::AlignBottom : Qt::Alignment());
    }
    for (int t = 0; t < pages.size(); ++t)
        if (!pageStretches[t])
            pages[t]->setRowStretch(pages[t]->rowCount(), 1);
    // A frame's columns share its width evenly.
    for (const TemplateArea& a : TemplateAreas())
        if (!a.title.isEmpty())
            for (int c = 0; c < areas.value(a.id)->columnCount(); ++c)
                areas.value(a.id)->setColumnStretch(c, 1);

    // FolderData, the row binding, has no navigator on screen: the row moves only by the
    // commands that open the window.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    saveButton_ = new QPushButton(QStringLiteral("Save"), this);
    saveButton_->setObjectName(QStringLiteral("SaveButton"));
    saveButton_->setDefault(true);
    for (QPushButton* b : {cancelButton_, saveButton_}) {
        makeBold(b);
        buttons->addWidget(b);
        controls_.insert(b->objectName(), b);
    }
    outer->addLayout(buttons);
    connect(saveButton_, &QPushButton::clicked, this, &KT_FolderTemplate::SaveButtonClick);
    connect(cancelButton_, &QPushButton::clicked, this, &KT_FolderTemplate::CancelButtonClick);
}

void KT_FolderTemplate::BuildMarkRows(const QString& area, QGridLayout* grid)
{
    for (int r = 0; r < TemplateMarkRows().size(); ++r) {
        const MarkRowDef& def = TemplateMarkRows()[r];
        if (def.area != area)
            continue;
        grid->addWidget(new QLabel(def.caption), def.gridRow, 0);
        std::array<QAbstractButton*, MarkBoxCount> boxes{};
        for (int i = 0; i < MarkBoxCount; ++i) {
            auto* box = new QCheckBox;
            box->setObjectName(QStringLiteral("%1(%2)").arg(def.row).arg(i));
            grid->addWidget(box, def.gridRow, i + 1, Qt::AlignCenter);
            controls_.insert(box->objectName(), box);
            boxes[i] = box;
        }
        auto* row = new ui::MarkRow(this);
        row->setObjectName(def.markBox);
        row->setBoxes(boxes);
        controls_.insert(def.markBox, row);
        folderData_.bind(row, def.field);
        markRows_[r] = row;
    }
}

void KT_FolderTemplate::ConnectRules()
{
    for (const TemplateBlock& b : TemplateBlocks()) {
        QWidget* w = controls_.value(b.name);
        if (!w)
            continue;
        if (b.rule != FocusRule::None)
            w->installEventFilter(this);
        if (auto* box = qobject_cast<QCheckBox*>(w); box && !ExcludedBy(b.name).isEmpty())
            connect(box, &QCheckBox::clicked, this, [this, name = b.name](bool ticked) { ExclusionClick(name, ticked); });
    }
    connect(qobject_cast<QCheckBox*>(controls_.value(QStringLiteral("Block_16"))), &QCheckBox::clicked, this,
            &KT_FolderTemplate::NobClick);

    // A box ticked by any means unticks the rest of its row; a user's click or key also
    // sets the row's mark.
    for (int r = 0; r < markRows_.size(); ++r) {
        for (int i = 0; i < MarkBoxCount; ++i) {
            QAbstractButton* box = markRows_[r]->box(i);
            connect(box, &QAbstractButton::toggled, this, [this, r, i](bool on) {
                if (on)
                    ApplyMarkRow(r, AfterProgramTick(ReadMarkRow(r), i));
            });
            connect(box, &QAbstractButton::clicked, this,
                    [this, r, i](bool ticked) { ApplyMarkRow(r, AfterUserChange(ReadMarkRow(r), i, ticked)); });
        }
    }
}

void KT_FolderTemplate::Load()
{
    if (opener_) {
        setWindowIcon(opener_->windowIcon());
        move(main_->WindowGeometry().center() - rect().center());
    }
    ui::RestoreWindowPosition(this);
    tabs_->setCurrentIndex(0);
    for (const TemplateBlock& b : TemplateBlocks()) {
        if (b.kind != BlockKind::PickList)
            continue;
        auto* list = qobject_cast<QComboBox*>(controls_.value(b.name));
        list->clear();
        list->addItems(PickListEntries(b.name));
    }
    controls_.value(QStringLiteral("FolderName"))->setFocus();
}

void KT_FolderTemplate::Unload()
{
    ui::SaveWindowPosition(this);
    try {
        folderData_.close();   // drops a row that Save did not store
    } catch (const db::DbError&) {
        // The connection goes with the window in any case.
    }
    if (current() == this)
        current() = nullptr;
}

void KT_FolderTemplate::done(int result)
{
    // Every way of closing passes here once: Save, Cancel, Esc, the close box.
    if (!unloaded_) {
        unloaded_ = true;
        // A refusal whose message still waits (a click on Cancel right after leaving the
        // box) is told before the window goes, without the focus going back.
        refused_.Flush();
        Unload();
    }
    QDialog::done(result);
}

QWidget* KT_FolderTemplate::Control(const QString& name) const
{
    return controls_.value(name);
}

void KT_FolderTemplate::SetUpInputBoxes()
{
    db::Recordset& rs = folderData_.Recordset();
    for (const TemplateBlock& b : TemplateBlocks()) {
        if (b.kind != BlockKind::Text)
            continue;
        const int column = rs.fieldIndex(b.field);
        const int size = column < 0 ? 0 : rs.fieldDef(column).size;
        if (size > 0)
            qobject_cast<QLineEdit*>(controls_.value(b.name))->setMaxLength(size);
    }
}

void KT_FolderTemplate::AdjustTemplateData()
{
    // Block_52's field is a memo, which has no size: its box stays unlimited.
    SetUpInputBoxes();
}

// ---------------------------------------------------------------- entry rules

bool KT_FolderTemplate::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut)
        return QDialog::eventFilter(watched, event);
    auto* w = qobject_cast<QWidget*>(watched);
    const TemplateBlock* block = LeaveRuleOf(w);
    if (!block)
        return QDialog::eventFilter(watched, event);

    if (block->rule == FocusRule::DefaultButton) {
        // Enter makes a new line in a multi-line block instead of saving.
        saveButton_->setDefault(type == QEvent::FocusOut);
    } else if (type == QEvent::FocusOut && !returningFocus_) {
        // Switching to another window or opening a list's drop-down does not leave the block.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            LostFocus(w, *block);
    }
    return QDialog::eventFilter(watched, event);
}

const TemplateBlock* KT_FolderTemplate::LeaveRuleOf(const QWidget* control) const
{
    const TemplateBlock* block = control ? FindTemplateBlock(control->objectName()) : nullptr;
    if (!block || block->rule == FocusRule::None || controls_.value(block->name) != control)
        return nullptr;
    return block;
}

void KT_FolderTemplate::LostFocus(QWidget* control, const TemplateBlock& block)
{
    const QString message = Leave(control, block);
    if (!message.isEmpty())
        refused_.Later(control, message);
}

QString KT_FolderTemplate::Leave(QWidget* control, const TemplateBlock& block)
{
    QString message;
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        if (block.rule == FocusRule::DateCounseledCheck)
            message = DateCounseledMessage(list->currentText());
        const QString upper = list->currentText().toUpper();
        if (upper != list->currentText())
            list->setEditText(upper);
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
        if (block.rule == FocusRule::DateCheck)
            message = DateEntryMessage(block.blockNumber, box->text());
        const QString upper = box->text().toUpper();
        if (upper != box->text())
            box->setText(upper);
    }
    return message;
}

void KT_FolderTemplate::ShowEntryError(QWidget* control, const QString& message)
{
    // Told once the focus has settled, or at once by a save or a close (RefusedEntries).
    Dialogs::message(message, ui::OKOnly, ui::ErrorTitleText(), this);
    if (unloaded_ || !control)
        return;
    // The control the focus had moved to did not really take it: its rule does not run.
    returningFocus_ = true;
    for (int i = 0; i < tabs_->count(); ++i)
        if (tabs_->widget(i)->isAncestorOf(control))
            tabs_->setCurrentIndex(i);
    control->setFocus(Qt::OtherFocusReason);
    returningFocus_ = false;
}

void KT_FolderTemplate::ExclusionClick(const QString& box, bool ticked)
{
    if (!ticked)
        return;
    for (const QString& other : ExcludedBy(box))
        qobject_cast<QCheckBox*>(controls_.value(other))->setChecked(false);
}

void KT_FolderTemplate::NobClick(bool ticked)
{
    if (!ticked)
        return;
    if (Dialogs::message(NobQuestion(), ui::OKCancel, NobQuestionTitle(), this) != ui::AnswerOK)
        return;
    for (int r = 0; r < markRows_.size(); ++r)
        ApplyMarkRow(r, r < TraitRowCount ? TraitRowForcedToNob() : PromotionRowForcedToNob());
}

MarkRowState KT_FolderTemplate::ReadMarkRow(int row) const
{
    MarkRowState state;
    for (int i = 0; i < MarkBoxCount; ++i)
        state.ticked[i] = markRows_[row]->box(i)->isChecked();
    state.mark = markRows_[row]->mark();
    return state;
}

void KT_FolderTemplate::ApplyMarkRow(int row, const MarkRowState& state)
{
    ui::MarkRow* w = markRows_[row];
    for (int i = 0; i < MarkBoxCount; ++i)
        if (w->box(i)->isChecked() != state.ticked[i])
            w->box(i)->setChecked(state.ticked[i]);
    w->setMark(state.mark);
}

// ---------------------------------------------------------------- save and cancel

void KT_FolderTemplate::SaveButtonClick()
{
    // Enter saves with the focus still in a box: the box is left first, as a move to another
    // box would leave it. A refused entry, there or in the box a click on Save left, stops
    // the save with its message.
    const auto leave = [this](QWidget* control) {
        const TemplateBlock* block = LeaveRuleOf(control);
        return block ? Leave(control, *block) : QString();
    };
    if (!refused_.Settle(focusWidget(), leave))
        return;
    try {
        if (Save())
            accept();
    } catch (const db::DbError& e) {
        // The row stays pending and the window open: the user may correct it or cancel.
        Dialogs::message(e.description(), ui::Critical, ui::ErrorTitleText(), this);
    }
}

void KT_FolderTemplate::CancelButtonClick()
{
    reject();
}

bool KT_FolderTemplate::Save()
{
    if (!opener_)
        return false;
    db::Recordset& rs = folderData_.Recordset();
    const bool newFolder = rs.editMode() == db::EditMode::Add;

    // A date box the user emptied stores no date (its bound control writes nothing for a
    // blank box); one the user left alone keeps its field.
    for (const TemplateBlock& b : TemplateBlocks()) {
        if (b.rule != FocusRule::DateCheck)
            continue;
        auto* box = qobject_cast<QLineEdit*>(controls_.value(b.name));
        const ui::BoundControl* c = folderData_.control(box);
        if (c && c->DataChanged() && IsBlank(box->text()))
            rs.setValue(b.field, QVariant());
    }

    const auto* autoSummary = qobject_cast<QCheckBox*>(controls_.value(QStringLiteral("AutoSummary")));
    // A file that may only be read keeps its counts.
    if (RecountsOnSave(autoSummary->isChecked(), newFolder) && !folderData_.IsReadOnly())
        UpdateFolderSummary({main_->DBPath(), main_->SelectedFolderKey(), QString(), nullptr,
                             main_->ReportListCount() > 0});

    const QString name = qobject_cast<QLineEdit*>(controls_.value(QStringLiteral("FolderName")))->text();
    if (IsBlank(name)) {
        Dialogs::message(QStringLiteral("You must name this folder!"), ui::OKOnly, QString::fromLatin1(ui::ProgramTitle),
                         this);
        return false;
    }

    if (newFolder) {
        rs.setValue(QStringLiteral("Parent"), FolderIdFromKey(main_->SelectedFolderKey()));
        folderData_.UpdateRecord();
        folderData_.moveLast();
        AddFolderNode(rs.value(QStringLiteral("FolderID")).toInt(), name);
    } else {
        folderData_.UpdateRecord();
        main_->SetSelectedFolderText(name);
    }
    return true;
}

void KT_FolderTemplate::AddFolderNode(int folderId, const QString& text)
{
    if (main_->SelectedFolderKey().isEmpty())
        return;
    const QString key = FolderKey(folderId);
    main_->AddFolderUnderSelected(key, text);
    main_->SelectFolder(key);
    main_->InitButtons();
}

} // namespace kt
