#include "editor/ui/CommentsBox.h"

#include "print/FontFiles.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPlainTextEdit>

#include <cmath>

namespace kt::editor::ui {

void LayOutCommentsBox(QPlainTextEdit* box, QRect pixels, int charactersPerLine)
{
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->document()->setUseDesignMetrics(true);
    // What the box takes from its width besides its lines: its frame and the margins.
    const int chrome = 2 * box->frameWidth() + int(std::ceil(2 * box->document()->documentMargin()));
    // A line of the text ends half a character past its last character, clear of
    // rounding either way.
    auto lineWidth = [charactersPerLine](const QFont& f) {
        return (charactersPerLine + 0.5) * QFontMetricsF(f).horizontalAdvance(QLatin1Char('0'));
    };
    QFont font(print::LoadedFamily(QStringLiteral("Courier New"), false));
    font.setHintingPreference(QFont::PreferNoHinting);
    // Fonts come in whole pixels: the size whose line comes nearest the box's.
    const double wanted = pixels.width() - chrome;
    int bestSize = 0;
    double bestMiss = 0;
    for (int size = 6; size <= 40; ++size) {
        font.setPixelSize(size);
        const double miss = std::abs(lineWidth(font) - wanted);
        if (bestSize == 0 || miss < bestMiss) {
            bestSize = size;
            bestMiss = miss;
        }
    }
    QFont best = font;
    best.setPixelSize(bestSize);
    // Held as a point size, as every other font of the page.
    best.setPointSizeF(QFontInfo(best).pointSizeF());
    box->setFont(best);
    pixels.setWidth(int(std::lround(lineWidth(best))) + chrome);
    box->setGeometry(pixels);
}

} // namespace kt::editor::ui
