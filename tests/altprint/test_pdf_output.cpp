#include "AltPrintFixture.h"
#include "CommentsAtLimit.h"
#include "PdfText.h"

#include "altprint/FaceFonts.h"
#include "core/CommentsLine.h"
#include "core/TextHelpers.h"

#include "core/ui/Dialogs.h"

#include <QFile>
#include <QRawFont>
#include <cmath>

using namespace kt::altprint;
using namespace kt::test;
using kt::test::PdfWord;

// A whole report through the printer back end into a PDF file. Set KT_KEEP_PDF to a folder
// to keep the files for a look.
TEST(AltPdfOutput, ReportsAndBlankFormsComeOutAsTwoPagePdfs)
{
    TempEnv env;
    kt::ui::Dialogs::setScripted(true);
    kt::ui::Dialogs::reset();
    const QString keep = qEnvironmentVariable("KT_KEEP_PDF");
    const QStringList names{QStringLiteral("eval_full.pdf"), QStringLiteral("eval_blank.pdf"),
                            QStringLiteral("fitrep_full.pdf"), QStringLiteral("fitrep_blank.pdf")};
    PdfDeviceSource pdf([&](int job) { return (keep.isEmpty() ? env.path() : keep) + QLatin1Char('/') + names.at(job); });
    ASSERT_TRUE(PrintReport_Alt(QStringLiteral("Eval"), QStringLiteral("PR"), RowValues(FullEvalFields()), pdf));
    ASSERT_TRUE(PrintReport_Alt(QStringLiteral("EVAL"), QStringLiteral("PBE"), {}, pdf));
    ASSERT_TRUE(PrintReport_Alt(QStringLiteral("FitRep"), QStringLiteral("PR"), RowValues(FullFitRepFields()), pdf));
    ASSERT_TRUE(PrintReport_Alt(QStringLiteral("FITREP"), QStringLiteral("PBF"), {}, pdf));
    for (const QString& name : names) {
        QFile file((keep.isEmpty() ? env.path() : keep) + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2)
            << name.toStdString();
    }
    EXPECT_TRUE(kt::ui::Dialogs::shown().isEmpty());
}

// A full-width line of block 28: 90 characters of 10-point Courier New, laid out at 25
// units a character at 300 to the inch, ends where the layout ends it (2250 units from the
// rectangle's left edge at 10, inside its right edge at 2270) at any resolution.
TEST(AltPdfOutput, AFullWidthLineEndsWhereTheLayoutEndsIt)
{
    if (!PopplerInstalled())
        GTEST_SKIP() << "poppler-utils is not installed";
    TempEnv env;
    const QString line = QStringLiteral("FULLWIDTH ").repeated(8) + QStringLiteral("LASTWORDXZ");
    QList<QPair<QString, QVariant>> fields = FullFitRepFields();
    fields << qMakePair(QStringLiteral("Achievements"),
                        QVariant(QStringLiteral("First line\r\nSecond line\r\n") + line));
    for (int dpi : {300, 600, 1200}) {
        SCOPED_TRACE(dpi);
        const QString path = env.path(QStringLiteral("line%1.pdf").arg(dpi));
        PdfDeviceSource pdf([&](int) { return path; }, dpi);
        ASSERT_TRUE(PrintReport_Alt(QStringLiteral("FitRep"), QStringLiteral("PRFP"), RowValues(fields), pdf));
        const QList<PdfWord> words = PdfWords(path);
        const PdfWord first = FindWord(words, QStringLiteral("FULLWIDTH"));
        const PdfWord last = FindWord(words, QStringLiteral("LASTWORDXZ"));
        ASSERT_EQ(last.page, 1);
        // Points from the printable area's corner, a quarter inch in.
        EXPECT_NEAR(first.xMin, 18 + 10 * 72 / 300.0, 0.05);
        EXPECT_NEAR(last.xMax, 18 + 2260 * 72 / 300.0, 0.05);
    }
}

