#include "app/canvas/GridDrawing.h"

#include <cmath>

namespace app {

void DrawGrid(platform::Surface& surface, double innerWidth, double innerHeight, int16_t style, uint32_t gridColor)
{
    drawGridOn(surface, innerWidth, innerHeight, style, gridColor);
}

float SnapToGrid(float& v, bool snappingOn)
{
    const double rounded = platform::roundHalfEven(v);
    v = static_cast<float>(rounded);
    if (!snappingOn || !(rounded >= -32768.0 && rounded <= 32767.0))
        return v;
    const int value = static_cast<int>(rounded);
    const int r = value % GridPitch;   // C++ truncates towards zero
    return static_cast<float>(r >= 5 ? value + (GridPitch - r) : value - r);
}

} // namespace app
