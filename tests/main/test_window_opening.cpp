// The windows the program opens by hand, as a user meets them: placed by their frame on
// the screen, active, and ready for the keyboard without a click.
#include "MainWindowFixture.h"

#include "core/FolderKey.h"
#include "core/Settings.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/WindowShow.h"
#include "main/FolderTree.h"
#include "main/KT_Main.h"
#include "validation/ui/KT_Validate.h"

#include <QApplication>
#include <QPlatformSurfaceEvent>
#include <QScreen>
#include <QTest>

using namespace kt;

namespace {

struct Key {
    int key;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
};
using Keys = QList<Key>;

const Key AltE{Qt::Key_E, Qt::AltModifier};
const Key AltF{Qt::Key_F, Qt::AltModifier};
const Key AltP{Qt::Key_P, Qt::AltModifier};
const Key AltH{Qt::Key_H, Qt::AltModifier};
const Key AltS{Qt::Key_S, Qt::AltModifier};
const Key Enter{Qt::Key_Return};
const Key Esc{Qt::Key_Escape};

// Keys as a user types them: into the open menu, else to the control that has the focus,
// else to the active window (a window that is not active gets none of them).
void press(const Keys& keys)
{
    for (const Key& k : keys) {
        QWidget* target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        ASSERT_NE(target, nullptr) << "no window is active";
        QTest::keyClick(target, Qt::Key(k.key), k.mods);
        QApplication::processEvents();
    }
}

QWidget* shownWindow(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// The size a window has when its native window is made. One resized after that, while it
// is shown, is placed by its client area on X11, where the frame is not known yet.
class CreatedSize : public QObject {
public:
    QSize size;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PlatformSurface
            && static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
            size = static_cast<QWidget*>(watched)->size();
        return false;
    }
};

class WindowOpeningTest : public kt::test::MainWindowFixture {
protected:
    int deck = 0;

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        deck = kt::test::AddRow(path, QStringLiteral("Folders"), {{"FolderName", QStringLiteral("Deck")}, {"Parent", 1}});
        // Twelve reports: the editors' report menu then offers More Reports.
        for (int i = 0; i < 12; ++i)
            kt::test::AddRow(path, QStringLiteral("Reports"),
                             {{"Parent", FolderKey(deck)}, {"Name", QStringLiteral("SAILOR %1").arg(QChar('A' + i))},
                              {"Rate", QStringLiteral("BM2")}, {"SSN", QStringLiteral("123456789")},
                              {"ReportType", QStringLiteral("Eval")}});
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() != QLatin1String("KT_Main"))
                w->close();
        MainWindowFixture::TearDown();
    }

    // The main window as the program starts it, with the folder Deck clicked.
    void start(KT_Main& w)
    {
        w.Load();
        ui::ShowActivated(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        const QRect node = w.Folders()->visualItemRect(ui::FindNode(w.Folders(), FolderKey(deck)));
        QTest::mouseClick(w.Folders()->viewport(), Qt::LeftButton, {}, node.center());
        ASSERT_EQ(w.SelectedFolderKey(), FolderKey(deck));
    }
};

} // namespace

