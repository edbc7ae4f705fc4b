/*
 * Runs the program's main window: a folder tree, a report list for the selected folder, a frame of
 * command buttons, menus and two pop-up menus, all looked up by object name through buttons_ and
 * actions_. The constructor builds the controls and hooks up the commands. Load then restores
 * settings, opens the start-up database and makes resizes re-lay the window out. context_ holds
 * the open database path, selected folder key, record ID and report type that the commands read.
 * loadingTree_ keeps the tree's current-item handler from listing reports while code, not the
 * user, changes the tree. All geometry is reckoned in twips and converted to pixels only when a
 * control is placed.
 */
#include "main/KT_Main.h"
#include "main/MainPrintCommands.h"

#include "core/FolderKey.h"
#include "core/FolderSummary.h"
#include "core/ProgramFolder.h"
#include "core/Schema.h"
#include "core/Settings.h"
#include "core/TextHelpers.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/ui/Dialogs.h"
#include "core/ui/ProgramIcons.h"
#include "core/ui/ReportList.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/Twips.h"
#include "core/ui/WaitCursor.h"
#include "core/ui/WindowPosition.h"
#include "main/AltPrintCommands.h"
#include "main/CommandStates.h"
#include "main/KT_About.h"
#include "main/KT_FindReport.h"
#include "main/FileDialogStart.h"
#include "main/MainValidationCommands.h"
#include "main/MainImportCommands.h"
#include "main/KT_Options.h"
#include "main/PrintDialogCommands.h"
#include "main/MainMenus.h"
#include "main/ReportDragAction.h"
#include "main/ReportDragPointer.h"
#include "main/ReportEditorCommands.h"
#include "core/HelpTopics.h"
#include "core/ui/HelpWindow.h"
#include "folders/FolderStore.h"
#include "main/FolderTree.h"
#include "folders/ReportStore.h"
#include "main/SplitterBar.h"
#include "folders/StartupDatabase.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTreeWidgetItemIterator>

