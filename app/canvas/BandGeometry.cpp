/*
 * Normalises a drag in any direction to a band with a positive width and height.
 */
#include "app/canvas/BandGeometry.h"

namespace app {

BandGeometry placeBand(const BandGeometry& previous, float startX, float startY, float x, float y)
{
    const float dx = x - startX;
    const float dy = y - startY;
    // For example, anchor (100, 50) and pointer (60, 80) give Left 60, Width 40, Top 50, Height
    // 30.
    if (dx == 0 || dy == 0)
        return previous;
    BandGeometry band;
    band.Left = dx > 0 ? startX : x;
    band.Width = dx > 0 ? dx : startX - x;
    band.Top = dy > 0 ? startY : y;
    band.Height = dy > 0 ? dy : startY - y;
    return band;
}

} // namespace app
