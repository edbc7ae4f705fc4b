/*
 * Runs the Find Report dialog. Only one exists at a time, held in a guarded pointer that goes null
 * once the window deletes itself on close. Open builds and loads a window only when none exists;
 * loading restores its place and search type. Each Find resumes after the report id kept in a
 * hidden label, so repeated clicks step through the matches. A hit selects the folder and row in
 * the main window and moves the dialog clear of the row. A miss resets the dialog for a fresh
 * search. done runs Unload once.
 */
#include "main/KT_FindReport.h"

#include "core/Settings.h"
#include "core/TextHelpers.h"
#include "core/db/DbError.h"
#include "core/ui/Dialogs.h"
#include "core/ui/MaskedBox.h"
#include "core/ui/WaitCursor.h"
#include "core/ui/WindowPosition.h"
#include "core/ui/WindowShow.h"
#include "folders/FindReportSearch.h"
#include "core/EditorContext.h"

#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kt {

namespace {

const QString kKey = QStringLiteral("KT_FindReport");
const QString kSsnMask = QStringLiteral("999-99-9999");

// QPointer goes null when the dialog is deleted, and WA_DeleteOnClose deletes it on close, so the
// next Open builds a new window.
QPointer<KT_FindReport>& current()
{
    static QPointer<KT_FindReport> window;
    return window;
}

void MakeBold(QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

} // namespace

KT_FindReport* KT_FindReport::Open(MainWindowContext& main, QWidget* opener)
{
    if (!current()) {
        current() = new KT_FindReport(main, opener);
        current()->setWindowIcon(opener->windowIcon());
        // The wait cursor lasts until the end of the block, so it covers Load.
        ui::WaitCursor wait;
        current()->Load();
    }
    ui::ShowActivated(current());
    return current();
}

KT_FindReport* KT_FindReport::Current()
{
    return current();
}

KT_FindReport::KT_FindReport(MainWindowContext& main, QWidget* opener)
    : QDialog(opener, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(main), opener_(opener)
{
    setObjectName(kKey);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Kestrane - Find Report"));

    auto* label = new QLabel(QStringLiteral("Enter Criteria:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    MakeBold(label);
    criteria_ = new ui::MaskedBox(QString(), this);   // masked while searching by SSN
    criteria_->setObjectName(QStringLiteral("Criteria"));
    // The filter is used only to select the criterion text when the box takes the focus.
    criteria_->installEventFilter(this);

    auto* frame = new QGroupBox(QStringLiteral("Search By"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    searchName_ = new QRadioButton(QStringLiteral("Name"), frame);
    searchName_->setObjectName(QStringLiteral("SearchName"));
    searchSSN_ = new QRadioButton(QStringLiteral("SSN"), frame);
    searchSSN_->setObjectName(QStringLiteral("SearchSSN"));
    auto* options = new QHBoxLayout(frame);
    options->addWidget(searchName_);
    options->addWidget(searchSSN_);

    find_ = new QPushButton(QStringLiteral("Find"), this);
    find_->setObjectName(QStringLiteral("Find"));
    find_->setDefault(true);
    MakeBold(find_);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    MakeBold(cancel);

    reportId_ = new QLabel(this);
    reportId_->setObjectName(QStringLiteral("ReportID"));
    reportId_->hide();

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(find_);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* entry = new QVBoxLayout;
    entry->addWidget(label);
    entry->addWidget(criteria_);
    entry->addWidget(frame);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(entry);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(searchName_, &QRadioButton::clicked, this, &KT_FindReport::SearchNameClick);
    connect(searchSSN_, &QRadioButton::clicked, this, &KT_FindReport::SearchSSNClick);
    // Any change to the text empties the hidden id, including the clear() in both search-type
    // handlers, so the next Find starts from the first match.
    connect(criteria_, &QLineEdit::textChanged, reportId_, [this] { reportId_->clear(); });
    connect(find_, &QPushButton::clicked, this, &KT_FindReport::FindClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void KT_FindReport::Load()
{
    // The design place: over the main window. A stored place takes over from it.
    adjustSize();
    move(main_.WindowGeometry().center() - rect().center());
    ui::RestoreWindowPosition(this);
    // Only a stored 0 selects SSN, and any other number selects Name. This matches Unload, which
    // writes 1 for Name and 0 for SSN.
    if (SettingNumber(ReadSetting(kKey, QStringLiteral("Name"))) == 0) {
        searchSSN_->setChecked(true);
        // setChecked does not emit clicked, so the handler is called directly to set the mask.
        SearchSSNClick();
    } else {
        searchName_->setChecked(true);
        SearchNameClick();
    }
}

void KT_FindReport::Unload()
{
    ui::SaveWindowPosition(this);
    WriteSetting(kKey, QStringLiteral("Name"), searchName_->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void KT_FindReport::done(int result)
{
    // Every way of closing passes here once: Cancel, Esc, the close box.
    if (!unloaded_) {
        // The flag is set before Unload, so a second pass through done does not save again.
        unloaded_ = true;
        Unload();
    }
    QDialog::done(result);
}

void KT_FindReport::SearchNameClick()
{
    criteria_->setInputMask(QString());
    criteria_->clear();
}

void KT_FindReport::SearchSSNClick()
{
    // The mask keeps the SSN's dashes in place; clear empties the digits already typed.
    criteria_->setInputMask(kSsnMask);
    criteria_->clear();
}

void KT_FindReport::FindClick()
{
    // The opener's icon is copied again on each Find.
    setWindowIcon(opener_->windowIcon());
    // The caption reads Find Next until a search comes up empty.
    find_->setText(QStringLiteral("Find Next"));

    const QString path = main_.DBPath();
    // With no database file there, the search ends silently.
    if (IsBlank(path) || !QFileInfo(path).isFile())
        return;

    const SearchBy by = searchName_->isChecked() ? SearchBy::Name : SearchBy::SSN;
    // An SSN goes through SsnCriterion; a name is passed as typed.
    const QString criterion = by == SearchBy::SSN ? SsnCriterion(criteria_->text()) : criteria_->text();
    std::optional<ReportSearchRow> found;
    try {
        ui::WaitCursor wait;
        // A report whose folder is not in the tree cannot be shown; the search passes over it.
        const auto inTree = [this](const QString& key) { return main_.FolderShown(key); };
        // The hidden id holds the previous hit, and is empty on a first search, so FindNextReport
        // continues after it.
        found = FindNextReport(path, by, criterion, reportId_->text(), inTree);
    } catch (const db::DbError& e) {
        ui::Dialogs::message(QStringLiteral("Cannot search the reports. ") + e.description(), ui::Critical,
                             ui::ErrorTitleText(), this);
        return;
    }

    if (found) {
        ShowFound(found->parent, found->reportId);
        // The hit is kept so the next click resumes after it.
        reportId_->setText(QString::number(found->reportId));
        return;
    }
    ui::Dialogs::message(NotFoundMessage(by, criterion), ui::OKOnly, QString::fromLatin1(ui::ProgramTitle), this);
    // Clearing the id and restoring the caption makes the next Find start from the beginning.
    reportId_->clear();
    find_->setText(QStringLiteral("Find"));
}

void KT_FindReport::ShowFound(const QString& folderKey, int reportId)
{
    main_.SelectFolder(folderKey);
    if (main_.SelectReport(reportId)) {
        // The dialog moves out of the way of the row it found.
        const QRect onScreen = main_.ReportRowRect(reportId);
        // ClearOf gives a frame top-left away from the row. The dialog moves by the difference,
        // because move works on pos() rather than the frame corner. For example, a place 200
        // pixels below the frame moves pos() down 200.
        const QPoint place = ui::ClearOf(frameGeometry(), onScreen, ui::AvailableScreenArea(this));
        move(pos() + (place - frameGeometry().topLeft()));
    }
    // The main window's buttons are refreshed whether or not the report row could be selected.
    main_.InitButtons();
}

bool KT_FindReport::eventFilter(QObject* watched, QEvent* event)
{
    // The criterion box selects its whole text when it takes the focus.
    if (watched == criteria_ && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, criteria_, &QLineEdit::selectAll);
    // The event is never consumed; selectAll is queued for the next event-loop turn, so it runs
    // after the focus change completes.
    return QDialog::eventFilter(watched, event);
}

} // namespace kt
