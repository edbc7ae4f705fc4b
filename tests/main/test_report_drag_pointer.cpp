// The pointer of a report drag: the icon of a copy or of a move, whatever the control under
// the pointer accepts, changed at once when the drag changes between the two.
#include "main/ReportDragPointer.h"

#include <QCursor>
#include <QDrag>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

using namespace kt;

namespace {

QPixmap Solid(Qt::GlobalColor color)
{
    QPixmap p(32, 32);
    p.fill(color);
    return p;
}

const Qt::DropAction kActions[] = {Qt::MoveAction, Qt::CopyAction, Qt::LinkAction, Qt::IgnoreAction};

} // namespace

TEST(ReportDragPointer, EveryActionShowsTheIconOfTheDragsStateAndAChangeShowsAtOnce)
{
    const QPixmap move = Solid(Qt::red);
    const QPixmap copy = Solid(Qt::green);
    QWidget source;
    auto* drag = new QDrag(&source);
    ReportDragPointer pointer(move, copy);

    // Before the drag runs, only the drag is told; the pointer on screen is left alone.
    pointer.attach(drag, true);
    for (Qt::DropAction action : kActions)
        EXPECT_EQ(drag->dragCursor(action).toImage(), copy.toImage()) << int(action);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // The running drag shows its pointer as the application's override cursor.
    QGuiApplication::setOverrideCursor(QCursor(copy));
    struct Step {
        const char* what;
        bool copies;
        const QPixmap& icon;
    };
    const Step steps[] = {
        {"turned into a move", false, move},
        {"a move again", false, move},
        {"back to a copy", true, copy},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        pointer.show(s.copies);
        for (Qt::DropAction action : kActions)
            EXPECT_EQ(drag->dragCursor(action).toImage(), s.icon.toImage()) << int(action);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->pixmap().toImage(), s.icon.toImage());
    }
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the drag's own pointer was replaced, not stacked";

    // A drag that has ended changes nothing.
    delete drag;
    pointer.show(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
