/*
 * Lets the user browse to an .mdb or .dbf file, shows the file's folder tree and report rows, and
 * imports either the chosen node or the chosen rows into the folder selected in the main window.
 * OpenFolder fills the folder list (shownDir_) and the file list (fileDir_); a single click on a
 * folder changes only fileDir_, so the two can differ. FileClick loads the file into view_ and
 * FillTree shows it; each later node choice rereads the file in NodeClick. A selection in the tree
 * and a selection in the list exclude each other, and that decides the kind of import.
 * UpdateImportButton is rechecked after each such change, and ImportClick runs the import
 * synchronously before the window closes.
 */
#include "main/KT_ImportData.h"

#include "core/EditorContext.h"
#include "core/FolderKey.h"
#include "core/HelpTopics.h"
#include "core/ReportListCells.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/ui/Dialogs.h"
#include "core/ui/ElidedLabel.h"
#include "core/ui/HelpWindow.h"
#include "core/ui/ProgramIcons.h"
#include "core/ui/WaitCursor.h"
#include "core/ui/WindowPosition.h"
#include "import/ImportRun.h"
#include "main/OpenerWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kt {

namespace {

// Serves both as the object name and as the key under which the window position is saved and
// restored.
const QString kName = QStringLiteral("KT_ImportData");
// Stored on column 0 of each report row by ListReports and read back by ImportClick to build the
// list of record ids.
constexpr int kIdRole = Qt::UserRole + 1;     // a report row's record id
constexpr int kImportHelpContext = 241;

QString errorTitle()
{
    return QString::fromLatin1(ui::ErrorTitle);
}

// The test ignores case: "DATA.DBF" passes, but "data.dbf.bak" does not.
bool IsImportFile(const QString& name)
{
    return name.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive);
}

// Accepts both the main Return key and the keypad Enter key.
bool IsEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The folder itself, or its nearest ancestor that still exists.
QString ExistingFolder(const QString& folder)
{
    // Climbs one parent at a time, for example from "/home/u/a/b" to "/home/u/a" to "/home/u", and
    // stops at the root even if the root does not exist.
    QDir dir(folder);
    while (!dir.exists() && !dir.isRoot())
        dir.setPath(QFileInfo(dir.absolutePath()).absolutePath());
    return dir.absolutePath();
}

} // namespace

KT_ImportData* KT_ImportData::Open(MainWindowContext& main, QWidget* opener)
{
    // No parent: a child of the disabled opener would be disabled with it.
    auto* w = new KT_ImportData(main, nullptr);
    // The window frees itself once it closes, so callers must not keep the returned pointer past
    // that point.
    w->setAttribute(Qt::WA_DeleteOnClose);
    // The callback captures only the context, not the window, because the window deletes itself on
    // close.
    MainWindowContext* ctx = &main;
    ShowModalByHand(w, opener, [ctx] { ctx->SetWindowEnabled(true); });
    return w;
}

// The icons are loaded once here and reused by SetNodeIcon and ListReports.
KT_ImportData::KT_ImportData(MainWindowContext& main, QWidget* parent) : QDialog(parent), main_(main)
{
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Kestrane - Import Data"));
    setWindowIcon(ui::ProgramIcon(QStringLiteral("kestrane.ico")));
    closedIcon_ = ui::ProgramIcon(QStringLiteral("closed.bmp"));
    openIcon_ = ui::ProgramIcon(QStringLiteral("open.bmp"));
    leafIcon_ = ui::ProgramIcon(QStringLiteral("leaf.bmp"));
    BuildControls();
    ui::RestoreWindowPosition(this, kName);
    // The data frame and Import stay off until a file's tree is shown.
    dataFrame_->setEnabled(false);
    import_->setEnabled(false);
    // The lists start where the program's file dialogs last browsed.
    OpenFolder(ExistingFolder(main_.DialogFolder()));
}

QStringList KT_ImportData::Places()
{
    // The root and home always come first. A mounted volume is added only if it is ready and lies
    // under /media/, /mnt/ or /run/media/: "/mnt/usb" is added but "/boot" is not, and a duplicate
    // is skipped.
    QStringList places{QDir::rootPath(), QDir::homePath()};
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const QString root = v.rootPath();
        const bool media = root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/mnt/"))
            || root.startsWith(QLatin1String("/run/media/"));
        if (v.isValid() && v.isReady() && media && !places.contains(root))
            places << root;
    }
    return places;
}

