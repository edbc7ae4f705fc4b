#include "editor/ui/ReportEditor.h"

#include "core/FolderSummary.h"
#include "core/Paygrade.h"
#include "core/ReportDate.h"
#include "core/Settings.h"
#include "core/TextHelpers.h"
#include "core/db/DbError.h"
#include "core/ui/BlockHighlight.h"
#include "core/ui/BoundControl.h"
#include "core/ui/BoundWidgets.h"
#include "core/ui/Dialogs.h"
#include "core/ui/FormBuilder.h"
#include "core/ui/HelpWindow.h"
#include "core/ui/OleColor.h"
#include "core/ui/Twips.h"
#include "core/ui/WindowPosition.h"
#include "editor/Averages.h"
#include "editor/DateRules.h"
#include "editor/FolderDefaults.h"
#include "editor/FolderReports.h"
#include "editor/KindRepair.h"
#include "editor/NarrativeRules.h"
#include "editor/ScrollGeometry.h"
#include "editor/SummaryCount.h"
#include "editor/Speller.h"
#include "editor/ui/FormPageView.h"
#include "editor/ui/KT_MoreReports.h"
#include "editor/ui/TextTools.h"
#include "print/forms/FormPage.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace kt::editor::ui {

using kt::ui::Dialogs;

namespace {

QHash<QString, std::function<void(MainWindowContext&)>>& Openers()
{
    static QHash<QString, std::function<void(MainWindowContext&)>> openers;
    return openers;
}
ReportPrinting* g_printing = nullptr;
std::function<void(QWidget*)> g_optionsOpener;
std::function<void(QWidget*)> g_aboutOpener;

QString MarkBoxName(const QString& row, int i) { return QStringLiteral("%1(%2)").arg(row).arg(i); }

QString ControlText(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText();
    return {};
}

void SetControlText(QWidget* w, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->text() != text)
            e->setText(text);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->currentText() != text)
            c->setCurrentText(text);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        if (p->toPlainText() != text)
            p->setPlainText(text);
    }
}

} // namespace

void ReportEditor::SetOpener(const QString& kind, std::function<void(MainWindowContext&)> opener)
{
    Openers().insert(kind, std::move(opener));
}

void ReportEditor::SetPrinting(ReportPrinting* printing) { g_printing = printing; }

void ReportEditor::SetDialogOpeners(std::function<void(QWidget*)> options, std::function<void(QWidget*)> about)
{
    g_optionsOpener = std::move(options);
    g_aboutOpener = std::move(about);
}

