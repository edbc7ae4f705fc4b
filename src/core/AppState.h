#pragma once
#include <QString>
#include <cstdint>

namespace kt {

// Set (-1) while a report editor clears its grade boxes; the folder summary recount
// does nothing while it is set, because unchecking a promotion box runs its click handler.
extern int16_t ClearingBoxes;

// The reason the last periodic end-date test failed; read by the end-date check's message.
extern QString ToDateMessage;

} // namespace kt
