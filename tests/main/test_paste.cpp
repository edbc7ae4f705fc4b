// Pasting and dropping into the program's boxes, in the windows a user opens from the main
// window. A clipboard that holds nothing (no program owns it yet) pastes nothing and the
// box takes keys as before; plain text still goes in.
#include "MainWindowFixture.h"
#include "UserInput.h"

#include "core/FolderKey.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/WindowShow.h"
#include "main/FolderTree.h"
#include "main/KT_Main.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace kt;
namespace user = kt::test::user;

namespace {

using Keys = QList<QPair<Qt::Key, Qt::KeyboardModifiers>>;

// A box of a window the main window opens.
struct Box {
    const char* what;
    Keys open;         // from the main window
    QString window;    // the window that opens
    QString box;       // the box's name in it
};

const Keys kNewEval{{Qt::Key_F, Qt::AltModifier}, {Qt::Key_N, {}}, {Qt::Key_E, {}}};
const Keys kNewFitRep{{Qt::Key_F, Qt::AltModifier}, {Qt::Key_N, {}}, {Qt::Key_R, {}}};
const Keys kNewFolder{{Qt::Key_F, Qt::AltModifier}, {Qt::Key_N, {}}, {Qt::Key_F, {}}};
const Keys kSummaryLetter{{Qt::Key_P, Qt::AltModifier}, {Qt::Key_L, {}}};
const Keys kRequest{{Qt::Key_P, Qt::AltModifier}, {Qt::Key_P, {}}};

const Box kBoxes[] = {
    {"evaluation, Block 28", kNewEval, "KT_Eval", "Eval_Achievements"},
    {"evaluation, Block 43", kNewEval, "KT_Eval", "Eval_Comments"},
    {"evaluation, name (a line box)", kNewEval, "KT_Eval", "Eval_1_Name"},
    {"fitness report, Block 28", kNewFitRep, "KT_FitRep", "FitRep_Achievements"},
    {"Summary Letter, ISIC address", kSummaryLetter, "KT_SummaryLetter", "ISICAddress"},
    {"Summary Letter, profile (an editable list)", kSummaryLetter, "KT_SummaryLetter", "Profiles"},
    {"request window, address", kRequest, "KT_PSRRequest", "PSRAddress"},
    {"new folder, Block 28", kNewFolder, "KT_FolderTemplate", "Block_28"},
    {"new folder, Block 48", kNewFolder, "KT_FolderTemplate", "Block_48"},
};

QString TextOf(QWidget* box)
{
    if (auto* p = qobject_cast<QPlainTextEdit*>(box))
        return p->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(box))
        return c->currentText();
    if (auto* e = qobject_cast<QLineEdit*>(box))
        return e->text();
    ADD_FAILURE() << "not a text box: " << box->objectName().toStdString();
    return {};
}

// Where a drop lands on the box: a multi-line box's text area, a list's line.
QWidget* DropTarget(QWidget* box)
{
    if (auto* p = qobject_cast<QPlainTextEdit*>(box))
        return p->viewport();
    if (auto* c = qobject_cast<QComboBox*>(box))
        return c->lineEdit();
    return box;
}

// Data dragged from another program and let go over the box, as the windowing system hands
// it on: the drag comes in, moves over it and is dropped.
void Drop(QWidget* box, const QMimeData& data)
{
    QWidget* target = DropTarget(box);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QApplication::processEvents();
}

