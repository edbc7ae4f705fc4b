#pragma once
#include "validation/ValidationLog.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QPrinter;

namespace kt::print { class PrintDevice; }
class QPushButton;

namespace kt {

class LogView;
class ValidationSource;

// The Validate window: its heading (ValidateLabel) chooses the run that Start performs,
// the log shows what the run found, Print prints it and Done closes the window, enabling
// the window named in the hidden ControlName label again. Modal by hand: the opener
// disables itself and stays disabled until this window closes.
class KT_Validate : public QDialog {
    Q_OBJECT
public:
    enum class State { Idle, Running, Finished };

    // What an opener does: disables itself, loads and shows the window, then sets the
    // heading and names itself in ControlName. source gives the runs the open database and
    // the main window's selection; it must outlive the window. The window deletes itself
    // when it closes.
    static KT_Validate* Open(QWidget* opener, const QString& heading, ValidationSource* source);

    explicit KT_Validate(ValidationSource* source, QWidget* parent = nullptr);

    QString ValidateLabel() const;
    void SetValidateLabel(const QString& caption);
    QString ControlName() const;
    void SetControlName(const QString& name);
    QString Errors() const;   // the hidden label: "Yes" or "No"

    // Places the log and the buttons for the window's size and turns Print off.
    void InitForm();

    // The three buttons.
    void StartClicked();
    void PrintClicked();
    void DoneClicked();

    State CurrentState() const { return state_; }
    const ValidationLog& Log() const { return log_; }
    LogView* Problems() const { return problems_; }
    QPushButton* StartButton() const { return start_; }
    QPushButton* PrintButton() const { return print_; }
    QPushButton* DoneButton() const { return done_; }

    // The printer object Print draws on for the chosen printer; tests put a recording
    // device here (and may keep it to read it afterwards). The default prints on the
    // chosen printer.
    using PrintDeviceFactory = std::function<std::shared_ptr<print::PrintDevice>(QPrinter&)>;
    static void SetPrintDeviceFactory(PrintDeviceFactory factory);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    void RunChosen();
    void SetButtonsEnabled(bool on);

    ValidationSource* source_;
    ValidationLog log_;
    State state_ = State::Idle;
    QLabel* validateLabel_ = nullptr;
    QLabel* controlName_ = nullptr;
    QLabel* errors_ = nullptr;
    LogView* problems_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* done_ = nullptr;
    bool unloaded_ = false;
};

} // namespace kt
