#pragma once
// The design grid on the canvas and the snapping of coordinates to it.
//
// The grid has a pitch of 10 pixels. Its points are x = 0, 10, ... up to
// and including the inner width rounded, likewise for y. Style 0 draws a dot
// per point, style 1 a cross (each arm from -2 to +2), style 2 full lines
// through every column and row; any other style no grid. The frame, the
// outline of the whole canvas, is drawn last in the same colour.
//
// Only the grid points whose marks can reach the surface are walked, and in
// style 2 each full line is drawn once (not once per grid point): the
// picture is the same, but a large design does not cost the square of its
// size. The counters are int, so a far bound near 32767 cannot overflow.
#include "platform/Colour.h"
#include "platform/Rounding.h"
#include "platform/Surface.h"

#include <QColor>
#include <QPoint>
#include <algorithm>
#include <cstdint>

namespace app {

constexpr int GridPitch = 10;

// Draws on anything with clear(), setPixel(x, y, colour),
// line(x1, y1, x2, y2, colour), box(x1, y1, x2, y2, colour, filled) and
// width()/height() of the drawable area.
//
// A target that holds only a part of the picture, from (fromX, fromY) to
// its width() and height(), is walked from the first grid point whose mark
// can reach that part.
template <class Target>
void drawGridOn(Target& target, double innerWidth, double innerHeight, int16_t style, uint32_t gridColor,
                int fromX = 0, int fromY = 0)
{
    const QColor colour = platform::toQColor(gridColor);
    target.clear();
    const int rows = platform::toPixel(innerHeight);    // R: the last y may equal it
    const int columns = platform::toPixel(innerWidth);  // C
    // A mark at (x, y) reaches at most 2 pixels back towards the surface.
    const int lastY = std::min(rows, target.height() + 2);
    const int lastX = std::min(columns, target.width() + 2);
    const int firstX = std::max(0, fromX - 2) / GridPitch * GridPitch;
    const int firstY = std::max(0, fromY - 2) / GridPitch * GridPitch;
    switch (style) {
    case 0:
        for (int y = firstY; y <= lastY; y += GridPitch)
            for (int x = firstX; x <= lastX; x += GridPitch)
                target.setPixel(x, y, colour);
        break;
    case 1:
        for (int y = firstY; y <= lastY; y += GridPitch)
            for (int x = firstX; x <= lastX; x += GridPitch) {
                target.line(x - 2, y, x + 3, y, colour);
                target.line(x, y - 2, x, y + 3, colour);
            }
        break;
    case 2:
        // One line per column while there is at least one row, and one per
        // row while there is at least one column: the lines that the grid
        // points would draw over and over again.
        if (rows >= 0)
            for (int x = firstX; x <= lastX; x += GridPitch)
                target.line(x, 0, x, innerHeight, colour);
        if (columns >= 0)
            for (int y = firstY; y <= lastY; y += GridPitch)
                target.line(0, y, innerWidth, y, colour);
        break;
    default:
        break;
    }
    target.box(0, 0, innerWidth - 1, innerHeight - 1, colour, false);
}

// A part of a picture as a drawing target: the rectangle `part` of the
// picture, drawn on a surface of its size. Coordinates are the picture's;
// the grid's lines (all of them level or upright) are cut to the part
// before they are walked, so a part costs what it shows.
class GridTile
{
public:
    GridTile(platform::Surface& surface, QPoint origin) : m_surface(surface), m_origin(origin) {}

    int width() const { return m_origin.x() + m_surface.width(); }
    int height() const { return m_origin.y() + m_surface.height(); }
    void clear() { m_surface.clear(); }
    void setPixel(int x, int y, const QColor& colour)
    {
        m_surface.setPixel(x - m_origin.x(), y - m_origin.y(), colour);
    }
    void line(double x1, double y1, double x2, double y2, const QColor& colour);
    void box(double x1, double y1, double x2, double y2, const QColor& colour, bool filled);

private:
    platform::Surface& m_surface;
    QPoint m_origin;
};

// The grid of the canvas: inner size, GridStyle and GridColor.
void DrawGrid(platform::Surface& surface, double innerWidth, double innerHeight, int16_t style, uint32_t gridColor);

// Rounds v to whole pixels (a half to the even neighbour) and writes that
// back into v. With snapping on, the result is then moved to the grid: a
// remainder (truncated towards zero) of 5 or more goes up to the next
// multiple of 10, a smaller one down, so -7 gives 0 and -15 gives -10. A
// value outside -32768..32767 comes back rounded and unsnapped.
float SnapToGrid(float& v, bool snappingOn);

} // namespace app
