/*
 * Draws the eight 10 x 10 frame pieces of the button preview and registers each as a named factory
 * in a bitmap group that registerButtonBitmaps ensures. Edges repeat one band of colours across
 * the piece, by rows or by columns. Each corner splits its square along the diagonal between the
 * horizontal and vertical bands, then rounds off its outermost pixel.
 */
#include "components/ButtonBitmaps.h"

#include "components/BitmapDrawing.h"
#include "platform/Bitmaps.h"

#include <QImage>
#include <vector>

namespace components {

namespace {

const QColor Line(0, 60, 116);
const QColor Face(243, 243, 238);
const QColor White(255, 255, 255);

using Band = std::vector<QColor>;

// Row by row from the top (top band) ...
Band topBand() { return {Line, White, QColor(254, 254, 254), QColor(252, 252, 251), Face, Face, Face, Face, Face, Face}; }
Band bottomBand()
{
    return {Face, Face, Face, Face, Face, Face, QColor(236, 235, 230), QColor(226, 223, 214), QColor(214, 208, 197),
            Line};
}
// ... and column by column from the left.
Band leftBand()
{
    return {Line, QColor(245, 245, 241), QColor(245, 245, 241), QColor(244, 244, 240), Face, Face, Face, Face, Face,
            Face};
}
Band rightBand()
{
    return {Face, Face, Face, Face, Face, Face, QColor(243, 243, 239), QColor(239, 238, 232), QColor(233, 230, 224),
            Line};
}

// Averages each channel with integer division, so Line and White give (127, 157, 185).
QColor blend(const QColor& a, const QColor& b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// A corner where a horizontal band (rows) meets a vertical band (columns).
// cornerX/cornerY name the outermost pixel (0 or 9).
QImage corner(const Band& horizontal, const Band& vertical, int cornerX, int cornerY)
{
    QImage img(10, 10, QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            // Distances from the corner's own edges. For cornerX = 9, x = 7 gives fromEdgeX = 2.
            // Pixels nearer the horizontal edge, and those on the diagonal, take the row band.
            const int fromEdgeY = cornerY == 0 ? y : 9 - y;
            const int fromEdgeX = cornerX == 0 ? x : 9 - x;
            img.setPixelColor(x, y, fromEdgeY <= fromEdgeX ? horizontal[y] : vertical[x]);
        }
    }
    // Steps from the outermost pixel one pixel inward along each axis.
    const int sx = cornerX == 0 ? 1 : -1;
    const int sy = cornerY == 0 ? 1 : -1;
    // Rounds the corner: the outermost pixel turns white, its two neighbours turn half line and
    // half white, and the next pixel in along the diagonal turns Line.
    img.setPixelColor(cornerX, cornerY, White);
    img.setPixelColor(cornerX + sx, cornerY, blend(Line, White));
    img.setPixelColor(cornerX, cornerY + sy, blend(Line, White));
    img.setPixelColor(cornerX + sx, cornerY + sy, Line);
    return img;
}

// The lambda adds the eight factories. Each factory draws its piece anew from the band functions
// when it is called.
platform::BitmapGroup group([] {
    using platform::Bitmaps;
    Bitmaps::addFactory(QStringLiteral("BUTTON_O"), [] { return rowBands(topBand(), 10); });
    Bitmaps::addFactory(QStringLiteral("BUTTON_U"), [] { return rowBands(bottomBand(), 10); });
    Bitmaps::addFactory(QStringLiteral("BUTTON_L"), [] { return columnBands(leftBand(), 10); });
    Bitmaps::addFactory(QStringLiteral("BUTTON_R"), [] { return columnBands(rightBand(), 10); });
    Bitmaps::addFactory(QStringLiteral("BUTTON_OL"), [] { return corner(topBand(), leftBand(), 0, 0); });
    Bitmaps::addFactory(QStringLiteral("BUTTON_OR"), [] { return corner(topBand(), rightBand(), 9, 0); });
    Bitmaps::addFactory(QStringLiteral("BUTTON_UL"), [] { return corner(bottomBand(), leftBand(), 0, 9); });
    Bitmaps::addFactory(QStringLiteral("BUTTON_UR"), [] { return corner(bottomBand(), rightBand(), 9, 9); });
});

} // namespace

void registerButtonBitmaps() { group.ensure(); }

} // namespace components
