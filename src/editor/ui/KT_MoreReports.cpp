#include "editor/ui/KT_MoreReports.h"

#include "core/ReportListCells.h"
#include "core/db/DbError.h"
#include "core/ui/Dialogs.h"
#include "core/ui/WindowPosition.h"
#include "core/ui/WindowShow.h"
#include "editor/FolderReports.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kt::editor::ui {

KT_MoreReports::KT_MoreReports(QWidget* editor, const QString& dbPath, const QString& folderKey,
                               std::function<bool(int)> switchTo)
    : QDialog(editor), editor_(editor), switchTo_(std::move(switchTo))
{
    // The editor owns the dialog: the dialog stands over it and goes when it goes. Its
    // window is enabled on its own while the editor is disabled (see Open and OKClick).
    // An editor going deletes its dialog after telling it so: the dialog then leaves it alone.
    connect(editor, &QObject::destroyed, this, [this] { editor_ = nullptr; });
    setObjectName(QStringLiteral("KT_MoreReports"));
    setWindowTitle(QStringLiteral("Kestrane - Open Report"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    reports_ = new QTreeWidget;
    reports_->setObjectName(QStringLiteral("Reports"));
    reports_->setRootIsDecorated(false);
    reports_->setHeaderLabels(ReportListCaptions());
    layout->addWidget(reports_);
    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(QStringLiteral("OK"));
    ok_->setObjectName(QStringLiteral("OKButton"));
    ok_->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("CancelButton"));
    QFont bold = ok_->font();
    bold.setBold(true);
    ok_->setFont(bold);
    cancel->setFont(bold);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Room for the six columns until the user sizes it (an owned window would start at a
    // child widget's size).
    resize(640, 480);
    kt::ui::RestoreWindowPosition(this, objectName());

    try {
        for (const FolderReport& r : ReadFolderReportList(dbPath, folderKey))
            new QTreeWidgetItem(reports_, r.cells);
    } catch (const db::DbError& e) {
        kt::ui::Dialogs::message(QString::fromStdString(e.what()), kt::ui::Critical,
                                 QString::fromLatin1(kt::ui::ErrorTitle), this);
    }
    reports_->sortItems(1, Qt::AscendingOrder);
    ok_->setEnabled(false);

    // A row chosen by a click or by the keys enables OK; the list's current row, which
    // entering the list sets without choosing it, does not.
    connect(reports_, &QTreeWidget::itemClicked, ok_, [this] { ok_->setEnabled(true); });
    connect(reports_, &QTreeWidget::itemSelectionChanged, ok_, [this] {
        if (!reports_->selectedItems().isEmpty())
            ok_->setEnabled(true);
    });
    connect(reports_, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (ok_->isEnabled() && !reports_->selectedItems().isEmpty())
            OKClick();
    });
    reports_->header()->setSectionsClickable(true);
    connect(reports_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        sortAscending_ = !sortAscending_;
        reports_->sortItems(column, sortAscending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    connect(ok_, &QPushButton::clicked, this, &KT_MoreReports::OKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
}

KT_MoreReports::~KT_MoreReports()
{
    kt::ui::SaveWindowPosition(this, objectName());
    if (editor_)
        editor_->setEnabled(true);
}

KT_MoreReports* KT_MoreReports::Open(QWidget* editor, const QString& dbPath, const QString& folderKey,
                                     std::function<bool(int)> switchTo)
{
    auto* dialog = new KT_MoreReports(editor, dbPath, folderKey, std::move(switchTo));
    editor->setEnabled(false);
    dialog->setEnabled(true);
    kt::ui::ShowActivated(dialog);
    return dialog;
}

void KT_MoreReports::OKClick()
{
    const QList<QTreeWidgetItem*> selected = reports_->selectedItems();
    if (selected.isEmpty()) {
        close();
        return;
    }
    const int id = selected.first()->text(RecordIdColumn).toInt();
    // The editor may close itself in the switch (a hand-over): the dialog goes with it.
    QPointer<KT_MoreReports> self(this);
    if (!editor_) {
        close();
        return;
    }
    editor_->setEnabled(true);
    const bool done = switchTo_(id);
    if (!self)
        return;
    if (!done) {
        // The switch was refused (a question cancelled, a save or a read failed): the
        // editor is the user's again only through the dialog, which its messages may have
        // covered.
        if (editor_)
            editor_->setEnabled(false);
        setEnabled(true);
        raise();
        activateWindow();
        return;
    }
    close();
}

} // namespace kt::editor::ui
