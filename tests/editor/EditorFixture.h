#pragma once
// A report editor of either form over a fresh database with one folder, driven offscreen
// with scripted dialog answers. EditorFixture holds what every window test needs; the
// case (EditorCase) says which form: how to open its editor and how its controls are
// named. EditorTest runs a test for every form from one table (FitRep and Eval).
#include "core/FolderKey.h"
#include "core/Schema.h"
#include "core/Settings.h"
#include "core/db/Database.h"
#include "core/ui/BoundWidgets.h"
#include "core/ui/Dialogs.h"
#include "editor/ui/ReportEditor.h"
#include "eval/EvalBlocks.h"
#include "eval/KT_Eval.h"
#include "FakeMainWindow.h"
#include "fitrep/FitRepBlocks.h"
#include "fitrep/KT_FitRep.h"
#include "TestEnv.h"
#include "UserInput.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <ostream>

namespace kt::test {

// One form of the shared editor.
struct EditorCase {
    const char* name;                                   // "FitRep", "Eval": the test's suffix
    QString kind;                                       // the ReportType it stores
    QString otherKind;                                  // the kind the other editor edits
    QString rate;                                       // a paygrade block 2 accepts
    const editor::EditorForm& (*form)();
    editor::ui::ReportEditor* (*open)(MainWindowContext&);
    // What the form must say, written out here so that a wrong form description fails.
    QString window;                                     // its settings key
    QString saveTitle;                                  // the title of "Save report?"
    QString printKind;                                  // the kind the editor hands to the printing
    QString frontFrame;                                 // the front page's frame
};

inline const EditorCase& FitRepCase()
{
    static const EditorCase c{"FitRep", QStringLiteral("FitRep"), QStringLiteral("Eval"), QStringLiteral("LCDR"),
                              &fitrep::FitRepForm,
                              [](MainWindowContext& m) -> editor::ui::ReportEditor* { return KT_FitRep::Open(m); },
                              QStringLiteral("KT_FitRep"), QStringLiteral("Fitness Report"), QStringLiteral("FitRep"),
                              QStringLiteral("F1_Frame")};
    return c;
}

inline const EditorCase& EvalCase()
{
    static const EditorCase c{"Eval", QStringLiteral("Eval"), QStringLiteral("FitRep"), QStringLiteral("PO2"),
                              &eval::EvalForm,
                              [](MainWindowContext& m) -> editor::ui::ReportEditor* { return KT_Eval::Open(m); },
                              QStringLiteral("KT_Eval"), QStringLiteral("Evaluation"), QStringLiteral("Eval"),
                              QStringLiteral("E1_Frame")};
    return c;
}

inline void PrintTo(const EditorCase& c, std::ostream* os) { *os << c.name; }

// A box (line, pick or memo) showing text with the caret at a place and nothing selected,
// or with a selection.
inline void ShowText(QWidget* box, const QString& text, int from, int length)
{
    if (auto* p = qobject_cast<QPlainTextEdit*>(box)) {
        p->setPlainText(text);
        QTextCursor c = p->textCursor();
        c.setPosition(from);
        c.setPosition(from + length, QTextCursor::KeepAnchor);
        p->setTextCursor(c);
        return;
    }
    QLineEdit* e = qobject_cast<QLineEdit*>(box);
    if (auto* c = qobject_cast<QComboBox*>(box)) {
        c->setEditText(text);
        e = c->lineEdit();
    }
    ASSERT_NE(e, nullptr);
    e->setText(text);
    e->setSelection(from, length);
    if (length == 0)
        e->setCursorPosition(from);
}

class EditorFixture : public TempEnvTest {
protected:
    FakeMainWindow main;
    EditingContext& host = main.context;
    QPointer<editor::ui::ReportEditor> editor;
    int folderId = 2;

    virtual const EditorCase& Case() const = 0;
    const editor::EditorForm& Form() const { return Case().form(); }

    void SetUp() override
    {
        SetSettingsStoreFolders(env.path(QStringLiteral("user")), env.path(QStringLiteral("machine")));
        InitSettings();
        host.dbPath = env.path(QStringLiteral("KTDB.MDB"));
        CreateDatabase(host.dbPath);
        db().execute(QStringLiteral("INSERT INTO Folders (FolderID, FolderName, Parent, AutoSummary) VALUES (?, ?, ?, ?)"),
                     {folderId, QStringLiteral("Wardroom"), 1, false});
        host.folderKey = FolderKey(folderId);
        main.reportListCount = 1;
        ui::Dialogs::setScripted(true);
        ui::Dialogs::reset();
    }

    void TearDown() override
    {
        if (editor) {
            ui::Dialogs::setNextAnswer(ui::AnswerNo);
            editor->close();
        }
        delete editor.data();
        ui::Dialogs::reset();
        SetSettingsStoreFolders(QString(), QString());
    }

    db::Database db() const { return db::Database::open(host.dbPath); }

