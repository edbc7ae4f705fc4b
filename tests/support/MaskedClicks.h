#pragma once
// Clicks into a box with an input mask, as a user makes them, at the box's left end, its
// middle and its right end, into an empty box and a filled one, then keys typed. Whatever
// the click, no character typed may fall off the mask's end; a click inside what is typed
// puts the caret where it lands; a box that selects its entry when entered keeps the
// selection through the click that enters it.
#include "UserInput.h"

#include <QLineEdit>
#include <functional>

namespace kt::test {

struct MaskedBoxUse {
    QLineEdit* box = nullptr;
    std::function<void()> leave;   // the focus out of the box, as the user moves it
    bool entrySelects = false;     // entering the box selects its whole entry
    QString full, fullShown;       // a whole entry as typed and as the box shows it
    QString other;                 // another whole entry, which a filled box holds
    QString start, rest;           // the whole entry typed in two parts
    int place = 0;                 // a place of fullShown clicked to correct it
    QString key, corrected;        // the key typed there, and what the box shows then
    // Checks of the window once a case has been typed (a save and what it stored), given
    // what the box shows.
    std::function<void(const QString& shown)> then;
};

// The SSN boxes' use: 444-55-6666 typed whole or in two parts, 987-65-4321 in a filled box,
// and the fifth place corrected to 9.
inline MaskedBoxUse SsnUse(QLineEdit* box, std::function<void()> leave, bool entrySelects)
{
    MaskedBoxUse use;
    use.box = box;
    use.leave = std::move(leave);
    use.entrySelects = entrySelects;
    use.full = QStringLiteral("444556666");
    use.fullShown = QStringLiteral("444-55-6666");
    use.other = QStringLiteral("987654321");
    use.start = QStringLiteral("44455");
    use.rest = QStringLiteral("6666");
    use.place = 4;
    use.key = QStringLiteral("9");
    use.corrected = QStringLiteral("444-95-6666");
    return use;
}

namespace masked {

enum class Where { Left, Middle, Right };

inline const char* NameOf(Where w) { return w == Where::Left ? "left" : w == Where::Middle ? "middle" : "right"; }

inline QPoint PointOf(const QLineEdit* box, Where w)
{
    const int y = box->height() / 2;
    switch (w) {
    case Where::Left: return {3, y};
    case Where::Middle: return {box->width() / 2, y};
    case Where::Right: return {box->width() - 4, y};
    }
    return {};
}

// The middle of the stretch of the box where a click puts the caret before a place.
inline QPoint PointBefore(QLineEdit* box, int place)
{
    const int y = box->height() / 2;
    int first = -1, last = -1;
    for (int x = 0; x < box->width(); ++x)
        if (box->cursorPositionAt(QPoint(x, y)) == place) {
            if (first < 0)
                first = x;
            last = x;
        }
    EXPECT_GE(first, 0) << "no point of the box before place " << place;
    return {(first + last) / 2, y};
}

} // namespace masked

inline void CheckClicksInMaskedBox(const MaskedBoxUse& use)
{
    using masked::Where;
    QLineEdit* box = use.box;
    ASSERT_NE(box, nullptr);
    const auto enter = [&](const QString& holding, QPoint at) {
        use.leave();
        ASSERT_NE(QApplication::focusWidget(), box);
        box->setText(holding);
        user::Click(box, at);
        ASSERT_EQ(QApplication::focusWidget(), box);
    };
    const auto done = [&](const QString& shown) {
        EXPECT_EQ(box->displayText(), shown);
        if (use.then)
            use.then(shown);
    };

    for (Where where : {Where::Left, Where::Middle, Where::Right}) {
        SCOPED_TRACE(std::string("an empty box clicked at its ") + masked::NameOf(where));
        enter(QString(), masked::PointOf(box, where));
        if (use.entrySelects)
            EXPECT_EQ(box->selectedText(), box->displayText()) << "the entry is selected";
        user::Type(use.full);
        done(use.fullShown);
    }

    for (Where where : {Where::Left, Where::Middle, Where::Right}) {
        SCOPED_TRACE(std::string("a filled box clicked at its ") + masked::NameOf(where));
        const QPoint at = masked::PointOf(box, where);
        enter(use.other, at);
        if (use.entrySelects) {
            EXPECT_EQ(box->selectedText(), box->displayText()) << "the entry is selected";
            user::Type(use.full);
            done(use.fullShown);
        } else if (where == Where::Left) {
            EXPECT_EQ(box->cursorPosition(), 0);
            user::Type(use.full);
            done(use.fullShown);
        } else if (where == Where::Middle) {
            EXPECT_EQ(box->cursorPosition(), box->cursorPositionAt(at)) << "the caret where the click fell";
        } else {
            EXPECT_EQ(box->cursorPosition(), box->displayText().size()) << "the caret at the end";
        }
    }

    {
        SCOPED_TRACE("a part typed, then a click at the right end of the box, then the rest");
        enter(QString(), masked::PointOf(box, Where::Left));
        user::Type(use.start);
        user::Click(box, masked::PointOf(box, Where::Right));
        user::Type(use.rest);
        done(use.fullShown);
    }

    {
        SCOPED_TRACE("a click on one character typed, then a key over it");
        enter(QString(), masked::PointOf(box, Where::Left));
        user::Type(use.full);
        user::Click(box, masked::PointBefore(box, use.place));
        EXPECT_EQ(box->cursorPosition(), use.place);
        user::Type(use.key);
        done(use.corrected);
    }

    {
        SCOPED_TRACE("a full box clicked at its right end takes no more");
        user::Click(box, masked::PointOf(box, Where::Right));
        EXPECT_EQ(box->cursorPosition(), box->displayText().size());
        user::Type(use.key);
        done(use.corrected);
    }
}

} // namespace kt::test
