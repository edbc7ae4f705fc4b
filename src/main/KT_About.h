#pragma once
#include <QDialog>

class QLabel;

namespace kt {

// The About box: the program's name, icon and version. Modal by hand: Open disables the
// opener, and closing the box (its close box or Esc; it has no buttons) enables the
// window named in its hidden FormName label again.
class KT_About : public QDialog {
    Q_OBJECT
public:
    // What an opener does: disables itself, loads the box, names itself in FormName and
    // shows the box. The box deletes itself when it closes.
    static KT_About* Open(QWidget* opener);

    explicit KT_About(QWidget* parent = nullptr);

    QString FormName() const;
    void SetFormName(const QString& name);

private:
    QLabel* formName_ = nullptr;
};

} // namespace kt
