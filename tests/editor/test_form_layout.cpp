// The report editors' pages lie on the printed forms: every control of a block table sits
// in the blank space of its block, inside the page and its block, clear of the form's
// printed texts, rules and of the other controls, and every block's rectangle follows
// the form's rules. The printed texts read within their blocks, and the screen draws
// them where the layout places them. One case per form, each with its rows and its two
// printed pages.
#include "core/SchemaTables.h"
#include "core/ui/Twips.h"
#include "editor/BlockTable.h"
#include "editor/ui/FormPageView.h"
#include "EditorFixture.h"
#include "eval/EvalBlocks.h"
#include "fitrep/FitRepBlocks.h"
#include "print/FontFiles.h"
#include "print/forms/FormPage.h"
#include "print/forms/TextRoom.h"
#include "UserInput.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace kt::test {
namespace {

using editor::BlockRow;
using editor::ControlKind;
using editor::Page;
using print::forms::FormLine;
using print::forms::FormPage;
using print::forms::FormText;

struct FormCase {
    const char* name;
    const QList<BlockRow>& (*rows)();
    const FormPage& (*front)();
    const FormPage& (*back)();
    int pageWidth;
    int pageHeight;
    const editor::EditorForm& (*editorForm)();
    // Controls drawn one over the other on purpose (the primary duty box lies over the
    // start of the duties' first line).
    QList<QPair<QString, QString>> stacked;
};

const FormCase kForms[] = {
    {"FitRep", &fitrep::FitRepBlocks, &print::forms::FitRepFrontPage, &print::forms::FitRepBackPage,
     fitrep::PageWidth, fitrep::PageHeight, &fitrep::FitRepForm,
     {{QStringLiteral("FitRep_PrimaryDuty"), QStringLiteral("FitRep_Duties")}}},
    {"Eval", &eval::EvalBlocks, &print::forms::EvalFrontPage, &print::forms::EvalBackPage, eval::PageWidth,
     eval::PageHeight, &eval::EvalForm, {{QStringLiteral("Eval_PrimaryDuty"), QStringLiteral("Eval_Duties")}}},
};

// Test names and failures name the form, not the case's bytes.
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

// A grade row's box, as the editor places it.
QRect MarkBox(const BlockRow& row, int i) { return QRect(row.boxLeft[i], row.rect.top() - 20, 280, 285); }

// What a row puts on its page: a grade row its six boxes, any other row its control.
struct Piece {
    const BlockRow* row;
    QRect rect;
    QString name;
};

QList<Piece> Pieces(const QList<BlockRow>& rows, Page page)
{
    QList<Piece> pieces;
    for (const BlockRow& r : rows) {
        if (r.page != page)
            continue;
        if (r.kind == ControlKind::MarkRow) {
            for (int i = 0; i < r.boxLeft.size(); ++i)
                pieces << Piece{&r, MarkBox(r, i), QStringLiteral("%1(%2)").arg(r.control).arg(i)};
        } else {
            pieces << Piece{&r, r.rect, r.control};
        }
    }
    return pieces;
}

// The printed texts' extents as the editor's page draws them.
QList<QRect> TextExtents(const FormPage& page, int pageWidth)
{
    QList<QRect> extents;
    for (const print::forms::FittedText& f : print::forms::FittedTexts(page, pageWidth))
        extents << f.rect.toAlignedRect();
    return extents;
}

// A rule as a band 10 twips either side of its line: a control keeps at least that far
// from it (a screen pixel is 15 twips at 96 dots an inch).
constexpr int kRuleHalfWidth = 10;

// How far a check box may reach into the foot of the caption printed above it: the
// forms print their boxes right under their captions.
constexpr int kCheckTouch = 15;

bool CrossesRule(const QRect& r, const FormLine& l)
{
    const QLineF line(l.x1, l.y1, l.x2, l.y2);
    if (l.x1 != l.x2 && l.y1 != l.y2 && std::abs(l.x1 - l.x2) > 10) {
        // A slanting rule (the crossed-out cell of the summary line): test its ends
        // and middle against the rectangle.
        for (double f : {0.0, 0.25, 0.5, 0.75, 1.0})
            if (r.contains(line.pointAt(f).toPoint()))
                return true;
        return false;
    }
    const QRect band = QRect(QPoint(std::min(l.x1, l.x2), std::min(l.y1, l.y2)),
                             QPoint(std::max(l.x1, l.x2), std::max(l.y1, l.y2)))
                           .adjusted(-kRuleHalfWidth, -kRuleHalfWidth, kRuleHalfWidth, kRuleHalfWidth);
    return r.intersects(band);
}

// The rules of a page as single lines: a box rule gives its four sides.
QList<FormLine> RuleLines(const FormPage& form)
{
    QList<FormLine> lines;
    for (const FormLine& l : form.rules) {
        if (!l.box) {
            lines << l;
            continue;
        }
        lines << FormLine{l.x1, l.y1, l.x2, l.y1} << FormLine{l.x1, l.y2, l.x2, l.y2}
              << FormLine{l.x1, l.y1, l.x1, l.y2} << FormLine{l.x2, l.y1, l.x2, l.y2};
    }
    return lines;
}

// Whether a printed rule runs along the edge from (x1, y1) to (x2, y2) (one of the two
// coordinates the same), within a few twips of it and over its whole length.
bool EdgeOnRule(const QList<FormLine>& rules, int x1, int y1, int x2, int y2)
{
    constexpr int kSlack = 6;
    const bool horizontal = y1 == y2;
    int covered = horizontal ? x1 : y1;
    const int end = horizontal ? x2 : y2;
    // Walk along the edge, extending the covered stretch with every rule on its line.
    for (bool grew = true; grew && covered < end - kSlack;) {
        grew = false;
        for (const FormLine& l : rules) {
            if (horizontal) {
                if (std::abs(l.y1 - y1) > kSlack || std::abs(l.y2 - y1) > kSlack)
                    continue;
                const int a = std::min(l.x1, l.x2), b = std::max(l.x1, l.x2);
                if (a <= covered + kSlack && b > covered) {
                    covered = b;
                    grew = true;
                }
            } else {
                if (std::abs(l.x1 - x1) > kSlack || std::abs(l.x2 - x1) > kSlack)
                    continue;
                const int a = std::min(l.y1, l.y2), b = std::max(l.y1, l.y2);
                if (a <= covered + kSlack && b > covered) {
                    covered = b;
                    grew = true;
                }
            }
        }
    }
    return covered >= end - kSlack;
}

// A rectangle of the page on screen stands clear of every printed text and rule.
void ExpectClearOfTheForm(const QRect& r, const FormPage& page, int pageWidth)
{
    const QList<QRect> texts = TextExtents(page, pageWidth);
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_FALSE(r.intersects(texts[i])) << "covers \"" << page.texts[i].text.toStdString() << "\"";
    for (const FormLine& l : RuleLines(page))
        EXPECT_FALSE(CrossesRule(r, l)) << "crosses the rule " << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2;
}

class FormLayout : public ::testing::TestWithParam<FormCase> {
protected:
    const QList<BlockRow>& rows() const { return GetParam().rows(); }
    const FormPage& form(Page p) const { return p == Page::Front ? GetParam().front() : GetParam().back(); }
};

TEST_P(FormLayout, ControlsLieInsideThePageAndTheirBlocks)
{
    const QRect page(0, 0, GetParam().pageWidth, GetParam().pageHeight);
    for (Page p : {Page::Front, Page::Back}) {
        for (const Piece& piece : Pieces(rows(), p)) {
            EXPECT_TRUE(piece.rect.isValid()) << piece.name.toStdString();
            EXPECT_TRUE(page.contains(piece.rect)) << piece.name.toStdString() << " off the page";
            EXPECT_TRUE(piece.row->shapeRect.contains(piece.rect)) << piece.name.toStdString() << " off its block";
        }
        // A grade row's boxes each stand in their own column cell.
        for (const BlockRow& r : rows()) {
            if (r.page != p || r.kind != ControlKind::MarkRow)
                continue;
            ASSERT_EQ(r.boxLeft.size(), 6) << r.control.toStdString();
            ASSERT_EQ(r.cellEdges.size(), 7) << r.control.toStdString();
            for (int i = 0; i < 6; ++i) {
                const QRect box = MarkBox(r, i);
                EXPECT_GE(box.left(), r.cellEdges[i]) << r.control.toStdString() << " box " << i;
                EXPECT_LT(box.right(), r.cellEdges[i + 1]) << r.control.toStdString() << " box " << i;
            }
        }
    }
}

TEST_P(FormLayout, ControlsOfAPageDoNotOverlap)
{
    for (Page p : {Page::Front, Page::Back}) {
        const QList<Piece> pieces = Pieces(rows(), p);
        for (int i = 0; i < pieces.size(); ++i) {
            for (int j = i + 1; j < pieces.size(); ++j) {
                const Piece& a = pieces[i];
                const Piece& b = pieces[j];
                const QPair<QString, QString> pair(a.row->control, b.row->control);
                const QPair<QString, QString> reversed(b.row->control, a.row->control);
                if (GetParam().stacked.contains(pair) || GetParam().stacked.contains(reversed))
                    continue;
                EXPECT_FALSE(a.rect.intersects(b.rect)) << a.name.toStdString() << " / " << b.name.toStdString();
            }
        }
    }
}

TEST_P(FormLayout, ControlsClearThePrintedTextsAndRules)
{
    for (Page p : {Page::Front, Page::Back}) {
        const FormPage& page = form(p);
        const QList<FormLine> rules = RuleLines(page);
        const QList<QRect> extents = TextExtents(page, GetParam().pageWidth);
        for (const Piece& piece : Pieces(rows(), p)) {
            const std::string name = piece.name.toStdString();
            for (int i = 0; i < page.texts.size(); ++i) {
                const FormText& t = page.texts[i];
                const QRect text = extents[i];
                if (!piece.rect.intersects(text))
                    continue;
                const bool touchesCaption = piece.row->kind == ControlKind::Check && text.top() < piece.rect.top() &&
                                            text.bottom() - piece.rect.top() < kCheckTouch;
                EXPECT_TRUE(touchesCaption) << name << " covers \"" << t.text.toStdString() << "\"";
            }
            for (const FormLine& l : rules)
                EXPECT_FALSE(CrossesRule(piece.rect, l))
                    << name << " crosses the rule " << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2;
        }
    }
}

// A line-limit warning stands in its block, clear of the form's texts and rules and of
// every control but the box whose lines it counts.
TEST_P(FormLayout, WarningsClearTheForm)
{
    for (const editor::LineLimit& w : GetParam().editorForm().lineLimits) {
        SCOPED_TRACE(w.label.toStdString());
        ExpectClearOfTheForm(w.rect, form(w.page), GetParam().pageWidth);
        for (const Piece& piece : Pieces(rows(), w.page))
            EXPECT_TRUE(piece.row->control == w.control || !w.rect.intersects(piece.rect))
                << "covers " << piece.name.toStdString();
    }
}

TEST_P(FormLayout, BlocksFollowThePrintedRules)
{
    for (Page p : {Page::Front, Page::Back}) {
        const QList<FormLine> rules = RuleLines(form(p));
        for (const BlockRow& r : rows()) {
            if (r.page != p)
                continue;
            const std::string name = r.control.toStdString();
            QList<QRect> cells{r.shapeRect};
            if (r.kind == ControlKind::MarkRow) {
                for (int i = 0; i + 1 < r.cellEdges.size(); ++i)
                    cells << QRect(QPoint(r.cellEdges[i], r.shapeRect.top()),
                                   QPoint(r.cellEdges[i + 1] - 1, r.shapeRect.bottom()));
            }
            for (const QRect& c : cells) {
                const int left = c.left(), top = c.top(), right = c.left() + c.width(), bottom = c.top() + c.height();
                EXPECT_TRUE(EdgeOnRule(rules, left, top, right, top)) << name << " top " << top;
                EXPECT_TRUE(EdgeOnRule(rules, left, bottom, right, bottom)) << name << " bottom " << bottom;
                EXPECT_TRUE(EdgeOnRule(rules, left, top, left, bottom)) << name << " left " << left;
                EXPECT_TRUE(EdgeOnRule(rules, right, top, right, bottom)) << name << " right " << right;
            }
        }
    }
}

// Each printed text reads within its block: it ends clear of every rule that stands
// beside its line right of its start, and no two texts of a line run into each other.
TEST_P(FormLayout, PrintedTextsReadWithinTheirBlocks)
{
    for (Page p : {Page::Front, Page::Back}) {
        const FormPage& page = form(p);
        const QList<QRect> extents = TextExtents(page, GetParam().pageWidth);
        for (int i = 0; i < extents.size(); ++i) {
            const QRect& a = extents[i];
            const std::string name = page.texts[i].text.toStdString();
            EXPECT_LE(a.right(), GetParam().pageWidth) << name;
            for (const FormLine& l : RuleLines(page)) {
                if (l.x1 != l.x2 || l.x1 <= a.left() + kRuleHalfWidth)
                    continue;
                const int beside = std::min(std::max(l.y1, l.y2), a.bottom()) - std::max(std::min(l.y1, l.y2), a.top());
                EXPECT_FALSE(beside > kRuleHalfWidth && a.right() >= l.x1 - kRuleHalfWidth)
                    << "\"" << name << "\" runs past the rule at x " << l.x1;
            }
            for (int j = i + 1; j < extents.size(); ++j) {
                const QRect& b = extents[j];
                // Texts of one line share most of their height.
                const int shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
                if (shared * 2 < std::min(a.height(), b.height()))
                    continue;
                EXPECT_FALSE(a.left() <= b.right() && b.left() <= a.right())
                    << "\"" << name << "\" runs into \"" << page.texts[j].text.toStdString() << "\"";
            }
        }
    }
}

// The page on screen draws every printed text inside the extent the layout gives it:
// a page of the texts alone leaves no ink outside them.
TEST_P(FormLayout, TheScreenPageDrawsTheTextsInTheirExtents)
{
    for (Page p : {Page::Front, Page::Back}) {
        SCOPED_TRACE(p == Page::Front ? "front" : "back");
        FormPage textsOnly;
        textsOnly.texts = form(p).texts;
        editor::ui::FormPageView view(textsOnly, GetParam().pageWidth, GetParam().pageHeight);
        QImage ink(view.size(), QImage::Format_RGB32);
        ink.fill(Qt::white);
        view.render(&ink);
        // The extents in pixels, a pixel of antialiasing around each.
        QImage allowed(view.size(), QImage::Format_Grayscale8);
        allowed.fill(0);
        QPainter mask(&allowed);
        for (const QRect& r : TextExtents(textsOnly, GetParam().pageWidth))
            mask.fillRect(view.toPixels(r).adjusted(-1, -1, 1, 1), Qt::white);
        mask.end();
        int stray = 0;
        QPoint first;
        for (int y = 0; y < ink.height(); ++y)
            for (int x = 0; x < ink.width(); ++x)
                if (qGray(ink.pixel(x, y)) < 128 && qGray(allowed.pixel(x, y)) == 0 && stray++ == 0)
                    first = QPoint(x, y);
        EXPECT_EQ(stray, 0) << "ink outside the texts, the first at twips " << view.widthTwips() * first.x() / view.width()
                            << "," << view.heightTwips() * first.y() / view.height();
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, FormLayout, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

// ---- the windows ----------------------------------------------------------------------

class ScreenLayout : public EditorTest {
protected:
    // The characters a single-line box must show whole: its field's size, a report date's
    // seven, an SSN's eleven with its dashes.
    static int Characters(const BlockRow& row)
    {
        if (row.kind == ControlKind::Date)
            return 7;
        if (row.kind == ControlKind::Masked)
            return 11;
        const db::TableDef reports = ReportsTableDef();
        const db::FieldDef* field = reports.field(row.field);
        return field && field->type == db::FieldType::Text ? field->size : 0;
    }

    const FormPage& printed(Page p) const
    {
        const bool fitrep = Case().name == std::string("FitRep");
        if (p == Page::Front)
            return fitrep ? print::forms::FitRepFrontPage() : print::forms::EvalFrontPage();
        return fitrep ? print::forms::FitRepBackPage() : print::forms::EvalBackPage();
    }

    // A control's place on its page in twips.
    static QRect Twips(const QWidget* w)
    {
        const QRect px = w->geometry();
        return QRect(QPoint(ui::PixelsToTwipsX(px.left()), ui::PixelsToTwipsY(px.top())),
                     QPoint(ui::PixelsToTwipsX(px.right() + 1) - 1, ui::PixelsToTwipsY(px.bottom() + 1) - 1));
    }
};

// Every single-line box shows a text of its field's full width whole, in its own font:
// the end of the text stands where the text's width puts it, nothing scrolled out.
TEST_P(ScreenLayout, TextBoxesShowTheirFieldsWhole)
{
    ASSERT_TRUE(openNew());
    for (const BlockRow& row : *Form().blocks) {
        const int characters = Characters(row);
        if (characters == 0 || row.kind == ControlKind::Memo || row.kind == ControlKind::MarkRow ||
            row.kind == ControlKind::Check)
            continue;
        SCOPED_TRACE(row.control.toStdString());
        editor->ShowPage(row.page);
        QWidget* w = control(row.control);
        auto* e = qobject_cast<QLineEdit*>(w);
        if (auto* c = qobject_cast<QComboBox*>(w))
            e = c->lineEdit();
        ASSERT_NE(e, nullptr);
        // Measured from the left edge, with the box's limits and rules off.
        const QSignalBlocker quiet(e);
        e->setAlignment(Qt::AlignLeft);
        e->setInputMask(QString());
        e->setMaxLength(32767);
        e->setText(QString());
        e->grab();
        const int start = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        const QString text(characters, QLatin1Char('W'));
        e->setText(text);
        e->setCursorPosition(int(text.size()));
        e->grab();   // a box scrolls its text as it paints
        const int advance = qRound(QFontMetricsF(e->font()).horizontalAdvance(text));
        EXPECT_NEAR(e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() - start, advance, 1)
            << characters << " characters scroll in a box " << w->width() << " pixels wide";
    }
}

// At each pitch the comments box holds on a line what one printed line holds, in the
// printing's face: a line of that many characters stays one line, one character more
// wraps, and a last word that does not fit goes to the next line.
TEST_P(ScreenLayout, TheCommentsWrapWhereAPrintedLineEnds)
{
    ASSERT_TRUE(openNew());
    editor->ShowPage(editor::Page::Back);
    QPlainTextEdit* comments = memo(n("Comments"));
    auto lines = [comments] {
        const QTextBlock block = comments->document()->firstBlock();
        comments->document()->documentLayout()->blockBoundingRect(block);   // laid out now
        return block.layout()->lineCount();
    };
    const struct { const char* pitch; int characters; } pitches[] = {{"10 POINT", 91}, {"12 POINT", 75}};
    for (const auto& p : pitches) {
        SCOPED_TRACE(p.pitch);
        type(n("CommentsPitch"), QString::fromLatin1(p.pitch));
        leaveTo(n("Comments"));
        // Words of four letters and a blank, cut to the line's length.
        QString full;
        while (full.size() < p.characters)
            full += QStringLiteral("word ");
        full.truncate(p.characters);
        comments->selectAll();
        user::Type(full);
        EXPECT_EQ(comments->toPlainText().size(), p.characters);
        EXPECT_EQ(lines(), 1) << full.toStdString();
        user::Type(QStringLiteral("x"));
        EXPECT_EQ(lines(), 2);
        const QString solid(p.characters, QLatin1Char('x'));
        comments->setPlainText(solid);
        EXPECT_EQ(lines(), 1);
        comments->setPlainText(solid + QLatin1Char('x'));
        EXPECT_EQ(lines(), 2);
        EXPECT_EQ(comments->font().family(), print::LoadedFamily(QStringLiteral("Courier New"), false));
        // The box shows every line the printed block holds.
        for (const editor::LineLimit& limit : Form().lineLimits)
            if (limit.control == n("Comments"))
                EXPECT_GE(comments->viewport()->height() - 2 * comments->document()->documentMargin(),
                          limit.lines * QFontMetricsF(comments->font()).lineSpacing());
    }
}

// At either pitch the comments box lies in its block, clear of the block's printed texts
// and rules and of the pitch box.
TEST_P(ScreenLayout, TheCommentsBoxClearsTheFormAtBothPitches)
{
    ASSERT_TRUE(openNew());
    editor->ShowPage(editor::Page::Back);
    const BlockRow* block = editor::FindRow(*Form().blocks, n("Comments"));
    const BlockRow* pitchRow = editor::FindRow(*Form().blocks, n("CommentsPitch"));
    for (const char* pitch : {"10 POINT", "12 POINT"}) {
        SCOPED_TRACE(pitch);
        type(n("CommentsPitch"), QString::fromLatin1(pitch));
        type(n("Comments"), QStringLiteral("x"));
        const QRect box = Twips(control(n("Comments")));
        EXPECT_TRUE(block->shapeRect.contains(box));
        EXPECT_FALSE(box.intersects(Twips(control(n("CommentsPitch")))));
        EXPECT_FALSE(box.intersects(pitchRow->rect));
        ExpectClearOfTheForm(box, printed(Page::Back), Form().pageWidth);
    }
}

// The "^" under a focused check box lies in the box's block, clear of the form's texts and
// rules, and paints nothing but its mark: the form around it stays as it was.
TEST_P(ScreenLayout, ThePointerMarksTheBoxWithoutCoveringTheForm)
{
    ASSERT_TRUE(openNew());
    int pointers = 0;
    for (const BlockRow& row : *Form().blocks) {
        if (row.pointer.isEmpty() || !control(row.control)->isVisibleTo(editor))
            continue;
        SCOPED_TRACE(row.pointer.toStdString());
        ++pointers;
        leaveTo(row.control);
        QWidget* pointer = control(row.pointer);
        ASSERT_TRUE(pointer->isVisible());
        const QRect at = Twips(pointer);
        EXPECT_TRUE(row.shapeRect.contains(at));
        ExpectClearOfTheForm(at, printed(row.page), Form().pageWidth);
        QImage under(pointer->size(), QImage::Format_RGB32);
        under.fill(Qt::red);
        pointer->render(&under, QPoint(), QRegion(), QWidget::DrawChildren);
        EXPECT_EQ(under.pixel(0, 0), QColor(Qt::red).rgb());
        EXPECT_EQ(under.pixel(under.width() - 1, under.height() - 1), QColor(Qt::red).rgb());
    }
    EXPECT_GT(pointers, 0);
}

// A click on a check box whose block entering scrolls into view ticks the box: the view
// moves after the click, not between its press and its release. Entered by the keyboard,
// the block comes into view at once.
TEST_P(ScreenLayout, AClickTicksACheckBoxThatEnteringItsBlockScrolls)
{
    ASSERT_TRUE(openNew());
    editor->resize(320, 300);
    settle();
    auto* area = editor->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    QScrollBar* across = area->horizontalScrollBar();
    QScrollBar* down = area->verticalScrollBar();
    enum Edge { Bottom, Right };
    struct Case { const char* box; Edge edge; };
    const Case cases[] = {{"Statement_NO", Bottom}, {"Statement_NO", Right}, {"Statement_YES", Bottom},
                          {"PRO(2)", Bottom}, {"Special", Right}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + (c.edge == Bottom ? " at the bottom" : " at the right"));
        const BlockRow* row = editor::FindRow(*Form().blocks, n(c.box).section(QLatin1Char('('), 0, 0));
        ASSERT_NE(row, nullptr);
        editor->ShowPage(row->page);   // the view at the page's top-left, the focus in block 1
        settle();
        QAbstractButton* b = box(n(c.box));
        b->setChecked(false);
        // The box wholly in view, just inside the view's edge.
        const QRect at(b->mapTo(area->widget(), QPoint(0, 0)), b->size());
        const QSize view = area->viewport()->size();
        QPoint start = c.edge == Bottom ? QPoint(at.left() - 20, at.bottom() + 3 - view.height())
                                        : QPoint(at.right() + 3 - view.width(), at.top() - 20);
        start.rx() = std::clamp(start.x(), 0, across->maximum());
        start.ry() = std::clamp(start.y(), 0, down->maximum());
        const auto place = [&] {
            across->setValue(start.x());
            down->setValue(start.y());
        };
        place();
        ASSERT_TRUE(QRect(start, view).contains(at));
        ASSERT_LE((c.edge == Bottom ? start.y() + view.height() - at.bottom() : start.x() + view.width() - at.right()),
                  4)
            << "the box is not at the edge";
        // A box takes the click on its square (and its text, when it has one).
        QStyleOptionButton square;
        square.initFrom(b);
        user::ClickOnScreen(b, b->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &square, b).center());
        EXPECT_EQ(QApplication::focusWidget(), b);
        EXPECT_TRUE(b->isChecked());
        EXPECT_NE(QPoint(across->value(), down->value()), start) << "entering the block did not scroll";
        // Entered by the keyboard, the block comes into view at once.
        user::Tab();
        place();
        user::BackTab();
        ASSERT_EQ(QApplication::focusWidget(), b);
        EXPECT_NE(QPoint(across->value(), down->value()), start);
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, ScreenLayout, ::testing::Values(FitRepCase(), EvalCase()),
                         [](const ::testing::TestParamInfo<EditorCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kt::test
