/*
 * Builds small RGB32 pictures pixel by pixel from plain colours or per-row and per-column colour
 * lists, and mixes two colours channel by channel.
 */
#include "components/BitmapDrawing.h"

namespace components {

QImage filledImage(int width, int height, const QColor& colour)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

QImage fromRows(const std::vector<std::vector<QColor>>& rows)
{
    // The width comes from the first row, so every row must hold at least that many colours.
    QImage img(int(rows.front().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixelColor(x, y, rows[y][x]);
    return img;
}

QImage rowBands(const std::vector<QColor>& rowColours, int width)
{
    QImage img(width, int(rowColours.size()), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < width; ++x)
            img.setPixelColor(x, y, rowColours[y]);
    return img;
}

QImage columnBands(const std::vector<QColor>& columnColours, int height)
{
    QImage img(int(columnColours.size()), height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixelColor(x, y, columnColours[x]);
    return img;
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Adds 0.5 before truncating so that each channel rounds to the nearest value: from 220 to 255
    // at t = 0.5 gives 220 + 17.5 + 0.5 = 238.
    auto channel = [t](int from, int to) { return static_cast<int>(from + (to - from) * t + 0.5); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

} // namespace components
