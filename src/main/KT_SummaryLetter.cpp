#include "main/KT_SummaryLetter.h"

#include "core/BoundValue.h"
#include "core/EditorContext.h"
#include "core/TextHelpers.h"
#include "core/db/DbError.h"
#include "core/ui/Dialogs.h"
#include "core/ui/ListChoice.h"
#include "core/ui/MaskedBox.h"
#include "core/ui/MultiLineBox.h"
#include "core/ui/Twips.h"
#include "core/ui/WindowPosition.h"
#include "core/ui/WindowShow.h"
#include "main/OpenerWindow.h"
#include "folders/PhoneMask.h"
#include "main/PrintCommand.h"
#include "folders/SummaryProfiles.h"
#include "print/SummaryLetter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace kt {

using ui::Dialogs;
using ui::TwipsToPixelsX;
using ui::TwipsToPixelsY;

namespace {

const QString kKey = QStringLiteral("KT_SummaryLetter");

template <typename W>
W* Placed(W* w, const char* name, int left, int top, int width = 0, int height = 0)
{
    w->setObjectName(QLatin1String(name));
    w->move(TwipsToPixelsX(left), TwipsToPixelsY(top));
    if (width > 0)
        w->resize(TwipsToPixelsX(width), TwipsToPixelsY(height));
    else
        w->adjustSize();
    return w;
}

QPushButton* BoldButton(QWidget* parent, const char* name, const QString& caption, int top)
{
    auto* b = new QPushButton(caption, parent);
    QFont f = b->font();
    f.setBold(true);
    f.setPointSizeF(8.25);
    b->setFont(f);
    b->setAutoDefault(false);
    return Placed(b, name, 4440, top, 1215, 375);
}

// A check box whose caption stands at its left.
QCheckBox* LeftCaptionBox(QWidget* parent, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setLayoutDirection(Qt::RightToLeft);
    return box;
}

} // namespace

KT_SummaryLetter* KT_SummaryLetter::Open(MainWindowContext& main, QWidget* opener)
{
    opener->setEnabled(false);
    // No parent: a child of the disabled opener would be disabled with it.
    auto* dialog = new KT_SummaryLetter(main, nullptr);
    ui::ShowActivated(dialog);
    return dialog;
}

