#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class QPrinter;

namespace kt::ui {

// Message box buttons and icons, combinable as one style value ("OK and Cancel with the
// question icon" is OKCancel | Question), and the answers a box returns.
enum MsgStyle {
    OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5,
    Critical = 16, Question = 32, Exclamation = 48, Information = 64,
    DefaultButton2 = 256, DefaultButton3 = 512,   // the default button, when not the first
};
enum MsgAnswer { AnswerOK = 1, AnswerCancel = 2, AnswerAbort = 3, AnswerRetry = 4, AnswerIgnore = 5,
                 AnswerYes = 6, AnswerNo = 7 };

// The title of the program's error boxes.
inline const char* const ErrorTitle = "Kestrane Error";
inline const char* const ProgramTitle = "Kestrane";

// The title of the program's error boxes, as a string.
inline QString ErrorTitleText() { return QString::fromLatin1(ErrorTitle); }

// The answer of the button that Enter presses in a box of this style.
int DefaultAnswer(int style);

struct ShownDialog {
    QString kind;      // "message", "input", "open", "save", "color", "printer", "printsetup"
    QString title;
    QString text;      // a message's text, an input box's prompt, a file dialog's filter
    int style = 0;
    QString start;     // where a file dialog starts (a folder, or a file's path); an input box's proposed answer
};

// Every message, input, file, colour and printer dialog of the program goes through here.
// In scripted mode (tests) nothing is shown: each dialog takes the next queued answer
// (a box with no queued answer takes its default button, a file dialog is cancelled) and
// is recorded, so a test can click through a whole story and check what was asked.
class Dialogs {
public:
    static int message(const QString& text, int style = OKOnly, const QString& title = QString::fromLatin1(ProgramTitle),
                       QWidget* parent = nullptr);
    // false when the user cancelled; value holds the default text on entry.
    static bool input(const QString& prompt, const QString& title, QString& value, QWidget* parent = nullptr);
    static QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
    static QString saveFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
    static bool chooseColor(QWidget* parent, QColor& color, const QString& title = QString());
    static bool choosePrinter(QWidget* parent, QPrinter& printer, const QString& title);
    // The print commands' printer dialog: whole documents only (no page range, no
    // selection); a file printer (PDF) stays on offer. Recorded as "printer".
    static bool choosePrinterAllPages(QWidget* parent, QPrinter& printer, const QString& title);
    // The printer set-up dialog (paper and orientation); false when cancelled. Recorded
    // as "printsetup"; answered from the printer answers.
    static bool printerSetup(QWidget* parent, QPrinter& printer, const QString& title);

    // Scripted mode for tests.
    static void setScripted(bool scripted);
    static bool scripted();
    static void setNextAnswer(int answer);
    static void setNextInput(const QString& text);      // an input box answered with OK
    static void setNextInputCancelled();
    static void setNextFileName(const QString& path);   // empty: the dialog is cancelled
    static void setNextColor(const QColor& color);      // invalid: cancelled
    static void setNextPrinterAccepted(bool accepted);
    // Runs action while the next dialog is up: what happens meanwhile, such as another
    // window made active as a window manager may do.
    static void setWhileNextShown(std::function<void()> action);
    static QList<ShownDialog> shown();
    static void reset();   // clears queued answers and the record
};

} // namespace kt::ui
