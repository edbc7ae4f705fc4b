// The main window's database commands: Create Database, Open Database, Close Database
// and the recent files of the File menu, and what opening a database does (the path
// label, the folder tree, the recent files and the upgrade of an older file).
#include "main/KT_Main.h"

#include "core/Schema.h"
#include "core/TextHelpers.h"
#include "core/Upgrade.h"
#include "core/db/DbError.h"
#include "core/ui/Dialogs.h"
#include "core/ui/WaitCursor.h"
#include "folders/RecentFiles.h"
#include "main/FileDialogStart.h"
#include "main/FolderTree.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

namespace kt {

using ui::Dialogs;

// An unchanged path returns at once, so reopening the open file has to call OpenRule directly, as
// a recent-file item does.
void KT_Main::SetDBPath(const QString& path)
{
    if (context_.dbPath == path)
        return;
    context_.dbPath = path;
    dbPath_->setText(path);
    dbPath_->adjustSize();
    OpenRule();
}

void KT_Main::OpenRule()
{
    const QString path = context_.dbPath;
    // An empty path means no database: nothing is loaded.
    if (path.isEmpty())
        return;
    if (!DriveAvailable(path) || !QFileInfo(path).isFile()) {
        reportsLabel_->setText(QStringLiteral("Reports"));
        reportsLabel_->adjustSize();
        Dialogs::message(QStringLiteral("File does not exist."), ui::Critical, ui::ErrorTitleText(), this);
        // Clearing the path calls OpenRule again, which stops at the empty check.
        SetDBPath(QString());
        return;
    }
    ui::WaitCursor wait;
    folders_->clear();
    reports_->clear();
    LoadFolders();
    // The path is checked again after LoadFolders; only a path still set is added to the recent
    // files and upgraded.
    if (!IsBlank(context_.dbPath)) {
        RotateRecentFiles(path);
        const UpgradeResult r = UpgradeDatabase(path);
        // Only these three outcomes show a message; any other outcome passes silently.
        if (r.outcome == UpgradeResult::CouldNotOpen)
            Dialogs::message(CouldNotUpdateMessage(r.description), ui::OKOnly, QString::fromLatin1(ui::ProgramTitle), this);
        else if (r.outcome == UpgradeResult::Busy)
            Dialogs::message(BusyUpgradeMessage(), ui::Exclamation, QString::fromLatin1(ui::ProgramTitle), this);
        else if (r.outcome == UpgradeResult::Stopped)
            Dialogs::message(QStringLiteral("The database could not be brought fully up to date.\r\n") + r.description,
                             ui::Exclamation, QString::fromLatin1(ui::ProgramTitle), this);
    }
    // Runs whether or not the upgrade succeeded.
    LoadRecentFiles();
}

void KT_Main::LoadRecentFiles()
{
    const QStringList recent = RecentFileList();
    // Actions are reused by position; a new one is made only when the list is longer than before,
    // and goes in before the closing separator.
    for (int i = 0; i < recent.size(); ++i) {
        if (i >= recentFiles_.size()) {
            auto* item = new QAction(this);
            item->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
            connect(item, &QAction::triggered, this, [this, item] {
                // The item's caption opens, without comparing it with the open path.
                const QString chosen = item->data().toString();
                // Choosing the open file calls OpenRule, since SetDBPath would return early for an
                // unchanged path.
                if (chosen == context_.dbPath)
                    OpenRule();
                else
                    SetDBPath(chosen);
            });
            fileMenu_->insertAction(recentSeparatorEnd_, item);
            recentFiles_.append(item);
        }
        QAction* item = recentFiles_[i];
        item->setText(recent[i]);
        item->setData(recent[i]);
        item->setVisible(true);
    }
    recentSeparatorEnd_->setVisible(!recentFiles_.isEmpty());
}

void KT_Main::CreateDatabaseCommand()
{
    QString file = Dialogs::saveFileName(this, QStringLiteral("Kestrane Create Database"),
                                         FileDialogStart(dialogFile_, context_.dbPath),
                                         QStringLiteral("Access Database (*.MDB *.mdb)"));
    if (IsBlank(file))
        return;
    // A name with no extension gets ".MDB", so "units" becomes "units.MDB".
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".MDB");
    dialogFile_ = file;
    // Choosing the open file creates nothing and keeps it open.
    if (file == context_.dbPath)
        return;
    try {
        ui::WaitCursor wait;
        // The current path is passed along with the new file.
        CreateDatabase(file, context_.dbPath);
    } catch (const db::DbError& e) {
        ShowError(QStringLiteral("Could not create database. ") + e.description());
        return;
    }
    SetDBPath(file);
}

void KT_Main::OpenDatabaseCommand()
{
    const QString file = Dialogs::openFileName(this, QStringLiteral("Kestrane Open Database"),
                                               FileDialogStart(dialogFile_, context_.dbPath),
                                               QStringLiteral("Access Database (*.MDB *.mdb)"));
    // Any non-empty name is remembered as the next dialog's start, even one IsBlank rejects.
    if (!file.isEmpty())
        dialogFile_ = file;
    if (IsBlank(file))
        return;
    if (file != context_.dbPath)
        SetDBPath(file);
}

void KT_Main::CloseDatabaseCommand()
{
    // The empty path stops OpenRule early, so the lists are cleared here instead.
    SetDBPath(QString());
    reports_->clear();
    folders_->clear();
    InitButtons();
}

} // namespace kt
