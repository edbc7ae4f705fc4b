#include "fitrep/KT_FitRep.h"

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
#include "fitrep/FitRepBlocks.h"
#include "print/forms/FormPage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace kt {

using namespace kt::editor;
using namespace kt::fitrep;
using kt::ui::Dialogs;

namespace {

const QString WindowName = QStringLiteral("KT_FitRep");
std::function<void(MainWindowContext&)> g_evalOpener;
editor::ReportPrinting* g_printing = nullptr;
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

void KT_FitRep::SetEvalOpener(std::function<void(MainWindowContext&)> opener) { g_evalOpener = std::move(opener); }

void KT_FitRep::SetPrinting(editor::ReportPrinting* printing) { g_printing = printing; }

void KT_FitRep::SetDialogOpeners(std::function<void(QWidget*)> options, std::function<void(QWidget*)> about)
{
    g_optionsOpener = std::move(options);
    g_aboutOpener = std::move(about);
}

KT_FitRep* KT_FitRep::Open(MainWindowContext& main)
{
    auto* w = new KT_FitRep(main);
    if (!w->Load()) {
        w->closedDone_ = true;
        w->deleteLater();
        emit w->closed();
        return nullptr;
    }
    w->ShowPage(Page::Front);
    w->show();
    w->activateWindow();
    w->setFocusTo(QStringLiteral("FitRep_1_Name"));
    return w;
}

KT_FitRep::KT_FitRep(MainWindowContext& main) : main_(main)
{
    setObjectName(WindowName);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Fitness Report"));
    BuildPages();
    BuildMenus();
    ConnectRules();
    report_.SetValidate([this](BoundRecord::ValidateRequest& r) { Validate(r); });
    validation_ = RegisterFitRepValidation(*this);
}

KT_FitRep::~KT_FitRep() = default;

// ---- building -------------------------------------------------------------------------

void KT_FitRep::BuildPages()
{
    scroll_ = new QScrollArea(this);
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    pages_[0] = new editor::ui::FormPageView(print::forms::FitRepFrontPage(), PageWidth, PageHeight);
    pages_[1] = new editor::ui::FormPageView(print::forms::FitRepBackPage(), PageWidth, PageHeight);
    pages_[0]->setObjectName(QStringLiteral("F1_Frame"));
    pages_[1]->setObjectName(QStringLiteral("F2_Frame"));
    layout->addWidget(pages_[0]);
    layout->addWidget(pages_[1]);
    scroll_->setWidget(holder);
    scroll_->setAlignment(Qt::AlignCenter);
    setCentralWidget(scroll_);

    for (const BlockRow& row : FitRepBlocks()) {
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
    controls_.value(QStringLiteral("FitRep_PrimaryDuty"))->raise();
    // The shapes of blocks 32 and 45 (signatures) have no control.
    auto* b32 = new kt::ui::BlockShape(pages_[0]);
    b32->setObjectName(QStringLiteral("Block_32"));
    b32->setGeometry(pages_[0]->toPixels(QRect(QPoint(8260, 5060), QPoint(11299, 5489))));
    b32->lower();
    auto* b45 = new kt::ui::BlockShape(pages_[1]);
    b45->setObjectName(QStringLiteral("Block_45"));
    b45->setGeometry(pages_[1]->toPixels(QRect(QPoint(345, 12745), QPoint(5664, 13599))));
    b45->lower();

    // Line-limit warnings.
    const struct { const char* name; const char* text; int page; QRect rect; } warnings[] = {
        {"Block_28_Error", "You are over the 3 Line limit for Block 28. Text over 3 lines will be truncated.", 0,
         QRect(QPoint(4000, 2870), QPoint(11290, 3050))},
        {"Block_29_Error", "You are over the 4 Line limit for Block 29. Text over 4 lines will be truncated.", 0,
         QRect(QPoint(4000, 3820), QPoint(11290, 4000))},
        {"Block_41_Error", "You are over the 18 Line limit for Block 41. Text over 18 lines will be truncated.", 1,
         QRect(QPoint(2000, 6470), QPoint(9200, 6650))},
    };
    for (const auto& w : warnings) {
        auto* label = new QLabel(QString::fromLatin1(w.text), pages_[w.page]);
        label->setObjectName(QString::fromLatin1(w.name));
        label->setStyleSheet(QStringLiteral("color: red; background: transparent"));
        label->setGeometry(pages_[0]->toPixels(w.rect));
        label->hide();
        controls_.insert(label->objectName(), label);
    }

    panels_[0] = new QLabel;
    panels_[1] = new QLabel;
    panels_[1]->setMinimumWidth(110);
    statusBar()->setObjectName(QStringLiteral("FitRep_SB"));
    statusBar()->addWidget(panels_[0], 1);
    statusBar()->addWidget(panels_[1]);
}

QWidget* KT_FitRep::MakeControl(const BlockRow& row, QWidget* page)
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
        if (row.block == 43)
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
        c->addItems(PickItems(row.control));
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
        const bool prom = row.block == 42;
        mark->setObjectName(prom ? PromotionRow().hidden : [&] {
            for (const auto& t : TraitRows())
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

void KT_FitRep::BuildMenus()
{
    auto add = [this](QMenu* menu, const char* name, const QString& text, auto slot,
                      const QKeySequence& key = QKeySequence()) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        actions_.insert(a->objectName(), a);
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    add(file, "New_FitRep", QStringLiteral("&New Fitness Report"), [this] { New_FitRep_Click(); });
    reportMenu_ = file->addMenu(QStringLiteral("&Open Fitness Report"));
    reportMenu_->setObjectName(QStringLiteral("Open_FitRep"));
    file->addSeparator();
    add(file, "Save_FitRep", QStringLiteral("&Save Fitness Report"), [this] { Save_FitRep_Click(); },
        QKeySequence(Qt::CTRL | Qt::Key_S));
    add(file, "Save_FitRep_New", QStringLiteral("S&ave Fitness Report and New"), [this] { Save_FitRep_New_Click(); });
    file->addSeparator();
    add(file, "Print_FitRep", QStringLiteral("&Print"), [this] { PrintCommand(PrintPart::Whole); });
    add(file, "Print_FitRepFP", QStringLiteral("Print &Front Page"), [this] { PrintCommand(PrintPart::Front); });
    add(file, "Print_FitRepBP", QStringLiteral("Print &Back Page"), [this] { PrintCommand(PrintPart::Back); });
    add(file, "Print_Setup", QStringLiteral("P&rint Setup"), [this] {
        if (g_printing)
            g_printing->PrintSetup(this);
    });
    QMenu* alternate = file->addMenu(QStringLiteral("Print Alternate Method"));
    alternate->setObjectName(QStringLiteral("Print_Alternate_Method_Menu"));
    add(alternate, "Print_Alternate_Method_PR_Menu", QStringLiteral("Print Report"),
        [this] { PrintAlternateCommand(QStringLiteral("PR")); });
    add(alternate, "Print_Alternate_Method_PRFP_Menu", QStringLiteral("Print Report Front Page"),
        [this] { PrintAlternateCommand(QStringLiteral("PRFP")); });
    add(alternate, "Print_Alternate_Method_PRBP_Menu", QStringLiteral("Print Report Back Page"),
        [this] { PrintAlternateCommand(QStringLiteral("PRBP")); });
    file->addSeparator();
    add(file, "Exit_FitRep", QStringLiteral("&Close"), [this] { close(); });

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
    add(edit, "FitRepCut", QStringLiteral("Cut"), onEdit([](auto* e) { e->cut(); }), QKeySequence::Cut);
    add(edit, "FitRepCopy", QStringLiteral("Copy"), onEdit([](auto* e) { e->copy(); }), QKeySequence::Copy);
    add(edit, "FitRepPaste", QStringLiteral("Paste"), onEdit([](auto* e) { e->paste(); }), QKeySequence::Paste);
    add(edit, "FitRepDelete", QStringLiteral("Delete"), [] {
        QWidget* w = QApplication::focusWidget();
        if (auto* c = qobject_cast<QComboBox*>(w))
            w = c->lineEdit();
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->del();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            p->textCursor().removeSelectedText();
    }, QKeySequence::Delete);
    for (const char* name : {"FitRepCut", "FitRepCopy", "FitRepPaste", "FitRepDelete"})
        actions_.value(QString::fromLatin1(name))->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Opening the menu enables the clipboard items for the focused control's selection.
    connect(edit, &QMenu::aboutToShow, this, [this] {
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
        actions_.value(QStringLiteral("FitRepCut"))->setEnabled(any);
        actions_.value(QStringLiteral("FitRepCopy"))->setEnabled(any);
        actions_.value(QStringLiteral("FitRepDelete"))->setEnabled(any);
        actions_.value(QStringLiteral("FitRepPaste"))
            ->setEnabled(textControl && !IsBlank(QApplication::clipboard()->text()));
    });
    edit->addSeparator();
    add(edit, "FrontPage", QStringLiteral("&Front Page"), [this] { ShowPage(Page::Front); },
        QKeySequence(Qt::CTRL | Qt::Key_F));
    add(edit, "BackPage", QStringLiteral("&Back Page"), [this] { ShowPage(Page::Back); },
        QKeySequence(Qt::CTRL | Qt::Key_B));
    edit->addSeparator();
    auto chooseColour = [this](qint32& colour) {
        QColor c = kt::ui::OleColorToQColor(colour);
        if (!Dialogs::chooseColor(this, c))
            return;
        colour = kt::ui::QColorToOleColor(c);
        for (QWidget* w : controls_)
            kt::ui::SetBackColor(w, kt::ui::OleColorToQColor(backGroundColor_));
    };
    add(edit, "BGColor", QStringLiteral("Back&gound Color"), [this, chooseColour] { chooseColour(backGroundColor_); });
    add(edit, "HLColor", QStringLiteral("&Highlight Color"), [this, chooseColour] { chooseColour(highLightColor_); });
    edit->addSeparator();
    add(edit, "Options", QStringLiteral("&Options"), [this] {
        if (g_optionsOpener)
            g_optionsOpener(this);
    });

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    QMenu* help = nullptr;   // added after Tools
    QAction* autoSummary = add(tools, "AutoSummary", QStringLiteral("&Auto Summary"), [this] { AutoSummaryClick(); });
    autoSummary->setCheckable(true);
    tools->addSeparator();
    add(tools, "SpellCheck", QStringLiteral("&Spell Check"), [this] {
        QWidget* active = QApplication::focusWidget();
        auto checker = HunspellChecker::Default();
        editor::ui::SpellCheckControl(active, *checker, this);
    }, QKeySequence(Qt::Key_F7));
    add(tools, "Thesaurus", QStringLiteral("&Thesaurus"), [this] {
        QWidget* active = QApplication::focusWidget();
        auto thesaurus = Thesaurus::Default();
        editor::ui::ThesaurusForControl(active, *thesaurus, this);
    });
    add(tools, "ValidateReport", QStringLiteral("Validate &Report"), [this] { ValidateReportClick(); },
        QKeySequence(Qt::Key_F9));
    help = menuBar()->addMenu(QStringLiteral("&Help"));
    const struct { const char* name; const char* caption; int command; int context; } topics[] = {
        {"HelpContents", "&Contents", 11, 0},       {"HelpSearch", "&Search for Help on ...", 261, 0},
        {"TechSupport", "&Technical Support", 1, 11}, {"AdminSupport", "&Administrative Support", 1, 25},
        {"Instruction7710", "&TAVBUR Instruction 7710", 1, 50}};
    for (const auto& t : topics) {
        if (t.context == 50)
            help->addSeparator();
        add(help, t.name, QString::fromLatin1(t.caption),
            [this, t] { kt::ui::HelpWindow::ShowHelp(t.command, t.context, this); });
    }
    QMenu* messages = help->addMenu(QStringLiteral("ORVMSGs"));
    messages->setObjectName(QStringLiteral("ORVMSGs"));
    for (int i = 1; i <= 6; ++i) {
        const QString name = QStringLiteral("ORVMSGM0%1").arg(i);
        add(messages, name.toLatin1().constData(), QStringLiteral("M0%1").arg(i),
            [this, i] { kt::ui::HelpWindow::ShowHelp(1, 50 + i, this); });
    }
    help->addSeparator();
    add(help, "AboutOstrel", QStringLiteral("&About Kestrane"), [this] {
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

void KT_FitRep::ConnectRules()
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
    for (const ExclusionRule& rule : FitRepExclusions()) {
        auto* box = qobject_cast<QCheckBox*>(controls_.value(rule.box));
        connect(box, &QCheckBox::toggled, this, [this, name = rule.box] { ExclusionClick(name); });
    }
    connect(qobject_cast<QCheckBox*>(controls_.value(QStringLiteral("FitRep_Periodic"))), &QCheckBox::toggled, this,
            &KT_FitRep::PeriodicClick);
    connect(qobject_cast<QCheckBox*>(controls_.value(QStringLiteral("FitRep_NOB"))), &QCheckBox::toggled, this,
            [this](bool on) { nob_.clicked(on); });
    for (const char* pair : {"FitRep_Statement_YES", "FitRep_Statement_NO"}) {
        const QString name = QString::fromLatin1(pair);
        connect(qobject_cast<QCheckBox*>(controls_.value(name)), &QCheckBox::toggled, this, [this, name] {
            if (QApplication::focusWidget() != controls_.value(name))
                return;
            setChecked(FindRow(FitRepBlocks(), name)->together, false);
        });
    }
    for (int i = 0; i < SummaryBoxes().size(); ++i)
        connect(qobject_cast<QLineEdit*>(controls_.value(SummaryBoxes()[i].control)), &QLineEdit::textChanged, this,
                [this, i] { SummaryChanged(i); });
    connect(qobject_cast<QPlainTextEdit*>(controls_.value(QStringLiteral("FitRep_Achievements"))),
            &QPlainTextEdit::textChanged, this, [this] {
                controls_.value(QStringLiteral("Block_28_Error"))
                    ->setVisible(AchievementsOverLimit(text(QStringLiteral("FitRep_Achievements"))));
            });
    connect(qobject_cast<QPlainTextEdit*>(controls_.value(QStringLiteral("FitRep_Comments"))),
            &QPlainTextEdit::textChanged, this, &KT_FitRep::CommentsRule);
    auto* pitch = qobject_cast<QComboBox*>(controls_.value(QStringLiteral("FitRep_CommentsPitch")));
    connect(pitch, &QComboBox::currentTextChanged, this, &KT_FitRep::CommentsRule);
    connect(pitch, &QComboBox::activated, this, &KT_FitRep::PitchChosen);
    // A row shown with its promotion recommendation on NOB shows an empty summary line.
    connect(&report_, &BoundRecord::RowShown, this, [this] {
        if (promRow_->box(0)->isChecked())
            for (int i : {0, 2, 1, 3, 4})
                setText(SummaryBoxes()[i].control, QString());
    });
    // The duties caret stays behind the lead-in after every click and key.
    auto* duties = qobject_cast<QPlainTextEdit*>(controls_.value(QStringLiteral("FitRep_Duties")));
    duties->viewport()->installEventFilter(this);
}

// ---- load, activation, showing a row ------------------------------------------------

bool KT_FitRep::Load()
{
    kt::ui::RestoreWindowPosition(this, WindowName);
    backGroundColor_ = SettingNumber(ReadSetting(WindowName, QStringLiteral("BackGround")));
    highLightColor_ = SettingNumber(ReadSetting(WindowName, QStringLiteral("Highlight")));
    if (backGroundColor_ == 0 && highLightColor_ == 0) {
        backGroundColor_ = kt::ui::SystemWindowBackground;
        highLightColor_ = 0xFFFF;
    }
    for (QWidget* w : controls_)
        kt::ui::SetBackColor(w, kt::ui::OleColorToQColor(backGroundColor_));

    const bool adding = main_.ReportType().contains(QLatin1String("Add"));
    try {
        report_.SetDatabaseName(main_.DBPath());
        report_.SetOptions(adding ? db::AppendOnly : db::SeeChanges);
        report_.SetRecordSource(QStringLiteral("SELECT * FROM Reports WHERE ReportID = -1"));
        report_.Refresh();
        SetUpInputBoxes();
        if (adding) {
            report_.AddNew();
            main_.SetRecordID(report_.Recordset().value(QStringLiteral("ReportID")).toString());
            LoadFolderDefaults();
            newReport_ = true;
        } else {
            report_.SetRecordSource(QStringLiteral("SELECT * FROM Reports WHERE ReportID = ?"),
                                    {main_.RecordID().toInt()});
            report_.Refresh();
            if (report_.Recordset().isEOF())
                throw db::DbError(db::err::NoCurrentRecord, QStringLiteral("No current record."));
            report_.Recordset().edit();
        }
        report_.UpdateControls();
        AdjustFitRepData();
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

void KT_FitRep::SetUpInputBoxes()
{
    for (const BlockRow& row : FitRepBlocks()) {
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

void KT_FitRep::LoadFolderDefaults()
{
    ClearFitRepBoxes();
    QStringList fields;
    for (int i = 0; i < report_.Recordset().fieldCount(); ++i)
        fields << report_.Recordset().fieldName(i);
    const FieldValues values = WithBlankDefaults(ReadFolderDefaults(main_.DBPath(), main_.SelectedFolderKey(), fields));
    for (const auto& v : values) {
        try {
            report_.Recordset().setValue(v.first, v.second);
        } catch (const db::DbError&) {
            // A default that the report's field does not take is left out.
        }
    }
    report_.UpdateControls();
}

void KT_FitRep::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !loading_)
        Activate();
}

void KT_FitRep::Activate()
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
        const char* const sums[5][2] = {{"FitRep_Sum_SP", "SummarySP"}, {"FitRep_Sum_PROM", "SummaryProm"},
                                        {"FitRep_Sum_PROG", "SummaryProg"}, {"FitRep_Sum_MP", "SummaryMP"},
                                        {"FitRep_Sum_EP", "SummaryEP"}};
        for (const auto& sum : sums) {
            if (nobRecommendation)
                break;
            const QVariant v = rs.value(QString::fromLatin1(sum[1]));
            setText(QString::fromLatin1(sum[0]), IsBlank(v) ? QStringLiteral("0") : v.toString());
        }
        const QVariant billet = rs.value(QStringLiteral("BilletSubcat"));
        if (IsBlank(billet))
            setText(QStringLiteral("FitRep_BilletSubcat"), QStringLiteral("NA"));
    }
}

void KT_FitRep::ShowDates(bool onlyUnchanged)
{
    if (!report_.isOpen() || (report_.Recordset().isEOF() && report_.Recordset().editMode() == db::EditMode::None))
        return;
    for (const char* name : {"FitRep_DateReported", "FitRep_FromDate", "FitRep_ToDate"}) {
        QWidget* w = controls_.value(QString::fromLatin1(name));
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

void KT_FitRep::AdjustFitRepData()
{
    nob_.reset();
    ShowDates(false);
    setText(QStringLiteral("FitRep_Duties"), WithDutiesLeadIn(text(QStringLiteral("FitRep_Duties"))));
    if (IsBlank(text(QStringLiteral("FitRep_CommentsPitch")))) {
        auto* pitch = qobject_cast<QComboBox*>(controls_.value(QStringLiteral("FitRep_CommentsPitch")));
        pitch->setCurrentIndex(0);
        PitchChosen();
    }
}

void KT_FitRep::ClearFitRepBoxes()
{
    clearing_ = true;
    for (int i = 0; i < 6; ++i) {
        for (kt::ui::MarkRow* row : traitRows_)
            row->box(i)->setChecked(false);
        promRow_->box(i)->setChecked(false);
    }
    for (const char* name : {"FitRep_DateReported", "FitRep_FromDate", "FitRep_ToDate", "FitRep_DateCounseled"})
        setText(QString::fromLatin1(name), QString());
    clearing_ = false;
}

// ---- saving and the unsaved-change prompts -------------------------------------------

bool KT_FitRep::SaveReportData()
{
    // Leaving a box of blocks 1 to 4 copies it to its twin; the focus may still be in one,
    // so the one holding the focus is copied now and both store the same value.
    if (QWidget* f = QApplication::focusWidget(); f && !TwinOf(f->objectName()).isEmpty())
        setText(TwinOf(f->objectName()), ControlText(f));
    try {
        db::Recordset& rs = report_.Recordset();
        rs.setValue(QStringLiteral("Parent"), main_.SelectedFolderKey());
        rs.setValue(QStringLiteral("ReportType"), QStringLiteral("FitRep"));
        for (const char* name : {"FitRep_DateReported", "FitRep_FromDate", "FitRep_ToDate"}) {
            QWidget* w = controls_.value(QString::fromLatin1(name));
            kt::ui::BoundControl* c = report_.control(w);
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
                dateLengths_.insert(QString::fromLatin1(name), 10);
            }
        }
        const QString billet = text(QStringLiteral("FitRep_BilletSubcat"));
        if (IsBlank(billet) || TrimBlanks(billet).toUpper() == QLatin1String("N/A"))
            setText(QStringLiteral("FitRep_BilletSubcat"), QStringLiteral("NA"));
        report_.UpdateRecord();
    } catch (const db::DbError& e) {
        Dialogs::message(QStringLiteral("The report was not saved: ") + QString::fromStdString(e.what()),
                         kt::ui::Critical, QString::fromLatin1(kt::ui::ErrorTitle), this);
        return false;
    }
    if (auto* c = report_.control(controls_.value(QStringLiteral("FitRep_CommentsPitch"))))
        c->setDataChanged(false);
    InitReportMenu();
    return true;
}

void KT_FitRep::Save_FitRep_Click()
{
    const int id = main_.RecordID().toInt();
    if (!SaveReportData())
        return;
    if (!Rebind(id)) {
        // The row is stored but cannot be shown again: the editor closes rather than show
        // a row other than the one RecordID names.
        Dialogs::message(QStringLiteral("The report was saved but cannot be shown again; the editor closes."),
                         kt::ui::Critical, QString::fromLatin1(kt::ui::ErrorTitle), this);
        close();
    }
}

bool KT_FitRep::Rebind(int reportId)
{
    try {
        report_.SetOptions(db::SeeChanges);
        report_.SetRecordSource(QStringLiteral("SELECT * FROM Reports WHERE ReportID = ?"), {reportId});
        if (!report_.Refresh())
            return true;   // cancelled at the prompt: the row shown stays
        if (report_.Recordset().isEOF())
            return false;
        report_.Recordset().edit();
        ClearFitRepBoxes();
        report_.UpdateControls();
        main_.SetRecordID(QString::number(reportId));
        AdjustFitRepData();
        ShowAverages();
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

void KT_FitRep::New_FitRep_Click()
{
    try {
        if (!report_.AddNew())
            return;
        main_.SetRecordID(report_.Recordset().value(QStringLiteral("ReportID")).toString());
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
    setFocusTo(QStringLiteral("FitRep_1_Name"));
}

void KT_FitRep::Save_FitRep_New_Click()
{
    if (!SaveReportData())
        return;
    New_FitRep_Click();
    AdjustFitRepData();
}

void KT_FitRep::Validate(BoundRecord::ValidateRequest& request)
{
    if (request.save && !changesAnswered_) {
        const int answer = Dialogs::message(QStringLiteral("Save report?"), kt::ui::YesNoCancel,
                                            QStringLiteral("Fitness Report"), this);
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
    }
    // The next row is shown on empty grade boxes.
    if (request.action != BoundRecord::ActionUnload)
        ClearFitRepBoxes();
}

void KT_FitRep::closeEvent(QCloseEvent* event)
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
    kt::ui::SaveWindowPosition(this, WindowName);
    WriteSetting(WindowName, QStringLiteral("BackGround"), backGroundColor_);
    WriteSetting(WindowName, QStringLiteral("HighLight"), highLightColor_);
    event->accept();
    emit closed();
}

void KT_FitRep::ReportError(const QString& text)
{
    Dialogs::message(text, kt::ui::Critical, QString::fromLatin1(kt::ui::ErrorTitle), this);
}

// ---- printing ----------------------------------------------------------------------------

bool KT_FitRep::SaveBeforePrinting()
{
    if (!HasUnsavedChanges())
        return true;
    const int answer = Dialogs::message(QStringLiteral("Data has changed. Do you want to save before you print?"),
                                        kt::ui::YesNoCancel, QString::fromLatin1(kt::ui::ProgramTitle), this);
    if (answer == kt::ui::AnswerCancel)
        return false;
    if (answer == kt::ui::AnswerYes) {
        // A failed save says why; the stale row is then not printed.
        const int id = main_.RecordID().toInt();
        if (!SaveReportData())
            return false;
        if (!Rebind(id)) {
            Dialogs::message(QStringLiteral("The report was saved but cannot be shown again; the editor closes."),
                             kt::ui::Critical, QString::fromLatin1(kt::ui::ErrorTitle), this);
            close();
            return false;
        }
    }
    return true;
}

void KT_FitRep::PrintCommand(PrintPart part)
{
    if (!SaveBeforePrinting() || !g_printing)
        return;
    g_printing->PrintStandard(this, report_.Recordset(), part);
}

void KT_FitRep::PrintAlternateCommand(const QString& request)
{
    if (!SaveBeforePrinting() || !g_printing)
        return;
    g_printing->PrintAlternate(this, report_.Recordset(), request);
}

// ---- the report menu and switching reports ------------------------------------------

void KT_FitRep::InitReportMenu()
{
    reportMenu_->clear();
    try {
        const QList<FolderReport> reports = ReadFolderReportList(main_.DBPath(), main_.SelectedFolderKey());
        for (const FolderReport& r : reports) {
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
        connect(more, &QAction::triggered, this, &KT_FitRep::MoreReportsClick);
        const bool on = ReadAutoSummary(main_.DBPath(), main_.SelectedFolderKey());
        actions_.value(QStringLiteral("AutoSummary"))->setChecked(on);
        for (const auto& s : SummaryBoxes())
            qobject_cast<QLineEdit*>(controls_.value(s.control))->setReadOnly(on);
    } catch (const db::DbError& e) {
        ReportError(QString::fromStdString(e.what()));
    }
}

void KT_FitRep::MoreReportsClick()
{
    editor::ui::KT_MoreReports::Open(this, main_.DBPath(), main_.SelectedFolderKey(),
                                     [this](int id) { return OpenReport(id); });
}

bool KT_FitRep::OpenReport(int reportId)
{
    const QString before = main_.RecordID();
    if (HasUnsavedChanges()) {
        const int answer = Dialogs::message(QStringLiteral("Data has changed. Do you want to save?"),
                                            kt::ui::YesNoCancel, QString::fromLatin1(kt::ui::ProgramTitle), this);
        if (answer == kt::ui::AnswerCancel)
            return false;
        if (answer == kt::ui::AnswerYes && !SaveReportData())
            return false;   // the failed save said why; the edits stay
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
            const bool ok = Dialogs::input(KindRepairPrompt(), QString::fromLatin1(kt::ui::ErrorTitle), answer, this);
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
        if (k.kind == QLatin1String("Eval")) {
            main_.SetRecordID(QString::number(reportId));
            if (!close()) {
                main_.SetRecordID(before);   // the user cancelled the close
                return false;
            }
            main_.SetReportType(QStringLiteral("Edit Eval"));
            if (g_evalOpener)
                g_evalOpener(main_);
            return true;
        }
        if (!Rebind(reportId)) {
            main_.SetRecordID(before);
            ReportError(QStringLiteral("That record has been deleted by another user."));
            return false;
        }
        if (main_.RecordID() != QString::number(reportId))
            return false;   // cancelled while leaving the row
    } catch (const db::DbError& e) {
        main_.SetRecordID(before);
        ReportError(QString::fromStdString(e.what()));
        return false;
    }
    ShowPage(Page::Front);
    setFocusTo(QStringLiteral("FitRep_1_Name"));
    return true;
}

// ---- grades, averages and the summary line ------------------------------------------

void KT_FitRep::MarkBoxToggled(int row, int box, bool on, bool byUser)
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

void KT_FitRep::PromotionClick(int box)
{
    Q_UNUSED(box);
    if (actions_.value(QStringLiteral("AutoSummary"))->isChecked())
        Recount();
    if (promRow_->box(0)->isChecked()) {
        for (int i : {0, 2, 1, 3, 4})
            setText(SummaryBoxes()[i].control, QString());
    }
}

void KT_FitRep::Recount()
{
    if (clearing_)
        return;
    try {
        UpdateFolderSummary({main_.DBPath(), main_.SelectedFolderKey(), main_.RecordID(), this,
                             main_.ReportListCount() > 0});
    } catch (const db::DbError& e) {
        ReportError(QString::fromStdString(e.what()));
    }
}

int KT_FitRep::shownMark(kt::ui::MarkRow* row) const
{
    for (int i = 0; i < 6; ++i)
        if (row->box(i)->isChecked())
            return i;
    return -1;
}

QString KT_FitRep::CalculateTraitAverage() const
{
    QList<int> marks;
    for (kt::ui::MarkRow* row : traitRows_)
        marks << shownMark(row);
    return FormatAverage(TallyShownMarks(marks));
}

QString KT_FitRep::CalculateFolderAverage() const
{
    QList<int> marks;
    for (kt::ui::MarkRow* row : traitRows_)
        marks << shownMark(row);
    MarkTally t = TallyFolderMarks(main_.DBPath(), main_.SelectedFolderKey(), main_.RecordID());
    t.add(TallyShownMarks(marks));
    return FormatAverage(t);
}

void KT_FitRep::ShowAverages()
{
    if (clearing_ && loading_)
        return;
    panels_[0]->setText(TraitAverageText(CalculateTraitAverage()));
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

void KT_FitRep::AutoSummaryClick()
{
    QAction* a = actions_.value(QStringLiteral("AutoSummary"));
    const bool on = !a->isChecked();
    a->setChecked(on);
    for (const auto& s : SummaryBoxes())
        qobject_cast<QLineEdit*>(controls_.value(s.control))->setReadOnly(on);
    if (on)
        Recount();
    try {
        WriteAutoSummary(main_.DBPath(), main_.SelectedFolderKey(), on);
    } catch (const db::DbError& e) {
        ReportError(QString::fromStdString(e.what()));
    }
}

void KT_FitRep::SummaryChanged(int box)
{
    const QString now = text(SummaryBoxes()[box].control);
    const QString normal = NormalisedCount(now);
    if (normal != now)
        setText(SummaryBoxes()[box].control, normal);
}

Qt::CheckState KT_FitRep::PromRecomState(int box) const
{
    return promRow_->box(box)->isChecked() ? Qt::Checked : Qt::Unchecked;
}

QString KT_FitRep::SummaryBoxText(int box) const { return text(SummaryBoxes()[box].control); }

void KT_FitRep::SetSummaryBoxText(int box, const QString& t) { setText(SummaryBoxes()[box].control, t); }

// ---- entry rules ----------------------------------------------------------------------

void KT_FitRep::ExclusionClick(const QString& box)
{
    // Only the user's own change, in the box holding the focus, sorts its group.
    if (QApplication::focusWidget() != controls_.value(box))
        return;
    for (const QString& other : BoxesToUntick(FitRepExclusions(), box))
        setChecked(other, false);
}

void KT_FitRep::PeriodicClick(bool on)
{
    if (!isActiveWindow() || fillingControls_ || report_.IsShowingRow()) {
        if (QApplication::focusWidget() == controls_.value(QStringLiteral("FitRep_Periodic")))
            setChecked(QStringLiteral("FitRep_Special"), false);
        return;
    }
    if (!on || IsBlank(text(QStringLiteral("FitRep_1_SSN")).remove(QLatin1Char('-')).trimmed()))
        return;
    const PeriodicEnd end = DecidePeriodicEnd(text(QStringLiteral("FitRep_1_Rate")), text(QStringLiteral("FitRep_ToDate")),
                                              checked(QStringLiteral("FitRep_Active")),
                                              checked(QStringLiteral("FitRep_Inactive")),
                                              checked(QStringLiteral("FitRep_TAR")));
    if (end.outcome == PeriodicEnd::Date) {
        setText(QStringLiteral("FitRep_ToDate"), end.date);
        setChecked(QStringLiteral("FitRep_Special"), false);
        return;
    }
    Dialogs::message(PeriodicMessage(end.outcome), kt::ui::Critical, QString::fromLatin1(kt::ui::ErrorTitle), this);
    setChecked(QStringLiteral("FitRep_Periodic"), false);
    setFocusTo(end.outcome == PeriodicEnd::NeedStatus ? QStringLiteral("FitRep_Active")
                                                      : QStringLiteral("FitRep_1_Rate"));
}

void KT_FitRep::DateRule(QWidget* control, const BlockRow& row)
{
    const DateEntry entry = ReportDateEntry(ControlText(control));
    SetControlText(control, entry.text);
    if (entry.outcome == DateEntry::Refused) {
        const QString name = row.block == 9 ? QStringLiteral("Date Reported")
                                            : row.block == 14 ? QStringLiteral("FromDate") : QStringLiteral("ToDate");
        Dialogs::message(QStringLiteral("Invalid %1 entry.").arg(name), kt::ui::OKOnly,
                         QString::fromLatin1(kt::ui::ErrorTitle), this);
        QTimer::singleShot(0, control, [control] { control->setFocus(); });
        return;
    }
    if (row.block == 15 && entry.outcome == DateEntry::Accepted && checked(QStringLiteral("FitRep_Periodic"))) {
        const PeriodicEnd end = DecidePeriodicEnd(text(QStringLiteral("FitRep_1_Rate")), entry.text,
                                                  checked(QStringLiteral("FitRep_Active")),
                                                  checked(QStringLiteral("FitRep_Inactive")),
                                                  checked(QStringLiteral("FitRep_TAR")));
        if (end.outcome == PeriodicEnd::Date) {
            SetControlText(control, end.date);
        } else {
            if (end.outcome == PeriodicEnd::InvalidRate)
                SetControlText(control, QString());
            Dialogs::message(PeriodicMessage(end.outcome), kt::ui::Critical, QString::fromLatin1(kt::ui::ErrorTitle),
                             this);
            setFocusTo(end.outcome == PeriodicEnd::NeedStatus ? QStringLiteral("FitRep_Active")
                                                              : QStringLiteral("FitRep_1_Rate"));
        }
    }
}

void KT_FitRep::NobLeave()
{
    if (!checked(QStringLiteral("FitRep_NOB")))
        return;
    if (nob_.takeQuestion()) {
        const int answer = Dialogs::message(
            QStringLiteral("By marking Blk 16/Blk 42 (NOB), will force Blks 33-40 (all traits), Blk 43 (Summary) to be "
                           "blanked. Is this ok?"),
            kt::ui::OKCancel, QStringLiteral("Block 16 - NOB"), this);
        if (answer != kt::ui::AnswerOK) {
            QWidget* box = controls_.value(QStringLiteral("FitRep_NOB"));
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
        for (int i : {0, 2, 1, 3, 4})
            setText(SummaryBoxes()[i].control, QString());
        setText(QStringLiteral("FitRep_RecommendA"), QString());
        setText(QStringLiteral("FitRep_RecommendB"), QString());
    }
    if (const BlockRow* regular = FindRow(FitRepBlocks(), QStringLiteral("FitRep_Regular"))) {
        BringIntoView(*regular);
        Highlight(*regular, true);
        controls_.value(regular->pointer)->show();
    }
}

void KT_FitRep::CommentsRule()
{
    const QString pitch = text(QStringLiteral("FitRep_CommentsPitch"));
    if (!IsCommentsPitch(pitch))
        return;
    const CommentsLayout l = CommentsLayoutFor(pitch);
    auto* comments = qobject_cast<QPlainTextEdit*>(controls_.value(QStringLiteral("FitRep_Comments")));
    QFont f = comments->font();
    f.setPointSizeF(l.fontSize);
    comments->setFont(f);
    const QRect now = comments->geometry();
    // The page's frame begins 200 twips further right than the comments' own margin.
    const QRect twips = QRect(l.left + 200, 6840, l.width, l.height);
    QRect px = pages_[1]->toPixels(twips);
    px.moveTop(now.top());
    comments->setGeometry(px);
    controls_.value(QStringLiteral("Block_41_Error"))
        ->setVisible(CommentsOverLimit(comments->toPlainText(), l.charactersPerLine, 18));
}

void KT_FitRep::PitchChosen()
{
    const QString pitch = text(QStringLiteral("FitRep_CommentsPitch"));
    if (IsCommentsPitch(pitch)) {
        CommentsRule();
        return;
    }
    Dialogs::message(QStringLiteral("Invalid Pitch Entry ... Please select one from the pick list"), kt::ui::OKOnly,
                     QString::fromLatin1(kt::ui::ProgramTitle), this);
    qobject_cast<QComboBox*>(controls_.value(QStringLiteral("FitRep_CommentsPitch")))->setCurrentIndex(0);
    CommentsRule();
}

// ---- the focus family -----------------------------------------------------------------

bool KT_FitRep::eventFilter(QObject* watched, QEvent* event)
{
    auto* duties = qobject_cast<QPlainTextEdit*>(controls_.value(QStringLiteral("FitRep_Duties")));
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
    const BlockRow* row = FindRow(FitRepBlocks(), name);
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

void KT_FitRep::Highlight(const BlockRow& row, bool on)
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

void KT_FitRep::BringIntoView(const BlockRow& row)
{
    auto* page = static_cast<editor::ui::FormPageView*>(pages_[row.page == Page::Front ? 0 : 1]);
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

void KT_FitRep::GotFocus(QWidget* control, const BlockRow& row)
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

void KT_FitRep::LostFocus(QWidget* control, const BlockRow& row)
{
    if (!row.pointer.isEmpty())
        if (QWidget* pointer = controls_.value(row.pointer))
            pointer->hide();
    if (row.kind == ControlKind::Date) {
        Highlight(row, false);
        DateRule(control, row);
        return;
    }
    if (row.block == 2) {
        const QString t = ControlText(control);
        if (!IsFitRepPaygrade(t)) {
            Dialogs::message(QStringLiteral("Invalid Rank/Rate, please correct"), kt::ui::Critical,
                             QString::fromLatin1(kt::ui::ErrorTitle), this);
            return;
        }
    }
    if (row.leave == Leave::Upper && row.control != QLatin1String("FitRep_DateCounseled"))
        SetControlText(control, ControlText(control).toUpper());
    if (!TwinOf(row.control).isEmpty())
        setText(TwinOf(row.control), ControlText(control));
    Highlight(row, false);
    if (row.control == QLatin1String("FitRep_NOB"))
        NobLeave();
    else if (row.control == QLatin1String("FitRep_Duties"))
        controls_.value(QStringLiteral("Block_29_Error"))->setVisible(DutiesOverLimit(ControlText(control)));
    else if (row.control == QLatin1String("FitRep_DateCounseled")) {
        if (!IsValidCounselingDate(ControlText(control))) {
            Dialogs::message(QStringLiteral("Invalid Date Counseled entry."), kt::ui::OKOnly,
                             QString::fromLatin1(kt::ui::ErrorTitle), this);
            QTimer::singleShot(0, control, [control] { control->setFocus(); });
        }
        SetControlText(control, ControlText(control).toUpper());
    } else if (row.control == QLatin1String("FitRep_CommentsPitch")) {
        auto* pitch = qobject_cast<QComboBox*>(control);
        if (IsBlank(pitch->currentText())) {
            pitch->setCurrentIndex(0);
            PitchChosen();
        } else if (!IsCommentsPitch(pitch->currentText())) {
            pitch->setCurrentIndex(0);
            CommentsRule();
        }
    }
}

// ---- helpers --------------------------------------------------------------------------

QString KT_FitRep::text(const QString& control) const { return ControlText(controls_.value(control)); }

void KT_FitRep::setText(const QString& control, const QString& t) { SetControlText(controls_.value(control), t); }

bool KT_FitRep::checked(const QString& control) const
{
    auto* b = qobject_cast<QAbstractButton*>(controls_.value(control));
    return b && b->isChecked();
}

void KT_FitRep::setChecked(const QString& control, bool on)
{
    if (auto* b = qobject_cast<QAbstractButton*>(controls_.value(control)))
        b->setChecked(on);
}

void KT_FitRep::setFocusTo(const QString& control)
{
    if (QWidget* w = controls_.value(control))
        w->setFocus();
}

QWidget* KT_FitRep::Control(const QString& name) const { return controls_.value(name); }

QAction* KT_FitRep::Action(const QString& name) const { return actions_.value(name); }

QString KT_FitRep::StatusText(int panel) const { return panels_[panel == 2 ? 1 : 0]->text(); }

void KT_FitRep::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    SetupScrollbars();
}

void KT_FitRep::SetupScrollbars()
{
    if (isMinimized() || !scroll_)
        return;
    // A resize brings the page back to its top-left corner.
    scroll_->verticalScrollBar()->setValue(0);
    scroll_->horizontalScrollBar()->setValue(0);
    editor::WindowMeasures m;
    m.width = kt::ui::PixelsToTwipsX(frameGeometry().width());
    m.height = kt::ui::PixelsToTwipsY(frameGeometry().height());
    m.scaleWidth = kt::ui::PixelsToTwipsX(width());
    m.scaleHeight = kt::ui::PixelsToTwipsY(height());
    m.vBarWidth = kt::ui::PixelsToTwipsX(scroll_->verticalScrollBar()->sizeHint().width());
    m.hBarHeight = kt::ui::PixelsToTwipsY(scroll_->horizontalScrollBar()->sizeHint().height());
    m.statusHeight = kt::ui::PixelsToTwipsY(statusBar()->sizeHint().height());
    const editor::PageFrame f = editor::LayOutPageFrame(PageWidth, PageHeight, m);
    // A page that fits stays centred by the scroll area's alignment; a bar shows only when
    // the page does not fit.
    scroll_->setVerticalScrollBarPolicy(f.vBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    scroll_->setHorizontalScrollBarPolicy(f.hBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void KT_FitRep::ShowPage(Page page)
{
    pages_[0]->setVisible(page == Page::Front);
    pages_[1]->setVisible(page == Page::Back);
    scroll_->widget()->adjustSize();
    scroll_->verticalScrollBar()->setValue(0);
    scroll_->horizontalScrollBar()->setValue(0);
}

} // namespace kt
