// An editable combo box that fills only on a choice from its list.
#include "UserInput.h"

#include "core/ui/ListChoice.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace user = kt::test::user;

namespace {

// A window with the box, a text box after it and a default button, as the request and
// summary letter windows have them.
class ListChoiceTest : public ::testing::Test {
protected:
    QDialog window;
    QComboBox* box = new QComboBox;
    QLineEdit* next = new QLineEdit;
    QPushButton* ok = new QPushButton(QStringLiteral("OK"));
    QList<int> chosen;
    int clicks = 0;

    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(next);
        layout->addWidget(ok);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &window, [this] { ++clicks; });
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItems({QStringLiteral("abc"), QStringLiteral("other"), QStringLiteral("abc")});
        box->setCurrentIndex(-1);
        box->setEditText(QString());
        kt::ui::OnListChoice(box, &window, [this](int i) { chosen << i; });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        user::Click(box->lineEdit());
        ASSERT_EQ(user::Focus(), box);
    }
};

} // namespace

TEST_F(ListChoiceTest, TypedTextStaysAsTypedAndIsNoChoice)
{
    struct Case { const char* typed; const char* leave; };
    const Case cases[] = {{"abc", "Tab"}, {"abc", "Enter"}, {"abc", "click"}, {"ABC", "Tab"},
                          {"ABC", "Enter"}, {"Ab", "Tab"},   {"OTHER", "click"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " then " + c.leave);
        user::Click(box->lineEdit());
        user::Key(Qt::Key_A, Qt::ControlModifier);
        user::Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(box->currentText(), QString::fromLatin1(c.typed)) << "nothing is filled in while typing";
        const int clicksBefore = clicks;
        if (c.leave == std::string("Tab"))
            user::Tab();
        else if (c.leave == std::string("Enter"))
            user::Key(Qt::Key_Return);
        else
            user::Click(next);
        EXPECT_EQ(box->currentText(), QString::fromLatin1(c.typed));
        EXPECT_EQ(chosen, QList<int>());
        if (c.leave == std::string("Enter"))
            EXPECT_EQ(clicks, clicksBefore + 1) << "Enter in the box is the window's Enter";
        // And back into the box and out again: still no choice.
        user::Click(box->lineEdit());
        user::Click(next);
        EXPECT_EQ(box->currentText(), QString::fromLatin1(c.typed));
        EXPECT_EQ(chosen, QList<int>());
    }
}

TEST_F(ListChoiceTest, AClickInTheOpenListChooses)
{
    box->showPopup();
    QAbstractItemView* list = box->view();
    user::Click(list->viewport(), list->visualRect(box->model()->index(2, 0)).center());
    EXPECT_EQ(chosen, QList<int>{2});
    EXPECT_EQ(box->currentText(), QStringLiteral("abc"));
    EXPECT_EQ(box->currentIndex(), 2);
}

TEST_F(ListChoiceTest, TheKeysOfTheListChoose)
{
    // The list opened by its key, an entry picked by the arrows and Enter.
    user::Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(box->view()->isVisible());
    user::Key(Qt::Key_Down);
    user::Key(Qt::Key_Return);
    EXPECT_FALSE(box->view()->isVisible());
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(box->currentText(), box->itemText(chosen.last()));
    EXPECT_EQ(clicks, 0) << "Enter in the open list only chooses";
    // A step through the closed list is a choice too.
    chosen.clear();
    user::Key(Qt::Key_Down);
    EXPECT_EQ(chosen, QList<int>{box->currentIndex()});
    EXPECT_EQ(box->currentText(), box->itemText(box->currentIndex()));
}
