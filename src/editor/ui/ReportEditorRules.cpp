#include "editor/ui/ReportEditor.h"

#include "core/Paygrade.h"
#include "core/ReportDate.h"
#include "core/TextHelpers.h"
#include "core/ui/BlockHighlight.h"
#include "core/ui/BoundWidgets.h"
#include "core/ui/Dialogs.h"
#include "core/ui/EntryClick.h"
#include "core/ui/OleColor.h"
#include "core/ui/Twips.h"
#include "editor/DateRules.h"
#include "editor/NarrativeRules.h"
#include "editor/ScrollGeometry.h"
#include "editor/ui/CommentsBox.h"
#include "editor/ui/FormPageView.h"
#include "editor/ui/ReportEditorParts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>

// The blocks' entry rules and the focus family: highlight, scrolling, entering and leaving.
namespace kt::editor::ui {

using kt::ui::Dialogs;

namespace {

// Whether a focus change moves between controls, or only lends the focus to a menu,
// a dialog or another window for a while.
bool MovesBetweenControls(Qt::FocusReason reason)
{
    return reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason && reason != Qt::ActiveWindowFocusReason;
}

bool IsDelKey(const QEvent* event)
{
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Delete && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool HoldsText(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

QLineEdit* LineOf(QWidget* w)
{
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

} // namespace

ReportEditor::HeldFocus ReportEditor::HeldFocus::Of(QWidget* w)
{
    HeldFocus held;
    held.control = w;
    if (QLineEdit* e = LineOf(w); e && e->hasSelectedText()) {
        held.start = e->selectionStart();
        held.length = e->selectionLength();
        held.cursor = e->cursorPosition();
    }
    return held;
}

void ReportEditor::HeldFocus::restore() const
{
    // A line box drops its selection when the menu bar or a disabled window takes the focus.
    QLineEdit* e = LineOf(control);
    if (!e || start < 0 || e->hasSelectedText())
        return;
    if (cursor == start)
        e->setSelection(start + length, -length);
    else
        e->setSelection(start, length);
}

QWidget* ReportEditor::ActiveControl() const
{
    QWidget* f = QApplication::focusWidget();
    BlockRow r;
    if (held_.control && (!f || !FocusRowOf(f, r)))
        return held_.control;
    return f;
}

QWidget* ReportEditor::CommandControl()
{
    QWidget* w = ActiveControl();
    if (w && w == held_.control)
        w->setFocus(Qt::PopupFocusReason);   // coming back gives it its selection again
    return w;
}

bool ReportEditor::FocusRowOf(const QWidget* w, BlockRow& r, int* boxColumn) const
{
    QString name = w->objectName();
    // A box of a grade row belongs to its row's block; its column's shape lights.
    int column = -1;
    if (const int paren = name.indexOf(QLatin1Char('(')); paren > 0) {
        column = name.mid(paren + 1, 1).toInt();
        name = name.left(paren);
    }
    const BlockRow* row = FindRow(*form_.blocks, name);
    if (!row)
        return false;
    r = *row;
    if (column >= 0)
        r.shape += QChar(u'a' + column);
    if (boxColumn)
        *boxColumn = column;
    return true;
}

// ---- entry rules ----------------------------------------------------------------------

void ReportEditor::ExclusionClick(const QString& box)
{
    // Only the user's own change, in the box holding the focus, sorts its group.
    if (QApplication::focusWidget() != controls_.value(box))
        return;
    for (const QString& other : BoxesToUntick(*form_.exclusions, box))
        setChecked(other, false);
}

void ReportEditor::PairClick(const QString& box)
{
    // The user's own change of one box of a pair unticks its partner, whether it ticked
    // or unticked the box; a row being shown changes nothing.
    if (QApplication::focusWidget() != controls_.value(box))
        return;
    for (const QString& other : BoxesToUntick(form_.pairs, box))
        setChecked(other, false);
}

void ReportEditor::LineLimitRule(const LineLimit& limit)
{
    const QString t = text(limit.control);
    const bool over = limit.width > 0 ? CommentsOverLimit(t, limit.width, limit.lines) : DutiesOverLimit(t);
    controls_.value(limit.label)->setVisible(over);
}

void ReportEditor::SetRecordId(const QString& id)
{
    reportId_ = id;
    main_.SetRecordID(id);
}

void ReportEditor::PeriodicClick(bool on)
{
    if (!isActiveWindow() || fillingControls_ || report_.IsShowingRow()) {
        if (QApplication::focusWidget() == controls_.value(form_.roles.periodic))
            setChecked(form_.roles.special, false);
        return;
    }
    if (!on || IsBlank(text(form_.roles.ssn1).remove(QLatin1Char('-')).trimmed()))
        return;
    const PeriodicEnd end = PeriodicEndFor(text(form_.roles.toDate));
    if (end.outcome == PeriodicEnd::Date) {
        setText(form_.roles.toDate, end.date);
        setChecked(form_.roles.special, false);
        return;
    }
    // A rate without a periodic end date leaves no end date behind.
    if (end.outcome == PeriodicEnd::InvalidRate)
        setText(form_.roles.toDate, QString());
    Dialogs::message(PeriodicMessage(end.outcome), kt::ui::Critical, QString::fromLatin1(kt::ui::ErrorTitle), this);
    setChecked(form_.roles.periodic, false);
    setFocusTo(end.outcome == PeriodicEnd::NeedStatus ? form_.roles.active
                                                      : form_.roles.rate1);
}

PeriodicEnd ReportEditor::PeriodicEndFor(const QString& endDate) const
{
    return DecidePeriodicEnd(text(form_.roles.rate1), endDate, checked(form_.roles.active),
                             checked(form_.roles.inactive), checked(form_.roles.tar));
}

QString ReportEditor::LeftText(const BlockRow& row, const QString& t) const
{
    if (row.kind == ControlKind::Date) {
        const DateEntry entry = ReportDateEntry(t);
        if (row.control == form_.roles.toDate && entry.outcome == DateEntry::Accepted && checked(form_.roles.periodic))
            if (const PeriodicEnd end = PeriodicEndFor(entry.text); end.outcome == PeriodicEnd::Date)
                return end.date;
        return entry.text;
    }
    if (row.control == form_.roles.pitch)
        return IsCommentsPitch(t) ? t : form_.pickItems(row.control).value(0);
    if (row.field == QLatin1String("Rate") && !form_.isPaygrade(t))
        return t;   // a refused rate stays as typed
    if (row.leave == Leave::Upper || row.control == form_.roles.dateCounseled)
        return t.toUpper();
    return t;
}

QString ReportEditor::Refusal(const BlockRow& row, const QString& t) const
{
    if (row.kind == ControlKind::Date && ReportDateEntry(t).outcome == DateEntry::Refused) {
        const QString name = row.control == form_.roles.dateReported ? QStringLiteral("Date Reported")
                             : row.control == form_.roles.fromDate   ? QStringLiteral("FromDate")
                                                                     : QStringLiteral("ToDate");
        return QStringLiteral("Invalid %1 entry.").arg(name);
    }
    if (row.control == form_.roles.dateCounseled && !IsValidCounselingDate(t))
        return QStringLiteral("Invalid Date Counseled entry.");
    return QString();
}

void ReportEditor::RefuseOnLeave(QWidget* control, const QString& refusal)
{
    // The focus is moving on as the box is left: it comes back once the move is over.
    Dialogs::message(refusal, kt::ui::OKOnly, QString::fromLatin1(kt::ui::ErrorTitle), this);
    QTimer::singleShot(0, control, [control] { control->setFocus(); });
}

QString ReportEditor::LeaveBeforeSave(QWidget* control)
{
    BlockRow row;
    if (!FocusRowOf(control, row) || controls_.value(row.control) != control)
        return QString();
    const QString refusal = Refusal(row, ControlText(control));
    // Leaving upper-cases a refused text too.
    if (!refusal.isEmpty())
        SetControlText(control, ControlText(control).toUpper());
    return refusal;
}

void ReportEditor::DateRule(QWidget* control, const BlockRow& row)
{
    const QString refusal = Refusal(row, ControlText(control));
    const DateEntry entry = ReportDateEntry(ControlText(control));
    SetControlText(control, entry.text);
    if (!refusal.isEmpty()) {
        RefuseOnLeave(control, refusal);
        return;
    }
    if (row.control == form_.roles.toDate && entry.outcome == DateEntry::Accepted && checked(form_.roles.periodic)) {
        const PeriodicEnd end = PeriodicEndFor(entry.text);
        if (end.outcome == PeriodicEnd::Date) {
            SetControlText(control, end.date);
        } else {
            if (end.outcome == PeriodicEnd::InvalidRate)
                SetControlText(control, QString());
            Dialogs::message(PeriodicMessage(end.outcome), kt::ui::Critical, QString::fromLatin1(kt::ui::ErrorTitle),
                             this);
            setFocusTo(end.outcome == PeriodicEnd::NeedStatus ? form_.roles.active
                                                              : form_.roles.rate1);
        }
    }
}

void ReportEditor::NobLeave()
{
    if (!checked(form_.roles.nob))
        return;
    if (nob_.takeQuestion()) {
        const int answer = Dialogs::message(form_.nobQuestion, kt::ui::OKCancel, QStringLiteral("Block 16 - NOB"), this);
        if (answer != kt::ui::AnswerOK) {
            QWidget* box = controls_.value(form_.roles.nob);
            QTimer::singleShot(0, box, [box] { box->setFocus(); });
            return;
        }
        for (kt::ui::MarkRow* row : traitRows_)
            row->setMark(QStringLiteral("-1"));
        for (int i = 0; i < 6; ++i) {
            for (kt::ui::MarkRow* row : traitRows_)
                row->box(i)->setChecked(false);
            promRow_->box(i)->setChecked(false);
        }
        promRow_->setMark(QStringLiteral("0"));
        promRow_->box(0)->setChecked(true);
        for (const QString& box : form_.nobAlsoUntick)
            setChecked(box, false);
        EmptySummaryLine();
        setText(form_.roles.recommendA, QString());
        setText(form_.roles.recommendB, QString());
    }
    if (const BlockRow* regular = FindRow(*form_.blocks, form_.roles.regular)) {
        BringIntoView(*regular);
        Highlight(*regular, true);
        controls_.value(regular->pointer)->show();
    }
}

void ReportEditor::CommentsRule()
{
    const QString pitch = text(form_.roles.pitch);
    if (!IsCommentsPitch(pitch))
        return;
    const CommentsLayout l = CommentsLayoutFor(pitch, form_.commentsHeights[0], form_.commentsHeights[1]);
    auto* comments = qobject_cast<QPlainTextEdit*>(controls_.value(form_.roles.comments));
    // The page's frame begins 200 twips further right than the comments' own margin.
    const QRect twips = QRect(l.left + 200, form_.commentsTop, l.width, l.height);
    LayOutCommentsBox(comments, pages_[1]->toPixels(twips), l.charactersPerLine);
    for (const LineLimit& limit : form_.lineLimits)
        if (limit.control == form_.roles.comments)
            controls_.value(limit.label)
                ->setVisible(CommentsOverLimit(comments->toPlainText(), l.charactersPerLine, limit.lines));
}

void ReportEditor::PitchChosen()
{
    const QString pitch = text(form_.roles.pitch);
    if (IsCommentsPitch(pitch)) {
        CommentsRule();
        return;
    }
    Dialogs::message(QStringLiteral("Invalid Pitch Entry ... Please select one from the pick list"), kt::ui::OKOnly,
                     QString::fromLatin1(kt::ui::ProgramTitle), this);
    qobject_cast<QComboBox*>(controls_.value(form_.roles.pitch))->setCurrentIndex(0);
    CommentsRule();
}

// ---- the focus family -----------------------------------------------------------------

bool ReportEditor::eventFilter(QObject* watched, QEvent* event)
{
    auto* duties = qobject_cast<QPlainTextEdit*>(controls_.value(form_.roles.duties));
    if (duties && watched == duties->viewport() && event->type() == QEvent::MouseButtonRelease) {
        QTimer::singleShot(0, duties, [duties] {
            QTextCursor c = duties->textCursor();
            const int pos = DutiesCaret(c.selectionStart(), duties->toPlainText().size());
            if (pos != c.selectionStart() || c.hasSelection()) {
                if (c.selectionStart() < DutiesLeadIn) {
                    c.setPosition(pos);
                    duties->setTextCursor(c);
                }
            }
        });
        return false;
    }
    auto* w = qobject_cast<QWidget*>(watched);
    BlockRow r;
    int column = -1;
    if (!w || !FocusRowOf(w, r, &column))
        return false;
    const auto deleteItemOn = [this] {
        const QAction* del = actions_.value(form_.prefix + QLatin1String("Delete"));
        return del && del->isEnabled();
    };
    switch (event->type()) {
    case QEvent::FocusIn:
        // Back from a menu, a dialog or another window: the box was never left.
        if (w == held_.control) {
            held_.restore();
            held_ = {};
            break;
        }
        // The focus was moved on meanwhile: the box it was taken from is left now.
        if (QWidget* left = held_.control) {
            held_ = {};
            if (BlockRow leftRow; FocusRowOf(left, leftRow))
                LostFocus(left, leftRow);
        }
        GotFocus(w, r, static_cast<QFocusEvent*>(event)->reason());
        break;
    case QEvent::FocusOut:
        // A menu, a dialog or another window taking the focus for a while is no leaving of
        // the box (no leave rules, no highlight change, the selection kept for the menu's
        // command); leave rules run when the focus moves to another control. Disabling the
        // window for a dialog takes the focus away too; it comes back when the window does.
        // Only an entered box is held: a message box shown while the focus was on its way
        // to this one took it before the box was entered, and it is entered when the
        // focus comes back.
        if (!MovesBetweenControls(static_cast<QFocusEvent*>(event)->reason()) || !w->window()->isEnabled()) {
            if (w == entered_.control)
                held_ = HeldFocus::Of(w);
        } else
            LostFocus(w, r);
        break;
    case QEvent::ShortcutOverride:
        // While Edit > Delete is enabled, Del belongs to it, and it removes only a
        // selection: the box keeps the key from the shortcut and hands it to the item
        // below. While it is disabled, Del is the box's own key for the next character.
        if (IsDelKey(event) && HoldsText(w) && deleteItemOn()) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (IsDelKey(event) && HoldsText(w) && deleteItemOn()) {
            actions_.value(form_.prefix + QLatin1String("Delete"))->trigger();
            return true;
        }
        // Esc in the name box brings back the name the row holds, undoing the typing.
        if (r.control == form_.roles.nameEscape && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            const QVariant stored = report_.Recordset().value(r.field);
            SetControlText(w, IsNullValue(stored) ? QString() : stored.toString());
        }
        break;
    case QEvent::KeyRelease:
        // Any key released on a ticked grade box, the Tab that brought the focus there
        // too, marks its column (Space toggles on its release and marks by its click).
        if (column >= 0)
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isChecked())
                if (auto* mark = markRowOf(r.control))
                    mark->setMark(QString::number(column));
        if (w == duties) {
            QTextCursor c = duties->textCursor();
            if (c.selectionStart() < DutiesLeadIn) {
                c.setPosition(DutiesCaret(c.selectionStart(), duties->toPlainText().size()));
                duties->setTextCursor(c);
            }
        }
        break;
    default:
        break;
    }
    return false;
}

void ReportEditor::Highlight(const BlockRow& row, bool on)
{
    const qint32 colour = on ? highLightColor_ : backGroundColor_;
    kt::ui::BlockShape* shape = shapes_.value(row.shape);
    QWidget* control = controls_.value(row.control);
    QWidget* together = row.together.isEmpty() ? nullptr : controls_.value(row.together);
    if (on) {
        kt::ui::HighlightBlock(colour, shape, control);
        // The shape lies over the form's printed block caption: a see-through fill keeps
        // the caption readable while the block is lit.
        if (shape) {
            QColor fill = shape->fillColor();
            fill.setAlpha(110);
            shape->setFillColor(fill);
        }
        if (together)
            kt::ui::SetBackColor(together, kt::ui::OleColorToQColor(colour));
    } else {
        kt::ui::UnhighlightBlock(colour, shape, control);
        if (together)
            kt::ui::SetBackColor(together, kt::ui::OleColorToQColor(colour));
    }
}

void ReportEditor::BringIntoView(const BlockRow& row)
{
    auto* page = static_cast<FormPageView*>(pages_[row.page == Page::Front ? 0 : 1]);
    // Page points in twips; the scroll bars move in pixels.
    const QRect shape = row.shapeRect;
    for (ViewPoint p : row.view) {
        const QPoint at = ViewPointOf(p, shape);
        ScrollView view;
        view.pageLeft = -kt::ui::PixelsToTwipsX(scroll_->horizontalScrollBar()->value());
        view.pageTop = -kt::ui::PixelsToTwipsY(scroll_->verticalScrollBar()->value());
        view.pageWidth = page->widthTwips();
        view.pageHeight = page->heightTwips();
        view.viewWidth = kt::ui::PixelsToTwipsX(scroll_->viewport()->width());
        view.viewHeight = kt::ui::PixelsToTwipsY(scroll_->viewport()->height());
        view.hMax = kt::ui::PixelsToTwipsX(scroll_->horizontalScrollBar()->maximum());
        view.vMax = kt::ui::PixelsToTwipsY(scroll_->verticalScrollBar()->maximum());
        const ScrollMove move = AdjustReportFrame(view, at.x(), at.y());
        if (move.h)
            scroll_->horizontalScrollBar()->setValue(kt::ui::TwipsToPixelsX(*move.h));
        if (move.v)
            scroll_->verticalScrollBar()->setValue(kt::ui::TwipsToPixelsY(*move.v));
    }
}

void ReportEditor::GotFocus(QWidget* control, const BlockRow& row, Qt::FocusReason reason)
{
    Highlight(row, true);
    // A press gives the focus before the control has its click: the block scrolls into view
    // once the button is up, so that the release lands on the control pressed. A pick box
    // has its click at the press, opening its list beside the box: it scrolls at once, so
    // that the list opens where the box then stays.
    if (reason == Qt::MouseFocusReason && !qobject_cast<QComboBox*>(control))
        viewAfterClick_.run([this, row] { BringIntoView(row); });
    else {
        viewAfterClick_.cancel();
        BringIntoView(row);
    }
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        edit = combo->lineEdit();
    bool selected = false;   // the entry selects the box's entry
    switch (row.entry) {
    case Entry::Whole:
        selected = true;
        if (edit)
            edit->selectAll();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(control))
            p->selectAll();
        break;
    case Entry::Start:
        if (edit) {
            selected = dateLengths_.contains(row.control);
            if (selected)
                edit->selectAll();
            else
                edit->setCursorPosition(0);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(control)) {
            QTextCursor c = p->textCursor();
            c.setPosition(0);
            p->setTextCursor(c);
        }
        break;
    case Entry::First8:
        selected = true;
        if (edit)
            edit->setSelection(0, 8);
        break;
    case Entry::AfterLeadIn:
        if (auto* p = qobject_cast<QPlainTextEdit*>(control)) {
            setText(row.control, WithDutiesLeadIn(p->toPlainText()));
            QTextCursor c = p->textCursor();
            if (c.selectionStart() <= DutiesLeadIn - 1) {
                c.setPosition(DutiesCaret(c.selectionStart(), p->toPlainText().size()));
                p->setTextCursor(c);
            }
        }
        break;
    case Entry::Pointer:
        if (QWidget* pointer = controls_.value(row.pointer))
            pointer->show();
        break;
    case Entry::None:
        break;
    }
    // The click entering the box would drop the selection where it lands.
    if (selected && reason == Qt::MouseFocusReason)
        kt::ui::KeepSelectionThroughEnteringClick(control);
    entered_ = {control, ControlText(control)};
}

void ReportEditor::LostFocus(QWidget* control, const BlockRow& row)
{
    if (entered_.control == control)
        entered_ = {};
    if (!row.pointer.isEmpty())
        if (QWidget* pointer = controls_.value(row.pointer))
            pointer->hide();
    if (row.kind == ControlKind::Date) {
        Highlight(row, false);
        DateRule(control, row);
        return;
    }
    if (row.field == QLatin1String("Rate")) {
        const QString t = ControlText(control);
        if (!form_.isPaygrade(t)) {
            Dialogs::message(QStringLiteral("Invalid Rank/Rate, please correct"), kt::ui::Critical,
                             QString::fromLatin1(kt::ui::ErrorTitle), this);
            return;
        }
    }
    if (row.leave == Leave::Upper && row.control != form_.roles.dateCounseled)
        SetControlText(control, ControlText(control).toUpper());
    if (!TwinOf(form_.prefix, row.control).isEmpty())
        setText(TwinOf(form_.prefix, row.control), ControlText(control));
    Highlight(row, false);
    for (const LineLimit& limit : form_.lineLimits)
        if (limit.onLeave && limit.control == row.control)
            LineLimitRule(limit);
    if (row.control == form_.roles.nob)
        NobLeave();
    else if (row.control == form_.roles.dateCounseled) {
        if (const QString refusal = Refusal(row, ControlText(control)); !refusal.isEmpty())
            RefuseOnLeave(control, refusal);
        SetControlText(control, ControlText(control).toUpper());
    } else if (row.control == form_.roles.pitch) {
        auto* pitch = qobject_cast<QComboBox*>(control);
        if (IsBlank(pitch->currentText())) {
            pitch->setCurrentIndex(0);
            PitchChosen();
        } else if (!IsCommentsPitch(pitch->currentText())) {
            pitch->setCurrentIndex(0);
            CommentsRule();
            return;
        }
        // Leaving a pitch sets the comments' font to the pitch's number less 2, without
        // moving the box; the next change of the comments or the pitch lays them out again.
        auto* comments = controls_.value(form_.roles.comments);
        QFont f = comments->font();
        f.setPointSizeF(PitchFontSize(pitch->currentText()));
        comments->setFont(f);
    }
}

void ReportEditor::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    SetupScrollbars();
}

void ReportEditor::SetupScrollbars()
{
    if (isMinimized() || !scroll_)
        return;
    // A resize brings the page back to its top-left corner.
    scroll_->verticalScrollBar()->setValue(0);
    scroll_->horizontalScrollBar()->setValue(0);
    WindowMeasures m;
    m.width = kt::ui::PixelsToTwipsX(frameGeometry().width());
    m.height = kt::ui::PixelsToTwipsY(frameGeometry().height());
    m.scaleWidth = kt::ui::PixelsToTwipsX(width());
    m.scaleHeight = kt::ui::PixelsToTwipsY(height());
    m.vBarWidth = kt::ui::PixelsToTwipsX(scroll_->verticalScrollBar()->sizeHint().width());
    m.hBarHeight = kt::ui::PixelsToTwipsY(scroll_->horizontalScrollBar()->sizeHint().height());
    m.statusHeight = kt::ui::PixelsToTwipsY(statusBar()->sizeHint().height());
    const PageFrame f = LayOutPageFrame(form_.pageWidth, form_.pageHeight, m);
    // A page that fits stays centred by the scroll area's alignment; a bar shows only when
    // the page does not fit.
    scroll_->setVerticalScrollBarPolicy(f.vBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    scroll_->setHorizontalScrollBarPolicy(f.hBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void ReportEditor::ShowPage(Page page)
{
    const bool front = page == Page::Front;
    pages_[0]->setVisible(front);
    pages_[1]->setVisible(!front);
    setWindowTitle(front ? form_.frontCaption : form_.backCaption);
    scroll_->widget()->adjustSize();
    SetupScrollbars();
    setFocusTo(front ? form_.roles.name1 : form_.roles.name2);
    scroll_->verticalScrollBar()->setValue(0);
    scroll_->horizontalScrollBar()->setValue(0);
}

} // namespace kt::editor::ui
