#pragma once
#include <QString>
#include <QStringList>

namespace kt {

// The print settings that the Options window edits, kept under the main window's
// settings key, and its Restore Default Window Positions command.

// The paper-size choices in list order: "Default", Letter and Legal, standing for the
// PaperSize settings 0, 1 and 5.
QStringList PaperSizeChoices();
int PaperSizeOfChoice(int choice);
// The choice that shows a stored PaperSize; a size the list does not offer shows "Default".
int PaperChoiceOfSize(qint32 paperSize);

struct PrintOptions {
    QString xOffset;        // as the box shows it
    QString yOffset;
    bool printPause = false;
    int paperChoice = 0;    // index into PaperSizeChoices()
};

// The settings as the window shows them: offsets as stored (absent shows empty), the
// pause ticked only for a stored 1, which is the value that makes printing pause.
PrintOptions ReadPrintOptions();

// The message that refuses an offset box's text, or the empty text when it may be saved:
// blank (saved as "0") or a number of twips, perhaps signed or with a fraction, perhaps
// with blanks around it.
QString OffsetProblem(const QString& caption, const QString& text);

// The text an offset box stores: "0" when it is blank, else the text exactly as typed.
QString OffsetSettingText(const QString& text);

// Writes the four settings as text. The offsets are not checked here: the window
// refuses them first (OffsetProblem).
void WritePrintOptions(const PrintOptions& options);

// The windows whose positions are kept, in the order Restore Default Window Positions
// resets them.
const QStringList& PositionedWindows();

// Writes "0" into the four position values of every positioned window, so each comes
// back at its design place and size when it is next opened.
void RestoreDefaultWindowPositions();

} // namespace kt
