#include "TestEnv.h"

#include "altprint/FaceFonts.h"
#include "altprint/LogFont.h"
#include "altprint/TextLayout.h"

using namespace kt::altprint;

TEST(AltFontHeight, RoundsHalfToEven)
{
    const struct {
        double points;
        int ppi, height;
    } cases[] = {{6, 300, -25}, {7, 300, -29}, {7.5, 300, -31}, {7.25, 300, -30}, {8, 300, -33}, {9, 300, -38},
                 {10, 300, -42}, {12, 300, -50}, {14, 300, -58}, {6.5, 300, -27}, {7, 600, -58}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(FontHeight(c.points, c.ppi), c.height);
    }
}

TEST(AltMetrics, Probe)
{
    const CellMetrics& mono = MetricsFor(QStringLiteral("Courier New"), 42, 400);
    const CellMetrics& mono12 = MetricsFor(QStringLiteral("Courier New"), 50, 400);
    const CellMetrics& serif = MetricsFor(QStringLiteral("Times New Roman"), 29, 0);
    std::printf("mono42 a=%d d=%d adv=%d; mono50 a=%d d=%d adv=%d; serif29 a=%d d=%d advA=%d\n", mono.ascent,
                mono.descent, mono.advance(QLatin1Char('A')), mono12.ascent, mono12.descent,
                mono12.advance(QLatin1Char('A')), serif.ascent, serif.descent, serif.advance(QLatin1Char('A')));
}