void KT_ImportData::BuildControls()
{
    auto* fileFrame = new QGroupBox(QStringLiteral("Select File to Import"), this);
    fileFrame->setObjectName(QStringLiteral("FileFrame"));
    files_ = new QListWidget(fileFrame);
    files_->setObjectName(QStringLiteral("File1"));
    drive_ = new QComboBox(fileFrame);
    drive_->setObjectName(QStringLiteral("Drive1"));
    drive_->addItems(Places());
    drive_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    drive_->setMinimumContentsLength(8);
    dirs_ = new QListWidget(fileFrame);
    dirs_->setObjectName(QStringLiteral("Dir1"));
    auto* formatLabel = new QLabel(QStringLiteral("Format:"), fileFrame);
    formatLabel->setObjectName(QStringLiteral("FormatLabel"));
    fileFormat_ = new QLabel(fileFrame);
    fileFormat_->setObjectName(QStringLiteral("FileFormat"));

    // One line whatever the path: a label that grew or shrank would move the folder list
    // under the mouse between the two clicks of a double click.
    dirPath_ = new ui::ElidedLabel(fileFrame);
    dirPath_->setObjectName(QStringLiteral("DirPath"));

    auto* right = new QVBoxLayout;
    right->addWidget(drive_);
    right->addWidget(dirPath_);
    right->addWidget(dirs_);
    auto* lists = new QHBoxLayout;
    lists->addWidget(files_, 1);
    lists->addLayout(right, 1);
    auto* format = new QHBoxLayout;
    format->addWidget(formatLabel);
    format->addWidget(fileFormat_, 1);
    auto* fileLayout = new QVBoxLayout(fileFrame);
    fileLayout->addLayout(lists);
    fileLayout->addLayout(format);

    dataFrame_ = new QGroupBox(QStringLiteral("Select Data to Import"), this);
    dataFrame_->setObjectName(QStringLiteral("DataFrame"));
    folders_ = new QTreeWidget(dataFrame_);
    folders_->setObjectName(QStringLiteral("Folders"));
    folders_->setHeaderHidden(true);
    reports_ = new QTreeWidget(dataFrame_);
    reports_->setObjectName(QStringLiteral("Reports"));
    reports_->setRootIsDecorated(false);
    reports_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    reports_->setHeaderLabels(ReportListCaptions());
    auto* dataLayout = new QVBoxLayout(dataFrame_);
    dataLayout->addWidget(folders_, 1);
    dataLayout->addWidget(reports_, 1);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setVisible(false);
    help_ = new QPushButton(QStringLiteral("Help"), this);
    help_->setObjectName(QStringLiteral("Help"));
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Cancel"));
    import_ = new QPushButton(QStringLiteral("Import"), this);
    import_->setObjectName(QStringLiteral("Import"));
    import_->setDefault(true);
    // Each button is bold. Auto-default is off so that focus on Help or Cancel does not make it
    // the button Enter presses.
    for (QPushButton* b : {help_, cancel_, import_}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        b->setAutoDefault(false);
    }
    import_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(progress_, 1);
    buttons->addStretch();
    buttons->addWidget(help_);
    buttons->addWidget(cancel_);
    buttons->addWidget(import_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileFrame);
    layout->addWidget(dataFrame_, 1);
    layout->addLayout(buttons);
    resize(426, 439);   // the design size, 6390 by 6585 twips

    connect(drive_, &QComboBox::activated, this, [this](int index) {
        const QString place = drive_->itemText(index);
        // For an unreadable place the lists stay as they were and only an error is shown.
        if (!QDir(place).isReadable()) {
            ui::Dialogs::message(QStringLiteral("Cannot read %1.").arg(place), ui::OKOnly | ui::Critical, errorTitle(), this);
            return;
        }
        OpenFolder(place);
    });
    // A single click lists the clicked folder's files without opening it. Activation (a double
    // click) moves the folder list into it.
    connect(dirs_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        HighlightFolder(item->data(Qt::UserRole).toString());
    });
    connect(dirs_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        OpenFolder(item->data(Qt::UserRole).toString());
    });
    // The filters handle Enter and typed keys in the lists, and mouse presses in the tree; see
    // eventFilter.
    dirs_->installEventFilter(this);
    files_->installEventFilter(this);
    connect(files_, &QListWidget::itemClicked, this, &KT_ImportData::FileClick);
    // A node chosen by the mouse or the keyboard lists its reports, and so does every click
    // on the node already chosen; rows chosen by any means make the import a report import.
    connect(folders_, &QTreeWidget::itemSelectionChanged, this, &KT_ImportData::NodeSelectionChanged);
    connect(folders_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) {
        // A click whose press chose the node has listed it already.
        if (nodeChoices_ == nodeChoicesAtPress_)
            NodeClick(node);
    });
    folders_->viewport()->installEventFilter(this);
    // Keeps the open or closed icon in step with the node's state.
    connect(folders_, &QTreeWidget::itemExpanded, this, &KT_ImportData::SetNodeIcon);
    connect(folders_, &QTreeWidget::itemCollapsed, this, &KT_ImportData::SetNodeIcon);
    connect(reports_, &QTreeWidget::itemClicked, this, [this] { ReportRowClick(); });
    connect(reports_, &QTreeWidget::itemSelectionChanged, this, &KT_ImportData::ReportSelectionChanged);
    connect(help_, &QPushButton::clicked, this,
            [this] { ui::HelpWindow::ShowHelp(HelpContextCommand, kImportHelpContext, this); });
    // Cancel, like Esc and the close box, ends in done.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(import_, &QPushButton::clicked, this, &KT_ImportData::ImportClick);
}

