#pragma once

namespace kt::ui {

// Window geometry is kept in twips, 1440 to the inch, converted at the screen's
// logical resolution.
constexpr int TwipsPerInch = 1440;

int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);
int PixelsToTwipsX(int pixels);
int PixelsToTwipsY(int pixels);

} // namespace kt::ui
