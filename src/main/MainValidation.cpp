/*
 * Opens the Validate window for the folder or report selected in the main window. The window gets
 * a source object that reads the database path, the current folder node, that folder's path and
 * the selected report row from the main window each time it asks. Each Validate window gets its
 * own source, which is deleted when the window is destroyed. ConnectValidationCommands binds three
 * button or menu names to each of the two commands.
 */
#include "main/MainValidation.h"

#include "core/ui/ReportList.h"
#include "core/ui/TreeHelpers.h"
#include "main/FolderTree.h"
#include "main/KT_Main.h"
#include "validation/ValidationContext.h"
#include "validation/ui/KT_Validate.h"

#include <QAction>
#include <QPushButton>
#include <QStringList>

namespace kt {

namespace {

// What the Validate window reads of the main window when Start is pressed.
class MainValidationSource : public ValidationSource {
public:
    explicit MainValidationSource(KT_Main* main) : main_(main) {}

    QString DBPath() const override { return main_->DBPath(); }

    std::optional<QString> SelectedFolderKey() const override
    {
        const QTreeWidgetItem* node = main_->Folders()->currentItem();
        if (!node)
            return std::nullopt;
        // The stored key of the current tree node. With no current node the result is nullopt
        // rather than an empty key.
        return ui::NodeKey(node);
    }

    // The node texts from the root down, joined by a backslash.
    QString SelectedFolderPath() const override
    {
        // Walks the parent links up and prepends each text, so the root comes first. Nodes ROOT,
        // then Unit, then Sub give "ROOT\Unit\Sub". With no current node the result is an empty
        // string.
        QStringList names;
        for (const QTreeWidgetItem* node = main_->Folders()->currentItem(); node; node = node->parent())
            names.prepend(node->text(0));
        return names.join(QLatin1Char('\\'));
    }

    std::optional<ReportSelection> SelectedReport() const override
    {
        ReportList* list = main_->Reports();
        QTreeWidgetItem* row = list->currentItem();
        // The current row counts only while it is selected. Otherwise the first selected row is
        // used, and if no row is selected the result is nullopt.
        if (!row || !row->isSelected()) {
            const QList<QTreeWidgetItem*> selected = list->selectedItems();
            if (selected.isEmpty())
                return std::nullopt;
            row = selected.first();
        }
        // The record id comes from RecordIdColumn, and the rest from the row's first three cells.
        return ReportSelection{row->text(RecordIdColumn), row->text(0), row->text(1), row->text(2)};
    }

private:
    KT_Main* main_;
};

void OpenValidate(KT_Main* main, const QString& heading)
{
    auto* source = new MainValidationSource(main);
    KT_Validate* window = KT_Validate::Open(main, heading, source);
    // Ties the source's lifetime to the window it was made for.
    QObject::connect(window, &QObject::destroyed, [source] { delete source; });
}

} // namespace

void ValidateFolderCommand(KT_Main* main)
{
    // The folder's summary group is its stored reports: no report is being edited.
    main->SetRecordID(QString());
    OpenValidate(main, QStringLiteral("Validating Folder"));
}

void ValidateReportCommand(KT_Main* main)
{
    OpenValidate(main, QStringLiteral("Validating Report"));
}

void ConnectValidationCommands(KT_Main* main)
{
    // A name with no matching button or action is skipped. This lets one list cover the panel
    // buttons, menu items and pop-up items.
    const auto connectNamed = [main](const QStringList& names, void (*command)(KT_Main*)) {
        for (const QString& name : names) {
            if (QPushButton* b = main->Button(name))
                QObject::connect(b, &QPushButton::clicked, main, [main, command] { command(main); });
            if (QAction* a = main->MenuAction(name))
                QObject::connect(a, &QAction::triggered, main, [main, command] { command(main); });
        }
    };
    connectNamed({QStringLiteral("ValidateFolder"), QStringLiteral("ValidateFolderMenu"), QStringLiteral("PUValidateFolder")},
                 ValidateFolderCommand);
    connectNamed({QStringLiteral("ValidateReport"), QStringLiteral("ValidateReportMenu"), QStringLiteral("PUValidateReport")},
                 ValidateReportCommand);
}

} // namespace kt
