#pragma once
#include "core/EditorContext.h"

#include <QMainWindow>

class QLabel;

namespace kt {

// The main window: the first window loaded and the last to go. The caption of its
// DBPath label names the open database; setting it opens a database, emptying it closes.
class KT_Main : public QMainWindow, public MainWindowContext {
    Q_OBJECT
public:
    explicit KT_Main(QWidget* parent = nullptr);
    ~KT_Main() override;

    // Start-up, in the order the program has always followed; runs before the first show.
    void Load();

    void SetDBPath(const QString& path);

    // The shared editing context.
    QString DBPath() const override;
    QString SelectedFolderKey() const override;
    QString RecordID() const override;
    int ReportListCount() const override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OpenRule();
    void LoadRecentFiles();

    QLabel* dbPath_;
    QString selectedFolderKey_;
};

} // namespace kt
