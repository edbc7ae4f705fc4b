#include "main/KT_Main.h"

#include "core/AppState.h"
#include "core/Schema.h"
#include "core/Settings.h"
#include "core/TextHelpers.h"
#include "core/Upgrade.h"
#include "core/db/Database.h"
#include "core/ui/Dialogs.h"
#include "core/ui/WaitCursor.h"
#include "core/ui/WindowPosition.h"
#include "main/RecentFiles.h"
#include "main/StartupDatabase.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace kt {

using ui::Dialogs;

namespace {
const QString kMain = QStringLiteral("KT_Main");
}

KT_Main::KT_Main(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(kMain);
    setWindowTitle(QStringLiteral("Kestrane"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    dbPath_ = new QLabel(QStringLiteral("DBPath"), central);
    dbPath_->setObjectName(QStringLiteral("DBPath"));
    layout->addWidget(dbPath_);
    layout->addStretch();
    setCentralWidget(central);
    resize(640, 480);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("QuitProgram"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    SetMainWindowContext(this);
}

KT_Main::~KT_Main()
{
    if (MainWindow() == this)
        SetMainWindowContext(nullptr);
}

void KT_Main::Load()
{
    ClearingBoxes = 0;
    InitSettings();
    {
        ui::WaitCursor wait;
        dbPath_->setText(QString());
        ui::RestoreWindowPosition(this);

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
            Dialogs::message(QStringLiteral("Could not open: ") + SettingText(ReadSetting(kMain, QStringLiteral("DB"))),
                             ui::Critical, QString::fromLatin1(ui::ErrorTitle), this);
            LoadRecentFiles();
        }
    }
}

QString KT_Main::DBPath() const { return dbPath_->text(); }
QString KT_Main::SelectedFolderKey() const { return selectedFolderKey_; }
QString KT_Main::RecordID() const { return QString(); }
int KT_Main::ReportListCount() const { return 0; }

void KT_Main::SetDBPath(const QString& path)
{
    if (dbPath_->text() == path)
        return;
    dbPath_->setText(path);
    OpenRule();
}

void KT_Main::OpenRule()
{
    const QString path = dbPath_->text();
    if (path.isEmpty())
        return;
    if (!DriveAvailable(path) || !QFileInfo(path).isFile()) {
        Dialogs::message(QStringLiteral("File does not exist."), ui::Critical, QString::fromLatin1(ui::ErrorTitle), this);
        SetDBPath(QString());
        return;
    }
    ui::WaitCursor wait;
    try {
        db::Database::open(path).close();
        selectedFolderKey_ = QStringLiteral("a 1");
    } catch (const db::DbError& e) {
        Dialogs::message(e.description(), ui::Critical, QString::fromLatin1(ui::ErrorTitle), this);
        SetDBPath(QString());
        return;
    }
    if (!IsBlank(dbPath_->text())) {
        RotateRecentFiles(path);
        const UpgradeResult r = UpgradeDatabase(path);
        if (r.outcome == UpgradeResult::CouldNotOpen)
            Dialogs::message(CouldNotUpdateMessage(r.description), ui::OKOnly, QString::fromLatin1(ui::ProgramTitle), this);
    }
    LoadRecentFiles();
}

void KT_Main::LoadRecentFiles()
{
    // The recent-file menu items come with the full main window.
}

void KT_Main::closeEvent(QCloseEvent* event)
{
    ui::SaveWindowPosition(this);
    WriteSetting(kMain, QStringLiteral("DB"), dbPath_->text());
    event->accept();
}

} // namespace kt
