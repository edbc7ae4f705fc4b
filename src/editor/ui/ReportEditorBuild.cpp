/*
 * Builds the editor's window from its EditorForm. BuildPages stacks the front and back
 * FormPageViews in one scroll area and, for each block row, places the row's shapes and calls
 * MakeControl, which creates the widget, registers it in controls_ by name and binds it to its
 * field in report_. BuildMenus creates the File, Edit, Tools and Help menus and keeps each action
 * in actions_ by object name. ConnectRules wires the controls' signals to the editor's rule
 * methods. ConnectRules looks controls up in controls_, traitRows_ and promRow_, so it relies on
 * BuildPages having filled them.
 */
#include "editor/ui/ReportEditor.h"

#include "core/TextHelpers.h"
#include "core/ui/BlockHighlight.h"
#include "core/ui/BoundWidgets.h"
#include "core/ui/Dialogs.h"
#include "core/ui/HelpWindow.h"
#include "core/ui/ListChoice.h"
#include "core/ui/MaskedBox.h"
#include "core/ui/MultiLineBox.h"
#include "core/ui/OleColor.h"
#include "editor/Speller.h"
#include "editor/ui/FormPageView.h"
#include "editor/ui/ReportEditorParts.h"
#include "editor/ui/TextTools.h"
#include "print/FontFiles.h"
#include "print/forms/FormPage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

