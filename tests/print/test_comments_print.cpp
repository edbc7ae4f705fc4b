// The comments at "12 POINT": a text the report editors accept prints every character.
#include "print/FormProcedures.h"
#include "print/PrintDevice.h"
#include "print/ReportJobs.h"

#include "core/CommentsLine.h"
#include "core/TextHelpers.h"

#include "PrintTestSupport.h"
#include "support/CommentsAtLimit.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

using namespace kt::print;
using namespace kt::test;

namespace {

class CommentsPrintTest : public kt::test::TempEnvTest {};

// The editors allow 18 lines on the fitness report and 16 on the evaluation; the block's
// first line stands at y (twips), every line 240 below the one before.
TEST_F(CommentsPrintTest, AFullBlockAtTwelvePointPrintsWhole)
{
    if (!PopplerInstalled())
        GTEST_SKIP() << "poppler-utils is not installed";
    const struct {
        const char* kind;
        bool eval;
        int lines;
        int y;
    } forms[] = {{"FitRep", false, 18, 6870}, {"Eval", true, 16, 6630}};
    for (const auto& form : forms) {
        for (const auto& [name, text] : CommentsAtLimit(kt::CommentsLine12Point, form.lines)) {
            SCOPED_TRACE(std::string(form.kind) + " " + name.toStdString());
            ASSERT_EQ(kt::CountWrappedLines(text, kt::CommentsLine12Point), form.lines);
            ReportRow row = FullRow(QString::fromLatin1(form.kind));
            row.set(QStringLiteral("CommentsPitch"), QStringLiteral("12 POINT"));
            row.set(QStringLiteral("Comments"), text);
            const QString path = env.path(QStringLiteral("%1-%2.pdf").arg(QString::fromLatin1(form.kind), name));
            {
                auto pdf = MakePdfDevice(path);
                PrintPage(*pdf, form.eval, false, row, true);
            }
            // Points from the printable area's corner, a quarter inch in.
            const double top = 18 + form.y / 20.0;
            const double bottom = 18 + (form.y + form.lines * 240) / 20.0;
            EXPECT_EQ(WordsBetween(PdfWords(path), 1, top - 1, bottom), WithoutBlanks(text));
        }
    }
}

} // namespace