void KT_ImportData::OpenFolder(const QString& path)
{
    const QDir dir(path);
    // A missing or unreadable folder is ignored without a message.
    if (!dir.exists() || !dir.isReadable())
        return;
    const QString target = dir.absolutePath();
    shownDir_ = target;
    if (target != fileDir_) {
        // Another folder: the file chosen in the last one goes with its tree and list.
        fileDir_ = target;
        ClearSource(QString());
    }
    // The place list shows the place the folder lies in, its volume at least.
    const QString volume = QStorageInfo(target).rootPath();
    // A folder on a volume that Places did not list adds that volume's root, so a matching place
    // always exists.
    if (!volume.isEmpty() && drive_->findText(volume) < 0)
        drive_->addItem(volume);
    // Picks the longest place that contains the folder. With places "/", "/home/u" and "/mnt/usb",
    // the folder "/home/u/docs" matches "/" and "/home/u", and "/home/u" wins because it is 7
    // characters long against 1. The appended "/" keeps "/home/u" from matching "/home/user2".
    int place = 0;
    for (int i = 0; i < drive_->count(); ++i) {
        const QString root = drive_->itemText(i);
        if ((shownDir_ == root || shownDir_.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/')))
            && root.size() >= drive_->itemText(place).size())
            place = i;
    }
    drive_->setCurrentIndex(place);
    FillFolderList();
    FillFileList();
}

void KT_ImportData::FillFolderList()
{
    dirs_->clear();
    QDir dir(shownDir_);
    // The ".." entry appears only below the root and carries the parent path. Every entry keeps
    // its absolute path in Qt::UserRole for the click, activation and key handlers.
    if (!dir.isRoot()) {
        auto* up = new QListWidgetItem(QStringLiteral(".."), dirs_);
        up->setData(Qt::UserRole, QFileInfo(shownDir_).absolutePath());
    }
    for (const QFileInfo& info : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(info.fileName(), dirs_);
        item->setData(Qt::UserRole, info.absoluteFilePath());
    }
}

void KT_ImportData::FillFileList()
{
    // Lists fileDir_, which can differ from the folder shown in the folder list, and shows its
    // path with the platform's separators.
    files_->clear();
    dirPath_->setFullText(QDir::toNativeSeparators(fileDir_));
    const QDir dir(fileDir_);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (!IsImportFile(info.fileName()))
            continue;
        auto* item = new QListWidgetItem(info.fileName(), files_);
        // Only .mdb and .dbf files are listed; other files are skipped.
        if (info.absoluteFilePath() == sourcePath_)   // the file whose tree is shown stays chosen
            files_->setCurrentItem(item);
    }
}

void KT_ImportData::HighlightFolder(const QString& path)
{
    const QString target = QDir(path).absolutePath();
    // Both branches clear the chosen file and relist the files; only the second one moves
    // fileDir_.
    if (target == fileDir_) {
        // A second click on the folder already listed refreshes it and forgets the file.
        ClearSource(QString());
        FillFileList();
        return;
    }
    // Another folder: the file chosen in the last one goes with its tree and list.
    fileDir_ = target;
    ClearSource(QString());
    FillFileList();
}