// The editor's window built from its form: pages, controls, menus and their wiring.
namespace kt::editor::ui {

using kt::ui::Dialogs;

// ---- building -------------------------------------------------------------------------

void ReportEditor::BuildPages(const print::forms::FormPage& front, const print::forms::FormPage& back)
{
    // Both pages sit in one holder laid out vertically with no margins, so the scroll area moves
    // through the front and then the back as one sheet, centred when the window is wider than the
    // pages.
    scroll_ = new QScrollArea(this);
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    // Both views get the form's one page size, which is why geometry for either page is converted
    // through pages_[0]->toPixels.
    pages_[0] = new FormPageView(front, form_.pageWidth, form_.pageHeight);
    pages_[1] = new FormPageView(back, form_.pageWidth, form_.pageHeight);
    pages_[0]->setObjectName(form_.frontFrame);
    pages_[1]->setObjectName(form_.backFrame);
    layout->addWidget(pages_[0]);
    layout->addWidget(pages_[1]);
    scroll_->setWidget(holder);
    scroll_->setAlignment(Qt::AlignCenter);
    setCentralWidget(scroll_);

    for (const BlockRow& row : *form_.blocks) {
        // Every page other than Page::Front goes to the back view.
        QWidget* page = pages_[row.page == Page::Front ? 0 : 1];
        // A grade row gets six column shapes instead of one, named by its shape plus a letter: a
        // shape named row.shape gives row.shape + "a" through row.shape + "f".
        const bool columns = row.kind == ControlKind::MarkRow;
        for (int i = 0; i < (columns ? 6 : 1); ++i) {
            const QString name = columns ? row.shape + QChar(u'a' + i) : row.shape;
            // Rows that share a shape name draw it once, and the first row's rectangle is the one
            // used.
            if (shapes_.contains(name))
                continue;
            auto* shape = new kt::ui::BlockShape(page);
            shape->setObjectName(name);
            QRect r = row.shapeRect;
            // Column i spans cellEdges[i] to one unit short of cellEdges[i + 1], so a grade row
            // needs seven edges. With edges starting 100, 400, column 0 runs from 100 to 399 over
            // the shape's full height.
            if (columns) {
                const QList<int>& c = row.cellEdges;
                r = QRect(QPoint(c[i], r.top()), QPoint(c[i + 1] - 1, r.bottom()));
            }
            shape->setGeometry(pages_[0]->toPixels(r));
            // Lowered so the shape is drawn beneath the controls placed over it.
            shape->lower();
            shapes_.insert(name, shape);
        }
        MakeControl(row, page);
    }
    // The primary duty box is drawn over the start of the duties' first line.
    for (const BlockRow& row : *form_.blocks)
        if (row.field == QLatin1String("PrimaryDuty"))
            controls_.value(row.control)->raise();
    // Blocks without a control (signature spaces) still have their shapes.
    for (const PlainShape& p : form_.plainShapes) {
        // Uses the same page choice and pixel conversion as the block shapes, but plain shapes are
        // not checked for duplicate names.
        auto* shape = new kt::ui::BlockShape(pages_[p.page == Page::Front ? 0 : 1]);
        shape->setObjectName(p.name);
        shape->setGeometry(pages_[0]->toPixels(p.rect));
        shape->lower();
    }

    // Line-limit warnings.
    for (const LineLimit& w : form_.lineLimits) {
        // Each warning is a red label that starts hidden and is registered in controls_ under its
        // label name, like any box.
        auto* label = new QLabel(w.text, pages_[w.page == Page::Front ? 0 : 1]);
        label->setObjectName(w.label);
        label->setStyleSheet(QStringLiteral("color: red; background: transparent"));
        // In the form's face at the size its rectangle was made for; a narrow one wraps.
        QFont face(print::LoadedFamily(print::forms::FormTextFace(), false));
        face.setPointSizeF(8.25);
        label->setFont(face);
        label->setWordWrap(true);
        label->setGeometry(pages_[0]->toPixels(w.rect));
        label->hide();
        controls_.insert(label->objectName(), label);
    }
    // Only a form that names a trait-average role gets this label, always on the back page;
    // otherwise traitAverage_ stays null.
    if (!form_.roles.traitAverage.isEmpty()) {
        traitAverage_ = new QLabel(pages_[1]);
        traitAverage_->setObjectName(form_.roles.traitAverage);
        traitAverage_->setFont(QFont(QStringLiteral("Courier New"), 12));
        traitAverage_->setAlignment(Qt::AlignCenter);
        traitAverage_->setStyleSheet(QStringLiteral("background: transparent"));
        traitAverage_->setGeometry(pages_[0]->toPixels(form_.traitAverageRect));
        controls_.insert(traitAverage_->objectName(), traitAverage_);
    }

    // Panel 0 stretches across the status bar, and panel 1 keeps at least 110 pixels beside it.
    panels_[0] = new QLabel;
    panels_[1] = new QLabel;
    panels_[1]->setMinimumWidth(110);
    statusBar()->setObjectName(form_.statusBar);
    statusBar()->addWidget(panels_[0], 1);
    statusBar()->addWidget(panels_[1]);
}

QWidget* ReportEditor::MakeControl(const BlockRow& row, QWidget* page)
{
    // Block rectangles are in form units, so every control's pixel rectangle comes from the page
    // view's conversion.
    const QRect px = pages_[0]->toPixels(row.rect);
    QWidget* w = nullptr;
    // Every control except a grade row gets this font at the row's own point size.
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(row.fontSize);
    switch (row.kind) {
    case ControlKind::Text: {
        auto* e = new QLineEdit(page);
        // A zero or negative maxLength leaves QLineEdit's default limit in place.
        if (row.maxLength > 0)
            e->setMaxLength(row.maxLength);
        // A text box that is also one of the form's summary boxes centres its text.
        for (const MarkRowField& sum : form_.summaryBoxes)
            if (sum.control == row.control)
                e->setAlignment(Qt::AlignCenter);
        w = e;
        break;
    }
    case ControlKind::Date:
        w = new kt::ui::DateBox(page);
        break;
    case ControlKind::Masked: {
        w = new kt::ui::MaskedBox(QStringLiteral("999-99-9999;_"), page);
        break;
    }
    case ControlKind::Pick: {
        auto* c = new kt::ui::PickBox(page);
        c->addItems(form_.pickItems(row.control));
        // Starts with no entry chosen, so a field with no value shows an empty list box.
        c->setCurrentIndex(-1);
        w = c;
        break;
    }
    case ControlKind::Memo: {
        auto* p = new kt::ui::MultiLineBox(page);
        // Tab moves the focus to the next control instead of typing a tab into the text.
        p->setTabChangesFocus(true);
        w = p;
        break;
    }
    case ControlKind::Check: {
        // The paper form prints the box's caption beside it; the box carries it as its name.
        auto* c = new QCheckBox(page);
        c->setAccessibleName(row.caption);
        w = c;
        break;
    }
    // The grade row's MarkRow stays hidden and holds the six boxes and the bound mark; the boxes
    // are what the user sees and clicks.
    case ControlKind::MarkRow: {
        auto* mark = new kt::ui::MarkRow(page);
        mark->hide();
        // The MarkRow is named by the promotion row's hidden name or by the matching trait row's;
        // a row in neither list gets an empty name.
        const bool prom = row.control == form_.promotionRow.control;
        mark->setObjectName(prom ? form_.promotionRow.hidden : [&] {
            for (const auto& t : form_.traitRows)
                if (t.control == row.control)
                    return t.hidden;
            return QString();
        }());
        std::array<QAbstractButton*, 6> boxes{};
        // Each box sits at its own boxLeft, 20 units above the row's top, 280 by 285 units, and is
        // registered under its MarkBoxName and filtered by eventFilter.
        for (int i = 0; i < 6; ++i) {
            auto* box = new QCheckBox(page);
            box->setObjectName(MarkBoxName(row.control, i));
            box->setGeometry(pages_[0]->toPixels(QRect(row.boxLeft[i], row.rect.top() - 20, 280, 285)));
            controls_.insert(box->objectName(), box);
            boxes[i] = box;
            box->installEventFilter(this);
        }
        mark->setBoxes(boxes);
        controls_.insert(mark->objectName(), mark);
        // The MarkRow is bound to the field, not its boxes.
        report_.bind(mark, row.field);
        // The promotion row goes to promRow_ and every other grade row to traitRows_ in form
        // order, the order ConnectRules uses to number them.
        if (prom)
            promRow_ = mark;
        else
            traitRows_ << mark;
        // Returns early: the shared naming, font, geometry and binding below apply only to single
        // controls.
        return mark;
    }
    }
    // For every other kind, the object name is the row's control name, which is also its key in
    // controls_.
    w->setObjectName(row.control);
    w->setFont(font);
    w->setGeometry(px);
    w->installEventFilter(this);
    controls_.insert(row.control, w);
    report_.bind(w, row.field);
    // A row with a pointer name gets a hidden PointerLabel hanging below the check box's indicator
    // square.
    if (!row.pointer.isEmpty()) {
        // Under the box's square, down to the block's foot and clear of its rule.
        auto* pointer = new kt::ui::PointerLabel(page);
        pointer->setObjectName(row.pointer);
        QStyleOptionButton option;
        option.initFrom(w);
        // The style gives the indicator square in the control's own coordinates, and the square is
        // moved by px's top-left into page coordinates.
        const QRect square =
            w->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, w).translated(px.topLeft());
        // The foot lies 20 units above the bottom of the block's shape. The label starts one pixel
        // below the square and stops one pixel above the foot.
        const int foot = pages_[0]->toPixels(QPoint(0, row.shapeRect.top() + row.shapeRect.height() - 20)).y();
        pointer->setGeometry(QRect(QPoint(square.left(), square.bottom() + 1), QPoint(square.right(), foot - 1)));
        pointer->hide();
        controls_.insert(row.pointer, pointer);
    }
    return w;
}

