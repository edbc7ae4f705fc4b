/*
 * Runs whole report jobs through PrintReport_Alt on a RecordingDeviceSource. Each recording is
 * either compared with a stored golden recording or filtered down to its drawtext operations.
 * Dialogs is switched to scripted mode and reset around each test, so no dialog waits for input
 * and the shown list starts empty.
 */
#include "AltPrintFixture.h"

#include "altprint/RecordData.h"
#include "core/ui/Dialogs.h"

using namespace kt::altprint;
using namespace kt::test;
using kt::ui::Dialogs;

namespace {

class ReportPagesTest : public TempEnvTest {
protected:
    void SetUp() override
    {
        // Scripted mode is set before the reset, so no dialog from this test can block on a real
        // window.
        Dialogs::setScripted(true);
        Dialogs::reset();
    }
    void TearDown() override { Dialogs::reset(); }

    // One job through a recording device; returns its recording.
    QString print(const QString& kind, const QString& request, const ReportValues& row,
                  RecordingDeviceSource::Script script = {})
    {
        // The script is queued for the next device the job asks for. print returns the first
        // surface's text, or an empty string when the job opened no surface.
        RecordingDeviceSource devices;
        devices.queue(script);
        PrintReport_Alt(kind, request, row, devices);
        return devices.surfaces().isEmpty() ? QString() : devices.surfaces().first()->text();
    }
};

} // namespace

TEST_F(ReportPagesTest, BlankPagesMatchTheirRecordings)
{
    // The blank-form requests pass an empty row. The kind is spelled in capitals here and in mixed
    // case in the filled tests.
    ExpectGolden(QStringLiteral("eval_blank"), print(QStringLiteral("EVAL"), QStringLiteral("PBE"), {}));
    ExpectGolden(QStringLiteral("fitrep_blank"), print(QStringLiteral("FITREP"), QStringLiteral("PBF"), {}));
    // Printing blank forms must raise no dialog at all.
    EXPECT_TRUE(Dialogs::shown().isEmpty());
}

TEST_F(ReportPagesTest, FilledPagesMatchTheirRecordings)
{
    ExpectGolden(QStringLiteral("eval_full"), print(QStringLiteral("Eval"), QStringLiteral("PR"), RowValues(FullEvalFields())));
    // The null recordings use the same fields with every value Null.
    ExpectGolden(QStringLiteral("eval_null"), print(QStringLiteral("Eval"), QStringLiteral("PR"), RowValues(NullEvalFields())));
    ExpectGolden(QStringLiteral("fitrep_full"),
                 print(QStringLiteral("FitRep"), QStringLiteral("PR"), RowValues(FullFitRepFields())));
    ExpectGolden(QStringLiteral("fitrep_null"),
                 print(QStringLiteral("FitRep"), QStringLiteral("PR"), RowValues(NullFields(FullFitRepFields()))));
}

TEST_F(ReportPagesTest, RecordDataEdgeCases)
{
    // Only these fields are given. PROF 6 is out of the mark range and MIL is Null. Duties is
    // blank-only and PrimaryDuty is lower case. The comments have no pitch.
    const QString recording = print(QStringLiteral("Eval"), QStringLiteral("PR"),
                                     RowValues({{"PROF", 6}, {"QUAL", 5}, {"EO", -1}, {"MIL", QVariant()}, {"PA", 3},
                                                {"TEAM", 0}, {"LEAD", 5}, {"PromotionRecom", 0}, {"SummaryMP", "3"},
                                                {"CommentsPitch", QVariant()}, {"Comments", "c"},
                                                {"RSInfo", "regular senior"}, {"Duties", "   "},
                                                {"PrimaryDuty", "lpo"}}));
    // Ops keeps only the lines beginning with "drawtext", in drawing order.
    const QStringList drawn = Ops(recording.split(QLatin1Char('\n')), QStringLiteral("drawtext"));
    const QStringList expected{
        // Front page: a mark above 5 draws nothing; blank duties leave the primary duty alone.
        "drawtext 35 763 509 818 1 \"Courier New\" -50 400 \"LPO\"",
        "drawtext 2214 1898 2274 1953 1 \"Courier New\" -50 400 \"X\"",
        "drawtext 1494 2951 1554 3006 1 \"Courier New\" -50 400 \"X\"",
        // Back page.
        "drawtext 234 382 293 437 1 \"Courier New\" -50 400 \"X\"",
        "drawtext 2214 888 2273 943 1 \"Courier New\" -50 400 \"X\"",
        "drawtext 10 1279 2270 2099 8208 \"Courier New\" -50 400 \"c\"",   // no pitch: 12 points
        "drawtext 274 2399 464 2464 1 \"Courier New\" -50 400 \"X\"",      // NOB: no summary counts
        "drawtext 105 1130 251 1183 1 \"Courier New\" -50 400 \"4.75\"",   // (6 + 5 + 3 + 5) / 4
        // The right edge from the width; the box, 45 high, holds the descent of "g" whole
        // at 43 units to the em, not at 12 points (50).
        "drawtext 1214 2808 2260 2853 8208 \"Courier New\" -43 400 \"regular senior\"",
    };
    // The whole list is compared, so an extra, missing or reordered drawtext call fails the test.
    EXPECT_EQ(drawn, expected);
}