TEST_F(WindowOpeningTest, EveryWindowOpensActiveWithItsFirstControlFocused)
{
    struct Case {
        const char* what;
        Keys keys;               // from the main window
        QString window;          // the window that opens
        QString focus;           // the control that has the focus then; none when empty
        bool escCloses = true;   // a dialog; the editors stay
    };
    const Keys newEval{AltF, {Qt::Key_N}, {Qt::Key_E}};
    const Case cases[] = {
        {"Validate Folder", {AltE, {Qt::Key_V}}, "KT_Validate", "Problems"},
        {"Find Report", {AltE, {Qt::Key_I}}, "KT_FindReport", "Criteria"},
        {"Options", {AltE, {Qt::Key_O}}, "KT_Options", "SSTab1"},
        {"Summary Letter", {AltP, {Qt::Key_L}}, "KT_SummaryLetter", "Profiles"},
        {"PSR request", {AltP, {Qt::Key_P}}, "KT_PSRRequest", "PSRName"},
        {"Import Data", {AltF, {Qt::Key_I}}, "KT_ImportData", "File1"},
        // Two items of the Help menu share the A: the second A reaches About.
        {"About", {AltH, {Qt::Key_A}, {Qt::Key_A}, Enter}, "KT_About", ""},   // it has no controls
        {"New folder", {AltF, {Qt::Key_N}, {Qt::Key_F}}, "KT_FolderTemplate", "FolderName"},
        {"New evaluation", newEval, "KT_Eval", "Eval_1_Name", false},
        {"New fitness report", {AltF, {Qt::Key_N}, {Qt::Key_R}}, "KT_FitRep", "FitRep_1_Name", false},
        // The last item of the editor's Open Evaluation menu.
        {"More Reports", newEval + Keys{AltF, {Qt::Key_O}, {Qt::Key_Up}, Enter}, "KT_MoreReports", "Reports"},
        {"Validate Report in an editor", newEval + Keys{{Qt::Key_F9}}, "KT_Validate", "Problems"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KT_Main w;
        start(w);
        press(c.keys);
        QWidget* window = shownWindow(c.window);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(QApplication::activeWindow(), window);
        QWidget* focus = QApplication::focusWidget();
        if (c.focus.isEmpty()) {
            EXPECT_EQ(focus, nullptr);
        } else {
            ASSERT_NE(focus, nullptr);
            EXPECT_EQ(focus->window(), window);
            // The control itself, or a part of it (the bar of a tab control).
            QWidget* control = focus;
            while (control != window && control->objectName() != c.focus)
                control = control->parentWidget();
            EXPECT_EQ(control->objectName(), c.focus) << "focus on " << focus->objectName().toStdString();
        }
        if (c.escCloses) {
            press({Esc});
            EXPECT_EQ(shownWindow(c.window), nullptr) << "Esc left it open";
        }
        TearDown();
        SetUp();
    }
}


TEST_F(WindowOpeningTest, ValidateTakesEnterAltSAndEscWithoutAClick)
{
    struct Case {
        const char* what;
        Keys open;
        QString opener;
    };
    const Case cases[] = {
        {"Validate Folder", {AltE, {Qt::Key_V}}, "KT_Main"},
        {"F9 in an editor", {AltF, {Qt::Key_N}, {Qt::Key_E}, {Qt::Key_F9}}, "KT_Eval"},
    };
    for (const Case& c : cases) {
        for (const Key& key : {Enter, AltS}) {
            SCOPED_TRACE(testing::Message() << c.what << ", key " << key.key);
            KT_Main w;
            start(w);
            press(c.open);
            auto* validate = qobject_cast<KT_Validate*>(shownWindow(QStringLiteral("KT_Validate")));
            ASSERT_NE(validate, nullptr);
            QWidget* opener = shownWindow(c.opener);
            ASSERT_NE(opener, nullptr);
            EXPECT_FALSE(opener->isEnabled());
            press({key});
            // A button's access key clicks it as the mouse does, with its short press.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return validate->Log().PlainText().contains(QStringLiteral("Starting Validation")); }, 2000));
            press({Esc});
            EXPECT_EQ(shownWindow(QStringLiteral("KT_Validate")), nullptr);
            EXPECT_TRUE(opener->isEnabled());
            TearDown();
            SetUp();
        }
    }
}

TEST_F(WindowOpeningTest, TheMainWindowShowsItsWholeFrameOnTheScreen)
{
    struct Case {
        const char* what;
        int top, left;   // the stored place in twips; 0 keeps the design place
    };
    const Case cases[] = {
        {"first start", 0, 0},
        {"stored beyond the screen's bottom right", 30000, 30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("ScreenX"), QString::number(c.top));
        WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("ScreenY"), QString::number(c.left));
        KT_Main w;
        CreatedSize created;
        w.installEventFilter(&created);
        w.Load();
        const QPoint placed = w.pos();
        ui::ShowActivated(&w);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        const QRect screen = w.screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(w.frameGeometry())) << "frame " << w.frameGeometry().x() << ','
                                                        << w.frameGeometry().y() << " screen " << screen.width()
                                                        << 'x' << screen.height();
        EXPECT_EQ(created.size, w.size()) << "resized after its native window was made";
        if (c.top == 0)
            EXPECT_EQ(w.frameGeometry().topLeft(), placed);
    }

    // An editor opened and closed: the main window comes back active, its frame where it was.
    KT_Main w;
    start(w);
    const QRect frame = w.frameGeometry();
    press({AltF, {Qt::Key_N}, {Qt::Key_E}});
    ASSERT_NE(shownWindow(QStringLiteral("KT_Eval")), nullptr);
    EXPECT_FALSE(w.isVisible());
    ui::Dialogs::setNextAnswer(ui::AnswerNo);   // "Save report?", should it ask
    press({AltF, {Qt::Key_C}});
    EXPECT_EQ(shownWindow(QStringLiteral("KT_Eval")), nullptr);
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.frameGeometry(), frame);
    EXPECT_EQ(QApplication::activeWindow(), &w);
}
