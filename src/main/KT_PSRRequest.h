#pragma once
#include "core/EditorContext.h"
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kt {

// The request window: a member's request for a copy of the Performance Summary Record
// (PSR) or of the microfiche record. The user picks a member from the names of all
// reports of the open database (or types a name), the SSN, rank or rate and address are
// filled from that report, and Print prints the request form of the kind that the
// window's caption names. The window stays open for further requests. Modal by hand:
// Open disables the main window, closing enables it again.
class KT_PSRRequest : public QDialog {
    Q_OBJECT
public:
    // The two captions the main window opens the window with.
    static QString PSRCaption();
    static QString MicroficheCaption();

    // What the main window's request commands do: hourglass, opener disabled, window
    // loaded, caption set, window shown. The window deletes itself when it closes.
    static KT_PSRRequest* Open(MainWindowContext& main, QWidget* opener, const QString& caption);

    explicit KT_PSRRequest(MainWindowContext& main, QWidget* parent = nullptr);

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load();
    void NameChosen(int index);
    void PrintClick();

    QComboBox* name_ = nullptr;
    QLineEdit* ssn_ = nullptr;
    QLineEdit* rank_ = nullptr;
    QLineEdit* date_ = nullptr;
    QPlainTextEdit* address_ = nullptr;
    QPushButton* print_ = nullptr;
    MainWindowContext& main_;
    bool unloaded_ = false;
};

} // namespace kt
