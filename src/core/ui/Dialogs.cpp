/*
 * Shows the program's message, input, file, colour and printer dialogs through Qt, or, while the
 * shared Script is switched on, shows nothing and answers each call from the queue for its kind
 * while recording what was asked. Every public call first makes a FocusReturn, whose destructor
 * runs as the call returns, so the keyboard can go back to the window that was active before. In
 * scripted mode a call records itself before it takes its answer, and recording runs the one
 * pending whileShown action, so a test sees the dialog in shown() and can act while it is
 * notionally up. The setters fill the queues; reset empties them and the record but keeps the
 * mode.
 */
#include "core/ui/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QQueue>
#include <QSpacerItem>
#include <functional>

namespace kt::ui {

namespace {

// The state of scripted mode: one queue per kind of answer, each drained from the front, one entry
// per dialog of its kind, with an empty queue falling back to that kind's default answer.
struct Script {
    bool on = false;
    QQueue<int> answers;
    QQueue<std::optional<QString>> inputs;
    QQueue<QString> fileNames;
    QQueue<QColor> colors;
    // Shared by choosePrinter, choosePrinterAllPages and printerSetup, so queued answers are taken
    // in the order those dialogs open, whichever of the three it is.
    QQueue<bool> printers;
    std::function<void()> whileShown;
    QList<ShownDialog> shown;
};

Script& script()
{
    // A function-local static, so the state exists on first use from any of the functions below
    // and lasts for the whole program.
    static Script s;
    return s;
}

void record(const QString& kind, const QString& title, const QString& text, int style = 0,
            const QString& start = QString())
{
    script().shown.append(ShownDialog{kind, title, text, style, start});
    // std::exchange empties whileShown before the action runs, so it fires for one dialog only; a
    // dialog the action itself opens is recorded without running it again.
    if (const std::function<void()> action = std::exchange(script().whileShown, {}))
        action();
}

// Gives the keyboard back, when a dialog has closed, to the window that was active when it
// opened, with the focus on the control that had it. Window managers choose the window that
// takes the focus after a dialog; some pass over a tool window (Validate) for the main
// window, which is disabled while the tool window is open, and every key is lost there.
class FocusReturn {
public:
    // Captured before the dialog opens; QPointer turns null if either widget is destroyed
    // meanwhile, which the destructor checks.
    FocusReturn() : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

