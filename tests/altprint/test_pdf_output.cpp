#include "AltPrintFixture.h"
#include "PdfText.h"

#include "core/ui/Dialogs.h"

#include <QFile>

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
