#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kt {

class MainWindowContext;

// The Options window: the printer offsets, the print pause and the forced paper size
// (settings of the main window), and Restore Default Window Positions. Modal by hand:
// Open disables the opener, and closing the window (Save, Cancel, Esc or its close box)
// enables the window named in its hidden FormName label again. Save refuses offsets
// that are not numbers and then writes nothing.
class KT_Options : public QDialog {
    Q_OBJECT
public:
    // What an opener does: disables itself, loads the window, names itself in FormName
    // and shows the window. The window deletes itself when it closes. Restore Default
    // Window Positions puts main, when given, back in its design place.
    static KT_Options* Open(QWidget* opener, MainWindowContext* main = nullptr);

    explicit KT_Options(QWidget* parent = nullptr);

    QString FormName() const;
    void SetFormName(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SaveClick();
    void CancelClick();
    void RestoreDefaultWindowPositionsClick();
    bool RefuseOffset(QLineEdit* box, const QString& caption);

    QLineEdit* xOffset_ = nullptr;
    QLineEdit* yOffset_ = nullptr;
    QCheckBox* printPause_ = nullptr;
    QComboBox* paperSize_ = nullptr;
    QLabel* formName_ = nullptr;
    MainWindowContext* main_ = nullptr;
};

} // namespace kt
