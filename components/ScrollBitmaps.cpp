#include "components/ScrollBitmaps.h"

#include "platform/Bitmaps.h"

#include <QImage>
#include <QTransform>
#include <array>
#include <cstdlib>

namespace components {

namespace {

const QColor White(255, 255, 255);
const QColor ShadeTop(230, 238, 252);
const QColor ShadeBottom(170, 192, 243);
const QColor Chevron(77, 97, 133);
const QColor BaseLine(125, 160, 212);

// The track shading across the bar, from the outer column inwards.
const std::array<QColor, 15> TrackShade = {
    QColor(243, 241, 236), QColor(244, 241, 236), QColor(244, 243, 238), QColor(245, 244, 239),
    QColor(246, 245, 240), QColor(247, 247, 243), QColor(249, 248, 244), QColor(249, 249, 247),
    QColor(251, 251, 248), QColor(251, 251, 249), QColor(251, 251, 249), QColor(253, 253, 250),
    QColor(254, 254, 251), QColor(254, 254, 251), QColor(254, 254, 251)};

QColor mix(const QColor& a, const QColor& b, double t)
{
    auto channel = [t](int from, int to) { return static_cast<int>(from + (to - from) * t + 0.5); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

// A button of a vertical bar, 15 x 16: white outer columns, a face shaded
// from the top left to the bottom right, a white row and a blue base line at
// the bottom, and a chevron pointing up or down.
QImage verticalButton(bool up)
{
    constexpr int W = 15, H = 16, FaceRows = 14;
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(White);
    for (int y = 0; y < FaceRows; ++y)
        for (int x = 1; x < W - 1; ++x) {
            const double t = (0.25 * (x - 1) / (W - 3)) + (0.75 * y / (FaceRows - 1));
            img.setPixelColor(x, y, mix(ShadeTop, ShadeBottom, t));
        }
    for (int x = 0; x < W; ++x)
        img.setPixelColor(x, H - 1, BaseLine);
    // Chevron: two pixels thick, apex in the middle column.
    constexpr int apexX = 7, rows = 4, apexUp = 5;
    for (int i = 0; i < rows; ++i) {
        const int y = up ? apexUp + i : (FaceRows - 1 - apexUp) - i;
        for (int thick = 0; thick < 2; ++thick) {
            const int yy = up ? y + thick : y - thick;
            img.setPixelColor(apexX - i, yy, Chevron);
            img.setPixelColor(apexX + i, yy, Chevron);
        }
    }
    return img;
}

// The same button turned by a quarter: 16 x 15, white outer rows, white
// column and blue line at the right; up becomes left and down right.
QImage horizontalButton(bool left) { return verticalButton(left).transformed(QTransform(0, 1, 1, 0, 0, 0)); }

QImage verticalTrack()
{
    QImage img(15, 5, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixelColor(x, y, TrackShade[x]);
    return img;
}

QImage horizontalTrack()
{
    QImage img(5, 15, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixelColor(x, y, TrackShade[y]);
    return img;
}

platform::BitmapGroup group([] {
    using platform::Bitmaps;
    Bitmaps::addFactory(QStringLiteral("SCROLL_UP"), [] { return verticalButton(true); });
    Bitmaps::addFactory(QStringLiteral("SCROLL_DOWN"), [] { return verticalButton(false); });
    Bitmaps::addFactory(QStringLiteral("SCROLL_LEFT"), [] { return horizontalButton(true); });
    Bitmaps::addFactory(QStringLiteral("SCROLL_RIGHT"), [] { return horizontalButton(false); });
    Bitmaps::addFactory(QStringLiteral("SCROLL_BAR_V"), [] { return verticalTrack(); });
    Bitmaps::addFactory(QStringLiteral("SCROLL_BAR_H"), [] { return horizontalTrack(); });
});

} // namespace

void registerScrollBitmaps() { group.ensure(); }

} // namespace components
