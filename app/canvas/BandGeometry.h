#pragma once
// The rubber band on the canvas: where it lies for a pointer position and
// the anchor where the left button went down, in canvas pixels.
namespace app {

struct BandGeometry
{
    float Left = 8;
    float Top = 8;
    float Width = 17;
    float Height = 17;

    bool operator==(const BandGeometry& o) const
    {
        return Left == o.Left && Top == o.Top && Width == o.Width && Height == o.Height;
    }
};

// The band spans from the anchor to the pointer, its extents never
// negative. A pointer on the anchor's row or column (a zero dx or dy) keeps
// the previous geometry.
BandGeometry placeBand(const BandGeometry& previous, float startX, float startY, float x, float y);

} // namespace app
