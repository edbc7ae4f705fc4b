#include "AltPrintFixture.h"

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
