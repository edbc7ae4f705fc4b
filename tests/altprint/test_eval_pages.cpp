/*
 * Prints evaluation forms through a recording device and compares each recording with its golden
 * file. Three variants are checked: the blank form, a fully filled row, and a row whose fields are
 * all Null.
 */
#include "AltPrintFixture.h"

#include "altprint/RecordData.h"
#include "core/ui/Dialogs.h"

using namespace kt::altprint;
using namespace kt::test;
using kt::ui::Dialogs;

namespace {

class EvalPagesTest : public TempEnvTest {
protected:
    void SetUp() override
    {
        // Dialogs are scripted, and their shown list is cleared before and after each test so no
        // test sees another's dialogs.
        Dialogs::setScripted(true);
        Dialogs::reset();
    }
    void TearDown() override { Dialogs::reset(); }

    // One job through a recording device; returns its recording.
    QString print(const QString& kind, const QString& request, const ReportValues& row,
                  RecordingDeviceSource::Script script = {})
    {
        RecordingDeviceSource devices;
        // An empty script queues the default dialog outcome.
        devices.queue(script);
        PrintReport_Alt(kind, request, row, devices);
        // A job that opened no surface yields an empty recording.
        return devices.surfaces().isEmpty() ? QString() : devices.surfaces().first()->text();
    }
};

} // namespace

TEST_F(EvalPagesTest, BlankPagesMatchTheirRecordings)
{
    ExpectGolden(QStringLiteral("eval_blank"), print(QStringLiteral("EVAL"), QStringLiteral("PBE"), {}));
    // The blank job passes with either no dialog recorded or exactly one of kind "printer";
    // anything else fails.
    EXPECT_TRUE(Dialogs::shown().size() == 1 && Dialogs::shown().first().kind == QLatin1String("printer") ||
                Dialogs::shown().isEmpty());
}

TEST_F(EvalPagesTest, FilledPagesMatchTheirRecordings)
{
    ExpectGolden(QStringLiteral("eval_full"), print(QStringLiteral("Eval"), QStringLiteral("PR"), RowValues(FullEvalFields())));
    ExpectGolden(QStringLiteral("eval_null"), print(QStringLiteral("Eval"), QStringLiteral("PR"), RowValues(NullEvalFields())));
}
