#pragma once
// A fitness report editor over a fresh database with one folder, driven offscreen with
// scripted dialog answers.
#include "core/FolderKey.h"
#include "core/Schema.h"
#include "core/Settings.h"
#include "core/db/Database.h"
#include "core/ui/BoundWidgets.h"
#include "core/ui/Dialogs.h"
#include "FakeMainWindow.h"
#include "fitrep/KT_FitRep.h"
#include "TestEnv.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

namespace kt::test {


class FitRepTest : public TempEnvTest {
protected:
    FakeMainWindow main;
    EditingContext& host = main.context;
    QPointer<KT_FitRep> editor;
    int folderId = 2;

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

    int addReport(const FieldValues& values, const QString& kind = QStringLiteral("FitRep"))
    {
        FieldValues all{{"Parent", host.folderKey}, {"ReportType", kind}};
        all << values;
        return AddRow(host.dbPath, QStringLiteral("Reports"), all);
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

    KT_FitRep* openNew()
    {
        host.reportType = QStringLiteral("Add FitRep");
        editor = KT_FitRep::Open(main);
        settle();
        return editor;
    }

    KT_FitRep* openReport(int id)
    {
        host.reportType = QStringLiteral("Edit FitRep");
        host.recordId = QString::number(id);
        editor = KT_FitRep::Open(main);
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

    QWidget* control(const char* name) const { return editor->Control(QString::fromLatin1(name)); }
    QLineEdit* line(const char* name) const { return qobject_cast<QLineEdit*>(control(name)); }
    QPlainTextEdit* memo(const char* name) const { return qobject_cast<QPlainTextEdit*>(control(name)); }
    QAbstractButton* box(const char* name) const { return qobject_cast<QAbstractButton*>(control(name)); }
    QComboBox* pick(const char* name) const { return qobject_cast<QComboBox*>(control(name)); }

    // Types into a control as the user does: focus in, text, focus out to the next.
    void type(const char* name, const QString& text)
    {
        QWidget* w = control(name);
        w->setFocus();
        QApplication::processEvents();
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->selectAll();
            QTest::keyClicks(e, text);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            p->setPlainText(text);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            c->setCurrentText(text);
        }
    }

    void leaveTo(const char* name)
    {
        control(name)->setFocus();
        QApplication::processEvents();
    }

    QStringList shownTexts() const
    {
        QStringList t;
        for (const auto& d : ui::Dialogs::shown())
            t << d.text;
        return t;
    }
};

} // namespace kt::test
