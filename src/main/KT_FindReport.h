#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kt {

class MainWindowContext;

// Find Report: finds a report anywhere in the open database by the member's name or
// SSN and shows it in the main window (its folder selected, the report's row selected).
// Each Find goes on to the next match. It stands beside the main window, which stays
// enabled; closing it (Cancel, Esc or its close box) saves its place and search type.
class KT_FindReport : public QDialog {
    Q_OBJECT
public:
    // What the main window's Find Report command does: loads the window beside its
    // opener (the main window) when it is not open, gives it the opener's icon and shows
    // it. There is one at a time.
    static KT_FindReport* Open(MainWindowContext& main, QWidget* opener);

    // The open Find Report window, or null.
    static KT_FindReport* Current();

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KT_FindReport(MainWindowContext& main, QWidget* opener);
    void Load();
    void Unload();
    void SearchNameClick();
    void SearchSSNClick();
    void FindClick();
    void ShowFound(const QString& folderKey, int reportId);

    MainWindowContext& main_;
    QWidget* opener_;
    QLineEdit* criteria_ = nullptr;
    QRadioButton* searchName_ = nullptr;
    QRadioButton* searchSSN_ = nullptr;
    QPushButton* find_ = nullptr;
    QLabel* reportId_ = nullptr;
    bool unloaded_ = false;
};

} // namespace kt
