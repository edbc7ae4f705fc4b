/*
 * Tests how log text is printed. PrintLines splits the text at each CR LF and at 80 characters,
 * and PrintLog sends the lines to a LogPrintDevice, starting a new page once the device's position
 * runs past the page. RecordingDevice writes each call as text together with the position it came
 * at. The whole order of lines, page breaks and the closing EndDoc can then be compared at once.
 */
#include "validation/LogPrinting.h"

#include "TestEnv.h"

using kt::PrintLines;

TEST(LogPrinting, LinesBreakAsTheLogPrintsThem)
{
    const QString a79(79, QLatin1Char('a'));
    const QString a80(80, QLatin1Char('a'));
    // 70 b's, a blank and 9 c's make a line of exactly 80 whose last blank is the 71st character.
    const QString words80 = QString(70, QLatin1Char('b')) + QStringLiteral(" ccccccccc");   // 80 characters
    struct Case {
        const char* name;
        QString text;
        QStringList lines;
    };
    // A line ended by a break prints with a trailing blank, and a blank line prints as a single
    // blank; the last line of the text gets none.
    const QList<Case> cases = {
        {"leading line break prints a blank line", QStringLiteral("\r\nFolder - Root"),
         {QStringLiteral(" "), QStringLiteral("Folder - Root")}},
        {"short line followed by a break gets one blank", QStringLiteral("ab\r\ncd"),
         {QStringLiteral("ab "), QStringLiteral("cd")}},
        {"empty text prints nothing", QString(), {}},
        {"long line breaks after its last blank within 80",
         QString(60, QLatin1Char('x')) + QStringLiteral(" ") + QString(30, QLatin1Char('y')),
         {QString(60, QLatin1Char('x')) + QStringLiteral(" "), QString(30, QLatin1Char('y'))}},
        {"80 characters without a blank are cut hard", a80 + QStringLiteral("zz"), {a80, QStringLiteral("zz")}},
        {"a line of exactly 80 with a blank loses its last word", words80 + QStringLiteral("\r\nnext"),
         {QString(70, QLatin1Char('b')) + QStringLiteral(" "), QStringLiteral("ccccccccc "), QStringLiteral("next")}},
        {"a line of exactly 80 without a blank is followed by an empty line", a80 + QStringLiteral("\r\nnext"),
         {a80, QStringLiteral(" "), QStringLiteral("next")}},
        {"a break right after 79 characters", a79 + QStringLiteral("\r\nnext"),
         {a79 + QStringLiteral(" "), QStringLiteral("next")}},
        {"the break's LF is taken with a CR at position 80", a79 + QStringLiteral("\r\n"),
         {a79 + QStringLiteral(" ")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrintLines(c.text), c.lines);
    }
}

namespace {

// Records what is printed; each line moves 240 twips down.
class RecordingDevice : public kt::LogPrintDevice {
public:
    int CurrentY() const override { return y; }
    void PrintLine(const QString& line) override
    {
        calls << QStringLiteral("line %1 %2").arg(y).arg(line);
        y += 240;
    }
    void NewPage() override
    {
        calls << QStringLiteral("page");
        y = 0;
    }
    void EndDoc() override { calls << QStringLiteral("end"); }
    int y = 0;
    QStringList calls;
};

} // namespace

// Starting at 15000, 'a' is still printed there. The position then reaches 15240, beyond 15000, so
// a page comes before 'b', which prints at 0.
TEST(LogPrinting, NewPageOnlyBelow15000Twips)
{
    RecordingDevice device;
    device.y = 15000;
    kt::PrintLog(QStringLiteral("a\r\nb"), device);
    EXPECT_EQ(device.calls,
              (QStringList{QStringLiteral("line 15000 a "), QStringLiteral("page"), QStringLiteral("line 0 b"),
                           QStringLiteral("end")}));
}
