#pragma once
#include <QString>

namespace kt {

// The program's help: HTML pages in the HELP folder of the program folder. The page
// contexts.txt maps each help context number that the menus use to its page, one
// "number page" pair a line; blank lines and lines starting with # are skipped.

// The requests a Help menu item makes.
enum HelpCommand {
    HelpContextCommand = 1,    // the page of a context number
    HelpContentsCommand = 11,  // the contents page
    HelpIndexCommand = 261,    // the index of keywords
};

inline const char* const HelpContentsPage = "contents.html";
inline const char* const HelpIndexPage = "index.html";
inline const char* const HelpContextMap = "contexts.txt";

QString HelpFolder();

// The page a request opens, or why there is none: problem holds the message to show.
struct HelpPage {
    QString path;
    QString problem;
};
HelpPage FindHelpPage(int command, qint32 context = 0);

// The page file named for the context in the map's text, or the empty text.
QString HelpPageOfContext(const QString& mapText, qint32 context);

} // namespace kt
