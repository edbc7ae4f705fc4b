#pragma once
// The program's own message boxes in a window test, shown as the user sees them: a box
// takes the focus and the activation from its window and gives them back when answered,
// which scripted answers never do.
#include "core/ui/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace kt::test {

// While one lives, the boxes are real; the scripted answers come back after it.
struct RealBoxes {
    RealBoxes() { ui::Dialogs::setScripted(false); }
    ~RealBoxes() { ui::Dialogs::setScripted(true); }
    RealBoxes(const RealBoxes&) = delete;
    RealBoxes& operator=(const RealBoxes&) = delete;
};

// Answers the next message box with a key as soon as it shows (Return its default
// button, Escape its cancelling one) and notes its text. The window the box stood over is
// then made active again, as a window manager does once the box has gone (the offscreen
// platform activates no window of its own): after the program is back in its event loop.
inline void AnswerNextBox(QStringList& texts, Qt::Key key = Qt::Key_Return)
{
    QTimer::singleShot(0, [&texts, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no message box";
        texts << box->text();
        if (QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr)
            QTimer::singleShot(0, owner, [owner] { QApplication::setActiveWindow(owner); });
        QTest::keyClick(box, key);
    });
}

} // namespace kt::test