QWidget* ShownWindow(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

class PasteTest : public kt::test::MainWindowFixture {
protected:
    int deck = 0;
    std::unique_ptr<KT_Main> main;

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        deck = kt::test::AddRow(path, QStringLiteral("Folders"), {{"FolderName", QStringLiteral("Deck")}, {"Parent", 1}});
        // A report in the folder: the Summary Letter opens only for a folder with some.
        kt::test::AddRow(path, QStringLiteral("Reports"),
                         {{"Parent", FolderKey(deck)}, {"Name", QStringLiteral("SAILOR A")}, {"Rate", QStringLiteral("BM2")},
                          {"ReportType", QStringLiteral("Eval")}});
    }
    void TearDown() override
    {
        ui::Dialogs::setNextAnswer(ui::AnswerNo);   // an editor's "Save report?"
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() != QLatin1String("KT_Main"))
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
        QGuiApplication::clipboard()->clear();
        MainWindowFixture::TearDown();
    }

    // The main window with the folder Deck clicked, then the box's window opened by its
    // keys and a click into the box (its page brought forward first, as a user does).
    QWidget* openBox(const Box& b)
    {
        main = std::make_unique<KT_Main>();
        main->Load();
        ui::ShowActivated(main.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
        const QRect node = main->Folders()->visualItemRect(ui::FindNode(main->Folders(), FolderKey(deck)));
        QTest::mouseClick(main->Folders()->viewport(), Qt::LeftButton, {}, node.center());
        for (const auto& [key, modifiers] : b.open) {
            QWidget* target = QApplication::activePopupWidget();
            if (!target)
                target = QApplication::focusWidget();
            if (!target)
                target = QApplication::activeWindow();
            if (!target) {
                ADD_FAILURE() << "no window is active";
                return nullptr;
            }
            QTest::keyClick(target, key, modifiers);
            QApplication::processEvents();
        }
        QWidget* window = ShownWindow(b.window);
        if (!window) {
            ADD_FAILURE() << "the window did not open";
            return nullptr;
        }
        auto* box = window->findChild<QWidget*>(b.box);
        if (!box) {
            ADD_FAILURE() << "no box " << b.box.toStdString();
            return nullptr;
        }
        for (QWidget* w = box; w && w != window; w = w->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                if (const int i = tabs->indexOf(w); i >= 0 && i != tabs->currentIndex())
                    user::Click(tabs->tabBar(), tabs->tabBar()->tabRect(i).center());
        auto* list = qobject_cast<QComboBox*>(box);
        user::Click(list ? list->lineEdit() : box);
        EXPECT_EQ(QApplication::focusWidget(), box);
        return box;
    }
};

} // namespace

// Ctrl+V with a clipboard that holds no data at all pastes nothing; the box goes on taking
// keys. So does a drop of such data.
TEST_F(PasteTest, NothingOnTheClipboardOrDroppedChangesNothing)
{
    for (const Box& b : kBoxes) {
        SCOPED_TRACE(b.what);
        QPointer<QWidget> box = openBox(b);
        ASSERT_TRUE(box);
        user::Type(QStringLiteral("AB"));
        const QString before = TextOf(box);
        ASSERT_TRUE(before.contains(QLatin1String("AB")));

        // No program owns the clipboard (under X11 its data then has no formats at all),
        // then one owns it with nothing on it.
        QGuiApplication::clipboard()->clear();
        user::Key(Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(box);
        EXPECT_EQ(TextOf(box), before);
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
        user::Key(Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(box);
        EXPECT_EQ(TextOf(box), before);

        const QMimeData nothing;
        Drop(box, nothing);
        EXPECT_EQ(TextOf(box), before);

        user::Type(QStringLiteral("C"));
        EXPECT_EQ(TextOf(box).remove(QLatin1Char('C')), before) << "the box took no more keys";
        EXPECT_TRUE(TextOf(box).contains(QLatin1String("ABC")));
        TearDown();
        SetUp();
    }
}

// Plain text on the clipboard, or dropped, goes in where the caret or the drop is.
TEST_F(PasteTest, PlainTextPastesAndDrops)
{
    for (const Box& b : kBoxes) {
        SCOPED_TRACE(b.what);
        QPointer<QWidget> box = openBox(b);
        ASSERT_TRUE(box);
        user::Type(QStringLiteral("AB"));
        QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
        user::Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(TextOf(box).contains(QLatin1String("ABXY"))) << TextOf(box).toStdString();

        QMimeData dropped;
        dropped.setText(QStringLiteral("QZ"));
        Drop(box, dropped);
        EXPECT_TRUE(TextOf(box).contains(QLatin1String("QZ"))) << TextOf(box).toStdString();
        TearDown();
        SetUp();
    }
}
