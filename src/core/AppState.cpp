#include "core/AppState.h"

namespace kt {

int16_t ClearingBoxes = 0;
QString ToDateMessage;

} // namespace kt