void KT_ImportData::ClearSource(const QString& caption)
{
    sourcePath_.clear();
    {
        const QSignalBlocker quiet(folders_);
        folders_->clear();
    }
    reports_->clear();
    dataFrame_->setEnabled(false);
    // The caption is empty, or "Loading ..." while a file is read.
    fileFormat_->setText(caption);
    view_ = import::SourceView();
    // With the tree empty this always turns Import off.
    UpdateImportButton();
}

bool KT_ImportData::ChooseFile(const QString& fileName)
{
    // The name must match exactly, with case. If the name is not listed, nothing changes and false
    // is returned.
    const QList<QListWidgetItem*> found = files_->findItems(fileName, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (found.isEmpty())
        return false;
    files_->setCurrentItem(found.first());
    FileClick(found.first());
    return true;
}

void KT_ImportData::FileClick(QListWidgetItem* item)
{
    if (!item)
        return;
    ui::WaitCursor wait;
    // The path comes from fileDir_, the folder whose files are listed, not from the folder list.
    const QString path = QDir(fileDir_).filePath(item->text());
    // Import stays off until the new file's tree is shown.
    ClearSource(QStringLiteral("Loading ..."));
    view_ = import::LoadSourceView(path);
    const import::Detection& d = view_.detection;
    // A file gone since it was listed leaves the lists refreshed and nothing chosen.
    if (d.missing) {
        FillFileList();
        ClearSource(QString());
        return;
    }
    // A detection error is shown, but reading continues so that the caption can still be set.
    if (!d.error.isEmpty())
        ui::Dialogs::message(d.error, ui::OKOnly | ui::Critical, errorTitle(), this);
    if (d.caption)
        fileFormat_->setText(*d.caption);
    // A file of no known kind keeps the "No Records" caption if detection gave it, and otherwise
    // shows "Unknown".
    if (view_.family == import::Family::None) {
        if (fileFormat_->text() != QLatin1String("No Records"))
            fileFormat_->setText(QStringLiteral("Unknown"));
        return;
    }
    if (!d.caption)   // a kind recognised without a known edition: show the kind
        fileFormat_->setText(d.kind);
    // On a read error the frame is enabled with no tree. sourcePath_ stays empty, so both
    // UpdateImportButton and ImportClick refuse to import.
    if (!view_.error.isEmpty()) {
        ui::Dialogs::message(view_.error, ui::OKOnly | ui::Critical, errorTitle(), this);
        dataFrame_->setEnabled(true);
        return;
    }
    sourcePath_ = path;
    FillTree();
}

void KT_ImportData::FillTree()
{
    // The root comes selected, with its reports listed.
    const QSignalBlocker quiet(folders_);
    folders_->clear();
    dataFrame_->setEnabled(true);
    const import::SourceTree& tree = view_.tree;
    if (tree.isEmpty())
        return;
    // Items are indexed by node number so the root can be found after the recursion. The lambda is
    // a std::function so that it can call itself.
    QVector<QTreeWidgetItem*> items(tree.size(), nullptr);
    const std::function<void(int, QTreeWidgetItem*)> add = [&](int n, QTreeWidgetItem* parent) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(folders_);
        item->setText(0, tree.node(n).text);
        item->setData(0, Qt::UserRole, tree.node(n).key);
        items[n] = item;
        for (int c : tree.shownChildren(n))
            add(c, item);
        // Expanding and setting the icon wait until the children are added, so that SetNodeIcon
        // sees the right childCount.
        item->setExpanded(true);
        SetNodeIcon(item);
    };
    add(tree.root(), nullptr);
    folders_->setCurrentItem(items[tree.root()]);
    items[tree.root()]->setSelected(true);
    ListReports(items[tree.root()]);   // the file was read just now
    UpdateImportButton();
}

bool KT_ImportData::ClickNode(const QString& key)
{
    QTreeWidgetItemIterator it(folders_);
    // Nodes are matched by the key stored in Qt::UserRole. If no node has the key, false is
    // returned and nothing changes.
    for (; *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key) {
            const bool selected = (*it)->isSelected();
            folders_->setCurrentItem(*it);   // selecting it lists its reports
            // Choosing a node that is already selected changes no selection, so nothing would
            // relist it; NodeClick is called directly instead.
            if (selected)
                NodeClick(*it);
            return true;
        }
    return false;
}

