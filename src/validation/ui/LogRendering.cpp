/*
 * Renders a validation log as formatted plain text. RenderLog walks each run, splits its text at
 * CR LF and inserts the pieces with the run's colour and weight. ShowLog builds a fresh document
 * with plain-text layout, fills it through RenderLog, then swaps it into the view and deletes the
 * previous document when the view owns it.
 */
#include "validation/ui/LogRendering.h"

#include "validation/ValidationLog.h"

#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>

namespace kt {

namespace {

QColor ColourOf(int colour)
{
    // Colours are stored as red + 256 green + 65536 blue.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

} // namespace

void RenderLog(const ValidationLog& log, QTextDocument* document)
{
    document->clear();
    QTextCursor cursor(document);
    // One edit block groups the whole fill into a single undo step.
    cursor.beginEditBlock();
    const QString lineBreak = QStringLiteral("\r\n");
    for (const LogRun& run : log.Runs()) {
        QTextCharFormat format;
        format.setForeground(ColourOf(run.colour));
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = run.text.indexOf(lineBreak, from);
            // E.g. "ab\r\ncd" gives "ab", a new paragraph, then "cd". A trailing CR LF leaves an
            // empty last piece, which is skipped.
            const QString piece = run.text.mid(from, at < 0 ? -1 : at - from);
            if (!piece.isEmpty())
                cursor.insertText(piece, format);
            if (at < 0)
                break;
            // The new paragraph also takes the run's character format, so an empty line keeps the
            // run's colour and weight.
            cursor.insertBlock(QTextBlockFormat(), format);
            from = at + 2;
        }
    }
    cursor.endEditBlock();
}

void ShowLog(const ValidationLog& log, QPlainTextEdit* view)
{
    auto* document = new QTextDocument(view);
    // QPlainTextEdit accepts only documents laid out by QPlainTextDocumentLayout, so this must be
    // set before the document is handed to the view.
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    document->setDefaultFont(view->font());
    RenderLog(log, document);
    // The view deletes its first document itself; the ones made here are its children.
    const QPointer<QTextDocument> old = view->document();
    view->setDocument(document);
    if (old && old->parent() == view)
        delete old.data();
}

} // namespace kt
