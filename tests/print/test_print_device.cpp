// The printer object: its jobs and pages, the recording format, and a PDF whose text
// lands where the recording says.
#include "core/Settings.h"
#include "print/FontFiles.h"
#include "print/ReportJobs.h"
#include "PrintTestSupport.h"
#include "print/PrintError.h"
#include "print/Primitives.h"
#include "print/RecordingBackend.h"

#include "support/PdfText.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace kt::print;

namespace {

// Numbers are recorded with no trailing zeros or decimal point, and negative zero is recorded as
// "0". Quoted strings escape both the quote and the backslash.
TEST(RecordingFormat, NumbersAndQuotes)
{
    EXPECT_EQ(RecordNumber(7.25), "7.25");
    EXPECT_EQ(RecordNumber(1440), "1440");
    EXPECT_EQ(RecordNumber(-12.5), "-12.5");
    EXPECT_EQ(RecordNumber(-0.0), "0");
    EXPECT_EQ(RecordQuoted(QStringLiteral("a \"b\" \\c ")), "\"a \\\"b\\\" \\\\c \"");
}

// A job opens with the first drawing call, not before. An endDocument with no job open begins no
// job. The draw width set once applies to the line and the box, recorded as the last number. The
// trailing newPage is recorded as "page" before "end", and only one job is begun.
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

// printLine draws at the current position, then sets X to 0 and moves Y down by textHeight. At 12
// points (240 twips), the line height must lie between 240 and 300. Bold is recorded as 1. For
// Courier New, five characters at 0.6 em of 240 twips give 720 twips.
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

// The duplex value passed to MakeRecordingDevice is reported back until the backend fails to read
// it, which falls back to 1. An unmapped font and paper size 9 throw. A paper size change is
// refused while a job is open, and the earlier size stays. abortDocument closes the job and counts
// as an abort.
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

// Each mapped face resolves to a loaded family in both weights, with an ascent above 100 twips at
// 10 points (10 points is 200 twips). The file lookup accepts a lowercase face name.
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

using kt::test::PdfWord;
using kt::test::PdfWords;

// Fixture whose temporary environment holds the PDFs these tests write.
class PdfDeviceTest : public kt::test::TempEnvTest {};

// 1440 twips is 72 points, so the first word should sit at 18 + 72 = 90 across and 18 + 144 = 162
// down. The tolerance is 0.3 points.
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
    // pdfinfo's page count confirms the trailing newPage before endDocument added no third page.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished(30000);
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
}

// The same filled page goes to a recorder and to a PDF, with offsets of -40 and 25 that both
// devices read from the settings. Each recorded text line is then looked up in the PDF. Example:
// recorded x 440 with no leading blanks is 18 + 22 = 40 points.
TEST_F(PdfDeviceTest, AFilledPageLandsWhereTheRecordingPutsIt)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    kt::InitSettings();
    kt::WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("XOffset"), QStringLiteral("-40"));
    kt::WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("YOffset"), QStringLiteral("25"));
    const ReportRow row = kt::test::FullRow(QStringLiteral("FitRep"));
    RecordingBackend* rec = nullptr;
    auto recorder = MakeRecordingDevice(&rec);
    PrintPage(*recorder, false, true, row, true);
    const QString path = env.path(QStringLiteral("page.pdf"));
    {
        auto pdf = MakePdfDevice(path);
        PrintPage(*pdf, false, true, row, true);
    }
    const QList<PdfWord> words = PdfWords(path);
    ASSERT_GT(words.size(), 300);

    // Every recorded text's first word stands in the PDF at the recorded place (after the
    // text's leading blanks), 1/4 inch in from the page's corner, in points.
    auto measurer = MakeRecordingDevice(nullptr);
    int checked = 0;
    for (const QString& line : rec->lines()) {
        if (!line.startsWith(QLatin1String("text ")))
            continue;
        const QStringList parts = line.split(QLatin1Char(' '));
        // A recorded text line reads: text x y "font" size bold "text". The first quoted section
        // is the font, the part between the second and third quotes holds size and bold, and the
        // rest is the escaped text with its closing quote.
        const QString font = line.section(QLatin1Char('"'), 1, 1);
        const QString text = line.section(QLatin1Char('"'), 3).chopped(1).replace(QLatin1String("\\\""), QLatin1String("\""))
                                 .replace(QLatin1String("\\\\"), QLatin1String("\\"));
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty())
            continue;
        const QString first = trimmed.section(QLatin1Char(' '), 0, 0);
        measurer->setFontName(font);
        measurer->setFontSize(line.section(QLatin1Char('"'), 2, 2).trimmed().section(QLatin1Char(' '), 0, 0).toDouble());
        // The width of the leading blanks before the first word, measured in the recorded font and
        // size, is added to the recorded x.
        const double lead = measurer->textWidth(text.left(text.indexOf(first)));
        const double x = 18 + (parts[1].toDouble() + lead) / 20;
        const double y = 18 + parts[2].toDouble() / 20;
        bool found = false;
        // Only the first four characters are compared, together with both positions within 0.3
        // points.
        for (const PdfWord& w : words) {
            if (w.text.startsWith(first.left(4)) && std::abs(w.xMin - x) < 0.3 && std::abs(w.yMin - y) < 0.3)
                found = true;
        }
        EXPECT_TRUE(found) << line.toStdString();
        ++checked;
    }
    // More than 300 matched texts shows the loop really compared the page, not a few lines.
    EXPECT_GT(checked, 300);
}

} // namespace

