#include "AltPrintFixture.h"
#include "PdfText.h"

#include "core/ui/Dialogs.h"

#include <QFile>

using namespace kt::altprint;
using namespace kt::test;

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
