/*
 * Opens the Validate window from the main window's Validate Folder and Validate Report commands.
 * It hands the window a source object that asks the main window for the database path, folder and
 * report row on each call, so the window sees the selection as it is when it reads. The source is
 * created on the heap and freed when the window is destroyed. ConnectValidationCommands binds
 * three command names to each command.
 */
#include "main/MainValidationCommands.h"

#include "core/ReportListCells.h"
#include "main/CommandHost.h"
#include "validation/ValidationContext.h"
#include "validation/ui/KT_Validate.h"

#include <QStringList>

namespace kt {

namespace {

// What the Validate window reads of the main window when Start is pressed.
class MainValidationSource : public ValidationSource {
public:
    explicit MainValidationSource(MainWindowContext& main) : main_(main) {}

    QString DBPath() const override { return main_.DBPath(); }

    std::optional<QString> SelectedFolderKey() const override
    {
        const QString key = main_.SelectedFolderKey();
        // An empty key means no folder is selected, and the window gets nullopt rather than an
        // empty string.
        if (key.isEmpty())
            return std::nullopt;
        return key;
    }

    // The node texts from the root down, joined by a backslash.
    QString SelectedFolderPath() const override { return main_.SelectedFolderPath(); }

    std::optional<ReportSelection> SelectedReport() const override
    {
        const QStringList cells = main_.CurrentReportCells();
        // A row with too few cells to reach RecordIdColumn, such as an empty list, counts as no
        // selected report.
        if (cells.size() <= RecordIdColumn)
            return std::nullopt;
        return ReportSelection{cells[RecordIdColumn], cells[0], cells[1], cells[2]};
    }

private:
    MainWindowContext& main_;
};

void OpenValidate(CommandHost& host, const QString& heading)
{
    auto* source = new MainValidationSource(host.Context());
    KT_Validate* window = KT_Validate::Open(host.Window(), heading, source);
    // This connection owns the source: it is deleted when the window is destroyed, so nothing may
    // use it after that.
    QObject::connect(window, &QObject::destroyed, [source] { delete source; });
}

} // namespace

void ValidateFolderCommand(CommandHost& host)
{
    // The folder's summary group is its stored reports: no report is being edited.
    host.Context().SetRecordID(QString());
    OpenValidate(host, QStringLiteral("Validating Folder"));
}

void ValidateReportCommand(CommandHost& host)
{
    OpenValidate(host, QStringLiteral("Validating Report"));
}

void ConnectValidationCommands(CommandHost& host)
{
    // The lambdas keep this pointer, so host must outlive the commands connected to it.
    CommandHost* h = &host;
    host.OnCommand({QStringLiteral("ValidateFolder"), QStringLiteral("ValidateFolderMenu"), QStringLiteral("PUValidateFolder")},
                   [h] { ValidateFolderCommand(*h); });
    host.OnCommand({QStringLiteral("ValidateReport"), QStringLiteral("ValidateReportMenu"), QStringLiteral("PUValidateReport")},
                   [h] { ValidateReportCommand(*h); });
}

} // namespace kt
