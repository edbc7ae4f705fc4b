#pragma once
#include <QColor>
#include <cstdint>

namespace kt::ui {

// Colours are stored as 32-bit numbers: red in the low byte, then green, then blue; a value
// with the top bit set names a system colour by its index (5 is the window background).
QColor OleColorToQColor(qint32 value);
qint32 QColorToOleColor(const QColor& color);

constexpr qint32 SystemWindowBackground = qint32(0x80000005u);

} // namespace kt::ui
