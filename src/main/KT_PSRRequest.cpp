/*
 * Builds the request window: a name list filled from the open database's report names, masked SSN
 * and date boxes, a rank box and a multi-line address. Choosing a listed name reads that report's
 * details into the other boxes. Print gathers the boxes and prints the form of the kind taken from
 * the window title, so the caption set by Open decides PSR or microfiche. Every close passes once
 * through done, which saves the position and enables KT_Main again. The event filter takes Print's
 * default role away while the address has the focus.
 */
#include "main/KT_PSRRequest.h"

#include "core/BoundValue.h"
#include "core/EditorContext.h"
#include "core/ReportDate.h"
#include "core/TextHelpers.h"
#include "core/db/DbError.h"
#include "core/ui/Dialogs.h"
#include "core/ui/ListChoice.h"
#include "core/ui/MaskedBox.h"
#include "core/ui/MultiLineBox.h"
#include "core/ui/WaitCursor.h"
#include "core/ui/WindowPosition.h"
#include "core/ui/WindowShow.h"
#include "main/OpenerWindow.h"
#include "main/PrintCommand.h"
#include "folders/RequestFormStore.h"
#include "print/RequestForm.h"

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kt {

using ui::Dialogs;

namespace {

// Serves both as the window's object name and as the key under which its position is saved and
// restored.
const QString kKey = QStringLiteral("KT_PSRRequest");

// Sets the object name and hands the widget back, so each control is created and named in one
// expression.
template <typename W>
W* Named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// Shared by Load and NameChosen, so both report a failed read in the same words.
void ShowReadError(QWidget* parent, const db::DbError& e)
{
    Dialogs::message(QStringLiteral("Cannot read the reports. ") + e.description(), ui::Critical,
                     QString::fromLatin1(ui::ErrorTitle), parent);
}

} // namespace

QString KT_PSRRequest::PSRCaption()
{
    return QStringLiteral("Kestrane - Request PSR Information");
}

QString KT_PSRRequest::MicroficheCaption()
{
    return QStringLiteral("Kestrane - Request Microfiche Information");
}

KT_PSRRequest* KT_PSRRequest::Open(MainWindowContext& main, QWidget* opener, const QString& caption)
{
    // The hourglass lasts until Open returns, covering construction and the database read in Load.
    ui::WaitCursor wait;
    opener->setEnabled(false);
    // No parent: a child of the disabled opener would be disabled with it.
    auto* window = new KT_PSRRequest(main, nullptr);
    window->setWindowTitle(caption);
    ui::ShowActivated(window);
    return window;
}

KT_PSRRequest::KT_PSRRequest(MainWindowContext& main, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), main_(main)
{
    setObjectName(kKey);
    // The window frees itself once done closes it, so the pointer Open returns must not be kept
    // past the close.
    setAttribute(Qt::WA_DeleteOnClose);

    name_ = Named(new QComboBox(this), "PSRName");
    name_->setEditable(true);
    // Typed names are never added to the list, so item indexes keep matching the report ids stored
    // as item data.
    name_->setInsertPolicy(QComboBox::NoInsert);
    ssn_ = Named(new ui::MaskedBox(QStringLiteral("999-99-9999;_"), this), "PSRSSN");
    rank_ = Named(new QLineEdit(this), "PSRRank");
    date_ = Named(new ui::MaskedBox(QStringLiteral(">99aaa99;_"), this), "PSRDate");
    address_ = Named(new ui::MultiLineBox(this), "PSRAddress");
    address_->setLineWrapMode(QPlainTextEdit::NoWrap);
    address_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    address_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    address_->setTabChangesFocus(true);
    // Lets eventFilter see the address box gain and lose focus.
    address_->installEventFilter(this);

    print_ = Named(new QPushButton(QStringLiteral("Print"), this), "PrintButton");
    print_->setDefault(true);
    // Setup and Cancel stay auto-default: a focused one takes Enter itself, not Print.
    auto* setup = Named(new QPushButton(QStringLiteral("Setup"), this), "Setup");
    auto* cancel = Named(new QPushButton(QStringLiteral("Cancel"), this), "Cancel");

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Name"), name_);
    form->addRow(QStringLiteral("SSN"), ssn_);
    form->addRow(QStringLiteral("Rank/Rate"), rank_);
    form->addRow(QStringLiteral("Date"), date_);
    form->addRow(QStringLiteral("Address"), address_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print_);
    buttons->addWidget(setup);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // A name typed, even one of the list, fills nothing and prints as typed; Enter in the
    // box is the window's Enter (Print).
    ui::OnListChoice(name_, this, [this](int index) { NameChosen(index); });
    connect(print_, &QPushButton::clicked, this, &KT_PSRRequest::PrintClick);
    connect(setup, &QPushButton::clicked, this, [this] { RunPrintSetup(this); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Runs last, once every box it fills exists.
    Load();
}

void KT_PSRRequest::Load()
{
    setWindowIcon(MainWindowIcon());
    ui::RestoreWindowPosition(this, kKey);
    const QString dbPath = main_.DBPath();
    // With no database open nothing is read; the list stays empty, but the date is still filled.
    if (!IsBlank(dbPath)) {
        try {
            // Each item carries its report id as data, which NameChosen reads back.
            for (const ReportName& entry : ReadReportNames(dbPath))
                name_->addItem(entry.name, entry.reportId);
        } catch (const db::DbError& e) {
            // The window still opens after a failed read, with no names in the list.
            ShowReadError(this, e);
        }
    }
    // Index -1 with empty edit text starts with no name chosen, so no details are filled until the
    // user picks one.
    name_->setCurrentIndex(-1);
    name_->setEditText(QString());
    date_->setText(FormatReportDate(QDate::currentDate()));
}

void KT_PSRRequest::NameChosen(int index)
{
    // An index of -1 means no list entry is chosen, so there is nothing to read.
    if (index < 0)
        return;
    std::optional<RequestDetails> details;
    try {
        details = ReadRequestDetails(main_.DBPath(), name_->itemData(index).toInt());
    } catch (const db::DbError& e) {
        ShowReadError(this, e);
        return;
    }
    // A report deleted meanwhile leaves the boxes as they are.
    if (!details)
        return;
    ssn_->setText(details->ssn);
    rank_->setText(details->rank);
    address_->setPlainText(details->address);
}

void KT_PSRRequest::PrintClick()
{
    // The kind comes from the caption, so a title other than the two captions decides the form.
    const print::RequestKind kind = print::RequestKindOfCaption(windowTitle());
    // The name is the box's text as it stands, typed or chosen; the address goes through WithCrLf
    // before printing.
    const print::RequestFormData data{name_->currentText(), ssn_->text(), rank_->text(), date_->text(),
                                      WithCrLf(address_->toPlainText())};
    // The lambda captures kind and data by reference; both live until PrintFromDialog returns, and
    // the window stays open.
    PrintFromDialog(this, [&](print::PrintDevice& device) { print::PrintPSRRequest(device, kind, data); });
}

void KT_PSRRequest::done(int result)
{
    // Every way of closing passes here once: Cancel, Esc, the close box.
    if (!unloaded_) {
        // Set first, so a second call to done does not save the position or enable the main window
        // twice.
        unloaded_ = true;
        ui::SaveWindowPosition(this, kKey);
        // The main window is enabled by name, not through the opener Open was given.
        EnableWindowNamed(QStringLiteral("KT_Main"));
    }
    QDialog::done(result);
}

bool KT_PSRRequest::eventFilter(QObject* watched, QEvent* event)
{
    // While the address has the focus, Enter starts a new line instead of printing.
    if (watched == address_) {
        if (event->type() == QEvent::FocusIn)
            print_->setDefault(false);
        else if (event->type() == QEvent::FocusOut)
            print_->setDefault(true);
    }
    // The event is always passed on, so the address box still receives its focus events.
    return QDialog::eventFilter(watched, event);
}

} // namespace kt
