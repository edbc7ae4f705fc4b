#pragma once

class QTextDocument;
class QTextEdit;

namespace kt {

class ValidationLog;

// Fills a document with the log's runs as plain text, each with its colour and weight;
// every CR LF starts a new paragraph. Nothing is read as markup.
void RenderLog(const ValidationLog& log, QTextDocument* document);

// Shows the log in a read-only rich-text view: a new document is filled apart from the
// view and then shown at once.
void ShowLog(const ValidationLog& log, QTextEdit* view);

} // namespace kt
