/*
 * Converts twips to pixels and back at the primary screen's logical resolution, which is read on
 * each call; 96 dpi is used when there is no screen or it reports none.
 */
#include "core/ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace kt::ui {

namespace {
double dpi(bool horizontal)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96.0;
    const double d = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return d > 0 ? d : 96.0;
}
} // namespace

// At 96 dpi, 1440 twips give 96 pixels and 15 twips give one pixel; lround rounds to the nearest
// whole number, halves away from zero.
int TwipsToPixelsX(int twips) { return int(std::lround(twips * dpi(true) / TwipsPerInch)); }
int TwipsToPixelsY(int twips) { return int(std::lround(twips * dpi(false) / TwipsPerInch)); }
int PixelsToTwipsX(int pixels) { return int(std::lround(pixels * TwipsPerInch / dpi(true))); }
int PixelsToTwipsY(int pixels) { return int(std::lround(pixels * TwipsPerInch / dpi(false))); }

} // namespace kt::ui
