// The printer object: its jobs and pages, the recording format, and a PDF whose text
// lands where the recording says.
#include "print/FontFiles.h"
#include "print/PrintError.h"
#include "print/Primitives.h"
#include "print/RecordingBackend.h"

#include "support/TestEnv.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace kt::print;

namespace {

TEST(RecordingFormat, NumbersAndQuotes)
{
    EXPECT_EQ(RecordNumber(7.25), "7.25");
    EXPECT_EQ(RecordNumber(1440), "1440");
    EXPECT_EQ(RecordNumber(-12.5), "-12.5");
    EXPECT_EQ(RecordNumber(-0.0), "0");
    EXPECT_EQ(RecordQuoted(QStringLiteral("a \"b\" \\c ")), "\"a \\\"b\\\" \\\\c \"");
}

TEST(PrintDevice, JobBeginsWithFirstOutputAndEndsWithoutBlankPage)
{
    RecordingBackend* rec = nullptr;
    auto device = MakeRecordingDevice(&rec);
    device->endDocument();   // nothing open: nothing happens
    EXPECT_EQ(rec->jobsBegun(), 0);
    EXPECT_FALSE(device->jobOpen());

    device->setDrawWidth(3);
    device->line(0, 0, 10, 0);
    EXPECT_TRUE(device->jobOpen());
    device->newPage();
    device->box(1, 2, 3, 4);
    device->newPage();
    device->endDocument();
    EXPECT_EQ(rec->lines(), (QStringList{"line 0 0 10 0 3", "page", "box 1 2 3 4 3", "page", "end"}));
    EXPECT_EQ(rec->jobsBegun(), 1);
    EXPECT_FALSE(device->jobOpen());
}

TEST(PrintDevice, PrintLineMovesToTheNextLine)
{
    RecordingBackend* rec = nullptr;
    auto device = MakeRecordingDevice(&rec);
    device->setFontName(QStringLiteral("Times New Roman"));
    device->setFontSize(12);
    device->setFontBold(true);
    device->setCurrentX(500);
    device->setCurrentY(1000);
    device->printLine(QStringLiteral("Hello"));
    EXPECT_EQ(device->currentX(), 0);
    EXPECT_NEAR(device->currentY(), 1000 + device->textHeight(), 1e-9);
    EXPECT_GT(device->textHeight(), 240);   // 12 points is 240 twips; the line is taller
    EXPECT_LT(device->textHeight(), 300);
    EXPECT_EQ(rec->lines(), QStringList{"text 500 1000 \"Times New Roman\" 12 1 \"Hello\""});
    // Liberation Mono has the fixed pitch of Courier New: 0.6 em.
    device->setFontName(QStringLiteral("Courier New"));
    device->setFontBold(false);
    EXPECT_NEAR(device->textWidth(QStringLiteral("ABCDE")), 5 * 0.6 * 240, 0.5);
}

TEST(PrintDevice, SettingsAndRefusals)
{
    RecordingBackend* rec = nullptr;
    auto device = MakeRecordingDevice(&rec, 2);
    EXPECT_EQ(device->duplex(), 2);
    rec->setFaults({.duplexUnreadable = true});
    EXPECT_EQ(device->duplex(), 1) << "unreadable duplex counts as one-sided";
    rec->setFaults({});

    EXPECT_THROW(device->setFontName(QStringLiteral("Wingdings")), PrintError);
    EXPECT_THROW(device->setPaperSize(9), PrintError);
    device->setPaperSize(PaperLegal);
    EXPECT_EQ(rec->paperSizeApplied(), PaperLegal);
    device->line(0, 0, 1, 1);
    EXPECT_THROW(device->setPaperSize(PaperLetter), PrintError) << "not while a job is open";
    EXPECT_EQ(device->paperSize(), PaperLegal);
    device->abortDocument();
    EXPECT_EQ(rec->jobsAborted(), 1);
    EXPECT_FALSE(device->jobOpen());
    device->setCopies(3);
    EXPECT_EQ(device->copies(), 3);
}

TEST(FontFiles, EveryMappedFaceLoads)
{
    for (const char* face : {"Times New Roman", "Arial", "Courier New", "LinePrinter", "MS Sans Serif"}) {
        SCOPED_TRACE(face);
        for (bool bold : {false, true}) {
            EXPECT_FALSE(LoadedFamily(QString::fromLatin1(face), bold).isEmpty());
            EXPECT_GT(MetricsTw(QString::fromLatin1(face), bold, 10).ascent, 100);
        }
    }
    EXPECT_EQ(FontFileName(QStringLiteral("times new roman"), true), "LiberationSerif-Bold.ttf");
}

// Words of a PDF with their boxes in points, read with poppler's pdftotext.
struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax;
    int page;
};

QList<PdfWord> PdfWords(const QString& pdfPath)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    QList<PdfWord> words;
    int page = 0;
    static const QRegularExpression re(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        words << PdfWord{m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble(), page};
    }
    return words;
}

class PdfDeviceTest : public kt::test::TempEnvTest {};

TEST_F(PdfDeviceTest, TextTopAndLeftLandOnTheirTwipPosition)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString path = env.path(QStringLiteral("out.pdf"));
    {
        auto device = MakePdfDevice(path);
        device->setFontName(QStringLiteral("Times New Roman"));
        PrintTextAt(*device, 1440, 2880, QStringLiteral("Topline"), 12);
        device->setFontName(QStringLiteral("Courier New"));
        PrintTextAt(*device, 4320, 7200, QStringLiteral("Second"), 10);
        device->newPage();
        PrintTextAt(*device, 720, 720, QStringLiteral("Back"), 14);
        device->newPage();
        device->endDocument();
    }
    const QList<PdfWord> words = PdfWords(path);
    ASSERT_EQ(words.size(), 3);
    // The printable area starts 1/4 inch (18 points) in; 20 twips to the point. The box
    // pdftotext gives a word runs from the font's ascent above the base line, which is
    // where the top of the text cell lies.
    const struct {
        double x, y;
        int page;
    } expected[] = {{18 + 72, 18 + 144, 1}, {18 + 216, 18 + 360, 1}, {18 + 36, 18 + 36, 2}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(words[i].text.toStdString());
        EXPECT_NEAR(words[i].xMin, expected[i].x, 0.3);
        EXPECT_NEAR(words[i].yMin, expected[i].y, 0.3);
        EXPECT_EQ(words[i].page, expected[i].page);
    }
    EXPECT_EQ(words.last().page, 2) << "no blank page after the last newPage";
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished(30000);
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
}

} // namespace