// Career recommendations that wrap print every word inside their box on both forms: two
// lines at 12 points where the second is partly visible, a value needing three lines at
// 12 points in two lines of a smaller size.
TEST(AltPdfOutput, EveryWordOfACareerRecommendationIsInsideItsBox)
{
    if (!PopplerInstalled())
        GTEST_SKIP() << "poppler-utils is not installed";
    TempEnv env;
    const struct {
        const char* kind;
        QList<QPair<QString, QVariant>> fields;
        TextRect a, b;   // the boxes in layout units
    } forms[] = {{"Eval", FullEvalFields(), {432, 1079, 773, 1189}, {873, 1079, 1208, 1189}},
                 {"FitRep", FullFitRepFields(), {1458, 1141, 1805, 1252}, {1885, 1141, 2270, 1252}}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.kind);
        QList<QPair<QString, QVariant>> fields = form.fields;
        fields << qMakePair(QStringLiteral("RecommendA"), QVariant(QStringLiteral("SHORE SPECIAL PROG")))
               << qMakePair(QStringLiteral("RecommendB"), QVariant(QStringLiteral("RATING INSTRUCTOR")));
        const QString path = env.path(QStringLiteral("%1.pdf").arg(QString::fromLatin1(form.kind)));
        PdfDeviceSource pdf([&](int) { return path; }, 300);
        ASSERT_TRUE(PrintReport_Alt(QString::fromLatin1(form.kind), QStringLiteral("PRBP"), RowValues(fields), pdf));
        const QList<PdfWord> words = PdfWords(path);
        const struct {
            const char* word;
            TextRect box;
        } expected[] = {{"SHORE", form.a}, {"SPECIAL", form.a}, {"PROG", form.a}, {"RATING", form.b},
                        {"INSTRUCTOR", form.b}};
        for (const auto& e : expected) {
            SCOPED_TRACE(e.word);
            const PdfWord w = FindWord(words, QString::fromLatin1(e.word));
            ASSERT_EQ(w.page, 1);
            // Points from the printable area's corner; the base line lies at the ascent's
            // share of the word's box (Courier New: 1705 above it, 615 below, of 2048).
            const auto points = [](int units) { return 18 + units * 72 / 300.0; };
            const double baseLine = w.yMin + (w.yMax - w.yMin) * 1705 / (1705 + 615);
            EXPECT_GE(w.xMin, points(e.box.left) - 0.05);
            EXPECT_LE(w.xMax, points(e.box.right) + 0.05);
            EXPECT_GE(w.yMin, points(e.box.top) - 0.05);
            EXPECT_LE(baseLine, points(e.box.bottom) + 0.05);
        }
    }
}

// A PDF made through the print dialog models a printer's page: Letter paper unless the user
// chose another, the frame's corner a quarter inch in from the paper's, the title above the
// frame on the page.
TEST(AltPdfOutput, PdfThroughThePrintDialogHasAPrintersPrintableArea)
{
    if (!PopplerInstalled())
        GTEST_SKIP() << "poppler-utils is not installed";
    TempEnv env;
    kt::ui::Dialogs::setScripted(true);
    kt::ui::Dialogs::reset();
    const struct {
        const char* kind;
        const char* request;
        QList<QPair<QString, QVariant>> fields;
    } jobs[] = {{"EVAL", "PBE", {}}, {"FITREP", "PBF", {}}, {"Eval", "PR", FullEvalFields()},
                {"FitRep", "PR", FullFitRepFields()}};
    for (const auto& job : jobs) {
        SCOPED_TRACE(std::string(job.kind) + " " + job.request);
        const QString path = env.path(QStringLiteral("%1%2.pdf").arg(QString::fromLatin1(job.kind), QString::fromLatin1(job.request)));
        AsDialogFilePrinter(PrinterDialogSource::runPrinter(), path);
        PrinterDialogSource dialog(nullptr);
        ASSERT_TRUE(PrintReport_Alt(QString::fromLatin1(job.kind), QString::fromLatin1(job.request),
                                    job.fields.isEmpty() ? ReportValues() : RowValues(job.fields), dialog));
        const QList<QSizeF> pages = PdfPageSizes(path);
        EXPECT_EQ(pages, (QList<QSizeF>{QSizeF(612, 792), QSizeF(612, 792)}));
        const QList<PdfWord> words = PdfWords(path);
        EXPECT_EQ(WordsOutside(words, pages, 0), QStringList());
        EXPECT_GE(TopLeftOfWords(words).x(), 18 - 0.05);
        // The caption of block 1 stands 10 units right of the frame's corner.
        EXPECT_NEAR(FindWord(words, QStringLiteral("1.")).xMin, 18 + 10 * 72 / 300.0, 0.1);
    }
    // A paper the user chose is kept.
    const QString legal = env.path(QStringLiteral("legal.pdf"));
    AsDialogFilePrinter(PrinterDialogSource::runPrinter(), legal, QPageLayout(QPageSize(QPageSize::Legal),
                        QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point));
    PrinterDialogSource dialog(nullptr);
    ASSERT_TRUE(PrintReport_Alt(QStringLiteral("EVAL"), QStringLiteral("PBE"), {}, dialog));
    EXPECT_EQ(PdfPageSizes(legal), (QList<QSizeF>{QSizeF(612, 1008), QSizeF(612, 1008)}));
    EXPECT_NEAR(FindWord(PdfWords(legal), QStringLiteral("1.")).xMin, 18 + 10 * 72 / 300.0, 0.1);
}

