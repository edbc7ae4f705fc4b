#pragma once
// The Open Report dialog ("Kestrane - Open Report"): the folder's reports in a list, for
// an open report editor to switch to. The editor that opens it is disabled while it is
// open and enabled again when it closes; OK hands the chosen report to the editor's own
// switch (which asks about unsaved changes, repairs an undetermined kind and binds the
// report or hands it to the other editor).
#include <QDialog>
#include <QPointer>
#include <functional>

class QPushButton;
class QTreeWidget;

namespace kt::editor::ui {

class KT_MoreReports : public QDialog {
    Q_OBJECT
public:
    // switchTo returns false when the switch was cancelled (the dialog then stays open).
    KT_MoreReports(QWidget* editor, const QString& dbPath, const QString& folderKey,
                   std::function<bool(int reportId)> switchTo);
    ~KT_MoreReports() override;

    // Opens the dialog for an editor, which is disabled until the dialog closes.
    static KT_MoreReports* Open(QWidget* editor, const QString& dbPath, const QString& folderKey,
                                std::function<bool(int reportId)> switchTo);

    QTreeWidget* Reports() const { return reports_; }
    QPushButton* OKButton() const { return ok_; }
    void OKClick();

private:
    QPointer<QWidget> editor_;
    std::function<bool(int)> switchTo_;
    QTreeWidget* reports_ = nullptr;
    QPushButton* ok_ = nullptr;
    bool sortAscending_ = true;   // the list opens sorted ascending by name
};

} // namespace kt::editor::ui