void ReportEditor::BuildMenus()
{
    // Each action gets its name and optional shortcut, is connected, and is kept in actions_ under
    // its name, where the code below looks it up again.
    auto add = [this](QMenu* menu, const QString& name, const QString& text, auto slot,
                      const QKeySequence& key = QKeySequence()) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        actions_.insert(a->objectName(), a);
        return a;
    };
    // Action names come from the form's prefix and captions from its noun, so each report kind has
    // its own names: a prefix P gives New_P and Save_P_New.
    const QString& prefix = form_.prefix;
    const QString& noun = form_.noun;
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    add(file, QStringLiteral("New_") + prefix, QStringLiteral("&New ") + noun, [this] { NewClick(); });
    // Kept in reportMenu_; it gets no items here.
    reportMenu_ = file->addMenu(QStringLiteral("&Open ") + noun);
    reportMenu_->setObjectName(QStringLiteral("Open_") + prefix);
    file->addSeparator();
    add(file, QStringLiteral("Save_") + prefix, QStringLiteral("&Save ") + noun, [this] { SaveClick(); },
        QKeySequence(Qt::CTRL | Qt::Key_S));
    add(file, QStringLiteral("Save_%1_New").arg(prefix), QStringLiteral("S&ave %1 and New").arg(noun),
        [this] { SaveNewClick(); });
    file->addSeparator();
    // Print Setup does nothing while no printing has been set.
    add(file, QStringLiteral("Print_Setup"), QStringLiteral("P&rint Setup"), [this] {
        if (g_printing)
            g_printing->PrintSetup(this);
    });
    add(file, QStringLiteral("Print_") + prefix, QStringLiteral("&Print"), [this] { PrintCommand(PrintPart::Whole); });
    add(file, QStringLiteral("Print_%1FP").arg(prefix), QStringLiteral("Print &Front Page"),
        [this] { PrintCommand(PrintPart::Front); });
    add(file, QStringLiteral("Print_%1BP").arg(prefix), QStringLiteral("Print &Back Page"),
        [this] { PrintCommand(PrintPart::Back); });
    QMenu* alternate = file->addMenu(QStringLiteral("Print Alternate Method"));
    alternate->setObjectName(QStringLiteral("Print_Alternate_Method_Menu"));
    const char* const requests[3][2] = {{"Print_Alternate_Method_PR_Menu", "PR"},
                                        {"Print_Alternate_Method_PRFP_Menu", "PRFP"},
                                        {"Print_Alternate_Method_PRBP_Menu", "PRBP"}};
    // Each alternate item passes its request string to PrintAlternateCommand. Its caption is the
    // form's caption at the same index, or empty when the form has fewer than three.
    for (int i = 0; i < 3; ++i)
        add(alternate, QString::fromLatin1(requests[i][0]), form_.alternateCaptions.value(i),
            [this, request = QString::fromLatin1(requests[i][1])] { PrintAlternateCommand(request); });
    file->addSeparator();
    add(file, QStringLiteral("Exit_") + prefix, QStringLiteral("&Close"), [this] { close(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    // onEdit turns a text operation into a command on CommandControl(): a line edit, an editable
    // combo box's line edit, or a plain text edit. Any other control ignores the command.
    auto onEdit = [this](auto op) {
        return [this, op] {
            QWidget* w = CommandControl();
            if (auto* e = qobject_cast<QLineEdit*>(w))
                op(e);
            else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
                op(c->lineEdit());
            else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
                op(p);
        };
    };
    add(edit, prefix + QStringLiteral("Cut"), QStringLiteral("Cut"), onEdit([](auto* e) { e->cut(); }), QKeySequence::Cut);
    add(edit, prefix + QStringLiteral("Copy"), QStringLiteral("Copy"), onEdit([](auto* e) { e->copy(); }), QKeySequence::Copy);
    add(edit, prefix + QStringLiteral("Paste"), QStringLiteral("Paste"), onEdit([](auto* e) { e->paste(); }), QKeySequence::Paste);
    // Delete reaches an editable combo box's line edit too.
    add(edit, prefix + QStringLiteral("Delete"), QStringLiteral("Delete"), [this] {
        QWidget* w = CommandControl();
        if (auto* c = qobject_cast<QComboBox*>(w))
            w = c->lineEdit();
        // Only a selection goes: with none, the character after the caret stays.
        if (auto* e = qobject_cast<QLineEdit*>(w); e && e->hasSelectedText())
            e->del();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            p->textCursor().removeSelectedText();
    }, QKeySequence::Delete);
    // These four standard keys are narrowed from the default window-wide shortcut context to the
    // action's widget and its children.
    for (const char* name : {"Cut", "Copy", "Paste", "Delete"})
        actions_.value(prefix + QLatin1String(name))->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Opening the menu enables the clipboard items for the focused control's selection.
    connect(edit, &QMenu::aboutToShow, this, [this, prefix] {
        QWidget* w = CommandControl();
        if (auto* c = qobject_cast<QComboBox*>(w))
            w = c->lineEdit();
        QString selected;
        bool textControl = true;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            selected = e->selectedText();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            selected = p->textCursor().selectedText();
        else
            textControl = false;
        // Cut, Copy and Delete need a selection that is not blank in a text control. Paste depends
        // only on the clipboard's text, and works with no selection.
        const bool any = textControl && !IsBlank(selected);
        actions_.value(prefix + QLatin1String("Cut"))->setEnabled(any);
        actions_.value(prefix + QLatin1String("Copy"))->setEnabled(any);
        actions_.value(prefix + QLatin1String("Delete"))->setEnabled(any);
        actions_.value(prefix + QLatin1String("Paste"))
            ->setEnabled(textControl && !IsBlank(QApplication::clipboard()->text()));
    });
    edit->addSeparator();
    add(edit, QStringLiteral("FrontPage"), QStringLiteral("&Front Page"), [this] { ShowPage(Page::Front); },
        QKeySequence(Qt::CTRL | Qt::Key_F));
    add(edit, QStringLiteral("BackPage"), QStringLiteral("&Back Page"), [this] { ShowPage(Page::Back); },
        QKeySequence(Qt::CTRL | Qt::Key_B));
    edit->addSeparator();
    // The dialog works on a QColor while the colours are kept as OLE values; a cancelled dialog
    // changes nothing.
    auto chooseColour = [this](qint32& colour, const QString& title) {
        QColor c = kt::ui::OleColorToQColor(colour);
        if (!Dialogs::chooseColor(this, c, title))
            return;
        colour = kt::ui::QColorToOleColor(c);
        // After either colour changes, every registered control is repainted in the background
        // colour, so picking a highlight colour also clears any highlight shown.
        for (QWidget* w : controls_)
            kt::ui::SetBackColor(w, kt::ui::OleColorToQColor(backGroundColor_));
    };
    add(edit, QStringLiteral("BGColor"), form_.backgroundCaption,
        [this, chooseColour] { chooseColour(backGroundColor_, form_.backgroundTitle); });
    add(edit, QStringLiteral("HLColor"), QStringLiteral("&Highlight Color"),
        [this, chooseColour] { chooseColour(highLightColor_, form_.highlightTitle); });
    edit->addSeparator();
    add(edit, QStringLiteral("Options"), QStringLiteral("&Options"), [this] {
        if (g_optionsOpener)
            g_optionsOpener(this);
    });

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    QMenu* help = nullptr;   // added after Tools
    // Checkable, but its check state is set through the replacement connection at the end of this
    // method.
    QAction* autoSummary = add(tools, QStringLiteral("AutoSummary"), QStringLiteral("&Auto Summary"), [this] { AutoSummaryClick(); });
    autoSummary->setCheckable(true);
    tools->addSeparator();
    // Spell check and thesaurus act on the command control and label it with BoxName, which is
    // empty for a control outside any block.
    add(tools, QStringLiteral("SpellCheck"), QStringLiteral("&Spell Check"), [this] {
        QWidget* active = CommandControl();
        auto checker = HunspellChecker::Default();
        SpellCheckControl(active, *checker, this, BoxName(active));
    }, QKeySequence(Qt::Key_F7));
    add(tools, QStringLiteral("Thesaurus"), QStringLiteral("&Thesaurus"), [this] {
        QWidget* active = CommandControl();
        auto thesaurus = Thesaurus::Default();
        ThesaurusForControl(active, *thesaurus, this, BoxName(active));
    });
    add(tools, QStringLiteral("ValidateReport"), QStringLiteral("Validate &Report"), [this] { ValidateReportClick(); },
        QKeySequence(Qt::Key_F9));
    help = menuBar()->addMenu(QStringLiteral("&Help"));
    // Each help item calls ShowHelp with its own command and context pair, and a separator goes
    // before the entry with context 50.
    const struct { const char* name; const char* caption; int command; int context; } topics[] = {
        {"HelpContents", "&Contents", 11, 0},       {"HelpSearch", "&Search for Help on ...", 261, 0},
        {"TechSupport", "&Technical Support", 1, 11}, {"AdminSupport", "&Administrative Support", 1, 25},
        {"Instruction7710", "&TAVBUR Instruction 7710", 1, 50}};
    for (const auto& t : topics) {
        if (t.context == 50)
            help->addSeparator();
        add(help, QString::fromLatin1(t.name), QString::fromLatin1(t.caption),
            [this, t] { kt::ui::HelpWindow::ShowHelp(t.command, t.context, this); });
    }
    QMenu* messages = help->addMenu(QStringLiteral("ORVMSGs"));
    messages->setObjectName(QStringLiteral("ORVMSGs"));
    // The message items M01 to M06 use command 1 with contexts 51 to 56: i = 3 gives ORVMSGM03,
    // which shows context 53.
    for (int i = 1; i <= 6; ++i) {
        const QString name = QStringLiteral("ORVMSGM0%1").arg(i);
        add(messages, name, QStringLiteral("M0%1").arg(i),
            [this, i] { kt::ui::HelpWindow::ShowHelp(1, 50 + i, this); });
    }
    help->addSeparator();
    add(help, QStringLiteral("AboutOstrel"), QStringLiteral("&About Kestrane"), [this] {
        if (g_aboutOpener)
            g_aboutOpener(this);
    });
    // The check mark follows the folder's flag, changed only by AutoSummaryClick.
    disconnect(autoSummary, &QAction::triggered, nullptr, nullptr);
    // Disconnecting every triggered slot also drops the one add() made. The new slot undoes Qt's
    // toggle, so the check mark changes only when AutoSummaryClick sets it.
    connect(autoSummary, &QAction::triggered, this, [this, autoSummary] {
        autoSummary->setChecked(!autoSummary->isChecked());   // undo Qt's own toggle
        AutoSummaryClick();
    });
}

void ReportEditor::ConnectRules()
{
    // Grade rows: a tick by any means unticks the rest of the row; a user's click also
    // sets the mark. Every change of a trait box refreshes the averages.
    QList<kt::ui::MarkRow*> rows = traitRows_;
    // The promotion row is appended last, so its index r equals traitRows_.size().
    rows << promRow_;
    for (int r = 0; r < rows.size(); ++r) {
        for (int i = 0; i < 6; ++i) {
            QAbstractButton* box = rows[r]->box(i);
            // A user's click emits toggled and then clicked, so MarkBoxToggled runs twice, first
            // with byUser false and then true. A setChecked from code runs only the first.
            connect(box, &QAbstractButton::toggled, this, [this, r, i](bool on) { MarkBoxToggled(r, i, on, false); });
            connect(box, &QAbstractButton::clicked, this, [this, r, i](bool on) { MarkBoxToggled(r, i, on, true); });
        }
    }
    // Each exclusion rule's box calls ExclusionClick with its name on every toggle, whether from
    // the user or from code; pair boxes below work the same way.
    for (const ExclusionRule& rule : *form_.exclusions) {
        auto* box = qobject_cast<QCheckBox*>(controls_.value(rule.box));
        connect(box, &QCheckBox::toggled, this, [this, name = rule.box] { ExclusionClick(name); });
    }
    connect(qobject_cast<QCheckBox*>(controls_.value(form_.roles.periodic)), &QCheckBox::toggled, this,
            &ReportEditor::PeriodicClick);
    connect(qobject_cast<QCheckBox*>(controls_.value(form_.roles.nob)), &QCheckBox::toggled, this,
            [this](bool on) { nob_.clicked(on); });
    for (const ExclusionRule& pair : form_.pairs)
        connect(qobject_cast<QCheckBox*>(controls_.value(pair.box)), &QCheckBox::toggled, this,
                [this, name = pair.box] { PairClick(name); });
    // Summary boxes are identified by their index in form_.summaryBoxes and react to every text
    // change, typed or set from the record.
    for (int i = 0; i < form_.summaryBoxes.size(); ++i)
        connect(qobject_cast<QLineEdit*>(controls_.value(form_.summaryBoxes[i].control)), &QLineEdit::textChanged, this,
                [this, i] { SummaryChanged(i); });
    // The comments' own rule counts them at the pitch's width.
    for (const LineLimit& limit : form_.lineLimits)
        if (!limit.onLeave && limit.width > 0)
            connect(qobject_cast<QPlainTextEdit*>(controls_.value(limit.control)), &QPlainTextEdit::textChanged, this,
                    [this, &limit] { LineLimitRule(limit); });
    // Comment text changes and pitch changes both rerun CommentsRule. The line-limit slots above
    // capture each limit by reference into form_, which must outlive the editor.
    connect(qobject_cast<QPlainTextEdit*>(controls_.value(form_.roles.comments)),
            &QPlainTextEdit::textChanged, this, &ReportEditor::CommentsRule);
    auto* pitch = qobject_cast<QComboBox*>(controls_.value(form_.roles.pitch));
    connect(pitch, &QComboBox::currentTextChanged, this, &ReportEditor::CommentsRule);
    // A pitch typed, even as a list entry, is settled by the leave rule, not chosen.
    kt::ui::OnListChoice(pitch, this, [this](int) { PitchChosen(); });
    // A stored row shows the form's unset-as-NOB row (block 39 of the fitness report) with
    // its NOB box ticked while the mark stays unset; a key released on the ticked box sets
    // the mark (eventFilter). A new report opened from the main window has no stored row
    // yet: its first activation shows the folder's marks alone.
    if (kt::ui::MarkRow* row = markRowOf(form_.nobWhenUnset)) {
        // Runs after every shown row, but only on an open recordset that is not at EOF, so a new
        // report with no stored row keeps its boxes as they are.
        connect(&report_, &BoundRecord::RowShown, this, [this, row] {
            if (!report_.isOpen() || report_.Recordset().isEOF())
                return;
            // The mark is trimmed first, so a mark of only spaces counts as unset, like an empty
            // mark or -1.
            const QString mark = row->mark().trimmed();
            if (mark.isEmpty() || mark == QLatin1String("-1"))
                row->box(0)->setChecked(true);
        });
    }
    // A row shown with its promotion recommendation on NOB shows an empty summary line.
    connect(&report_, &BoundRecord::RowShown, this, [this] {
        // Connected after the NOB slot, so for the same RowShown Qt runs the NOB tick first; box 0
        // of the promotion row is its NOB box.
        if (promRow_->box(0)->isChecked())
            EmptySummaryLine();
    });
    // The duties caret stays behind the lead-in after every click and key.
    auto* duties = qobject_cast<QPlainTextEdit*>(controls_.value(form_.roles.duties));
    // Filtering the viewport instead of the edit itself lets eventFilter see mouse presses inside
    // the text area.
    duties->viewport()->installEventFilter(this);
}

} // namespace kt::editor::ui