namespace {

// A recorded text in quotes, unescaped.
QString Unquoted(const QString& quoted)
{
    QString out;
    for (int i = 1; i + 1 < quoted.size(); ++i) {
        QChar c = quoted.at(i);
        if (c == QLatin1Char('\\') && i + 2 < quoted.size()) {
            c = quoted.at(++i);
            if (c == QLatin1Char('r'))
                c = QLatin1Char('\r');
            else if (c == QLatin1Char('n'))
                c = QLatin1Char('\n');
        }
        out += c;
    }
    return out;
}

// One line of a value as the recording shows it: its page, its place, the rectangle it is
// clipped to and its em height, all in layout units.
struct ValueLine {
    int page = 0;
    int x = 0, y = 0;
    QString text;
    TextRect clip;
    int height = 0;
};

QList<ValueLine> ValueLines(const QStringList& recording)
{
    QList<ValueLine> out;
    int page = 0;
    TextRect clip;
    int height = 0;
    for (const QString& line : recording) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (line == QLatin1String("startpage")) {
            ++page;
        } else if (line.startsWith(QLatin1String("drawtext "))) {
            clip = TextRect{parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt(), parts.at(4).toInt()};
            const QString afterFace = line.section(QLatin1Char('"'), 2, 2).trimmed();
            height = std::abs(afterFace.section(QLatin1Char(' '), 0, 0).toInt());
        } else if (line.startsWith(QLatin1String("textline "))) {
            const QString quoted = line.section(QLatin1Char(' '), 3);
            out << ValueLine{page, parts.at(1).toInt(), parts.at(2).toInt(), Unquoted(quoted), clip, height};
        }
    }
    return out;
}

} // namespace

// Every value of both pages of both forms prints whole: each word of every line a value
// box draws is in the PDF where the layout put it, inside the page, and the ink of each of
// its glyphs lies inside the rectangle the box clips to. The values are full of
// descenders and of the widest characters their fields hold.
TEST(AltPdfOutput, EveryValueIsDrawnWholeInsideItsBox)
{
    if (!PopplerInstalled())
        GTEST_SKIP() << "poppler-utils is not installed";
    TempEnv env;
    const QList<QPair<QString, QVariant>> tails{
        {"Name", "Quigley-Gypsy, Jaq (pq)"}, {"Rate", "jq(y)"}, {"Desig", "gypsy,q(j)"}, {"ShipStation", "uss quay, (jg)"},
        {"PromotionStatus", "jgpq,(y)"}, {"PhysicalReadiness", "(jq)"}, {"BilletSubcat", "gypsy(q),j"},
        {"ReportingSenior", "Quigley, J (pq)"}, {"RSTitle", "gq, jy (p)"}, {"PrimaryDuty", "jqpy, (gg)"},
        {"DateCounseled", "NOT PERF"}, {"Counseler", "Quigley, Jay (pq)"}, {"RecommendA", "gypsy jq, (pp)"},
        {"RecommendB", "jqpy gg, (qy)"}, {"Rater", "Gypsy, Jq & Pp (ltjg) qy"}, {"SeniorRater", "Quigley, Jay (pq) gy"},
        {"Qualifications", "Qualifying jq, (gypsy)"}, {"RSAddress", "jqpy, gg\r\n(Quay) gp\r\nypq"},
        {"Comments", "Jagged quips, (gypsy) qy.\r\nAnother paragraph, jq."}};
    const struct {
        const char* kind;
        QList<QPair<QString, QVariant>> fields;
    } forms[] = {{"Eval", FullEvalFields()}, {"FitRep", FullFitRepFields()}};
    const QRawFont ink = QRawFont::fromFont(DrawingFont(QStringLiteral("Courier New"), 2048, 400));
    for (const auto& form : forms) {
        SCOPED_TRACE(form.kind);
        QList<QPair<QString, QVariant>> fields = form.fields;
        fields << tails
               << qMakePair(QStringLiteral("RSInfo"), QVariant(QStringLiteral("Regular: jqpy, (gg) Quay")));
        const ReportValues row = RowValues(fields);
        RecordingDeviceSource recorder;
        ASSERT_TRUE(PrintReport_Alt(QString::fromLatin1(form.kind), QStringLiteral("PR"), row, recorder));
        const QList<ValueLine> lines = ValueLines(recorder.surfaces().first()->lines());
        ASSERT_GT(lines.size(), 30);
        const QString path = env.path(QStringLiteral("%1.pdf").arg(QString::fromLatin1(form.kind)));
        PdfDeviceSource pdf([&](int) { return path; }, 300);
        ASSERT_TRUE(PrintReport_Alt(QString::fromLatin1(form.kind), QStringLiteral("PR"), row, pdf));
        const QList<PdfWord> words = PdfWords(path);
        EXPECT_EQ(WordsOutside(words, PdfPageSizes(path), 0), QStringList());

        // Points from the printable area's corner, a quarter inch in.
        const auto points = [](double units) { return 18 + units * 72 / 300.0; };
        for (const ValueLine& line : lines) {
            const int advance = MetricsFor(QStringLiteral("Courier New"), line.height, 400).advance(QLatin1Char('x'));
            for (int start = 0; start < line.text.size();) {
                if (line.text.at(start) == QLatin1Char(' ')) {
                    ++start;
                    continue;
                }
                int end = line.text.indexOf(QLatin1Char(' '), start);
                if (end < 0)
                    end = line.text.size();
                const QString text = line.text.mid(start, end - start);
                SCOPED_TRACE(QStringLiteral("page %1, \"%2\" in %3 %4 %5 %6")
                                 .arg(line.page)
                                 .arg(text)
                                 .arg(line.clip.left)
                                 .arg(line.clip.top)
                                 .arg(line.clip.right)
                                 .arg(line.clip.bottom)
                                 .toStdString());
                const double x = points(line.x + start * advance);
                const PdfWord* found = nullptr;
                for (const PdfWord& w : words)
                    if (w.page == line.page && w.text == text && std::abs(w.xMin - x) < 0.2 &&
                        std::abs(w.yMin - points(line.y)) < 1)
                        found = &w;
                ASSERT_NE(found, nullptr);
                // The word's box runs from the face's ascent above the base line to its
                // descent below (1705 and 615 of 2048); the glyphs' ink lies between.
                const double size = (found->yMax - found->yMin) * 2048 / (1705 + 615);
                const double baseLine = found->yMin + size * 1705 / 2048;
                EXPECT_GE(found->xMin, points(line.clip.left) - 0.05);
                EXPECT_LE(found->xMax, points(line.clip.right) + 0.05);
                for (QChar c : text) {
                    const QRectF glyph = ink.boundingRect(ink.glyphIndexesForString(QString(c)).value(0));
                    EXPECT_GE(baseLine + glyph.top() * size / 2048, points(line.clip.top) - 0.02) << QString(c).toStdString();
                    EXPECT_LE(baseLine + glyph.bottom() * size / 2048, points(line.clip.bottom) + 0.02)
                        << QString(c).toStdString();
                }
                start = end;
            }
        }
    }
}