    // A report of the folder; of the case's kind unless another is given.
    int addReport(const FieldValues& values, const QString& kind = QString())
    {
        FieldValues all{{"Parent", host.folderKey}, {"ReportType", kind.isEmpty() ? Case().kind : kind}};
        all << values;
        return AddRow(host.dbPath, QStringLiteral("Reports"), all);
    }

    // A report as the editor leaves it after a save: the duties lead-in and the pitch set,
    // so opening it changes nothing.
    int addSaved(FieldValues values)
    {
        values << qMakePair(QStringLiteral("Duties"), QVariant(QString(21, QLatin1Char(' '))))
               << qMakePair(QStringLiteral("CommentsPitch"), QVariant(QStringLiteral("10 POINT")));
        return addReport(values);
    }

    QVariant stored(int id, const QString& field) const
    {
        db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM Reports WHERE ReportID = ?"), {id},
                                              db::RecordsetType::Snapshot);
        return rs.isEOF() ? QVariant(QStringLiteral("<gone>")) : rs.value(field);
    }

    int reportCount() const
    {
        db::Recordset rs = db().openRecordset(QStringLiteral("SELECT COUNT(*) FROM Reports"), {},
                                              db::RecordsetType::Snapshot);
        return rs.value(0).toInt();
    }

    editor::ui::ReportEditor* openNew()
    {
        host.reportType = QStringLiteral("Add ") + Case().kind;
        editor = Case().open(main);
        settle();
        return editor;
    }

    editor::ui::ReportEditor* openReport(int id)
    {
        host.reportType = QStringLiteral("Edit ") + Case().kind;
        host.recordId = QString::number(id);
        editor = Case().open(main);
        settle();
        return editor;
    }

    void settle()
    {
        if (editor) {
            QApplication::setActiveWindow(editor);
            QTest::qWait(1);
        }
        QApplication::processEvents();
    }

    // The form's name of a control: "UIC" is "FitRep_UIC" or "Eval_UIC"; "PRO(3)" is
    // "FitRep_PRO(3)". Names without the form's prefix ("PROF_Bound") pass unchanged.
    QString n(const QString& name) const { return Form().prefix + QLatin1Char('_') + name; }
    // An action of the form's menus by its name with "%1" for the prefix ("Print_%1FP").
    QAction* act(const QString& pattern) const
    {
        return editor->Action(pattern.contains(QLatin1String("%1")) ? pattern.arg(Form().prefix) : pattern);
    }

    // Controls by their full names.
    QWidget* control(const QString& name) const { return editor->Control(name); }
    QLineEdit* line(const QString& name) const { return qobject_cast<QLineEdit*>(control(name)); }
    QPlainTextEdit* memo(const QString& name) const { return qobject_cast<QPlainTextEdit*>(control(name)); }
    QAbstractButton* box(const QString& name) const { return qobject_cast<QAbstractButton*>(control(name)); }
    QComboBox* pick(const QString& name) const { return qobject_cast<QComboBox*>(control(name)); }
    QWidget* control(const char* name) const { return control(QString::fromLatin1(name)); }
    QLineEdit* line(const char* name) const { return line(QString::fromLatin1(name)); }
    QPlainTextEdit* memo(const char* name) const { return memo(QString::fromLatin1(name)); }
    QAbstractButton* box(const char* name) const { return box(QString::fromLatin1(name)); }
    QComboBox* pick(const char* name) const { return pick(QString::fromLatin1(name)); }

    // The page that holds a control shown, as the user turns to it before a click on it.
    void reveal(QWidget* w)
    {
        for (editor::Page page : {editor::Page::Front, editor::Page::Back})
            if (!w->isVisible())
                editor->ShowPage(page);
    }

    // Types into a control as the user does: a click into it, its text selected, then the
    // keys over it.
    void type(const QString& name, const QString& text)
    {
        QWidget* w = control(name);
        reveal(w);
        user::Click(w);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->selectAll();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            p->selectAll();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            c->lineEdit()->selectAll();
        if (text.isEmpty())
            user::Key(Qt::Key_Backspace);
        else
            user::Type(text);
    }
    void type(const char* name, const QString& text) { type(QString::fromLatin1(name), text); }

    // The focus on to a control: by a click, or by Tab onto a button a click would work.
    void leaveTo(const QString& name)
    {
        QWidget* w = control(name);
        reveal(w);
        if (qobject_cast<QAbstractButton*>(w))
            user::TabOnto(w);
        else
            user::Click(w);
    }
    void leaveTo(const char* name) { leaveTo(QString::fromLatin1(name)); }

    QStringList shownTexts() const
    {
        QStringList t;
        for (const auto& d : ui::Dialogs::shown())
            t << d.text;
        return t;
    }

    // The Validate window open on the editor, if any.
    template <class V>
    static V* Shown()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* k = qobject_cast<V*>(w); k && k->isVisible())
                return k;
        return nullptr;
    }
};

// The shared behaviour's tests: one run for each form.
class EditorTest : public EditorFixture, public ::testing::WithParamInterface<EditorCase> {
protected:
    const EditorCase& Case() const override { return GetParam(); }
};

} // namespace kt::test