    ~FocusReturn()
    {
        // Nothing to do when the window is gone, hidden or disabled, or when it has become active
        // again on its own.
        if (!window_ || !window_->isVisible() || !window_->isEnabled() || QApplication::activeWindow() == window_)
            return;
        // The old focus is set back only while it still belongs to that window and the window's
        // own focus widget has moved elsewhere.
        if (focus_ && focus_->window() == window_ && window_->focusWidget() != focus_)
            focus_->setFocus(Qt::ActiveWindowFocusReason);
        window_->raise();
        window_->activateWindow();
    }

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

// The answers of a button set, in the order the buttons stand.
QList<int> answersOf(int buttons)
{
    // The default covers OKOnly and any number outside the known sets.
    switch (buttons) {
    case OKCancel: return {AnswerOK, AnswerCancel};
    case AbortRetryIgnore: return {AnswerAbort, AnswerRetry, AnswerIgnore};
    case YesNoCancel: return {AnswerYes, AnswerNo, AnswerCancel};
    case YesNo: return {AnswerYes, AnswerNo};
    case RetryCancel: return {AnswerRetry, AnswerCancel};
    default: return {AnswerOK};
    }
}

// A message box is sized by its text; a short text ("Finished") under a longer title
// made the window manager cut the title. A spacer as wide as the title, with room for the
// frame's icon and buttons, keeps the whole title readable.
void FitTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid || box.windowTitle().isEmpty())
        return;
    // The title is measured in the bold application font for the QMdiSubWindowTitleBar class.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Eight line heights leave room for the frame's icon and buttons: a title 200 pixels wide with
    // 16-pixel lines gives 200 + 128 = 328.
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
    // A new last row spanning every column widens the box without moving any existing cell.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

int DefaultAnswer(int style)
{
    // The low four bits pick the button set; DefaultButton3 is tested before DefaultButton2.
    // YesNoCancel | DefaultButton2 (3 | 256) gives Yes, No, Cancel and index 1, so AnswerNo; an
    // index past the set, as DefaultButton3 on YesNo, gives the first button's answer.
    const QList<int> answers = answersOf(style & 0x0F);
    const int index = (style & DefaultButton3) ? 2 : (style & DefaultButton2) ? 1 : 0;
    return answers.value(index, answers.first());
}

int Dialogs::message(const QString& text, int style, const QString& title, QWidget* parent)
{
    const FocusReturn focusReturn;
    const int buttons = style & 0x0F;
    // 0x70 keeps the icon bits, so Critical 16, Question 32, Exclamation 48 and Information 64
    // survive while buttons and default flags are dropped.
    const int icon = style & 0x70;
    if (script().on) {
        record(QStringLiteral("message"), title, text, style);
        // With nothing queued the box answers as if Enter pressed its default button.
        return script().answers.isEmpty() ? DefaultAnswer(style) : script().answers.dequeue();
    }
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Critical: box.setIcon(QMessageBox::Critical); break;
    case Question: box.setIcon(QMessageBox::Question); break;
    case Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    // Each Qt button paired with the answer it stands for, in the same order as answersOf, so the
    // default index points at the same button here.
    struct B { QMessageBox::StandardButton button; int answer; };
    QList<B> set;
    switch (buttons) {
    case OKCancel: set = {{QMessageBox::Ok, AnswerOK}, {QMessageBox::Cancel, AnswerCancel}}; break;
    case AbortRetryIgnore: set = {{QMessageBox::Abort, AnswerAbort}, {QMessageBox::Retry, AnswerRetry}, {QMessageBox::Ignore, AnswerIgnore}}; break;
    case YesNoCancel: set = {{QMessageBox::Yes, AnswerYes}, {QMessageBox::No, AnswerNo}, {QMessageBox::Cancel, AnswerCancel}}; break;
    case YesNo: set = {{QMessageBox::Yes, AnswerYes}, {QMessageBox::No, AnswerNo}}; break;
    case RetryCancel: set = {{QMessageBox::Retry, AnswerRetry}, {QMessageBox::Cancel, AnswerCancel}}; break;
    default: set = {{QMessageBox::Ok, AnswerOK}}; break;
    }
    QMessageBox::StandardButtons all;
    for (const B& b : set)
        all |= b.button;
    box.setStandardButtons(all);
    const int defaultAnswer = DefaultAnswer(style);
    for (const B& b : set)
        if (b.answer == defaultAnswer)
            box.setDefaultButton(b.button);
    FitTitle(box);
    // exec returns the StandardButton that was clicked, matched against the pairs to find its
    // answer.
    const int clicked = box.exec();
    for (const B& b : set)
        if (clicked == b.button)
            return b.answer;
    // Closed with Escape or the window's close box: the cancelling answer where there is one.
    return (buttons == OKCancel || buttons == YesNoCancel || buttons == RetryCancel) ? AnswerCancel
           : buttons == YesNo ? AnswerNo : AnswerOK;
}

bool Dialogs::input(const QString& prompt, const QString& title, QString& value, QWidget* parent)
{
    const FocusReturn focusReturn;
    if (script().on) {
        // The proposed text is recorded as start; with no queued input the box counts as accepted
        // and value keeps that text.
        record(QStringLiteral("input"), title, prompt, 0, value);
        if (script().inputs.isEmpty())
            return true;   // OK with the default text
        const std::optional<QString> answer = script().inputs.dequeue();
        // A nullopt entry, queued by setNextInputCancelled, cancels and leaves value untouched.
        if (!answer)
            return false;
        value = *answer;
        return true;
    }
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, value, &ok);
    // value is overwritten only on OK, so a cancel keeps the caller's default text.
    if (ok)
        value = text;
    return ok;
}

QString Dialogs::openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    const FocusReturn focusReturn;
    if (script().on) {
        // The filter is recorded as the text and the start folder as start.
        record(QStringLiteral("open"), caption, filter, 0, folder);
        // An empty result is what a cancelled Qt file dialog returns, so an empty queue reads as a
        // cancel.
        return script().fileNames.isEmpty() ? QString() : script().fileNames.dequeue();
    }
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString Dialogs::saveFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    const FocusReturn focusReturn;
    if (script().on) {
        record(QStringLiteral("save"), caption, filter, 0, folder);
        return script().fileNames.isEmpty() ? QString() : script().fileNames.dequeue();
    }
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

bool Dialogs::chooseColor(QWidget* parent, QColor& color, const QString& title)
{
    const FocusReturn focusReturn;
    if (script().on) {
        // A colour dialog has no separate caption: its title is recorded as the text and the title
        // field stays empty.
        record(QStringLiteral("color"), QString(), title);
        // An empty queue and an invalid queued colour both mean cancelled, and color keeps its
        // value.
        const QColor next = script().colors.isEmpty() ? QColor() : script().colors.dequeue();
        if (!next.isValid())
            return false;
        color = next;
        return true;
    }
    // QColorDialog::getColor returns an invalid colour when cancelled.
    const QColor chosen = QColorDialog::getColor(color, parent, title);
    if (!chosen.isValid())
        return false;
    color = chosen;
    return true;
}

bool Dialogs::choosePrinter(QWidget* parent, QPrinter& printer, const QString& title)
{
    const FocusReturn focusReturn;
    if (script().on) {
        record(QStringLiteral("printer"), title, QString());
        // With nothing queued a printer dialog counts as accepted.
        return script().printers.isEmpty() ? true : script().printers.dequeue();
    }
    // QPrintDialog writes the user's choices into printer, which the caller then prints with.
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

bool Dialogs::choosePrinterAllPages(QWidget* parent, QPrinter& printer, const QString& title)
{
    const FocusReturn focusReturn;
    if (script().on) {
        record(QStringLiteral("printer"), title, QString());
        return script().printers.isEmpty() ? true : script().printers.dequeue();
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    // Selection, page range and current page are all switched off so only whole documents can be
    // printed, while printing to a file stays on.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

bool Dialogs::printerSetup(QWidget* parent, QPrinter& printer, const QString& title)
{
    const FocusReturn focusReturn;
    if (script().on) {
        record(QStringLiteral("printsetup"), title, QString());
        return script().printers.isEmpty() ? true : script().printers.dequeue();
    }
    QPageSetupDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

void Dialogs::setScripted(bool scripted) { script().on = scripted; }
bool Dialogs::scripted() { return script().on; }
void Dialogs::setNextAnswer(int answer) { script().answers.enqueue(answer); }
void Dialogs::setNextInput(const QString& text) { script().inputs.enqueue(text); }
void Dialogs::setNextInputCancelled() { script().inputs.enqueue(std::nullopt); }
void Dialogs::setNextFileName(const QString& path) { script().fileNames.enqueue(path); }
void Dialogs::setNextColor(const QColor& color) { script().colors.enqueue(color); }
void Dialogs::setNextPrinterAccepted(bool accepted) { script().printers.enqueue(accepted); }
void Dialogs::setWhileNextShown(std::function<void()> action) { script().whileShown = std::move(action); }
// A copy of the record, in the order the dialogs were opened.
QList<ShownDialog> Dialogs::shown() { return script().shown; }

void Dialogs::reset()
{
    // The mode survives a reset, so a test can clear queues and record between steps without
    // leaving scripted mode.
    const bool on = script().on;
    script() = Script{};
    script().on = on;
}

} // namespace kt::ui
