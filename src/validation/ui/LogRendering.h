#pragma once

class QTextDocument;
class QPlainTextEdit;

namespace kt {

class ValidationLog;

// Fills a document with the log's runs as plain text, each with its colour and weight;
// every CR LF starts a new paragraph. Nothing is read as markup.
void RenderLog(const ValidationLog& log, QTextDocument* document);

// Shows the log in a read-only view: a new document is filled apart from the view and then
// shown at once. The view lays out its paragraphs as plain lines with their formats, which
// keeps a log of thousands of lines quick to show and to scroll.
void ShowLog(const ValidationLog& log, QPlainTextEdit* view);

} // namespace kt
