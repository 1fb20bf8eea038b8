#pragma once
// Colour values are 32-bit numbers with red in the low byte, then green,
// then blue. This is the one place that converts them.
#include <QColor>
#include <cstdint>

namespace platform {

constexpr uint32_t RGB(int r, int g, int b)
{
    return static_cast<uint32_t>(r & 0xFF) | (static_cast<uint32_t>(g & 0xFF) << 8) |
           (static_cast<uint32_t>(b & 0xFF) << 16);
}

inline QColor toQColor(uint32_t value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline uint32_t fromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

} // namespace platform
