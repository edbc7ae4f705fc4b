/*
 * Maps the Options window's print boxes to and from text settings under KT_Main, and resets stored
 * window positions. Reading turns PaperSize into a list index through kPaperSizes and PrintPause
 * into a tick; writing goes the other way, storing blank offsets as "0". OffsetProblem is the
 * check the window applies before WritePrintOptions, which checks nothing itself.
 */
#include "folders/OptionsValues.h"

#include "core/Settings.h"
#include "core/TextHelpers.h"

#include <QRegularExpression>

namespace kt {

namespace {

const QString kMain = QStringLiteral("KT_Main");
// Indexed by list choice: choice 2 (Legal) stores 5, so PaperChoiceOfSize(5) gives 2, while an
// unlisted size such as 9 gives 0.
constexpr int kPaperSizes[] = {0, 1, 5};

} // namespace

QStringList PaperSizeChoices()
{
    return {QStringLiteral("Default"), QStringLiteral("Letter, 8 1/2 x 11 in."), QStringLiteral("Legal, 8 1/2 x 14 in.")};
}

int PaperSizeOfChoice(int choice)
{
    // An index outside the three choices, such as -1, stores 0.
    return choice >= 0 && choice < 3 ? kPaperSizes[choice] : 0;
}

int PaperChoiceOfSize(qint32 paperSize)
{
    for (int choice = 0; choice < 3; ++choice)
        if (kPaperSizes[choice] == paperSize)
            return choice;
    return 0;
}

PrintOptions ReadPrintOptions()
{
    PrintOptions o;
    o.xOffset = SettingText(ReadSetting(kMain, QStringLiteral("XOffset")));
    o.yOffset = SettingText(ReadSetting(kMain, QStringLiteral("YOffset")));
    // Any stored number other than 1 leaves the box unticked.
    o.printPause = SettingNumber(ReadSetting(kMain, QStringLiteral("PrintPause"))) == 1;
    o.paperChoice = PaperChoiceOfSize(SettingNumber(ReadSetting(kMain, QStringLiteral("PaperSize"))));
    return o;
}

QString OffsetProblem(const QString& caption, const QString& text)
{
    // Accepts "12", " -60 ", "+1." and ".5"; refuses "1e3", "1,5", a lone "." and a lone sign.
    static const QRegularExpression number(QStringLiteral(R"(^ *[+-]?(\d+(\.\d*)?|\.\d+) *$)"));
    if (IsBlank(text) || number.match(text).hasMatch())
        return QString();
    return QStringLiteral("'%1' is not a number.\n\nThe %2 must be a number of twips (1440 to the inch), "
                          "for example 0, 120 or -60.")
        .arg(text, caption);
}

QString OffsetSettingText(const QString& text)
{
    return IsBlank(text) ? QStringLiteral("0") : text;
}

void WritePrintOptions(const PrintOptions& options)
{
    WriteSetting(kMain, QStringLiteral("XOffset"), OffsetSettingText(options.xOffset));
    WriteSetting(kMain, QStringLiteral("YOffset"), OffsetSettingText(options.yOffset));
    WriteSetting(kMain, QStringLiteral("PrintPause"), options.printPause ? QStringLiteral("1") : QStringLiteral("0"));
    WriteSetting(kMain, QStringLiteral("PaperSize"), QString::number(PaperSizeOfChoice(options.paperChoice)));
}

const QStringList& PositionedWindows()
{
    static const QStringList windows = {
        QStringLiteral("KT_Eval"),        QStringLiteral("KT_FindReport"),    QStringLiteral("KT_FitRep"),
        QStringLiteral("KT_ImportData"),  QStringLiteral("KT_Main"),          QStringLiteral("KT_MoreReports"),
        QStringLiteral("KT_PSRRequest"),  QStringLiteral("KT_SummaryLetter"), QStringLiteral("KT_FolderTemplate"),
        QStringLiteral("KT_Validate"),
    };
    return windows;
}

void RestoreDefaultWindowPositions()
{
    for (const QString& window : PositionedWindows())
        for (const char* value : {"ScreenX", "ScreenY", "ScreenH", "ScreenW"})
            WriteSetting(window, QLatin1String(value), QStringLiteral("0"));
}

} // namespace kt
