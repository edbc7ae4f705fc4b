#pragma once
#include "core/EditorContext.h"
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kt {

struct SummaryProfile;

// The Summary Letter dialog: the on-time marks and the ISIC address that the folder's
// summary letter prints, and named profiles of them (with an e-mail address and a phone
// number that are kept but never printed) in the open database's table Summary.
// Choosing or typing a profile's name fills the boxes; Save Profile stores them under
// the name typed. Print shows the printer dialog, prints the letter of the main
// window's selected folder and closes the dialog. Modal by hand: Open disables the
// main window, closing enables it again.
class KT_SummaryLetter : public QDialog {
    Q_OBJECT
public:
    // What the main window's Print Summary command does with a report list that is not
    // empty: disables the opener, loads the dialog and shows it. The dialog deletes
    // itself when it closes.
    static KT_SummaryLetter* Open(MainWindowContext& main, QWidget* opener);

    explicit KT_SummaryLetter(MainWindowContext& main, QWidget* parent = nullptr);

    // Fills the profile list from the table, keeping the name typed in the box.
    void LoadProfiles();

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ProfileLookUp();
    void SaveProfileClick();
    void PrintClick();
    void PrintSetupClick();
    void ShowProfile(const SummaryProfile& profile);
    SummaryProfile ShownProfile() const;

    QComboBox* profiles_ = nullptr;
    QCheckBox* onTimeYes_ = nullptr;
    QCheckBox* onTimeNo_ = nullptr;
    QPlainTextEdit* isicAddress_ = nullptr;
    QLineEdit* email_ = nullptr;
    QLineEdit* phone_ = nullptr;
    MainWindowContext& main_;
    bool unloaded_ = false;
};

} // namespace kt