KT_SummaryLetter::KT_SummaryLetter(MainWindowContext& main, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(main)
{
    setObjectName(kKey);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Kestrane - Summary Letter Information"));
    setFixedSize(TwipsToPixelsX(5760), TwipsToPixelsY(3135));
    // The design places its controls for captions in a narrow 8-point face.
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPointSizeF(8.25);
    setFont(small);

    auto* title = new QLabel(QStringLiteral("Select Profile"), this);
    QFont big = title->font();
    big.setPointSize(12);
    big.setBold(true);
    title->setFont(big);
    Placed(title, "Label5", 120, 120);
    profiles_ = Placed(new QComboBox(this), "Profiles", 1920, 120, 3735, 315);
    profiles_->setEditable(true);
    profiles_->setInsertPolicy(QComboBox::NoInsert);

    Placed(new QLabel(QStringLiteral("Submitted on time?"), this), "Label2", 120, 600);
    onTimeYes_ = Placed(LeftCaptionBox(this, QStringLiteral("YES")), "OnTimeYes", 1560, 600, 645, 255);
    onTimeNo_ = Placed(LeftCaptionBox(this, QStringLiteral("NO")), "OnTimeNo", 2280, 600, 615, 255);

    Placed(new QLabel(QStringLiteral("ISIC Address"), this), "Label1", 120, 960);
    isicAddress_ = Placed(new ui::MultiLineBox(this), "ISICAddress", 120, 1200, 4095, 975);
    isicAddress_->setTabChangesFocus(true);

    Placed(new QLabel(QStringLiteral("E-Mail"), this), "Label3", 120, 2280);
    email_ = Placed(new QLineEdit(this), "EMail", 720, 2280, 3495, 285);
    Placed(new QLabel(QStringLiteral("Phone"), this), "Label4", 120, 2640);
    phone_ = Placed(new ui::MaskedBox(PhoneInputMask(), this), "Phone", 720, 2640, 1575, 255);

    auto* cancel = BoldButton(this, "Cancel", QStringLiteral("Cancel"), 1515);
    auto* save = BoldButton(this, "SaveProfile", QStringLiteral("Save Profile"), 1890);
    auto* setup = BoldButton(this, "PrintSetup", QStringLiteral("Print Setup"), 2265);
    auto* print = BoldButton(this, "Print", QStringLiteral("Print"), 2640);

    // The boxes are filled by a name typed or chosen from the list, and by nothing else: a
    // name typed keeps its case, and entering or leaving the box loads no profile over what
    // the user changed in the boxes.
    connect(profiles_, &QComboBox::editTextChanged, this, [this] { ProfileLookUp(); });
    ui::OnListChoice(profiles_, this, [this](int) { ProfileLookUp(); });
    connect(save, &QPushButton::clicked, this, &KT_SummaryLetter::SaveProfileClick);
    connect(print, &QPushButton::clicked, this, &KT_SummaryLetter::PrintClick);
    connect(setup, &QPushButton::clicked, this, &KT_SummaryLetter::PrintSetupClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    setWindowIcon(MainWindowIcon());
    ui::RestoreWindowPosition(this, kKey);
    LoadProfiles();
}

void KT_SummaryLetter::LoadProfiles()
{
    const QString typed = profiles_->currentText();
    // Refilling the list changes no box: the name typed is put back without a look-up,
    // so what the user typed in the boxes stays (after Cancel at the replace question too).
    QSignalBlocker quiet(profiles_);
    profiles_->clear();
    profiles_->clearEditText();
    QStringList names;
    try {
        names = ReadProfileNames(main_.DBPath());
    } catch (const db::DbError& e) {
        Dialogs::message(QStringLiteral("Cannot get summary profiles. ") + e.description(), ui::Critical,
                         QString::fromLatin1(ui::ErrorTitle), this);
        return;
    }
    profiles_->addItems(names);
    profiles_->setCurrentIndex(-1);
    profiles_->setEditText(typed);
}

void KT_SummaryLetter::ProfileLookUp()
{
    std::optional<SummaryProfile> found;
    try {
        found = FindProfile(main_.DBPath(), profiles_->currentText());
    } catch (const db::DbError&) {
        // A database that cannot be read while the user types leaves the boxes as they are.
        return;
    }
    if (found)
        ShowProfile(*found);
}

void KT_SummaryLetter::ShowProfile(const SummaryProfile& p)
{
    onTimeYes_->setChecked(p.onTimeYes);
    onTimeNo_->setChecked(p.onTimeNo);
    isicAddress_->setPlainText(p.isicAddress);
    email_->setText(p.email);
    phone_->setText(MaskedTextForPhone(p.phone));
}

SummaryProfile KT_SummaryLetter::ShownProfile() const
{
    SummaryProfile p;
    p.name = TrimBlanks(profiles_->currentText());
    p.onTimeYes = onTimeYes_->isChecked();
    p.onTimeNo = onTimeNo_->isChecked();
    p.isicAddress = WithCrLf(isicAddress_->toPlainText());
    p.email = email_->text();
    p.phone = PhoneFromMaskedText(phone_->displayText());
    return p;
}

void KT_SummaryLetter::SaveProfileClick()
{
    const QString dbPath = main_.DBPath();
    const SummaryProfile profile = ShownProfile();
    try {
        if (IsBlank(profiles_->currentText())) {
            Dialogs::message(QStringLiteral("Must enter a profile name"), ui::Critical, QStringLiteral("Error"), this);
        } else {
            const bool exists = FindProfile(dbPath, profile.name).has_value();
            if (!exists
                || Dialogs::message(QStringLiteral("Record already exist. Replace?"), ui::OKCancel,
                                    QStringLiteral("Alert"), this) == ui::AnswerOK)
                StoreProfile(dbPath, profile, exists);
        }
    } catch (const db::DbError& e) {
        Dialogs::message(QStringLiteral("Cannot save profile. ") + e.description(), ui::Critical,
                         QString::fromLatin1(ui::ErrorTitle), this);
        return;
    }
    LoadProfiles();
}

void KT_SummaryLetter::PrintClick()
{
    const print::SummaryLetterChoices choices{onTimeYes_->isChecked(), onTimeNo_->isChecked(),
                                              WithCrLf(isicAddress_->toPlainText()), print::CreationStamp()};
    const QString dbPath = main_.DBPath();
    const QString folderKey = main_.SelectedFolderKey();
    auto result = print::SummaryLetterResult::Printed;
    PrintFromDialog(this, [&](print::PrintDevice& device) {
        result = print::PrintSummaryLetter(device, dbPath, folderKey, choices);
    });
    if (result == print::SummaryLetterResult::MixedPaygrades)
        Dialogs::message(QStringLiteral("A Folder must have a unique Paygrade to Generate a Summary Letter"),
                         ui::Critical, QString::fromLatin1(ui::ErrorTitle), this);
    // Printing or cancelling the printer dialog closes the dialog alike.
    close();
}

void KT_SummaryLetter::PrintSetupClick()
{
    RunPrintSetup(this);
}

void KT_SummaryLetter::keyPressEvent(QKeyEvent* event)
{
    // No button is the default (the buttons are not auto-default either), so Enter in a box
    // does nothing; a focused button hands Enter on to here, and it clicks that button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain)
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->window() == this) {
            button->click();
            return;
        }
    QDialog::keyPressEvent(event);
}

void KT_SummaryLetter::done(int result)
{
    // Every way of closing passes here once: Print, Cancel, Esc, the close box.
    if (!unloaded_) {
        unloaded_ = true;
        ui::SaveWindowPosition(this, kKey);
        EnableWindowNamed(QStringLiteral("KT_Main"));
    }
    QDialog::done(result);
}

} // namespace kt