namespace kt {

using ui::Dialogs;
using ui::NodeKey;
using ui::PixelsToTwipsX;
using ui::PixelsToTwipsY;
using ui::TwipsToPixelsX;
using ui::TwipsToPixelsY;

namespace {

// The object name of the window and the settings section that every ReadSetting and WriteSetting
// call here uses.
const QString kMain = QStringLiteral("KT_Main");
// AddFolderNode stores true for nodes built by LoadFolders and AddFolderUnderSelected and false
// for nodes added by RefreshFolders, which therefore keep the closed picture when expanded.
constexpr int kOpenImageRole = Qt::UserRole + 2;   // the node shows "open" while expanded
constexpr int ReportIdRole = Qt::UserRole;          // a report row's ReportID

// Pads the caption's pixel width by 16 pixels before converting it to twips. InitReports uses this
// as the least width of a column whose width was never stored.
int twipsWidthOfText(const QFontMetrics& fm, const QString& text)
{
    return PixelsToTwipsX(fm.horizontalAdvance(text) + 16);
}

} // namespace

// The command hookups after BuildPopUps resolve actions and buttons by name. Command and OnCommand
// skip a name that is not in the maps yet, so building the controls, menus and pop-ups must come
// first.
KT_Main::KT_Main(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(kMain);
    setWindowTitle(QStringLiteral("Kestrane"));
    setWindowIcon(ui::ProgramIcon(QStringLiteral("kestrane.ico")));
    BuildControls();
    BuildMenus();
    BuildPopUps();
    ConnectPrintCommands(*this);
    ConnectPrintDialogCommands(*this);
    ConnectValidationCommands(*this);
    ConnectImportCommands(*this);
    ConnectReportEditorCommands(*this);
    // The design size, 5640 by 5910 twips.
    resize(TwipsToPixelsX(5640), TwipsToPixelsY(5910));
}

// Without these disconnects, the list's rowsRemoved signal and the tree's signals could reach
// InitButtons and the other handlers of a window whose members are already gone.
KT_Main::~KT_Main()
{
    // The list empties itself while it is destroyed after this window's own members.
    disconnect(reports_, nullptr, this, nullptr);
    // The model signals (rowsInserted, rowsRemoved, modelReset) are connected separately from the
    // widget's own, so they are dropped separately too.
    disconnect(reports_->model(), nullptr, this, nullptr);
    disconnect(folders_, nullptr, this, nullptr);
    disconnect(folders_->model(), nullptr, this, nullptr);
}

// ---------------------------------------------------------------- construction

void KT_Main::BuildControls()
{
    // The central widget that holds every control. Its resize, seen by eventFilter, drives
    // InitForm.
    canvas_ = new QWidget(this);
    setCentralWidget(canvas_);
    // The layout follows the client area, which is resized after the window itself.
    canvas_->installEventFilter(this);

    folderLabel_ = new QLabel(QStringLiteral("Folders"), canvas_);
    folderLabel_->setObjectName(QStringLiteral("FolderLabel"));
    // This bold copy of the label font is reused for the reports heading further down.
    QFont bold = folderLabel_->font();
    bold.setBold(true);
    folderLabel_->setFont(bold);

    dbPath_ = new QLabel(QStringLiteral("DBPath"), canvas_);
    dbPath_->setObjectName(QStringLiteral("DBPath"));

    folders_ = new FolderTree(canvas_);
    // Shared by the tree and the report list: a release of any button but the left one ends the
    // drag state, and every release re-evaluates which commands are enabled.
    const auto released = [this](Qt::MouseButton button) {
        if (button != Qt::LeftButton)
            EndDragState();
        InitButtons();
    };
    connect(folders_, &FolderTree::nodePressed, this, &KT_Main::FoldersMouseDown);
    connect(folders_, &FolderTree::dragStarting, this, &KT_Main::StartFolderDrag);
    connect(folders_, &FolderTree::movedWithoutLeft, this, &KT_Main::FoldersMouseMoveWithoutLeft);
    connect(folders_, &FolderTree::released, this, released);
    connect(folders_, &FolderTree::deleteReleased, this, &KT_Main::DeleteFolderCommand);
    connect(folders_, &FolderTree::focusEntered, this, &KT_Main::InitButtons);
    connect(folders_, &FolderTree::dragOver, this, &KT_Main::FoldersDragOver);
    connect(folders_, &FolderTree::dragKeysHeld, this, &KT_Main::DragKeysHeld);
    connect(folders_, &FolderTree::dropped, this, &KT_Main::FoldersDragDrop);
    // The selected key is recorded on every change, also while loadingTree_ is set. Reports are
    // read and listed only for a change the user makes, and only when a node is current.
    connect(folders_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        context_.folderKey = NodeKey(current);
        if (!loadingTree_ && current)
            FolderChosen(current);
        else
            InitButtons();   // a folder the program selects, or none, sets the commands too
    });
    // Clearing the tree resets its model, so the folder key is empty until a node is made current
    // again, as LoadFolders does with the root.
    connect(folders_->model(), &QAbstractItemModel::modelReset, this, [this] { context_.folderKey.clear(); });
    // Only nodes flagged with kOpenImageRole switch to the open picture on expanding. Collapsing
    // always shows the closed one.
    connect(folders_, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* node) {
        if (node->data(0, kOpenImageRole).toBool())
            node->setIcon(0, ui::ProgramIcon(QStringLiteral("open.bmp")));
    });
    connect(folders_, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* node) {
        node->setIcon(0, ui::ProgramIcon(QStringLiteral("closed.bmp")));
    });
    // A double click on a folder ends any drag that the press may have started.
    connect(folders_, &QTreeWidget::itemDoubleClicked, this, [this] { EndDragState(); });

    // The bar reports its top in pixels. SplitterMoved works in twips and only moves the bar; the
    // full layout waits for the release.
    adjustFolders_ = new SplitterBar(canvas_);
    connect(adjustFolders_, &SplitterBar::dragged, this, [this](int top) { SplitterMoved(PixelsToTwipsY(top)); });
    connect(adjustFolders_, &SplitterBar::released, this, &KT_Main::SplitterReleased);

    reportsLabel_ = new QLabel(QStringLiteral("Reports"), canvas_);
    reportsLabel_->setObjectName(QStringLiteral("ReportsLabel"));
    reportsLabel_->setFont(bold);

    reportPanel_ = new QFrame(canvas_);
    reportPanel_->setObjectName(QStringLiteral("ReportPanel"));
    // The report list sits inside reportPanel_. ApplyLayout places the panel and the list each
    // from its own rectangle in layout_.
    reports_ = new ReportList(reportPanel_);
    connect(reports_, &ReportList::rightClicked, this, &KT_Main::ReportsRightClick);
    connect(reports_, &ReportList::rowClicked, this, &KT_Main::ReportsItemClick);
    connect(reports_, &ReportList::dragStarting, this, &KT_Main::StartReportDrag);
    connect(reports_, &ReportList::movedWithoutLeft, this, &KT_Main::ReportsMouseMoveWithoutLeft);
    connect(reports_, &ReportList::released, this, released);
    connect(reports_, &ReportList::doubleClicked, this, &KT_Main::ReportsDoubleClick);
    connect(reports_, &ReportList::keyDown, this, &KT_Main::ReportsKeyDown);
    connect(reports_, &ReportList::keyUp, this, &KT_Main::ReportsKeyUp);
    connect(reports_, &ReportList::focusEntered, this, &KT_Main::InitButtons);
    connect(reports_->header(), &QHeaderView::sectionClicked, this, &KT_Main::ReportsColumnClick);
    // The report commands follow the selection, also when refilling the list drops it.
    connect(reports_, &QTreeWidget::itemSelectionChanged, this, &KT_Main::InitButtons);
    // The folder commands follow the list's rows, whoever fills or empties it.
    connect(reports_->model(), &QAbstractItemModel::rowsInserted, this, &KT_Main::InitButtons);
    connect(reports_->model(), &QAbstractItemModel::rowsRemoved, this, &KT_Main::InitButtons);
    connect(reports_->model(), &QAbstractItemModel::modelReset, this, &KT_Main::InitButtons);

    buttonFrame_ = new QFrame(canvas_);
    buttonFrame_->setObjectName(QStringLiteral("ButtonFrame"));
    buttonFrame_->setFrameShape(QFrame::StyledPanel);
    // Buttons are created in ButtonGrid order. buttonOrder_ keeps that order, and ApplyLayout
    // pairs the i-th button with layout_.buttons[i].
    for (const MenuItem& b : ButtonGrid)
        AddButton(QString::fromLatin1(b.name), QString::fromLatin1(b.caption));
    // These buttons run their commands directly. Buttons not wired here can still be hooked up by
    // name through OnCommand.
    connect(buttons_.value(QStringLiteral("DeleteFolder")), &QPushButton::clicked, this, &KT_Main::DeleteFolderCommand);
    connect(buttons_.value(QStringLiteral("DeleteReport")), &QPushButton::clicked, this, &KT_Main::DeleteReportsCommand);
    connect(buttons_.value(QStringLiteral("Export")), &QPushButton::clicked, this, &KT_Main::ExportFolderCommand);
    connect(buttons_.value(QStringLiteral("AddFolder")), &QPushButton::clicked, this, &KT_Main::CreateFolderCommand);
    connect(buttons_.value(QStringLiteral("EditFolder")), &QPushButton::clicked, this, &KT_Main::EditFolderCommand);
    connect(buttons_.value(QStringLiteral("ExportReport")), &QPushButton::clicked, this, &KT_Main::ExportReportsCommand);
    // The folder buttons start disabled. InitButtons enables them once a database and a folder are
    // there.
    for (const QString& off : {QStringLiteral("AddFolder"), QStringLiteral("EditFolder"), QStringLiteral("DeleteFolder")})
        buttons_.value(off)->setEnabled(false);

    // The hidden editing context.
    recordId_ = new QLabel(canvas_);
    // The hidden label and line edit mirror context_.recordId and context_.reportType. SetRecordID
    // and SetReportType write both together.
    recordId_->setObjectName(QStringLiteral("RecordID"));
    recordId_->hide();
    reportType_ = new QLineEdit(canvas_);
    reportType_->setObjectName(QStringLiteral("ReportType"));
    reportType_->hide();
}

// Each button is bold at 8.25 points and recorded both by name and in creation order. A repeated
// name replaces the map entry, but both buttons stay in buttonOrder_.
QPushButton* KT_Main::AddButton(const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, buttonFrame_);
    b->setObjectName(name);
    QFont f = b->font();
    f.setBold(true);
    f.setPointSizeF(8.25);
    b->setFont(f);
    buttons_.insert(name, b);
    buttonOrder_.append(b);
    return b;
}

// The action is found later by its name in actions_. Adding a second action with the same name
// makes the map point at the newer one.
QAction* KT_Main::AddAction(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    actions_.insert(name, a);
    return a;
}

// An entry with a null name stands for a separator, so the item tables can mark where the menu is
// split.
void KT_Main::AddActions(QMenu* menu, std::span<const MenuItem> items)
{
    for (const MenuItem& item : items) {
        if (!item.name)
            menu->addSeparator();
        else
            AddAction(menu, QString::fromLatin1(item.name), QString::fromLatin1(item.caption));
    }
}