ReportEditor::ReportEditor(MainWindowContext& main, const EditorForm& form, const print::forms::FormPage& front,
                           const print::forms::FormPage& back)
    : main_(main), form_(form)
{
    setObjectName(form_.window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(form_.frontCaption);
    BuildPages(front, back);
    // The design size: a page's width with its bar, as tall as the screen allows. The
    // stored size, when there is one, replaces it at load.
    int height = kt::ui::TwipsToPixelsY(form_.pageHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        height = std::min(height, screen->availableGeometry().height() - 80);
    resize(kt::ui::TwipsToPixelsX(form_.pageWidth + 600), std::max(height, 400));
    BuildMenus();
    ConnectRules();
    report_.SetValidate([this](BoundRecord::ValidateRequest& r) { Validate(r); });
    validation_ = RegisterEditorValidation(*this);
}

ReportEditor::~ReportEditor() = default;

bool ReportEditor::LoadAndShow()
{
    if (!Load()) {
        closedDone_ = true;
        deleteLater();
        emit closed();
        return false;
    }
    ShowPage(Page::Front);
    show();
    activateWindow();
    setFocusTo(form_.roles.name1);
    return true;
}

// ---- building -------------------------------------------------------------------------

void ReportEditor::BuildPages(const print::forms::FormPage& front, const print::forms::FormPage& back)
{
    scroll_ = new QScrollArea(this);
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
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
        QWidget* page = pages_[row.page == Page::Front ? 0 : 1];
        const bool columns = row.kind == ControlKind::MarkRow;
        for (int i = 0; i < (columns ? 6 : 1); ++i) {
            const QString name = columns ? row.shape + QChar(u'a' + i) : row.shape;
            if (shapes_.contains(name))
                continue;
            auto* shape = new kt::ui::BlockShape(page);
            shape->setObjectName(name);
            QRect r = row.shapeRect;
            if (columns) {
                const QList<int>& c = row.cellEdges;
                r = QRect(QPoint(c[i], r.top()), QPoint(c[i + 1] - 1, r.bottom()));
            }
            shape->setGeometry(pages_[0]->toPixels(r));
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
        auto* shape = new kt::ui::BlockShape(pages_[p.page == Page::Front ? 0 : 1]);
        shape->setObjectName(p.name);
        shape->setGeometry(pages_[0]->toPixels(p.rect));
        shape->lower();
    }

    // Line-limit warnings.
    for (const LineLimit& w : form_.lineLimits) {
        auto* label = new QLabel(w.text, pages_[w.page == Page::Front ? 0 : 1]);
        label->setObjectName(w.label);
        label->setStyleSheet(QStringLiteral("color: red; background: transparent"));
        label->setGeometry(pages_[0]->toPixels(w.rect));
        label->hide();
        controls_.insert(label->objectName(), label);
    }
    if (!form_.roles.traitAverage.isEmpty()) {
        traitAverage_ = new QLabel(pages_[1]);
        traitAverage_->setObjectName(form_.roles.traitAverage);
        traitAverage_->setFont(QFont(QStringLiteral("Courier New"), 12));
        traitAverage_->setAlignment(Qt::AlignCenter);
        traitAverage_->setStyleSheet(QStringLiteral("background: transparent"));
        traitAverage_->setGeometry(pages_[0]->toPixels(form_.traitAverageRect));
        controls_.insert(traitAverage_->objectName(), traitAverage_);
    }

    panels_[0] = new QLabel;
    panels_[1] = new QLabel;
    panels_[1]->setMinimumWidth(110);
    statusBar()->setObjectName(form_.statusBar);
    statusBar()->addWidget(panels_[0], 1);
    statusBar()->addWidget(panels_[1]);
}

QWidget* ReportEditor::MakeControl(const BlockRow& row, QWidget* page)
{
    const QRect px = pages_[0]->toPixels(row.rect);
    QWidget* w = nullptr;
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(row.fontSize);
    switch (row.kind) {
    case ControlKind::Text: {
        auto* e = new QLineEdit(page);
        if (row.maxLength > 0)
            e->setMaxLength(row.maxLength);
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
        auto* e = new QLineEdit(page);
        e->setInputMask(QStringLiteral("999-99-9999;_"));
        w = e;
        break;
    }
    case ControlKind::Pick: {
        auto* c = new kt::ui::PickBox(page);
        c->addItems(form_.pickItems(row.control));
        c->setCurrentIndex(-1);
        w = c;
        break;
    }
    case ControlKind::Memo: {
        auto* p = new QPlainTextEdit(page);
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
    case ControlKind::MarkRow: {
        auto* mark = new kt::ui::MarkRow(page);
        mark->hide();
        const bool prom = row.control == form_.promotionRow.control;
        mark->setObjectName(prom ? form_.promotionRow.hidden : [&] {
            for (const auto& t : form_.traitRows)
                if (t.control == row.control)
                    return t.hidden;
            return QString();
        }());
        std::array<QAbstractButton*, 6> boxes{};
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
        report_.bind(mark, row.field);
        if (prom)
            promRow_ = mark;
        else
            traitRows_ << mark;
        return mark;
    }
    }
    w->setObjectName(row.control);
    w->setFont(font);
    w->setGeometry(px);
    w->installEventFilter(this);
    controls_.insert(row.control, w);
    report_.bind(w, row.field);
    if (!row.pointer.isEmpty()) {
        auto* pointer = new QLabel(QStringLiteral("^"), page);
        pointer->setObjectName(row.pointer);
        pointer->setGeometry(pages_[0]->toPixels(QRect(row.rect.left() + 60, row.rect.bottom() - 20, 200, 200)));
        pointer->hide();
        controls_.insert(row.pointer, pointer);
    }
    return w;
}

void ReportEditor::BuildMenus()
{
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
    const QString& prefix = form_.prefix;
    const QString& noun = form_.noun;
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    add(file, QStringLiteral("New_") + prefix, QStringLiteral("&New ") + noun, [this] { NewClick(); });
    reportMenu_ = file->addMenu(QStringLiteral("&Open ") + noun);
    reportMenu_->setObjectName(QStringLiteral("Open_") + prefix);
    file->addSeparator();
    add(file, QStringLiteral("Save_") + prefix, QStringLiteral("&Save ") + noun, [this] { SaveClick(); },
        QKeySequence(Qt::CTRL | Qt::Key_S));
    add(file, QStringLiteral("Save_%1_New").arg(prefix), QStringLiteral("S&ave %1 and New").arg(noun),
        [this] { SaveNewClick(); });
    file->addSeparator();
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
    for (int i = 0; i < 3; ++i)
        add(alternate, QString::fromLatin1(requests[i][0]), form_.alternateCaptions.value(i),
            [this, request = QString::fromLatin1(requests[i][1])] { PrintAlternateCommand(request); });
    file->addSeparator();
    add(file, QStringLiteral("Exit_") + prefix, QStringLiteral("&Close"), [this] { close(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    auto onEdit = [this](auto op) {
        return [this, op] {
            QWidget* w = QApplication::focusWidget();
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
    add(edit, prefix + QStringLiteral("Delete"), QStringLiteral("Delete"), [] {
        QWidget* w = QApplication::focusWidget();
        if (auto* c = qobject_cast<QComboBox*>(w))
            w = c->lineEdit();
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->del();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            p->textCursor().removeSelectedText();
    }, QKeySequence::Delete);
    for (const char* name : {"Cut", "Copy", "Paste", "Delete"})
        actions_.value(prefix + QLatin1String(name))->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Opening the menu enables the clipboard items for the focused control's selection.
    connect(edit, &QMenu::aboutToShow, this, [this, prefix] {
        QWidget* w = QApplication::focusWidget();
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
    auto chooseColour = [this](qint32& colour, const QString& title) {
        QColor c = kt::ui::OleColorToQColor(colour);
        if (!Dialogs::chooseColor(this, c, title))
            return;
        colour = kt::ui::QColorToOleColor(c);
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
    QAction* autoSummary = add(tools, QStringLiteral("AutoSummary"), QStringLiteral("&Auto Summary"), [this] { AutoSummaryClick(); });
    autoSummary->setCheckable(true);
    tools->addSeparator();
    add(tools, QStringLiteral("SpellCheck"), QStringLiteral("&Spell Check"), [this] {
        QWidget* active = QApplication::focusWidget();
        auto checker = HunspellChecker::Default();
        SpellCheckControl(active, *checker, this);
    }, QKeySequence(Qt::Key_F7));
    add(tools, QStringLiteral("Thesaurus"), QStringLiteral("&Thesaurus"), [this] {
        QWidget* active = QApplication::focusWidget();
        auto thesaurus = Thesaurus::Default();
        ThesaurusForControl(active, *thesaurus, this);
    });
    add(tools, QStringLiteral("ValidateReport"), QStringLiteral("Validate &Report"), [this] { ValidateReportClick(); },
        QKeySequence(Qt::Key_F9));
    help = menuBar()->addMenu(QStringLiteral("&Help"));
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
    rows << promRow_;
    for (int r = 0; r < rows.size(); ++r) {
        for (int i = 0; i < 6; ++i) {
            QAbstractButton* box = rows[r]->box(i);
            connect(box, &QAbstractButton::toggled, this, [this, r, i](bool on) { MarkBoxToggled(r, i, on, false); });
            connect(box, &QAbstractButton::clicked, this, [this, r, i](bool on) { MarkBoxToggled(r, i, on, true); });
        }
    }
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
    for (int i = 0; i < form_.summaryBoxes.size(); ++i)
        connect(qobject_cast<QLineEdit*>(controls_.value(form_.summaryBoxes[i].control)), &QLineEdit::textChanged, this,
                [this, i] { SummaryChanged(i); });
    // The comments' own rule counts them at the pitch's width.
    for (const LineLimit& limit : form_.lineLimits)
        if (!limit.onLeave && limit.width > 0)
            connect(qobject_cast<QPlainTextEdit*>(controls_.value(limit.control)), &QPlainTextEdit::textChanged, this,
                    [this, &limit] { LineLimitRule(limit); });
    connect(qobject_cast<QPlainTextEdit*>(controls_.value(form_.roles.comments)),
            &QPlainTextEdit::textChanged, this, &ReportEditor::CommentsRule);
    auto* pitch = qobject_cast<QComboBox*>(controls_.value(form_.roles.pitch));
    connect(pitch, &QComboBox::currentTextChanged, this, &ReportEditor::CommentsRule);
    connect(pitch, &QComboBox::activated, this, &ReportEditor::PitchChosen);
    // A row shown with its promotion recommendation on NOB shows an empty summary line.
    connect(&report_, &BoundRecord::RowShown, this, [this] {
        if (promRow_->box(0)->isChecked())
            for (int i : {0, 2, 1, 3, 4})
                setText(form_.summaryBoxes[i].control, QString());
    });
    // The duties caret stays behind the lead-in after every click and key.
    auto* duties = qobject_cast<QPlainTextEdit*>(controls_.value(form_.roles.duties));
    duties->viewport()->installEventFilter(this);
}

// ---- load, activation, showing a row ------------------------------------------------

bool ReportEditor::Load()
{
    kt::ui::RestoreWindowPosition(this, form_.window);
    backGroundColor_ = SettingNumber(ReadSetting(form_.window, QStringLiteral("BackGround")));
    highLightColor_ = SettingNumber(ReadSetting(form_.window, QStringLiteral("Highlight")));
    if (backGroundColor_ == 0 && highLightColor_ == 0) {
        backGroundColor_ = kt::ui::SystemWindowBackground;
        highLightColor_ = 0xFFFF;
    }
    for (QWidget* w : controls_)
        kt::ui::SetBackColor(w, kt::ui::OleColorToQColor(backGroundColor_));

    // The folder and the report are taken now: the main window may select others while
    // the editor is open.
    folderKey_ = main_.SelectedFolderKey();
    folderPath_ = main_.SelectedFolderPath();
    reportId_ = main_.RecordID();
    const bool adding = main_.ReportType().contains(QLatin1String("Add"));
    try {
        report_.SetDatabaseName(main_.DBPath());
        report_.SetOptions(adding ? db::AppendOnly : db::SeeChanges);
        report_.SetRecordSource(QStringLiteral("SELECT * FROM Reports WHERE ReportID = -1"));
        report_.Refresh();
        SetUpInputBoxes();
        if (adding) {
            report_.AddNew();
            SetRecordId(report_.Recordset().value(QStringLiteral("ReportID")).toString());
            LoadFolderDefaults();
            newReport_ = true;
        } else {
            report_.SetRecordSource(QStringLiteral("SELECT * FROM Reports WHERE ReportID = ?"),
                                    {reportId_.toInt()});
            report_.Refresh();
            if (report_.Recordset().isEOF())
                throw db::DbError(db::err::NoCurrentRecord, QStringLiteral("No current record."));
            report_.Recordset().edit();
        }
        report_.UpdateControls();
        AdjustData();
        ShowAverages();
        InitReportMenu();
        if (actions_.value(QStringLiteral("AutoSummary"))->isChecked())
            Recount();
    } catch (const db::DbError& e) {
        Dialogs::message(QString::fromStdString(e.what()), kt::ui::Critical, QString::fromLatin1(kt::ui::ErrorTitle),
                         this);
        return false;
    }
    loading_ = false;
    return true;
}

void ReportEditor::SetUpInputBoxes()
{
    for (const BlockRow& row : *form_.blocks) {
        if (!row.fieldSized)
            continue;
        const int i = report_.Recordset().fieldIndex(row.field);
        if (i < 0)
            continue;
        const int size = report_.Recordset().fieldDef(i).size;
        if (auto* e = qobject_cast<QLineEdit*>(controls_.value(row.control)))
            e->setMaxLength(size > 0 ? size : 32767);
        else if (auto* p = qobject_cast<QPlainTextEdit*>(controls_.value(row.control)); p && size > 0) {
            // A two-line box takes no more characters than its field, as a one-line box does.
            disconnect(p, &QPlainTextEdit::textChanged, this, nullptr);
            connect(p, &QPlainTextEdit::textChanged, this, [p, size] {
                const QString t = p->toPlainText();
                if (t.size() <= size)
                    return;
                p->setPlainText(t.left(size));
                p->moveCursor(QTextCursor::End);
            });
        }
    }
}

void ReportEditor::LoadFolderDefaults()
{
    ClearBoxes();
    QStringList fields;
    for (int i = 0; i < report_.Recordset().fieldCount(); ++i)
        fields << report_.Recordset().fieldName(i);
    const FieldValues values = WithBlankDefaults(ReadFolderDefaults(main_.DBPath(), folderKey_, fields));
    for (const auto& v : values) {
        try {
            report_.Recordset().setValue(v.first, v.second);
        } catch (const db::DbError&) {
            // A default that the report's field does not take is left out.
        }
    }
    report_.UpdateControls();
}

void ReportEditor::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !loading_)
        Activate();
}

void ReportEditor::Activate()
{
    nob_.reset();
    // Dates typed but not saved stay: only boxes the user has not changed are shown anew.
    ShowDates(true);
    if (newReport_) {
        newReport_ = false;
        fillingControls_ = true;
        for (kt::ui::MarkRow* row : traitRows_)
            row->tickBoxForMark();
        promRow_->tickBoxForMark();
        fillingControls_ = false;
        // The summary boxes show the row's counts (a blank count as 0), except on a not
        // observed recommendation, whose summary line stays empty; the billet subcategory
        // shows the row's value (a blank one as NA).
        db::Recordset& rs = report_.Recordset();
        const bool nobRecommendation = promRow_->box(0)->isChecked();
        for (const MarkRowField& sum : form_.summaryBoxes) {
            if (nobRecommendation)
                break;
            const QVariant v = rs.value(sum.field);
            setText(sum.control, IsBlank(v) ? QStringLiteral("0") : v.toString());
        }
        const QVariant billet = rs.value(QStringLiteral("BilletSubcat"));
        if (IsBlank(billet))
            setText(form_.roles.billet, QStringLiteral("NA"));
    }
}

void ReportEditor::ShowDates(bool onlyUnchanged)
{
    if (!report_.isOpen() || (report_.Recordset().isEOF() && report_.Recordset().editMode() == db::EditMode::None))
        return;
    for (const QString& name : {form_.roles.dateReported, form_.roles.fromDate, form_.roles.toDate}) {
        QWidget* w = controls_.value(name);
        kt::ui::BoundControl* c = report_.control(w);
        if (!c || (onlyUnchanged && c->DataChanged()))
            continue;
        const QVariant v = report_.Recordset().value(c->DataField());
        if (IsNullValue(v))
            continue;
        SetControlText(w, FormatReportDate(v));
        c->setDataChanged(false);
    }
}

void ReportEditor::AdjustData()
{
    nob_.reset();
    ShowDates(false);
    setText(form_.roles.duties, WithDutiesLeadIn(text(form_.roles.duties)));
    if (IsBlank(text(form_.roles.pitch))) {
        auto* pitch = qobject_cast<QComboBox*>(controls_.value(form_.roles.pitch));
        pitch->setCurrentIndex(0);
        PitchChosen();
    }
}

void ReportEditor::ClearBoxes()
{
    clearing_ = true;
    for (int i = 0; i < 6; ++i) {
        for (kt::ui::MarkRow* row : traitRows_)
            row->box(i)->setChecked(false);
        promRow_->box(i)->setChecked(false);
    }
    for (const QString& name :
         {form_.roles.dateReported, form_.roles.fromDate, form_.roles.toDate, form_.roles.dateCounseled})
        setText(name, QString());
    clearing_ = false;
}

// ---- saving and the unsaved-change prompts -------------------------------------------

bool ReportEditor::SaveReportData()
{
    // Leaving a box of blocks 1 to 4 copies it to its twin; the focus may still be in one,
    // so the one holding the focus is copied now and both store the same value.
    if (QWidget* f = QApplication::focusWidget(); f && !form_.twinOf(f->objectName()).isEmpty())
        setText(form_.twinOf(f->objectName()), ControlText(f));
    try {
        db::Recordset& rs = report_.Recordset();
        rs.setValue(QStringLiteral("Parent"), folderKey_);
        rs.setValue(QStringLiteral("ReportType"), form_.kind);
        for (const QString& name : {form_.roles.dateReported, form_.roles.fromDate, form_.roles.toDate}) {
            QWidget* w = controls_.value(name);
            kt::ui::BoundControl* c = report_.control(w);
            // A date the user left alone keeps the stored value: its two-digit year is
            // not read back through the century window.
            if (!c->DataChanged())
                continue;
            const QString t = ControlText(w);
            if (IsBlank(t)) {
                if (c->DataChanged())
                    rs.setValue(c->DataField(), QVariant());
                c->setDataChanged(false);
                continue;
            }
            const DateEntry entry = ReportDateEntry(t);
            if (entry.outcome == DateEntry::Accepted) {
                SetControlText(w, entry.text);
                qobject_cast<QLineEdit*>(w)->setMaxLength(10);
                dateLengths_.insert(name, 10);
            }
        }
        const QString billet = text(form_.roles.billet);
        if (IsBlank(billet) || TrimBlanks(billet).toUpper() == QLatin1String("N/A"))
            setText(form_.roles.billet, QStringLiteral("NA"));
        report_.UpdateRecord();
    } catch (const db::DbError& e) {
        Dialogs::message(QStringLiteral("The report was not saved: ") + QString::fromStdString(e.what()),
                         kt::ui::Critical, QString::fromLatin1(kt::ui::ErrorTitle), this);
        return false;
    }
    if (auto* c = report_.control(controls_.value(form_.roles.pitch)))
        c->setDataChanged(false);
    InitReportMenu();
    return true;
}

void ReportEditor::SaveClick()
{
    const int id = reportId_.toInt();
    if (!SaveReportData())
        return;
    if (!Rebind(id, true)) {
        // The row is stored but cannot be shown again: the editor closes rather than show
        // a row other than the one RecordID names.
        Dialogs::message(QStringLiteral("The report was saved but cannot be shown again; the editor closes."),
                         kt::ui::Critical, QString::fromLatin1(kt::ui::ErrorTitle), this);
        close();
    }
}

bool ReportEditor::Rebind(int reportId, bool afterSave)
{
    try {
        {
            // Showing the row sets every grade box twice (the refresh, then the clearing
            // and the showing again); each change would read the folder for the averages
            // and, with Auto Summary on, rewrite the folder's counts.
            rebinding_ = true;
            struct Reset {
                bool& flag;
                ~Reset() { flag = false; }
            } reset{rebinding_};
            report_.SetOptions(db::SeeChanges);
            report_.SetRecordSource(QStringLiteral("SELECT * FROM Reports WHERE ReportID = ?"), {reportId});
            if (!report_.Refresh())
                return true;   // cancelled at the prompt: the row shown stays
            if (report_.Recordset().isEOF())
                return false;
            report_.Recordset().edit();
            ClearBoxes();
            report_.UpdateControls();
        }
        SetRecordId(QString::number(reportId));
        AdjustData();
        if (!afterSave)
            PromotionClick(shownMark(promRow_));
        ShowAverages();
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

void ReportEditor::NewClick()
{
    try {
        if (!report_.AddNew())
            return;
        SetRecordId(report_.Recordset().value(QStringLiteral("ReportID")).toString());
        LoadFolderDefaults();
        for (kt::ui::MarkRow* row : traitRows_)
            row->tickBoxForMark();
        promRow_->tickBoxForMark();
        if (actions_.value(QStringLiteral("AutoSummary"))->isChecked())
            Recount();
    } catch (const db::DbError& e) {
        ReportError(QString::fromStdString(e.what()));
        return;
    }
    ShowPage(Page::Front);
    setFocusTo(form_.roles.name1);
}

void ReportEditor::SaveNewClick()
{
    if (!SaveReportData())
        return;
    NewClick();
    AdjustData();
}

void ReportEditor::Validate(BoundRecord::ValidateRequest& request)
{
    if (request.save && !changesAnswered_) {
        const int answer = Dialogs::message(QStringLiteral("Save report?"), kt::ui::YesNoCancel,
                                            form_.saveTitle, this);
        if (answer == kt::ui::AnswerCancel) {
            // Cancel stops whatever was about to leave the row.
            request.cancel();
            return;
        }
        if (answer == kt::ui::AnswerYes && !SaveReportData()) {
            // The save failed and said why: the edits stay on screen.
            request.cancel();
            return;
        }
        if (answer == kt::ui::AnswerNo)
            RecountStored();
    }
    // The next row is shown on empty grade boxes.
    if (request.action != BoundRecord::ActionUnload)
        ClearBoxes();
}

void ReportEditor::closeEvent(QCloseEvent* event)
{
    if (closedDone_) {
        event->accept();
        return;
    }
    if (report_.isOpen() && !report_.close()) {
        event->ignore();
        return;
    }
    closedDone_ = true;
    kt::ui::SaveWindowPosition(this, form_.window);
    WriteSetting(form_.window, QStringLiteral("BackGround"), backGroundColor_);
    WriteSetting(form_.window, QStringLiteral("HighLight"), highLightColor_);
    event->accept();
    emit closed();
}

void ReportEditor::ReportError(const QString& text)
{
    Dialogs::message(text, kt::ui::Critical, QString::fromLatin1(kt::ui::ErrorTitle), this);
}

// ---- printing ----------------------------------------------------------------------------

bool ReportEditor::SaveBeforePrinting()
{
    if (!HasUnsavedChanges())
        return true;
    const int answer = Dialogs::message(QStringLiteral("Data has changed. Do you want to save before you print?"),
                                        kt::ui::YesNoCancel, QString::fromLatin1(kt::ui::ProgramTitle), this);
    if (answer == kt::ui::AnswerCancel)
        return false;
    if (answer == kt::ui::AnswerYes) {
        // A failed save says why; the stale row is then not printed.
        const int id = reportId_.toInt();
        if (!SaveReportData())
            return false;
        if (!Rebind(id, true)) {
            Dialogs::message(QStringLiteral("The report was saved but cannot be shown again; the editor closes."),
                             kt::ui::Critical, QString::fromLatin1(kt::ui::ErrorTitle), this);
            close();
            return false;
        }
    }
    return true;
}

void ReportEditor::PrintCommand(PrintPart part)
{
    if (!SaveBeforePrinting() || !g_printing)
        return;
    g_printing->PrintStandard(this, report_.Recordset(), form_.kind, part);
}

void ReportEditor::PrintAlternateCommand(const QString& request)
{
    if (!SaveBeforePrinting() || !g_printing)
        return;
    g_printing->PrintAlternate(this, report_.Recordset(), form_.kind, request);
}

// ---- the report menu and switching reports ------------------------------------------

void ReportEditor::InitReportMenu()
{
    reportMenu_->clear();
    try {
        const QList<FolderReport> reports = ReadFolderReportList(main_.DBPath(), folderKey_);
        const qsizetype shown = form_.reportMenuItems > 0 ? std::min<qsizetype>(form_.reportMenuItems, reports.size())
                                                          : reports.size();
        for (const FolderReport& r : reports.mid(0, shown)) {
            QAction* a = reportMenu_->addAction(r.caption);
            a->setData(r.reportId);
            connect(a, &QAction::triggered, this, [this, id = r.reportId] { OpenReport(id); });
        }
        QAction* separator = reportMenu_->addSeparator();
        separator->setObjectName(QStringLiteral("MenuBar4"));
        QAction* more = reportMenu_->addAction(reports.isEmpty() ? QStringLiteral("(NONE)")
                                                                  : QStringLiteral("More Reports ..."));
        more->setObjectName(QStringLiteral("MoreReports"));
        more->setEnabled(!reports.isEmpty());
        more->setVisible(reports.isEmpty() || reports.size() >= 12);
        separator->setVisible(reports.size() >= 12);
        actions_.insert(more->objectName(), more);
        connect(more, &QAction::triggered, this, &ReportEditor::MoreReportsClick);
        const bool on = ReadAutoSummary(main_.DBPath(), folderKey_);
        actions_.value(QStringLiteral("AutoSummary"))->setChecked(on);
        for (const auto& s : form_.summaryBoxes)
            qobject_cast<QLineEdit*>(controls_.value(s.control))->setReadOnly(on);
    } catch (const db::DbError& e) {
        ReportError(QString::fromStdString(e.what()));
    }
}

void ReportEditor::MoreReportsClick()
{
    KT_MoreReports::Open(this, main_.DBPath(), folderKey_,
                                     [this](int id) { return OpenReport(id); });
}

bool ReportEditor::OpenReport(int reportId)
{
    const QString before = reportId_;
    if (HasUnsavedChanges()) {
        const int answer = Dialogs::message(QStringLiteral("Data has changed. Do you want to save?"),
                                            kt::ui::YesNoCancel, QString::fromLatin1(kt::ui::ProgramTitle), this);
        if (answer == kt::ui::AnswerCancel)
            return false;
        if (answer == kt::ui::AnswerYes && !SaveReportData())
            return false;   // the failed save said why; the edits stay
        if (answer == kt::ui::AnswerNo)
            RecountStored();
        // Answered: leaving the row asks no second time, and No drops the edits.
        changesAnswered_ = true;
    }
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{changesAnswered_};
    try {
        StoredKind k = ReadReportKind(main_.DBPath(), reportId);
        if (k.kind.isEmpty()) {
            ReportError(QStringLiteral("That record has been deleted by another user."));
            InitReportMenu();
            return false;
        }
        while (k.kind == QLatin1String("???")) {
            QString answer = k.rate;
            const bool ok = Dialogs::input(EditorKindRepairPrompt(), QString::fromLatin1(kt::ui::ErrorTitle), answer, this);
            const KindRepair repair = RepairKind(answer, !ok, 5);
            if (repair.outcome == KindRepair::Cancelled)
                return false;   // the row stays as it was
            if (repair.outcome == KindRepair::AskAgain) {
                k.rate = repair.rate;
                continue;
            }
            WriteReportKind(main_.DBPath(), reportId, repair.rate, repair.kind);
            k.kind = repair.kind;
        }
        if (k.kind != form_.kind) {
            if (!Openers().contains(k.kind))
                return false;
            // A report of the other kind opens in its own editor once this one has closed.
            SetRecordId(QString::number(reportId));
            if (!close()) {
                SetRecordId(before);   // the user cancelled the close
                return false;
            }
            main_.SetReportType(QStringLiteral("Edit ") + k.kind);
            if (const auto opener = Openers().value(k.kind))
                opener(main_);
            return true;
        }
        if (!Rebind(reportId, false)) {
            SetRecordId(before);
            ReportError(QStringLiteral("That record has been deleted by another user."));
            return false;
        }
        if (reportId_ != QString::number(reportId))
            return false;   // cancelled while leaving the row
        // The editor now edits a stored report, whatever it was creating before.
        main_.SetReportType(QStringLiteral("Edit ") + form_.kind);
    } catch (const db::DbError& e) {
        SetRecordId(before);
        ReportError(QString::fromStdString(e.what()));
        return false;
    }
    ShowPage(Page::Front);
    setFocusTo(form_.roles.name1);
    return true;
}

// ---- grades, averages and the summary line ------------------------------------------

void ReportEditor::MarkBoxToggled(int row, int box, bool on, bool byUser)
{
    kt::ui::MarkRow* mark = row < traitRows_.size() ? traitRows_[row] : promRow_;
    if (byUser) {
        if (on) {
            for (int i = 0; i < 6; ++i)
                if (i != box)
                    mark->box(i)->setChecked(false);
            mark->setMark(QString::number(box));
        } else {
            mark->setMark(QStringLiteral("-1"));
        }
        return;
    }
    if (on) {
        for (int i = 0; i < 6; ++i)
            if (i != box)
                mark->box(i)->setChecked(false);
    }
    if (mark == promRow_)
        PromotionClick(box);
    else
        ShowAverages();
}

void ReportEditor::PromotionClick(int box)
{
    Q_UNUSED(box);
    if (actions_.value(QStringLiteral("AutoSummary"))->isChecked())
        Recount();
    if (promRow_->box(0)->isChecked()) {
        for (int i : {0, 2, 1, 3, 4})
            setText(form_.summaryBoxes[i].control, QString());
    }
}

void ReportEditor::Recount()
{
    if (clearing_ || rebinding_)
        return;
    // While a row is being shown (a new one being started) its promotion box recounts
    // before RecordID names it: the shown row is the one counted from the boxes.
    QString shown = reportId_;
    if (report_.IsShowingRow() && !report_.Recordset().isEOF())
        shown = report_.Recordset().value(QStringLiteral("ReportID")).toString();
    try {
        UpdateFolderSummary({main_.DBPath(), folderKey_, shown, this,
                             main_.ReportListCount() > 0});
    } catch (const db::DbError& e) {
        ReportError(QString::fromStdString(e.what()));
    }
}

void ReportEditor::RecountStored()
{
    // With Auto Summary on, the folder's counts took in the recommendation on screen;
    // dropping the change counts the stored rows again.
    if (!actions_.value(QStringLiteral("AutoSummary"))->isChecked())
        return;
    try {
        UpdateFolderSummary({main_.DBPath(), folderKey_, QString(), nullptr, main_.ReportListCount() > 0});
    } catch (const db::DbError& e) {
        ReportError(QString::fromStdString(e.what()));
    }
}

int ReportEditor::shownMark(kt::ui::MarkRow* row) const
{
    for (int i = 0; i < 6; ++i)
        if (row->box(i)->isChecked())
            return i;
    return -1;
}

QString ReportEditor::CalculateTraitAverage() const
{
    QList<int> marks;
    for (kt::ui::MarkRow* row : traitRows_)
        marks << shownMark(row);
    return FormatAverage(TallyShownMarks(marks));
}

QString ReportEditor::CalculateFolderAverage() const
{
    QList<int> marks;
    for (kt::ui::MarkRow* row : traitRows_)
        marks << shownMark(row);
    MarkTally t = TallyFolderMarks(main_.DBPath(), folderKey_, reportId_, form_.traitFields);
    t.add(TallyShownMarks(marks));
    return FormatAverage(t);
}

void ReportEditor::ShowAverages()
{
    if ((clearing_ && loading_) || rebinding_)
        return;
    const QString traitAverage = CalculateTraitAverage();
    panels_[0]->setText(TraitAverageText(traitAverage));
    if (traitAverage_)
        traitAverage_->setText(traitAverage);
    try {
        panels_[1]->setText(FolderAverageText(CalculateFolderAverage()));
    } catch (const db::DbError& e) {
        // The folder's reports could not be read: said once, the editor goes on.
        panels_[1]->setText(FolderAverageText(QStringLiteral("?")));
        if (!averageErrorShown_) {
            averageErrorShown_ = true;
            ReportError(QString::fromStdString(e.what()));
        }
    }
}

void ReportEditor::AutoSummaryClick()
{
    QAction* a = actions_.value(QStringLiteral("AutoSummary"));
    const bool on = !a->isChecked();
    a->setChecked(on);
    for (const auto& s : form_.summaryBoxes)
        qobject_cast<QLineEdit*>(controls_.value(s.control))->setReadOnly(on);
    if (on)
        Recount();
    try {
        WriteAutoSummary(main_.DBPath(), folderKey_, on);
    } catch (const db::DbError& e) {
        ReportError(QString::fromStdString(e.what()));
    }
}

void ReportEditor::SummaryChanged(int box)
{
    const QString now = text(form_.summaryBoxes[box].control);
    const QString normal = WholeCount(now);
    if (normal != now)
        setText(form_.summaryBoxes[box].control, normal);
}

Qt::CheckState ReportEditor::PromRecomState(int box) const
{
    return promRow_->box(box)->isChecked() ? Qt::Checked : Qt::Unchecked;
}

QString ReportEditor::SummaryBoxText(int box) const { return text(form_.summaryBoxes[box].control); }

void ReportEditor::SetSummaryBoxText(int box, const QString& t) { setText(form_.summaryBoxes[box].control, t); }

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
    const PeriodicEnd end = DecidePeriodicEnd(text(form_.roles.rate1), text(form_.roles.toDate),
                                              checked(form_.roles.active),
                                              checked(form_.roles.inactive),
                                              checked(form_.roles.tar));
    if (end.outcome == PeriodicEnd::Date) {
        setText(form_.roles.toDate, end.date);
        setChecked(form_.roles.special, false);
        return;
    }
    Dialogs::message(PeriodicMessage(end.outcome), kt::ui::Critical, QString::fromLatin1(kt::ui::ErrorTitle), this);
    setChecked(form_.roles.periodic, false);
    setFocusTo(end.outcome == PeriodicEnd::NeedStatus ? form_.roles.active
                                                      : form_.roles.rate1);
}

void ReportEditor::DateRule(QWidget* control, const BlockRow& row)
{
    const DateEntry entry = ReportDateEntry(ControlText(control));
    SetControlText(control, entry.text);
    if (entry.outcome == DateEntry::Refused) {
        const QString name = row.control == form_.roles.dateReported ? QStringLiteral("Date Reported")
                             : row.control == form_.roles.fromDate   ? QStringLiteral("FromDate")
                                                                     : QStringLiteral("ToDate");
        Dialogs::message(QStringLiteral("Invalid %1 entry.").arg(name), kt::ui::OKOnly,
                         QString::fromLatin1(kt::ui::ErrorTitle), this);
        QTimer::singleShot(0, control, [control] { control->setFocus(); });
        return;
    }
    if (row.control == form_.roles.toDate && entry.outcome == DateEntry::Accepted && checked(form_.roles.periodic)) {
        const PeriodicEnd end = DecidePeriodicEnd(text(form_.roles.rate1), entry.text,
                                                  checked(form_.roles.active),
                                                  checked(form_.roles.inactive),
                                                  checked(form_.roles.tar));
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
        for (int i : {0, 2, 1, 3, 4})
            setText(form_.summaryBoxes[i].control, QString());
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
    QFont f = comments->font();
    f.setPointSizeF(l.fontSize);
    comments->setFont(f);
    const QRect now = comments->geometry();
    // The page's frame begins 200 twips further right than the comments' own margin.
    const QRect twips = QRect(l.left + 200, form_.commentsTop, l.width, l.height);
    QRect px = pages_[1]->toPixels(twips);
    px.moveTop(now.top());
    comments->setGeometry(px);
    controls_.value(form_.commentsLimitLabel)
        ->setVisible(CommentsOverLimit(comments->toPlainText(), l.charactersPerLine, form_.commentsLines));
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
    if (!w)
        return false;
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
    BlockRow r = *row;
    if (column >= 0)
        r.shape += QChar(u'a' + column);
    switch (event->type()) {
    case QEvent::FocusIn:
        GotFocus(w, r);
        break;
    case QEvent::FocusOut:
        LostFocus(w, r);
        break;
    case QEvent::KeyPress:
        // Esc in the name box brings back the name the row holds, undoing the typing.
        if (row->control == form_.roles.nameEscape && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            const QVariant stored = report_.Recordset().value(row->field);
            SetControlText(w, IsNullValue(stored) ? QString() : stored.toString());
        }
        break;
    case QEvent::KeyRelease:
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

void ReportEditor::GotFocus(QWidget* control, const BlockRow& row)
{
    Highlight(row, true);
    BringIntoView(row);
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        edit = combo->lineEdit();
    switch (row.entry) {
    case Entry::Whole:
        if (edit)
            edit->selectAll();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(control))
            p->selectAll();
        break;
    case Entry::Start:
        if (edit) {
            if (dateLengths_.contains(row.control))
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
}

void ReportEditor::LostFocus(QWidget* control, const BlockRow& row)
{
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
    if (!form_.twinOf(row.control).isEmpty())
        setText(form_.twinOf(row.control), ControlText(control));
    Highlight(row, false);
    for (const LineLimit& limit : form_.lineLimits)
        if (limit.onLeave && limit.control == row.control)
            LineLimitRule(limit);
    if (row.control == form_.roles.nob)
        NobLeave();
    else if (row.control == form_.roles.dateCounseled) {
        if (!IsValidCounselingDate(ControlText(control))) {
            Dialogs::message(QStringLiteral("Invalid Date Counseled entry."), kt::ui::OKOnly,
                             QString::fromLatin1(kt::ui::ErrorTitle), this);
            QTimer::singleShot(0, control, [control] { control->setFocus(); });
        }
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

// ---- helpers --------------------------------------------------------------------------

QString ReportEditor::text(const QString& control) const { return ControlText(controls_.value(control)); }

void ReportEditor::setText(const QString& control, const QString& t) { SetControlText(controls_.value(control), t); }

bool ReportEditor::checked(const QString& control) const
{
    auto* b = qobject_cast<QAbstractButton*>(controls_.value(control));
    return b && b->isChecked();
}

void ReportEditor::setChecked(const QString& control, bool on)
{
    if (auto* b = qobject_cast<QAbstractButton*>(controls_.value(control)))
        b->setChecked(on);
}

void ReportEditor::setFocusTo(const QString& control)
{
    if (QWidget* w = controls_.value(control))
        w->setFocus();
}

QWidget* ReportEditor::Control(const QString& name) const { return controls_.value(name); }

QAction* ReportEditor::Action(const QString& name) const { return actions_.value(name); }

QString ReportEditor::StatusText(int panel) const { return panels_[panel == 2 ? 1 : 0]->text(); }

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
