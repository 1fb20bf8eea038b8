/*
 * Draws the grid on a whole surface (DrawGrid) or, through GridTile, on a surface that holds one
 * part of the picture, with the part's origin subtracted from each coordinate; SnapToGrid rounds a
 * coordinate and snaps it to the grid.
 */
#include "app/canvas/GridDrawing.h"

#include <algorithm>
#include <cmath>

namespace app {

void DrawGrid(platform::Surface& surface, double innerWidth, double innerHeight, int16_t style, uint32_t gridColor)
{
    drawGridOn(surface, innerWidth, innerHeight, style, gridColor);
}

void GridTile::line(double x1, double y1, double x2, double y2, const QColor& colour)
{
    // The start point is painted, the end point not: a level or upright
    // line is cut to the part keeping that rule; any other is drawn whole.
    int sx = platform::toPixel(x1), sy = platform::toPixel(y1);
    int ex = platform::toPixel(x2), ey = platform::toPixel(y2);
    // The cut leaves one pixel past each side, so the unpainted end point may fall outside the
    // part. For example, with origin x 100 and a surface 50 wide, a row line from 95 to 160
    // becomes 99 to 151 and is drawn at -1 to 51.
    const int left = m_origin.x() - 1, right = width() + 1;
    const int top = m_origin.y() - 1, bottom = height() + 1;
    if (sy == ey && sx < ex) {
        sx = std::max(sx, left);
        ex = std::min(ex, right);
        if (sx >= ex)
            return;
    } else if (sx == ex && sy < ey) {
        sy = std::max(sy, top);
        ey = std::min(ey, bottom);
        if (sy >= ey)
            return;
    }
    m_surface.line(sx - m_origin.x(), sy - m_origin.y(), ex - m_origin.x(), ey - m_origin.y(), colour);
}

void GridTile::box(double x1, double y1, double x2, double y2, const QColor& colour, bool filled)
{
    m_surface.box(platform::toPixel(x1) - m_origin.x(), platform::toPixel(y1) - m_origin.y(),
                  platform::toPixel(x2) - m_origin.x(), platform::toPixel(y2) - m_origin.y(), colour, filled);
}

float SnapToGrid(float& v, bool snappingOn)
{
    const double rounded = platform::roundHalfEven(v);
    v = static_cast<float>(rounded);
    if (!snappingOn || !(rounded >= -32768.0 && rounded <= 32767.0))
        return v;
    const int value = static_cast<int>(rounded);
    // A negative remainder is never 5 or more, so a negative value always goes to the multiple of
    // 10 towards zero: -3 gives 0, while 27 (remainder 7) gives 30.
    const int r = value % GridPitch;   // C++ truncates towards zero
    return static_cast<float>(r >= 5 ? value + (GridPitch - r) : value - r);
}

} // namespace app