// A comments text at the line limit the editors allow at "12 POINT" prints every
// character on the back page of either form; so does one at "10 POINT", whose 91
// characters a line the box holds at 90 only.
TEST(AltPdfOutput, AFullCommentsBlockPrintsWholeAtEitherPitch)
{
    if (!PopplerInstalled())
        GTEST_SKIP() << "poppler-utils is not installed";
    TempEnv env;
    const struct {
        const char* kind;
        QList<QPair<QString, QVariant>> fields;
        int lines;
        int top, bottom;   // the comments' rectangle, layout units
    } forms[] = {{"FitRep", FullFitRepFields(), 18, 1332, 2259}, {"Eval", FullEvalFields(), 16, 1279, 2099}};
    for (const char* pitch : {"12 POINT", "10 POINT"}) {
        const int length = kt::CommentsLineLength(QString::fromLatin1(pitch));
        for (const auto& form : forms) {
            for (const auto& [name, text] : CommentsAtLimit(length, form.lines)) {
                SCOPED_TRACE(std::string(pitch) + " " + form.kind + " " + name.toStdString());
                ASSERT_EQ(kt::CountWrappedLines(text, length), form.lines);
                QList<QPair<QString, QVariant>> fields = form.fields;
                fields << qMakePair(QStringLiteral("CommentsPitch"), QVariant(QString::fromLatin1(pitch)))
                       << qMakePair(QStringLiteral("Comments"), QVariant(text));
                const QString path =
                    env.path(QStringLiteral("%1-%2-%3.pdf").arg(QString::fromLatin1(form.kind), name).arg(length));
                PdfDeviceSource pdf([&](int) { return path; }, 300);
                ASSERT_TRUE(
                    PrintReport_Alt(QString::fromLatin1(form.kind), QStringLiteral("PRBP"), RowValues(fields), pdf));
                const auto points = [](double units) { return 18 + units * 72 / 300.0; };
                EXPECT_EQ(WordsBetween(PdfWords(path), 1, points(form.top) - 0.5, points(form.bottom)),
                          WithoutBlanks(text));
            }
        }
    }
}