namespace {

// A printer writing a PDF file, as the print dialog's file printer does.
std::unique_ptr<PrintDevice> FilePrinterDevice(QPrinter& printer, const QString& path)
{
    // Giving the printer an output file name makes it write a PDF, so pdftotext can read what the
    // printer path drew.
    printer.setOutputFileName(path);
    return MakePrinterDevice(printer);
}

} // namespace

// Every face and size, drawn 480 twips apart on both a PDF device and a file printer, must come
// out at its asked-for size within 0.01 point. The width of each word divided by its width at one
// point measures this. The 7.1 case shows sizes are not snapped to quarter points.
TEST_F(PdfDeviceTest, EverySizePrintsAtTheSizeAskedFor)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const struct {
        const char* face;
        double size;
    } texts[] = {{"Courier New", 6.5}, {"Courier New", 7}, {"Courier New", 7.25}, {"Courier New", 7.5},
                 {"Courier New", 8},   {"Courier New", 10}, {"Courier New", 12},  {"Courier New", 14},
                 {"Times New Roman", 7.25}, {"Times New Roman", 10}, {"Arial", 7.5},
                 {"Courier New", 7.1}};   // between quarter points
    const QString word = QStringLiteral("Wordwidth");
    // One printer object serves only the second pass; the first pass uses the PDF device.
    QPrinter printer(QPrinter::HighResolution);
    for (int device = 0; device < 2; ++device) {
        SCOPED_TRACE(device == 0 ? "PDF" : "printer writing a file");
        const QString path = env.path(QStringLiteral("sizes%1.pdf").arg(device));
        {
            auto out = device == 0 ? MakePdfDevice(path) : FilePrinterDevice(printer, path);
            double y = 0;
            for (const auto& t : texts) {
                out->setFontName(QString::fromLatin1(t.face));
                PrintTextAt(*out, 1440, y, word, t.size);
                y += 480;
            }
            out->endDocument();
        }
        const QList<PdfWord> words = PdfWords(path);
        ASSERT_EQ(words.size(), int(std::size(texts)));
        // The width of a word is its size times the width it has at one point.
        for (int i = 0; i < words.size(); ++i) {
            SCOPED_TRACE(std::string(texts[i].face) + " " + std::to_string(texts[i].size));
            // TextWidthTw gives twips; dividing by 20 gives points for a 1-point word.
            const double perPoint = TextWidthTw(QString::fromLatin1(texts[i].face), false, 1, word) / 20;
            EXPECT_NEAR((words[i].xMax - words[i].xMin) / perPoint, texts[i].size, 0.01);
        }
    }
}

// A full line of the fitness report's achievements: 90 characters of 10-point Courier New
// from x 440 end at 11242, inside the frame's right rule at 11300.
TEST_F(PdfDeviceTest, AFullLineEndsWhereTheLayoutEndsIt)
{
    if (!kt::test::PopplerInstalled())
        GTEST_SKIP() << "poppler-utils is not installed";
    ReportRow row = kt::test::FullRow(QStringLiteral("FitRep"));
    // Eight "FULLWIDTH " plus "LASTWORDXZ" make exactly 90 characters, and the added " NEXT"
    // pushes one more word past the full line.
    const QString line = QStringLiteral("FULLWIDTH ").repeated(8) + QStringLiteral("LASTWORDXZ");
    row.set(QStringLiteral("Achievements"), line + QStringLiteral(" NEXT"));
    // Courier New advances 1229/2048 em: the line is 540.09 points wide.
    const double width = TextWidthTw(QStringLiteral("Courier New"), false, 10, line);
    QPrinter printer(QPrinter::HighResolution);
    for (int device = 0; device < 2; ++device) {
        SCOPED_TRACE(device == 0 ? "PDF" : "printer writing a file");
        const QString path = env.path(QStringLiteral("line%1.pdf").arg(device));
        {
            auto out = device == 0 ? MakePdfDevice(path) : FilePrinterDevice(printer, path);
            PrintPage(*out, false, true, row, true);
        }
        const QList<PdfWord> words = PdfWords(path);
        const PdfWord first = kt::test::FindWord(words, QStringLiteral("FULLWIDTH"));
        const PdfWord last = kt::test::FindWord(words, QStringLiteral("LASTWORDXZ"));
        ASSERT_EQ(last.page, 1);
        EXPECT_NEAR(last.xMax - first.xMin, width / 20, 0.1);
        // The line must also stay inside the 543 points between x 440 and the frame's right rule
        // at 11300.
        EXPECT_LT(last.xMax - first.xMin, (11300 - 440) / 20.0);
        // The overflowing word must wrap to the next line on the same page, not onto a new page.
        EXPECT_EQ(kt::test::FindWord(words, QStringLiteral("NEXT")).page, 1);
    }
}
