/*
 * Converts between the stored 32-bit colour numbers and QColor. A value with the top bit set is
 * looked up by its low byte in the application palette; any other value is read as red, green and
 * blue bytes from the low end up, and the reverse packs the bytes the same way.
 */
#include "core/ui/OleColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace kt::ui {

QColor OleColorToQColor(qint32 value)
{
    const quint32 v = quint32(value);
    if (v & 0x80000000u) {
        const QPalette palette = QGuiApplication::palette();
        switch (v & 0xFF) {
        case 5: return palette.color(QPalette::Base);             // window background
        case 8: return palette.color(QPalette::Text);             // window text
        case 15: return palette.color(QPalette::Button);          // button face
        case 13: return palette.color(QPalette::Highlight);
        case 14: return palette.color(QPalette::HighlightedText);
        // Any other index falls back to the palette's window colour.
        default: return palette.color(QPalette::Window);
        }
    }
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint32 QColorToOleColor(const QColor& color)
{
    return qint32(quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16));
}

} // namespace kt::ui