void KT_ImportData::NodeSelectionChanged()
{
    // The count lets the tree's click handler skip a click whose own press changed the selection.
    // For example, the press stores 5, the selection change makes the count 6, and the click sees
    // 6 ≠ 5 and does nothing; a click on the node already chosen sees 5 = 5 and relists.
    ++nodeChoices_;
    const QList<QTreeWidgetItem*> nodes = folders_->selectedItems();
    if (nodes.isEmpty())
        UpdateImportButton();
    else
        NodeClick(nodes.first());
}

void KT_ImportData::NodeClick(QTreeWidgetItem* node)
{
    if (!node)
        return;
    ui::WaitCursor wait;
    // The file is detected and read again: the list shows what it holds now.
    import::SourceView again = import::LoadSourceView(sourcePath_);
    if (again.detection.missing) {
        // The file is gone: the lists are emptied once the click or key that chose the
        // node is over, as the tree view still works on the node meanwhile.
        QMetaObject::invokeMethod(
            this,
            [this] {
                ClearSource(QString());
                FillFileList();
            },
            Qt::QueuedConnection);
        return;
    }
    if (again.detection.caption)
        fileFormat_->setText(*again.detection.caption);
    const QString failure = again.detection.error.isEmpty() ? again.error : again.detection.error;
    if (!failure.isEmpty()) {
        // The list keeps its rows.
        ui::Dialogs::message(failure, ui::OKOnly | ui::Critical, errorTitle(), this);
        UpdateImportButton();
        return;
    }
    // On a change of kind, view_ keeps the old contents and the list is emptied.
    if (again.family == view_.family) {   // a file that became another kind lists nothing
        view_ = std::move(again);
        ListReports(node);
    } else {
        ListReports(nullptr);
    }
    // The node is marked under a blocker so that the change does not start another
    // NodeSelectionChanged round.
    if (!node->isSelected()) {
        const QSignalBlocker quiet(folders_);
        node->setSelected(true);
    }
    UpdateImportButton();
}

void KT_ImportData::ListReports(QTreeWidgetItem* node)
{
    reports_->clear();
    // A null node or an unknown key lists no rows.
    const int n = node ? view_.tree.find(node->data(0, Qt::UserRole).toString()) : -1;
    for (const import::SourceListRow& row : n >= 0 ? view_.reports(n) : QVector<import::SourceListRow>()) {
        auto* item = new QTreeWidgetItem(reports_, row.cells);
        item->setData(0, kIdRole, row.id);
        item->setIcon(0, leafIcon_);
    }
    for (int c = 0; c < reports_->columnCount(); ++c)
        reports_->resizeColumnToContents(c);
    // The list starts with no rows chosen, so the tree's node stays the thing to import.
    reports_->clearSelection();
}

void KT_ImportData::SetNodeIcon(QTreeWidgetItem* node)
{
    // A node with no children always gets the closed icon, even when expanded.
    node->setIcon(0, node->isExpanded() && node->childCount() > 0 ? openIcon_ : closedIcon_);
}

void KT_ImportData::SelectReportRows(const QList<int>& rows)
{
    reports_->clearSelection();
    // Row numbers past the end are skipped because topLevelItem returns null for them.
    for (int r : rows)
        if (QTreeWidgetItem* item = reports_->topLevelItem(r))
            item->setSelected(true);
    ReportRowClick();
}

void KT_ImportData::ReportRowClick()
{
    // A click in the list makes the next import a report import: the tree's selection goes.
    {
        // The blocker keeps clearing the tree's selection from counting as a node choice or
        // relisting reports.
        const QSignalBlocker quiet(folders_);
        folders_->clearSelection();
    }
    UpdateImportButton();
}

void KT_ImportData::ReportSelectionChanged()
{
    // Rows chosen by the keyboard (arrows, Shift, Ctrl+A) count as a click.
    if (!reports_->selectedItems().isEmpty())
        ReportRowClick();
    else
        UpdateImportButton();
}

void KT_ImportData::UpdateImportButton()
{
    // Import needs a shown tree, no import running, and either a selected node or at least one
    // selected row.
    const bool sourceShown = folders_->topLevelItemCount() > 0;
    import_->setEnabled(!running_ && sourceShown
                        && (!folders_->selectedItems().isEmpty() || !reports_->selectedItems().isEmpty()));
}

QString KT_ImportData::FormatCaption() const
{
    return fileFormat_->text();
}

