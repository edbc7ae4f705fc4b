// A block whose entry selects its text, entered by a click: the click keeps the selection,
// so that typing replaces the entry as it does after Tab. A block whose entry selects
// nothing takes the caret where the click fell, and so does a second click.
#include "editor/EditorFixture.h"
#include "UserInput.h"

namespace kt::test {
namespace {

namespace user = kt::test::user;

class EntryClickTest : public EditorTest {
protected:
    // Where a click on the box's text lands, and the widget that takes it.
    static QWidget* clicked(QWidget* box)
    {
        if (auto* p = qobject_cast<QPlainTextEdit*>(box))
            return p->viewport();
        if (auto* c = qobject_cast<QComboBox*>(box))
            return c->lineEdit();
        return box;
    }
    static QString selected(QWidget* box)
    {
        if (auto* p = qobject_cast<QPlainTextEdit*>(box))
            return p->textCursor().selectedText();
        if (auto* c = qobject_cast<QComboBox*>(box))
            return c->lineEdit()->selectedText();
        return qobject_cast<QLineEdit*>(box)->selectedText();
    }
    static int caret(QWidget* box)
    {
        if (auto* p = qobject_cast<QPlainTextEdit*>(box))
            return p->textCursor().position();
        if (auto* c = qobject_cast<QComboBox*>(box))
            return c->lineEdit()->cursorPosition();
        return qobject_cast<QLineEdit*>(box)->cursorPosition();
    }
    static QString text(QWidget* box)
    {
        if (auto* p = qobject_cast<QPlainTextEdit*>(box))
            return p->toPlainText();
        if (auto* c = qobject_cast<QComboBox*>(box))
            return c->currentText();
        return qobject_cast<QLineEdit*>(box)->text();
    }
};

TEST_P(EntryClickTest, AClickIntoABlockKeepsWhatItsEntrySelects)
{
    struct Case {
        const char* box;
        const char* leaveTo;   // a box of the same page
        QString holding;
        QString selectedOnEntry;   // empty: the entry selects nothing
        QString typed;             // what the block takes on leaving
    };
    const Case cases[] = {
        {"1_Name", "1_Desig", "DOE, JOHN", "DOE, JOHN", "X"},
        {"UIC", "1_Name", "12345", "12345", "X"},
        {"DateCounseled", "1_Name", "99JUL15", "99JUL15", "NOT REQ"},
        {"RecommendA", "2_Name", "SHIP COMMAND", "SHIP COMMAND", "X"},
        {"Comments", "2_Name", "A GOOD YEAR OF WORK", "", "X"},
    };
    ASSERT_TRUE(openNew());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        QWidget* box = control(n(c.box));
        ASSERT_NE(box, nullptr);
        reveal(box);
        leaveTo(n(c.leaveTo));
        ShowText(box, c.holding, 0, 0);
        QWidget* target = clicked(box);
        const QPoint middle = target->rect().center();
        user::Click(target, middle);
        ASSERT_EQ(QApplication::focusWidget(), box) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        EXPECT_EQ(selected(box), c.selectedOnEntry);
        if (c.selectedOnEntry.isEmpty())
            EXPECT_GT(caret(box), 0) << "the caret where the click fell";
        // A second click into the box places the caret.
        user::Click(target, middle);
        EXPECT_EQ(selected(box), QString());
        const int at = caret(box);
        EXPECT_GT(at, 0);
        // Entered again and typed over, the selected entry is replaced.
        leaveTo(n(c.leaveTo));
        user::Click(target, middle);
        user::Type(c.typed);
        if (c.selectedOnEntry.isEmpty())
            EXPECT_EQ(text(box).size(), c.holding.size() + c.typed.size());
        else
            EXPECT_EQ(text(box), c.typed);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, EntryClickTest, ::testing::Values(FitRepCase(), EvalCase()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kt::test
