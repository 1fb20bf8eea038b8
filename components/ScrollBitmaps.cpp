#include "components/ScrollBitmaps.h"

#include "components/BitmapDrawing.h"
#include "platform/Bitmaps.h"

#include <QImage>
#include <array>

namespace components {

namespace {

using namespace ScrollColours;
const QColor White(255, 255, 255);

// The vertical button, 15 wide and 16 high: a white column at both sides, a
// face shaded from the top left to the bottom right, a white row and a blue
// line at the bottom, and a chevron of two-pixel strokes in the middle.
QImage verticalButton(bool pointsUp)
{
    QImage img(15, 16, QImage::Format_RGB32);
    img.fill(White);
    for (int y = 0; y < 14; ++y)
        for (int x = 1; x < 14; ++x)
            img.setPixelColor(x, y, mix(ButtonTop, ButtonBottom, (x - 1 + y) / 25.0));
    for (int x = 0; x < 15; ++x)
        img.setPixelColor(x, 15, ButtonLine);
    for (int k = 0; k < 4; ++k) {
        for (int stroke = 0; stroke < 2; ++stroke) {
            const int down = 5 + k + stroke; // rows 5..9, the point at the bottom
            const int y = pointsUp ? 13 - down : down;
            img.setPixelColor(4 + k, y, Chevron);
            img.setPixelColor(10 - k, y, Chevron);
        }
    }
    return img;
}

// The horizontal buttons are the vertical ones turned over the diagonal:
// the white outer rows at top and bottom, the white column and the blue
// line at the right.
QImage transposed(const QImage& src)
{
    QImage img(src.height(), src.width(), QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            img.setPixel(y, x, src.pixel(x, y));
    return img;
}

const std::array<QColor, 15>& trackShading()
{
    static const std::array<QColor, 15> shades = {
        QColor(243, 241, 236), QColor(244, 241, 236), QColor(244, 243, 238), QColor(245, 244, 239),
        QColor(246, 245, 240), QColor(247, 247, 243), QColor(249, 248, 244), QColor(249, 249, 247),
        QColor(251, 251, 248), QColor(251, 251, 249), QColor(251, 251, 249), QColor(253, 253, 250),
        QColor(254, 254, 251), QColor(254, 254, 251), QColor(254, 254, 251)};
    return shades;
}

QImage verticalTrack() { return columnBands({trackShading().begin(), trackShading().end()}, 5); }

platform::BitmapGroup group([] {
    using platform::Bitmaps;
    Bitmaps::addFactory(QStringLiteral("SCROLL_UP"), [] { return verticalButton(true); });
    Bitmaps::addFactory(QStringLiteral("SCROLL_DOWN"), [] { return verticalButton(false); });
    // Up turned over the diagonal points left, down points right.
    Bitmaps::addFactory(QStringLiteral("SCROLL_LEFT"), [] { return transposed(verticalButton(true)); });
    Bitmaps::addFactory(QStringLiteral("SCROLL_RIGHT"), [] { return transposed(verticalButton(false)); });
    Bitmaps::addFactory(QStringLiteral("SCROLL_BAR_V"), [] { return verticalTrack(); });
    Bitmaps::addFactory(QStringLiteral("SCROLL_BAR_H"), [] { return transposed(verticalTrack()); });
});

} // namespace

void registerScrollBitmaps() { group.ensure(); }

} // namespace components
