#pragma once
#include <QWidget>

class QTextBrowser;

namespace kt::ui {

// The program's help viewer: one window that shows the HTML help pages, with buttons
// for the contents, the index and the pages seen before. It stands beside the window
// that asked for help and neither disables nor hides it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the page of a help request (HelpCommand, core/HelpTopics.h) in the help
    // window, opening the window when needed. When the help or the topic is missing the
    // user is told so (over parent) and false is returned.
    static bool ShowHelp(int command, qint32 context = 0, QWidget* parent = nullptr);

    // The open help window, or null.
    static HelpWindow* Current();

    QTextBrowser* Browser() const { return browser_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;   // Esc closes the window

private:
    HelpWindow();
    void ShowPage(const QString& path);
    void ShowRequest(int command);

    QTextBrowser* browser_ = nullptr;
};

} // namespace kt::ui
