#pragma once
// Small helpers for the pictures that the component units draw in code:
// plain fills, pictures made of one colour per row or per column, and
// colour mixing for shaded pieces.
#include <QColor>
#include <QImage>
#include <vector>

namespace components {

// A picture of one colour.
QImage filledImage(int width, int height, const QColor& colour);
// A picture given row by row from the top, each row from the left.
QImage fromRows(const std::vector<std::vector<QColor>>& rows);
// One colour per row from the top, every row `width` pixels wide.
QImage rowBands(const std::vector<QColor>& rowColours, int width);
// One colour per column from the left, every column `height` pixels high.
QImage columnBands(const std::vector<QColor>& columnColours, int height);
// The colour at t (0..1) of the way from a to b, each channel rounded.
QColor mix(const QColor& a, const QColor& b, double t);

} // namespace components
