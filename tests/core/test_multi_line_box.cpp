// The multi-line box takes what is pasted or dropped into it as plain text, and only when
// the data holds some.
#include "UserInput.h"

#include "core/ui/MultiLineBox.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

using kt::ui::MultiLineBox;
namespace user = kt::test::user;

namespace {

struct Offered {
    const char* what;
    std::function<void(QMimeData&)> fill;
    QString goesIn;   // what the box takes of it
};

const Offered kOffers[] = {
    {"no data at all", [](QMimeData&) {}, QString()},
    {"rich text without plain text", [](QMimeData& d) { d.setHtml(QStringLiteral("<b>BOLD</b>")); }, QString()},
    {"a picture", [](QMimeData& d) { d.setImageData(QImage(4, 4, QImage::Format_RGB32)); }, QString()},
    {"an empty text", [](QMimeData& d) { d.setText(QString()); }, QString()},
    {"plain text of two lines", [](QMimeData& d) { d.setText(QStringLiteral("XY\nZ")); }, QStringLiteral("XY\nZ")},
    {"rich text with its plain text", [](QMimeData& d) {
         d.setHtml(QStringLiteral("<b>BOLD</b>"));
         d.setText(QStringLiteral("PLAIN"));
     }, QStringLiteral("PLAIN")},
    // Offered first, markdown would go in read as markdown: the stars gone, the text bold.
    {"markdown first, its text after", [](QMimeData& d) {
         d.setData(QStringLiteral("text/markdown"), "**MD** # not a heading");
         d.setText(QStringLiteral("**MD** # not a heading"));
     }, QStringLiteral("**MD** # not a heading")},
    {"the address of a file", [](QMimeData& d) { d.setUrls({QUrl(QStringLiteral("file:///tmp/a.txt"))}); },
     QStringLiteral("file:///tmp/a.txt")},
};

class MultiLineBoxTest : public ::testing::Test {
protected:
    QWidget window;
    MultiLineBox* box = new MultiLineBox(&window);

    void SetUp() override
    {
        window.resize(300, 200);
        box->setGeometry(10, 10, 280, 180);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        user::Click(box);
        user::Type(QStringLiteral("AB"));
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    // The text as a user sees it, every character of it in the box's plain format.
    QString shown() const
    {
        for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                EXPECT_EQ(it.fragment().charFormat().fontWeight(), QFont::Normal) << it.fragment().text().toStdString();
        return box->toPlainText();
    }
};

} // namespace

TEST_F(MultiLineBoxTest, CtrlVTakesOnlyThePlainTextOnTheClipboard)
{
    for (const Offered& o : kOffers) {
        SCOPED_TRACE(o.what);
        box->setPlainText(QStringLiteral("AB"));
        box->moveCursor(QTextCursor::End);
        auto* data = new QMimeData;
        o.fill(*data);
        QGuiApplication::clipboard()->setMimeData(data);
        user::Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(shown(), QStringLiteral("AB") + o.goesIn);
        user::Type(QStringLiteral("C"));
        EXPECT_EQ(box->toPlainText(), QStringLiteral("AB") + o.goesIn + QStringLiteral("C"));
    }
}

TEST_F(MultiLineBoxTest, ADropTakesOnlyThePlainTextDropped)
{
    for (const Offered& o : kOffers) {
        SCOPED_TRACE(o.what);
        box->setPlainText(QStringLiteral("AB"));
        QMimeData data;
        o.fill(data);
        // Let go below the text: what goes in goes at its end.
        QWidget* area = box->viewport();
        const QPoint at(area->width() - 5, area->height() - 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &enter);
        EXPECT_EQ(enter.isAccepted(), !o.goesIn.isEmpty());
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(area, &drop);
        EXPECT_EQ(shown(), QStringLiteral("AB") + o.goesIn);
    }
}

// Under X11 a middle click pastes the text last selected in any program; with none
// selected anywhere, it pastes nothing.
TEST_F(MultiLineBoxTest, MiddleClickWithNothingSelectedAnywhereChangesNothing)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        GTEST_SKIP() << "this platform has no selection to paste";
    clipboard->clear(QClipboard::Selection);
    QTest::mouseClick(box->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("AB"));
    clipboard->setMimeData(new QMimeData, QClipboard::Selection);
    QTest::mouseClick(box->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("AB"));
}