void KT_ImportData::ImportClick()
{
    const QString target = main_.SelectedFolderKey();
    // A missing target folder or database, a running import, or no successfully read file makes
    // the click do nothing.
    if (target.isEmpty() || main_.DBPath().isEmpty() || running_ || sourcePath_.isEmpty())
        return;
    // The format is detected again at click time, and the import key comes from that kind.
    const import::Detection d = import::DetectImportFormat(SourcePath());
    const QString key = import::ImportKeyFor(d.kind);
    if (key.isEmpty()) {
        ui::Dialogs::message(QStringLiteral("Could not determine type of import"), ui::OKOnly, QString::fromLatin1(ui::ProgramTitle), this);
        return;
    }
    import::ImportRequest r;
    r.sourcePath = SourcePath();
    r.importKey = key;
    r.sourceTable = d.table;
    r.tree = &view_.tree;
    const QList<QTreeWidgetItem*> nodes = folders_->selectedItems();
    // When rows were chosen, ReportRowClick has cleared the tree's selection, so selectedNode is
    // -1 and recordIds carries the rows' ids in list order.
    r.selectedNode = nodes.isEmpty() ? -1 : view_.tree.find(nodes.first()->data(0, Qt::UserRole).toString());
    for (int i = 0; i < reports_->topLevelItemCount(); ++i)
        if (reports_->topLevelItem(i)->isSelected())
            r.recordIds << reports_->topLevelItem(i)->data(0, kIdRole).toLongLong();
    r.targetFolderId = FolderIdFromKey(target);

    // The whole window is disabled during the run, and running_ keeps Import off through any
    // UpdateImportButton call made meanwhile.
    running_ = true;
    UpdateImportButton();
    setEnabled(false);
    progress_->setVisible(true);
    progress_->setValue(0);
    import::ImportSummary summary;
    QString failure;
    {
        ui::WaitCursor wait;
        try {
            db::Database db = db::Database::open(main_.DBPath());
            summary = import::RunImport(db, r, [this](int done, int total) {
                // A maximum of at least 1 keeps a run with a total of 0 from turning the bar into
                // a busy indicator, since a QProgressBar whose minimum and maximum are both 0
                // shows one.
                progress_->setMaximum(std::max(total, 1));
                progress_->setValue(done);
                // Keep the window painted; user input waits until the import is over.
                if (done % 50 == 0)
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
        } catch (const import::ImportError& e) {
            failure = e.text();
        } catch (const db::DbError& e) {
            failure = e.description();
        }
    }
    progress_->setVisible(false);
    setEnabled(true);
    running_ = false;
    // On failure the window stays open with its choices so the import can be tried again.
    if (!failure.isEmpty()) {
        UpdateImportButton();
        ui::Dialogs::message(QStringLiteral("Nothing was imported.\n\n") + failure, ui::OKOnly | ui::Critical,
                             errorTitle(), this);
        return;
    }
    ui::Dialogs::message(summary.text(), ui::OKOnly | ui::Information, QString::fromLatin1(ui::ProgramTitle), this);
    // The folders are reloaded before the target is selected, so the folder tree in the main
    // window includes the imported data.
    main_.RefreshFolders();
    main_.SelectFolder(target);
    close();
}

bool KT_ImportData::eventFilter(QObject* watched, QEvent* event)
{
    // Records the choice count at each press in the tree; the event still goes on to the tree.
    if (event->type() == QEvent::MouseButtonPress && watched == folders_->viewport())
        nodeChoicesAtPress_ = nodeChoices_;
    // Enter in a list opens the folder or chooses the file; it presses no button.
    if (watched == dirs_ && IsEnter(event)) {
        if (dirs_->currentItem())
            OpenFolder(dirs_->currentItem()->data(Qt::UserRole).toString());
        return true;
    }
    if (watched == files_ && IsEnter(event)) {
        FileClick(files_->currentItem());
        return true;
    }
    // Any character key in the folder list opens the highlighted folder.
    if (watched == dirs_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->text().isEmpty() && key->text().at(0).isPrint() && dirs_->currentItem()) {
            OpenFolder(dirs_->currentItem()->data(Qt::UserRole).toString());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void KT_ImportData::done(int result)
{
    // The guard makes the position and folder be saved only once, even if done runs twice.
    if (!unloaded_) {
        unloaded_ = true;
        ui::SaveWindowPosition(this, kName);
        // The next file dialog, or the next import, starts in the folder the user was in.
        main_.SetDialogFolder(fileDir_);
    }
    QDialog::done(result);
}

} // namespace kt