// Connects one handler to the menu action and to the button that share each name. A name with
// neither is skipped without notice.
void KT_Main::OnCommand(const QStringList& names, const std::function<void()>& handler)
{
    for (const QString& name : names) {
        if (QAction* a = actions_.value(name))
            connect(a, &QAction::triggered, this, handler);
        if (QPushButton* b = buttons_.value(name))
            connect(b, &QPushButton::clicked, this, handler);
    }
}

// Unlike OnCommand, this connects only the menu action, never a button of the same name.
void KT_Main::Command(const QString& name, void (KT_Main::*handler)())
{
    if (QAction* a = actions_.value(name))
        connect(a, &QAction::triggered, this, handler);
}

void KT_Main::BuildMenus()
{
    fileMenu_ = menuBar()->addMenu(QStringLiteral("&File"));
    QMenu* newMenu = fileMenu_->addMenu(QStringLiteral("&New"));
    AddActions(newMenu, NewMenuItems);
    fileMenu_->addSeparator();
    AddActions(fileMenu_, FileMenuItems);
    // Two named separators bracket the place just above Exit. The second is kept in
    // recentSeparatorEnd_ and starts hidden.
    fileMenu_->addSeparator()->setObjectName(QStringLiteral("MenuBar0"));
    recentSeparatorEnd_ = fileMenu_->addSeparator();
    recentSeparatorEnd_->setObjectName(QStringLiteral("MenuBar9"));
    recentSeparatorEnd_->setVisible(false);
    // Exit goes through close(), so closeEvent saves the settings as for any other way of closing.
    AddAction(fileMenu_, QStringLiteral("QuitProgram"), QStringLiteral("E&xit"));
    Command(QStringLiteral("CreateDB"), &KT_Main::CreateDatabaseCommand);
    Command(QStringLiteral("OpenDB"), &KT_Main::OpenDatabaseCommand);
    Command(QStringLiteral("CloseDB"), &KT_Main::CloseDatabaseCommand);
    Command(QStringLiteral("ExportDataMenu"), &KT_Main::ExportFolderCommand);
    Command(QStringLiteral("AddFolderMenu"), &KT_Main::CreateFolderCommand);
    Command(QStringLiteral("ExportReportMenu"), &KT_Main::ExportReportsCommand);
    connect(actions_.value(QStringLiteral("QuitProgram")), &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    AddActions(edit, EditMenuItems);
    edit->addSeparator();
    AddAction(edit, QStringLiteral("FindReport"), QStringLiteral("F&ind Report"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    AddAction(edit, QStringLiteral("Options"), QStringLiteral("&Options"));
    Command(QStringLiteral("DeleteFolderMenu"), &KT_Main::DeleteFolderCommand);
    Command(QStringLiteral("EditFolderMenu"), &KT_Main::EditFolderCommand);
    Command(QStringLiteral("RemoveReportMenu"), &KT_Main::DeleteReportsCommand);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    // Checked by default. Toggling it reruns InitForm, which shows or hides the button frame,
    // changes the least window size and lays the window out again.
    QAction* buttonsMenu = AddAction(view, QStringLiteral("ButtonsMenu"), QStringLiteral("&Buttons"));
    buttonsMenu->setCheckable(true);
    buttonsMenu->setChecked(true);
    connect(buttonsMenu, &QAction::triggered, this, [this] { InitForm(); });
    AddAction(view, QStringLiteral("RefreshView"), QStringLiteral("R&efresh"));
    Command(QStringLiteral("RefreshView"), &KT_Main::RefreshViewCommand);

    QMenu* print = menuBar()->addMenu(QStringLiteral("&Print"));
    print->setObjectName(QStringLiteral("PrintMenu"));
    AddActions(print, PrintMenuItems);
    QMenu* alternate = print->addMenu(QStringLiteral("Print Alternate Method"));
    alternate->setObjectName(QStringLiteral("Print_Alternate_Method_Menu"));
    AddActions(alternate, AlternatePrintItems);
    print->addSeparator();
    AddActions(print, BlankFormItems);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    AddActions(help, HelpMenuItems);
    QMenu* orvmsgs = help->addMenu(QStringLiteral("ORVMSGs"));
    orvmsgs->setObjectName(QStringLiteral("ORVMSGs"));
    // Creates six actions named ORVMSGM01 to ORVMSGM06, with captions M01 to M06.
    for (int i = 1; i <= 6; ++i)
        AddAction(orvmsgs, QStringLiteral("ORVMSGM0%1").arg(i), QStringLiteral("M0%1").arg(i));
    help->addSeparator();
    AddAction(help, QStringLiteral("AboutOstrel"), QStringLiteral("&About Kestrane"));

    // Help topics by the request each item makes; the help window neither disables nor
    // hides the main window.
    const auto helpItem = [this](const QString& name, int command, qint32 context) {
        connect(actions_.value(name), &QAction::triggered, this,
                [this, command, context] { ui::HelpWindow::ShowHelp(command, context, this); });
    };
    helpItem(QStringLiteral("HelpContents"), HelpContentsCommand, 0);
    helpItem(QStringLiteral("HelpSearch"), HelpIndexCommand, 0);
    helpItem(QStringLiteral("TechSupport"), HelpContextCommand, 11);
    helpItem(QStringLiteral("AdminSupport"), HelpContextCommand, 25);
    helpItem(QStringLiteral("Instruction7710"), HelpContextCommand, 50);
    // Each message item i asks for context 50 + i; ORVMSGM03, for example, asks for context 53.
    for (int i = 1; i <= 6; ++i)
        helpItem(QStringLiteral("ORVMSGM0%1").arg(i), HelpContextCommand, 50 + i);
    connect(actions_.value(QStringLiteral("AboutOstrel")), &QAction::triggered, this, [this] { KT_About::Open(this); });
    connect(actions_.value(QStringLiteral("FindReport")), &QAction::triggered, this, [this] { KT_FindReport::Open(*this, this); });
    connect(actions_.value(QStringLiteral("Options")), &QAction::triggered, this, [this] { KT_Options::Open(this, this); });
}

void KT_Main::BuildPopUps()
{
    // Pop-up items run the commands of their buttons; the selection never switches them off.
    folderPopUp_ = new QMenu(this);
    folderPopUp_->setObjectName(QStringLiteral("FolderPopUp"));
    QMenu* puNew = folderPopUp_->addMenu(QStringLiteral("New"));
    puNew->setObjectName(QStringLiteral("PUNew"));
    AddActions(puNew, FolderPopUpNewItems);
    folderPopUp_->addSeparator();
    AddActions(folderPopUp_, FolderPopUpItems);
    Command(QStringLiteral("PUDeleteFolder"), &KT_Main::DeleteFolderCommand);
    Command(QStringLiteral("PUNewFFolder"), &KT_Main::CreateFolderCommand);
    Command(QStringLiteral("PUEditFolder"), &KT_Main::EditFolderCommand);
    Command(QStringLiteral("PUExportFolder"), &KT_Main::ExportFolderCommand);

    reportPopUp_ = new QMenu(this);
    reportPopUp_->setObjectName(QStringLiteral("ReportPopUp"));
    AddActions(reportPopUp_, ReportPopUpItems);
    Command(QStringLiteral("PUDeleteReport"), &KT_Main::DeleteReportsCommand);
    Command(QStringLiteral("PUExportReport"), &KT_Main::ExportReportsCommand);
    // The alternate print items receive callbacks rather than values, so each trigger reads the
    // database path and the selected report IDs current at that moment.
    WireAltPrintMenu(this, actions_, [this] { return DBPath(); }, [this] { return SelectedReportIds(); });
}

QAction* KT_Main::MenuAction(const QString& name) const { return actions_.value(name); }
QPushButton* KT_Main::Button(const QString& name) const { return buttons_.value(name); }

// ---------------------------------------------------------------- start-up and shut-down

void KT_Main::Load()
{
    // The geometry at this point, before the stored position is restored, is kept in twips for
    // RestoreDefaultPosition.
    defaultMainPosition_ = QRect(PixelsToTwipsX(x()), PixelsToTwipsY(y()), PixelsToTwipsX(width()),
                                 PixelsToTwipsY(height()));
    InitSettings();
    ui::WaitCursor wait;
    context_.dbPath.clear();
    dbPath_->setText(QString());
    ui::RestoreWindowPosition(this);
    // Any stored text other than "0" leaves the buttons shown.
    actions_.value(QStringLiteral("ButtonsMenu"))
        ->setChecked(SettingText(ReadSetting(kMain, QStringLiteral("ViewButtons"))) != QLatin1String("0"));
    layout()->activate();   // gives the client area its size before the first show
    // Set before InitForm, so from now on every resize of the client area re-lays the window out.
    loaded_ = true;
    InitForm();
    InitFolders();
    InitReports();

    // DecideStartupDatabase chooses whether the stored path is opened, first created and then
    // opened, or left alone.
    const QString path = SettingText(ReadSetting(kMain, QStringLiteral("DB")));
    try {
        switch (DecideStartupDatabase(path)) {
        case StartupAction::Open:
            SetDBPath(path);
            break;
        case StartupAction::CreateThenOpen:
            CreateDatabase(path);
            SetDBPath(path);
            break;
        case StartupAction::Nothing:
            break;
        }
    } catch (const std::exception&) {
        QString text = QStringLiteral("Could not open: ") + SettingText(ReadSetting(kMain, QStringLiteral("DB")));
        if (const QString why = CouldNotOpenReason(path); !why.isEmpty())
            text += QStringLiteral("\r\n") + why;
        Dialogs::message(text, ui::Critical, ui::ErrorTitleText(), this);
        LoadRecentFiles();
    }
    // Runs after every start-up path, so the commands match whether a database ended up open.
    InitButtons();
}

// Saves the window position, the buttons choice, the open database path and the six column widths,
// converted to twips, as ReportsColumn1 to ReportsColumn6.
void KT_Main::closeEvent(QCloseEvent* event)
{
    ui::SaveWindowPosition(this);
    WriteSetting(kMain, QStringLiteral("ViewButtons"),
                 actions_.value(QStringLiteral("ButtonsMenu"))->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    WriteSetting(kMain, QStringLiteral("DB"), context_.dbPath);
    for (int i = 0; i < 6; ++i)
        WriteSetting(kMain, QStringLiteral("ReportsColumn%1").arg(i + 1),
                     QString::number(PixelsToTwipsX(reports_->columnWidth(i))));
    event->accept();
    // Closing the main window ends the program; no other window's close runs.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            w->hide();
}

// ---------------------------------------------------------------- the open database

QString KT_Main::DBPath() const { return context_.dbPath; }

// context_.folderKey is kept current by the tree's current-item handler and is cleared when the
// tree is cleared.
QString KT_Main::SelectedFolderKey() const { return context_.folderKey; }
QString KT_Main::RecordID() const { return context_.recordId; }
QString KT_Main::ReportType() const { return context_.reportType; }
int KT_Main::ReportListCount() const { return reports_->topLevelItemCount(); }

void KT_Main::SetRecordID(const QString& id)
{
    context_.recordId = id;
    recordId_->setText(id);
}

void KT_Main::SetReportType(const QString& mode)
{
    context_.reportType = mode;
    reportType_->setText(mode);
}

QString KT_Main::SelectedFolderPath() const
{
    return FolderPath(context_.folderKey);
}

// Joins the node texts from the root down with backslashes, so the child "Unit" under the root
// "All" gives "All\Unit". A key with no node in the tree is looked up in the database instead,
// unless the key is empty or no database is open.
QString KT_Main::FolderPath(const QString& folderKey) const
{
    QStringList texts;
    for (QTreeWidgetItem* node = folders_->nodeFor(folderKey); node; node = node->parent())
        texts.prepend(node->text(0));
    if (!texts.isEmpty() || folderKey.isEmpty() || DBPath().isEmpty())
        return texts.join(QLatin1Char('\\'));
    // A folder another user made after the tree was read: where the tree would show it.
    try {
        // A database error while looking the folder up gives an empty path rather than an
        // exception.
        return PlacedFolderPath(PlaceFolders(ReadFolderRows(DBPath())), FolderIdFromKey(folderKey));
    } catch (const db::DbError&) {
        return QString();
    }
}

void KT_Main::ShowError(const QString& text)
{
    Dialogs::message(text, ui::Critical, ui::ErrorTitleText(), this);
}

// ---------------------------------------------------------------- the folder tree

void KT_Main::InitFolders()
{
    folders_->setIconSize(QSize(16, 16));
}

// This overload reads the closed picture from disk on every call. LoadFolders uses the other
// overload so that the picture is read once per load.
QTreeWidgetItem* KT_Main::AddFolderNode(QTreeWidgetItem* parent, const QString& key, const QString& text, bool openImage)
{
    return AddFolderNode(parent, key, text, openImage, ui::ProgramIcon(QStringLiteral("closed.bmp")));
}

// With no parent the node becomes a top-level item. rememberNode registers it, so nodeFor can find
// it by key later.
QTreeWidgetItem* KT_Main::AddFolderNode(QTreeWidgetItem* parent, const QString& key, const QString& text, bool openImage,
                                        const QIcon& closed)
{
    auto* node = parent ? new QTreeWidgetItem(parent, QStringList{text}) : new QTreeWidgetItem(folders_, QStringList{text});
    node->setData(0, ui::NodeKeyRole, key);
    node->setData(0, kOpenImageRole, openImage);
    node->setIcon(0, closed);
    folders_->rememberNode(node);
    return node;
}

// loadingTree_ stays set while the tree is cleared and rebuilt, so the current-item changes along
// the way do not list reports. Every early return below clears it again.
void KT_Main::LoadFolders()
{
    loadingTree_ = true;
    folders_->clear();
    const QString path = context_.dbPath;
    // With no database file the tree stays empty and only the commands are updated.
    if (IsBlank(path) || !QFileInfo(path).isFile()) {
        loadingTree_ = false;
        InitButtons();
        return;
    }
    const auto writeAccess = [this] {
        ShowError(QStringLiteral("Could not open file. Make sure you have Write access to the directory where the "
                                 "database exists."));
        SetDBPath(QString());
    };
    // The folder of a shared database holds the journal of every write to it. A file the
    // user may only read is shown all the same (every read is read-only); the commands that
    // would write it say that it is read-only.
    const bool fileWritable = QFileInfo(path).isWritable();
    const bool folderWritable = QFileInfo(QFileInfo(path).absolutePath()).isWritable();
    // A read-only file in a writable folder is still loaded. loadingTree_ is cleared around the
    // checks because the failure branches close the database, and it is set again before loading
    // goes on.
    if (!fileWritable || !folderWritable) {
        loadingTree_ = false;
        // A database that needs recovery is closed with the recovery message before the folder
        // check is tried.
        if (db::NeedsRecovery(path)) {
            ShowError(QStringLiteral("Could not open file. ") + db::NeedsRecoveryMessage(path));
            SetDBPath(QString());
            return;
        }
        if (!folderWritable) {
            writeAccess();
            return;
        }
        loadingTree_ = true;
    }
    // ReadOnly and RecordLocked errors get the write-access message. Any other database error
    // shows its description and closes the database.
    QList<FolderRow> rows;
    try {
        rows = ReadFolderRows(path);
    } catch (const db::DbError& e) {
        loadingTree_ = false;
        if (e.number() == db::err::ReadOnly || e.number() == db::err::RecordLocked) {
            writeAccess();
            return;
        }
        ShowError(QStringLiteral("Could not open file. ") + e.description());
        SetDBPath(QString());
        return;
    }
    const FolderPlacement placement = PlaceFolders(rows);
    // Each picture is read from disk once per load, not once per node.
    const QIcon closed = ui::ProgramIcon(QStringLiteral("closed.bmp"));
    const QIcon open = ui::ProgramIcon(QStringLiteral("open.bmp"));
    QTreeWidgetItem* root = AddFolderNode(nullptr, placement.root.key(), placement.root.text, true, closed);
    // A node is added only when its parent is already in the tree and its own key is not, so
    // placement.nodes must list parents before children. A node whose parent is missing is skipped
    // here, and a repeated key is skipped too.
    for (const FolderNode& n : placement.nodes) {
        QTreeWidgetItem* parent = folders_->nodeFor(n.parentKey());
        if (parent && !folders_->nodeFor(n.key()))
            AddFolderNode(parent, n.key(), n.text, true, closed);
    }
    // Rows that cannot be placed are shown under the root, where they can be moved or deleted.
    for (const FolderNode& n : placement.leftovers)
        if (!folders_->nodeFor(n.key()))
            AddFolderNode(root, n.key(), n.text, true, closed);
    folders_->sortItems(0, Qt::AscendingOrder);
    // Every folder built here is expanded and shows its "open" picture, childless ones too.
    // The expand handlers stay quiet meanwhile: the picture is set here, once.
    {
        // The blocker keeps the expand handler from setting the picture per node. It ends before
        // setCurrentItem, so the current-item handler still records the root's key.
        const QSignalBlocker quiet(folders_);
        for (QTreeWidgetItemIterator it(folders_); *it; ++it) {
            (*it)->setExpanded(true);
            (*it)->setIcon(0, open);
        }
    }
    // loadingTree_ is still set, so making the root current does not list it. DisplayReports lists
    // the root explicitly after the flag is cleared.
    folders_->setCurrentItem(root);
    loadingTree_ = false;
    DisplayReports(NodeKey(root));
    InitForm();
    InitButtons();
}

// Changes the tree only by the difference from the database: added nodes, leftovers under the
// root, and removed keys. A database error from reading the rows is passed on to the caller.
void KT_Main::RefreshFolders()
{
    const QString path = context_.dbPath;
    if (IsBlank(path) || !QFileInfo(path).isFile())
        return;
    QStringList keys;
    for (QTreeWidgetItemIterator it(folders_); *it; ++it)
        keys << NodeKey(*it);
    const FolderRefresh diff = CompareFolders(ReadFolderRows(path), keys);
    if (diff.unchanged)
        return;
    loadingTree_ = true;
    QTreeWidgetItem* root = folders_->nodeFor(RootFolderKey());
    for (const FolderNode& n : diff.added) {
        QTreeWidgetItem* parent = folders_->nodeFor(n.parentKey());
        if (parent && !folders_->nodeFor(n.key())) {
            // Each parent that gains a node is re-sorted and expanded. Nodes added here carry
            // false for the open-picture flag.
            AddFolderNode(parent, n.key(), n.text, false);
            parent->sortChildren(0, Qt::AscendingOrder);
            parent->setExpanded(true);
        }
    }
    if (root)
        for (const FolderNode& n : diff.leftovers)
            if (!folders_->nodeFor(n.key()))
                AddFolderNode(root, n.key(), n.text, false);
    // The current key is taken before any node is deleted. Deleting a node also deletes its
    // children, and the tree may then move the current item.
    const QString selectedKey = NodeKey(folders_->currentItem());
    for (const QString& key : diff.removed)
        delete folders_->nodeFor(key);
    // The removals ran with loadingTree_ set, so the replacement current item was not listed; the
    // check below makes up for that.
    loadingTree_ = false;
    // The selected folder went with its node: the one the tree selects in its place is
    // listed, so that the list and the commands show that folder and not the one gone.
    if (!selectedKey.isEmpty() && !folders_->nodeFor(selectedKey)) {
        if (QTreeWidgetItem* now = folders_->currentItem())
            DisplayReports(NodeKey(now));
        else
            reports_->clear();
        InitButtons();
    }
}

void KT_Main::FocusFolders() { folders_->setFocus(); }

bool KT_Main::FolderShown(const QString& folderKey) const
{
    return folders_->nodeFor(folderKey) != nullptr;
}

// An unknown key does nothing. Otherwise the ancestors are expanded, the node is selected without
// the chosen-folder handling, and its reports are listed directly.
void KT_Main::SelectFolder(const QString& folderKey)
{
    if (QTreeWidgetItem* node = folders_->nodeFor(folderKey)) {
        for (QTreeWidgetItem* p = node->parent(); p; p = p->parent())
            p->setExpanded(true);
        SelectNodeQuietly(node);
        folders_->scrollToItem(node);
        DisplayReports(folderKey);
    }
}

// With no current folder nothing is added. The new node is flagged for the open picture.
void KT_Main::AddFolderUnderSelected(const QString& folderKey, const QString& text)
{
    QTreeWidgetItem* parent = folders_->currentItem();
    if (!parent)
        return;
    AddFolderNode(parent, folderKey, text, true);
    parent->sortChildren(0, Qt::AscendingOrder);
    // Collapsed and expanded again, so that the parent shows its "open" picture.
    parent->setExpanded(false);
    parent->setExpanded(true);
}

QString KT_Main::DialogFolder() const
{
    return FileDialogFolder(dialogFile_, context_.dbPath);
}

void KT_Main::SetDialogFolder(const QString& folder)
{
    dialogFile_ = FileDialogNameIn(dialogFile_, folder);
}

void KT_Main::SetSelectedFolderText(const QString& text)
{
    if (QTreeWidgetItem* node = folders_->currentItem())
        node->setText(0, text);
}

// A folder that is gone from the database leaves the list as it was. The commands are re-evaluated
// whether the read succeeded, found nothing or failed.
void KT_Main::FolderChosen(QTreeWidgetItem* node)
{
    const QString key = NodeKey(node);
    try {
        const FolderFacts facts = ReadFolderFacts(context_.dbPath, FolderIdFromKey(key));
        // A folder another user deleted keeps the list as it was.
        if (facts.exists)
            DisplayReports(key);
    } catch (const db::DbError& e) {
        ShowError(QStringLiteral("Cannot display folders. ") + e.description());
    }
    InitButtons();
}

// A press on a node other than the current one selects it quietly. A left or other press then
// lists it. A right press lists the node even when it was already current, then shows the folder
// pop-up, so a right press on a new node lists it once.
void KT_Main::FoldersMouseDown(QTreeWidgetItem* node, Qt::MouseButtons buttons, const QPoint& globalPos)
{
    if (!node)
        return;
    if (folders_->currentItem() != node) {
        SelectNodeQuietly(node);
        if (buttons != Qt::RightButton)
            FolderChosen(node);
    }
    if (buttons == Qt::RightButton) {
        FolderChosen(node);
        folderPopUp_->popup(globalPos);
    }
}

// ---------------------------------------------------------------- the report list

void KT_Main::InitReports()
{
    // For each of the six columns, a stored string is used as it stands. Without one, the width is
    // the larger of the stored number and the caption width, and fitColumns_ asks the first
    // non-empty listing to widen the columns.
    reports_->clear();
    reports_->setColumnCount(6);
    reports_->setHeaderLabels(ReportListCaptions());
    const QFontMetrics fm(font());
    for (int n = 0; n < 6; ++n) {
        const QVariant stored = ReadSetting(kMain, QStringLiteral("ReportsColumn%1").arg(n + 1));
        int twips = 0;
        if (stored.typeId() == QMetaType::QString) {
            twips = SettingNumber(stored);   // as the last shut-down left it, even 0
        } else {
            twips = std::max(SettingNumber(stored), twipsWidthOfText(fm, ReportListCaptions()[n]));
            fitColumns_ = true;   // no width stored yet
        }
        reports_->setColumnWidth(n, TwipsToPixelsX(twips));
    }
    reports_->setIconSize(QSize(16, 16));
    // Column 1 ascending is the initial sort, before any column click.
    sortColumn_ = 1;
    sortOrder_ = Qt::AscendingOrder;
    reports_->header()->setSortIndicator(sortColumn_, sortOrder_);
}

void KT_Main::SetReportsLabel(int evals, int fitReps)
{
    reportsLabel_->setText(kt::ReportsLabelText(ReportKindCounts{evals, fitReps}));
    reportsLabel_->adjustSize();
}

QString KT_Main::ReportsLabelText() const { return reportsLabel_->text(); }

// On a read error the message is shown and the list keeps its old rows. Updates are switched off
// while the list is rebuilt, so the rows appear at once.
void KT_Main::DisplayReports(const QString& folderKey)
{
    QList<ReportListRow> rows;
    try {
        rows = ReadFolderReports(context_.dbPath, folderKey);
    } catch (const db::DbError& e) {
        ShowError(QStringLiteral("Cannot display reports. ") + e.description());
        return;
    }
    const QIcon leaf = ui::ProgramIcon(QStringLiteral("leaf.bmp"));
    reports_->setUpdatesEnabled(false);
    reports_->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    int evals = 0, fitReps = 0;
    for (const ReportListRow& r : rows) {
        auto* item = new QTreeWidgetItem(r.cells);
        item->setData(0, ReportIdRole, r.reportId);
        item->setIcon(0, leaf);
        items.append(item);
        // Rows of kind "Eval" and "FitRep" are counted for the heading. Rows of any other kind are
        // listed but not counted.
        if (r.kind == QLatin1String("Eval"))
            ++evals;
        else if (r.kind == QLatin1String("FitRep"))
            ++fitReps;
    }
    reports_->addTopLevelItems(items);
    // Happens at most once per run: each column grows to fit its cells but never gets narrower
    // than its width before.
    if (fitColumns_ && !items.isEmpty()) {
        // With no widths stored yet, the first rows shown set widths that show their cells.
        fitColumns_ = false;
        for (int n = 0; n < reports_->columnCount(); ++n) {
            const int before = reports_->columnWidth(n);
            reports_->resizeColumnToContents(n);
            reports_->setColumnWidth(n, std::max(before, reports_->columnWidth(n)));
        }
    }
    SetReportsLabel(evals, fitReps);
    // Each listing keeps the sort column but goes back to ascending order, and it leaves no row
    // selected or current.
    sortOrder_ = Qt::AscendingOrder;
    reports_->sortItems(sortColumn_, sortOrder_);
    reports_->header()->setSortIndicator(sortColumn_, sortOrder_);
    reports_->clearSelection();
    reports_->setCurrentItem(nullptr);
    reports_->setUpdatesEnabled(true);
}

// Compares the IDs shown against the database for the current folder. New rows are appended and
// rows that are gone are removed, and the current sort order is kept.
void KT_Main::RefreshReports()
{
    QTreeWidgetItem* node = folders_->currentItem();
    const QString path = context_.dbPath;
    if (!node || IsBlank(path) || !QFileInfo(path).isFile())
        return;
    QList<int> shown;
    for (int i = 0; i < reports_->topLevelItemCount(); ++i)
        shown << reports_->topLevelItem(i)->data(0, ReportIdRole).toInt();
    const ReportRefresh diff = CompareReports(path, NodeKey(node), shown);
    if (diff.unchanged)
        return;
    const QIcon leaf = ui::ProgramIcon(QStringLiteral("leaf.bmp"));
    for (const ReportListRow& r : diff.added) {
        auto* item = new QTreeWidgetItem(r.cells);
        item->setData(0, ReportIdRole, r.reportId);
        item->setIcon(0, leaf);
        reports_->addTopLevelItem(item);
    }
    const QSet<int> gone(diff.gone.begin(), diff.gone.end());
    // Rows are removed from the last index down, so taking a row does not shift the indices still
    // to be checked.
    for (int i = reports_->topLevelItemCount() - 1; i >= 0; --i)
        if (gone.contains(reports_->topLevelItem(i)->data(0, ReportIdRole).toInt()))
            delete reports_->takeTopLevelItem(i);
    reports_->sortItems(sortColumn_, sortOrder_);
    int evals = 0, fitReps = 0;
    for (int i = 0; i < reports_->topLevelItemCount(); ++i) {
        // The heading is recounted from the text of the fourth column, not from the rows that were
        // just read.
        const QString kind = reports_->topLevelItem(i)->text(3);
        evals += kind == QLatin1String("Eval");
        fitReps += kind == QLatin1String("FitRep");
    }
    SetReportsLabel(evals, fitReps);
}

void KT_Main::RefreshViewCommand()
{
    // Database errors from either refresh end the refresh with the error's description. A folder
    // refresh that throws leaves the report list unrefreshed.
    try {
        RefreshFolders();
        RefreshReports();
    } catch (const db::DbError& e) {
        ShowError(e.description());
    }
}

// The IDs come in the list's display order, not in the order the rows were selected.
QList<int> KT_Main::SelectedReportIds() const
{
    QList<int> ids;
    for (int i = 0; i < reports_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = reports_->topLevelItem(i);
        if (row->isSelected())
            ids << row->data(0, ReportIdRole).toInt();
    }
    return ids;
}

// Uses the current row when it is selected, otherwise the first of the selected rows. With nothing
// selected the result is empty.
QStringList KT_Main::CurrentReportCells() const
{
    QTreeWidgetItem* row = reports_->currentItem();
    if (!row || !row->isSelected()) {
        const QList<QTreeWidgetItem*> selected = reports_->selectedItems();
        if (selected.isEmpty())
            return {};
        row = selected.first();
    }
    QStringList cells;
    for (int c = 0; c < reports_->columnCount(); ++c)
        cells << row->text(c);
    return cells;
}

// A linear search that returns the first row carrying the ID, or null.
QTreeWidgetItem* KT_Main::ReportRow(int reportId) const
{
    for (int i = 0; i < reports_->topLevelItemCount(); ++i)
        if (reports_->topLevelItem(i)->data(0, ReportIdRole).toInt() == reportId)
            return reports_->topLevelItem(i);
    return nullptr;
}

bool KT_Main::SelectReport(int reportId)
{
    // The selection is cleared first, so an ID that is not listed leaves no row selected and
    // returns false.
    reports_->clearSelection();
    QTreeWidgetItem* row = ReportRow(reportId);
    if (!row)
        return false;
    reports_->setCurrentItem(row);
    row->setSelected(true);
    reports_->scrollToItem(row);
    return true;
}

QRect KT_Main::ReportRowRect(int reportId) const
{
    QTreeWidgetItem* row = ReportRow(reportId);
    if (!row)
        return QRect();
    // The row's rectangle is mapped from viewport coordinates to screen coordinates. A row that is
    // not listed gives an empty rectangle.
    const QRect shown = reports_->visualItemRect(row);
    return QRect(reports_->viewport()->mapToGlobal(shown.topLeft()), shown.size());
}

void KT_Main::ReportsColumnClick(int column)
{
    sortColumn_ = column;
    // Every click flips the order, also on a new column. With column 1 ascending, a click on
    // column 3 sorts column 3 descending.
    sortOrder_ = sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    reports_->sortItems(sortColumn_, sortOrder_);
    reports_->header()->setSortIndicator(sortColumn_, sortOrder_);
}

void KT_Main::ReportsItemClick()
{
    // RowClicked marks a plain click. The key handlers treat it like None and do not change the
    // drag action for it.
    dragMode_ = DragState::RowClicked;
    InitButtons();
}

void KT_Main::ReportsDoubleClick()
{
    EndDragState();
    if (!SelectedReportIds().isEmpty())
        EditReportCode(*this);
}

void KT_Main::ReportsRightClick(const QPoint& globalPos)
{
    InitButtons();
    reportPopUp_->popup(globalPos);
}

// Only during a report drag do keys change the action. CopiesAfterKeyDown gets whether the drag
// currently copies, together with the key.
void KT_Main::ReportsKeyDown(int key)
{
    if (dragMode_ == DragState::RowClicked || dragMode_ == DragState::None)
        return;
    SetReportDragAction(CopiesAfterKeyDown(dragMode_ == DragState::CopyReport, key));
}

void KT_Main::ReportsKeyUp(int key)
{
    // Outside a drag, releasing Delete deletes the selected reports.
    if (dragMode_ == DragState::RowClicked || dragMode_ == DragState::None) {
        if (key == Qt::Key_Delete)
            DeleteReportsCommand();
        return;
    }
    SetReportDragAction(CopiesAfterKeyUp(dragMode_ == DragState::CopyReport, key));
}

// ---------------------------------------------------------------- layout

void KT_Main::ReadLayoutInputs()
{
    // The stored folder height is truncated to whole twips. Resetting folderHeightChanged means
    // FinishLayout saves the height only when the layout pass changes it.
    layout_.folderHeight = int(NumericValue(SettingText(ReadSetting(kMain, QStringLiteral("FolderHeight")))));
    layout_.innerWidth = PixelsToTwipsX(canvas_->width());
    layout_.innerHeight = PixelsToTwipsY(canvas_->height());
    layout_.windowHeight = PixelsToTwipsY(frameGeometry().height());
    layout_.buttonsShown = actions_.value(QStringLiteral("ButtonsMenu"))->isChecked();
    layout_.folderHeightChanged = false;
}

void KT_Main::FinishLayout()
{
    if (layout_.folderHeightChanged)
        WriteSetting(kMain, QStringLiteral("FolderHeight"), QString::number(layout_.folderHeight));
    // After placing the controls, the current folder's reports are read and listed again, so each
    // layout pass reads the database when one is open.
    ApplyLayout();
    if (QTreeWidgetItem* node = folders_->currentItem(); node && !IsBlank(context_.dbPath))
        DisplayReports(NodeKey(node));
}

// Re-lays out from the current inputs. InitForm does the same work and first updates the button
// frame and the least client size.
void KT_Main::AdjustForm()
{
    ReadLayoutInputs();
    AdjustFormLayout(layout_);
    FinishLayout();
}

void KT_Main::InitForm()
{
    buttonFrame_->setVisible(actions_.value(QStringLiteral("ButtonsMenu"))->isChecked());
    int widest = 0;
    for (QPushButton* b : buttonOrder_)
        widest = std::max(widest, QFontMetrics(b->font()).horizontalAdvance(b->text()));
    const bool buttonsShown = actions_.value(QStringLiteral("ButtonsMenu"))->isChecked();
    // The least client size depends on the widest button caption, in twips, and on whether the
    // buttons are shown.
    const TwipSize least = MinimumInnerSize(PixelsToTwipsX(widest), buttonsShown);
    canvas_->setMinimumSize(TwipsToPixelsX(least.width), TwipsToPixelsY(least.height));
    ReadLayoutInputs();
    InitFormLayout(layout_);
    FinishLayout();
}

void KT_Main::ApplyLayout()
{
    const auto place = [](QWidget* w, const TwipRect& r) {
        w->setGeometry(TwipsToPixelsX(r.left), TwipsToPixelsY(r.top), TwipsToPixelsX(r.width), TwipsToPixelsY(r.height));
    };
    // The folders heading is always placed at 120 by 120 twips, whatever the layout says.
    folderLabel_->move(TwipsToPixelsX(120), TwipsToPixelsY(120));
    folderLabel_->adjustSize();
    // The path starts after the heading, also where the heading's font makes it wider than designed.
    const int pathLeft =
        std::max(TwipsToPixelsX(layout_.dbPath.left), folderLabel_->geometry().right() + 1 + TwipsToPixelsX(90));
    const int pathRight = TwipsToPixelsX(layout_.dbPath.left + layout_.dbPath.width);
    dbPath_->move(pathLeft, TwipsToPixelsY(layout_.dbPath.top));
    // A heading that reaches past the path's designed right edge gives the path a width of zero
    // rather than a negative one.
    dbPath_->setMaximumWidth(std::max(0, pathRight - pathLeft));
    dbPath_->adjustSize();
    place(folders_, layout_.folders);
    place(adjustFolders_, layout_.adjustFolders);
    reportsLabel_->move(TwipsToPixelsX(layout_.reportsLabel.left), TwipsToPixelsY(layout_.reportsLabel.top));
    reportsLabel_->adjustSize();
    place(reportPanel_, layout_.reportPanel);
    place(reports_, layout_.reports);
    place(buttonFrame_, layout_.buttonFrame);
    // Relies on layout_.buttons holding one rectangle per button, in creation order.
    for (int i = 0; i < buttonOrder_.size(); ++i)
        place(buttonOrder_[i], layout_.buttons[i]);
}

bool KT_Main::eventFilter(QObject* watched, QEvent* event)
{
    // Until the load event has run, the client area has no size worth laying out for.
    if (watched == canvas_ && event->type() == QEvent::Resize && loaded_)
        InitForm();
    return QMainWindow::eventFilter(watched, event);
}

void KT_Main::SplitterMoved(int p)
{
    // A position that SplitterMoveAccepted rejects leaves the bar where it was. An accepted one
    // moves the bar and saves the height at once, and the full layout follows on release.
    if (!SplitterMoveAccepted(layout_, p))
        return;
    adjustFolders_->raise();
    layout_.adjustFolders.top = p;
    adjustFolders_->move(adjustFolders_->x(), TwipsToPixelsY(p));
    WriteSetting(kMain, QStringLiteral("FolderHeight"), QString::number(p));
}

void KT_Main::SplitterReleased()
{
    AdjustForm();
    setFocus();
}

void KT_Main::RestoreDefaultPosition()
{
    // Goes back to the geometry Load recorded before restoring the saved position.
    move(TwipsToPixelsX(defaultMainPosition_.x()), TwipsToPixelsY(defaultMainPosition_.y()));
    resize(TwipsToPixelsX(defaultMainPosition_.width()), TwipsToPixelsY(defaultMainPosition_.height()));
}

void KT_Main::InitButtons()
{
    // With no database open every selection command is off, whatever the controls still hold.
    const bool open = !IsBlank(context_.dbPath);
    const bool folder = open && folders_->currentItem() != nullptr;
    const bool report = open && !reports_->selectedItems().isEmpty();
    // CommandStates maps names to on or off. Each state is applied to the button and to the action
    // with that name, whichever of them exist.
    const QHash<QString, bool> states =
        CommandStates(folder, report, reports_->topLevelItemCount() > 0, folders_->topLevelItemCount() > 0);
    for (auto it = states.constBegin(); it != states.constEnd(); ++it) {
        const bool on = it.value();
        if (QPushButton* b = buttons_.value(it.key()))
            b->setEnabled(on);
        if (QAction* a = actions_.value(it.key()))
            a->setEnabled(on);
    }
}

// ---------------------------------------------------------------- deleting reports

void KT_Main::DeleteReportsCommand()
{
    const QList<int> ids = SelectedReportIds();
    if (ids.isEmpty())
        return;
    // Cancel is the default button. Any answer other than OK leaves the reports untouched.
    if (Dialogs::message(QStringLiteral("Delete Report(s)?"), ui::OKCancel | ui::Question | ui::DefaultButton2,
                         QStringLiteral("Delete Report"), this)
        != ui::AnswerOK)
        return;
    ui::WaitCursor wait;
    const QString key = SelectedFolderKey();
    // A failed deletion is reported, but the list is still reread and the drag state still ended.
    try {
        DeleteReports(context_.dbPath, ids);
        RecountIfAutoSummary(key);
    } catch (const db::DbError& e) {
        ShowError(QStringLiteral("Could not delete the reports. ") + e.description());
    }
    DisplayReports(key);
    EndDragState();
    InitButtons();
}

void KT_Main::RecountIfAutoSummary(const QString& folderKey)
{
    // The folder's summary is updated only when the folder is flagged as auto-summary. A database
    // error here is passed on to the caller.
    if (ReadFolderFacts(context_.dbPath, FolderIdFromKey(folderKey)).autoSummary)
        UpdateFolderSummary({context_.dbPath, folderKey, QString(), nullptr, ReportListCount() > 0});
}

// ---------------------------------------------------------------- the tree's selection

void KT_Main::SelectNodeQuietly(QTreeWidgetItem* node)
{
    // The selection changes without the folder-chosen handling (no listing, no reads).
    loadingTree_ = true;
    // loadingTree_ is set around the change, so the current-item handler records the key but does
    // not read or list anything. The flag is false again afterwards.
    folders_->setCurrentItem(node);
    loadingTree_ = false;
}

} // namespace kt
