#include "altprint/LogFont.h"

#include <cmath>

namespace kt::altprint {

int FontHeight(double points, int pixelsPerInch)
{
    // nearbyint rounds to the even neighbour in the default rounding mode.
    return static_cast<int>(std::nearbyint(-(points * pixelsPerInch) / 72.0));
}

} // namespace kt::altprint
