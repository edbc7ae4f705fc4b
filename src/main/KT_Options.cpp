/*
 * Shows the options dialog for printing and window positions. Open builds it, which fills its
 * controls from ReadPrintOptions, then shows it modally over the opener. When it closes, the
 * window whose name was copied into the hidden FormName label is enabled again. Save checks both
 * offsets with OffsetProblem before WritePrintOptions stores all four values. Cancel leaves the
 * stored options unchanged.
 */
#include "main/KT_Options.h"

#include "core/ui/Dialogs.h"
#include "core/ui/Twips.h"
#include "core/ui/WaitCursor.h"
#include "core/EditorContext.h"
#include "main/OpenerWindow.h"
#include "folders/OptionsValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace kt {

using ui::TwipsToPixelsX;
using ui::TwipsToPixelsY;

namespace {

// kTitle is both the window title and the title of the offset error message; the two captions are
// passed to OffsetProblem so its text can name the failing box.
const QString kTitle = QStringLiteral("Kestrane Options");
const QString kXCaption = QStringLiteral("X Axis Offset");
const QString kYCaption = QStringLiteral("Y Axis Offset");

// Sets the object name and returns the same pointer, so a widget can be made, named and stored in
// one expression.
template <typename W>
W* Named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

QPushButton* BoldButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = Named(new QPushButton(caption, parent), name);
    QFont f = b->font();
    f.setBold(true);
    f.setPointSizeF(8.25);
    b->setFont(f);
    return b;
}

} // namespace

// The wait cursor lasts only while the dialog is built and shown. The returned dialog frees itself
// when closed (WA_DeleteOnClose), so callers must not use the pointer after that.
KT_Options* KT_Options::Open(QWidget* opener, MainWindowContext* main)
{
    KT_Options* options = nullptr;
    {
        ui::WaitCursor wait;
        // No parent: a child of the disabled opener would be disabled with it.
        options = new KT_Options(nullptr);
        // main_ may be null; RestoreDefaultWindowPositionsClick checks it before use.
        options->main_ = main;
        // The opener's object name is stored in the hidden label, and the close callback reads it
        // back through FormName to find the window to enable.
        options->SetFormName(opener->objectName());
        ShowModalByHand(options, opener, [options] { EnableWindowNamed(options->FormName()); });
    }
    return options;
}

KT_Options::KT_Options(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("KT_Options"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kTitle);
    // The fixed start position is given in twips and converted to pixels.
    move(TwipsToPixelsX(1740), TwipsToPixelsY(1860));

    auto* tabs = Named(new QTabWidget(this), "SSTab1");
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("Options"));

    auto* frame = Named(new QGroupBox(QStringLiteral("Printer Offsets"), page), "Frame1");
    xOffset_ = Named(new QLineEdit(QStringLiteral("0"), frame), "XOffset");
    yOffset_ = Named(new QLineEdit(QStringLiteral("0"), frame), "YOffset");
    auto* offsets = new QFormLayout(frame);
    offsets->addRow(Named(new QLabel(kXCaption, frame), "Label1"), xOffset_);
    offsets->addRow(Named(new QLabel(kYCaption, frame), "Label2"), yOffset_);
    for (QLineEdit* box : {xOffset_, yOffset_}) {
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(TwipsToPixelsX(495));
        // This dialog filters the boxes' events so eventFilter can select their text when they
        // take the focus.
        box->installEventFilter(this);
    }

    printPause_ = Named(new QCheckBox(QStringLiteral("Print pause between report pages"), page), "PrintPause");
    auto* paperLabel = Named(new QLabel(QStringLiteral("Force Paper Size"), page), "Label3");
    paperSize_ = Named(new QComboBox(page), "PaperSize");
    auto* restore = Named(new QPushButton(QStringLiteral("Restore Default Window Positions"), page), "Command1");

    auto* print = new QVBoxLayout;
    print->addWidget(printPause_);
    print->addSpacing(TwipsToPixelsY(120));
    print->addWidget(paperLabel);
    print->addWidget(paperSize_);
    print->addStretch();
    auto* grid = new QGridLayout(page);
    grid->addWidget(frame, 0, 0);
    grid->addLayout(print, 0, 1);
    grid->addWidget(restore, 1, 0, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);

    auto* cancel = BoldButton(this, "Cancel", QStringLiteral("Cancel"));
    auto* save = BoldButton(this, "Save", QStringLiteral("Save"));
    save->setDefault(true);
    // The hidden label's text is what FormName and SetFormName read and write.
    formName_ = Named(new QLabel(QStringLiteral("Originating Form"), this), "FormName");
    formName_->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    // The dialog's size follows its layout, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(restore, &QPushButton::clicked, this, &KT_Options::RestoreDefaultWindowPositionsClick);
    connect(cancel, &QPushButton::clicked, this, &KT_Options::CancelClick);
    connect(save, &QPushButton::clicked, this, &KT_Options::SaveClick);

    // Load.
    paperSize_->clear();
    paperSize_->addItems(PaperSizeChoices());
    setWindowIcon(MainWindowIcon());
    const PrintOptions o = ReadPrintOptions();
    xOffset_->setText(o.xOffset);
    yOffset_->setText(o.yOffset);
    printPause_->setChecked(o.printPause);
    // paperChoice is an index into the PaperSizeChoices list added above, and Save stores
    // currentIndex back in the same form.
    paperSize_->setCurrentIndex(o.paperChoice);
}

QString KT_Options::FormName() const
{
    return formName_->text();
}

void KT_Options::SetFormName(const QString& name)
{
    formName_->setText(name);
}

// Returns true, after the message and with the box focused and its text selected, when
// OffsetProblem gives any text. Empty text means the offset is accepted.
bool KT_Options::RefuseOffset(QLineEdit* box, const QString& caption)
{
    const QString problem = OffsetProblem(caption, box->text());
    if (problem.isEmpty())
        return false;
    ui::Dialogs::message(problem, ui::Exclamation, kTitle, this);
    box->setFocus();
    box->selectAll();
    return true;
}

void KT_Options::SaveClick()
{
    // The X box is checked first; if it fails, Y is not checked, so only one message shows, and
    // nothing is written unless both pass.
    if (RefuseOffset(xOffset_, kXCaption) || RefuseOffset(yOffset_, kYCaption))
        return;
    // The fields follow the order in which the constructor reads PrintOptions: x offset, y offset,
    // pause, paper index.
    WritePrintOptions({xOffset_->text(), yOffset_->text(), printPause_->isChecked(), paperSize_->currentIndex()});
    accept();
}

void KT_Options::CancelClick()
{
    reject();
}

void KT_Options::RestoreDefaultWindowPositionsClick()
{
    RestoreDefaultWindowPositions();
    if (main_)
        main_->RestoreDefaultPosition();
}

bool KT_Options::eventFilter(QObject* watched, QEvent* event)
{
    // An offset box that takes the focus has its whole text selected, so typing replaces it.
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    // The event is always passed on, never consumed here.
    return QDialog::eventFilter(watched, event);
}

} // namespace kt
