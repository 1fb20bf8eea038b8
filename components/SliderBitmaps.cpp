/*
 * Paints the horizontal slider's groove ends, groove bar and thumb pixel by pixel on white images
 * and registers each under its name. The vertical pictures are registered as the horizontal ones
 * turned by turnedAnticlockwise. setColumn writes a list of colours down one column, and every
 * groove picture places its colours from row 8 or 9 of 21.
 */
#include "components/SliderBitmaps.h"

#include "components/BitmapDrawing.h"
#include "platform/Bitmaps.h"

#include <QColor>

namespace components {

namespace {

// The groove colours.
const QColor G1(157, 156, 153);
const QColor G2(242, 241, 233);
const QColor G3(240, 237, 224);
const QColor GrooveLight(247, 246, 241);

// Rows firstRow to firstRow + count - 1 are written, one colour each, so the list must fit within
// the image's height.
void setColumn(QImage& img, int x, int firstRow, std::initializer_list<QColor> colours)
{
    int y = firstRow;
    for (const QColor& c : colours)
        img.setPixelColor(x, y++, c);
}

QImage horizontalLeft()
{
    QImage img = filledImage(2, 21, Qt::white);
    setColumn(img, 0, 8, {QColor(221, 220, 213), QColor(178, 177, 173), QColor(156, 156, 153), QColor(212, 211, 207)});
    setColumn(img, 1, 8, {QColor(192, 192, 188), QColor(206, 205, 199), QColor(214, 214, 213), QColor(195, 194, 189)});
    return img;
}

QImage horizontalRight()
{
    QImage img = filledImage(2, 21, Qt::white);
    setColumn(img, 0, 8, {G1, G2, G3});
    // Only rows 9 and 10 of the second column are lit, so the dark G1 of row 8 stays in column 0
    // alone.
    setColumn(img, 1, 9, {GrooveLight, GrooveLight});
    return img;
}

QImage horizontalBar()
{
    QImage img = filledImage(5, 21, Qt::white);
    // The bar repeats the groove's three rows, 8 to 10, across all five columns.
    for (int x = 0; x < 5; ++x)
        setColumn(img, x, 8, {G1, G2, G3});
    return img;
}

// The thumb of the horizontal slider, 11 x 21, pointing down.
QImage horizontalThumb()
{
    const QColor outlineLight(181, 196, 205);
    const QColor outlineDark(119, 136, 146);
    const QColor cap[3] = {QColor(111, 209, 110), QColor(72, 196, 70), QColor(33, 184, 31)};
    const QColor face(243, 243, 239);
    // One colour for each column, 0 to 10, used both for the thumb's body and for its narrowing
    // point.
    const QColor edge[] = {outlineLight, QColor(247, 247, 244), QColor(245, 245, 242), face, face, face,
                           face,         face,                  QColor(220, 220, 217), QColor(195, 195, 192),
                           outlineDark};
    const QColor pointEdge(33, 184, 31);

    QImage img = filledImage(11, 21, Qt::white);
    for (int x = 1; x <= 9; ++x)
        img.setPixelColor(x, 0, outlineLight);
    // Rows 1 to 3 are the green cap, darkening downward, between the light left outline and the
    // dark right one.
    for (int y = 1; y <= 3; ++y) {
        img.setPixelColor(0, y, outlineLight);
        for (int x = 1; x <= 9; ++x)
            img.setPixelColor(x, y, cap[y - 1]);
        img.setPixelColor(10, y, outlineDark);
    }
    for (int y = 4; y <= 13; ++y)
        for (int x = 0; x <= 10; ++x)
            img.setPixelColor(x, y, edge[x]);
    // Rows 14 to 20 narrow to the point at column 5 of row 20.
    for (int y = 14; y <= 20; ++y) {
        const int j = y - 14;
        // For j = 0 to 6, left is 0, 1, 2, 3, 3, 4, 5 and right is 10, 9, 8, 7, 7, 6, 5.
        const int left = (j * 5 + 3) / 6;
        const int right = 10 - left;
        for (int x = left + 1; x < right; ++x)
            img.setPixelColor(x, y, edge[x]);
        // At row 20 left and right are both 5, so the inner loop draws nothing and one green pixel
        // makes the point; pixels outside left to right stay white.
        img.setPixelColor(left, y, pointEdge);
        img.setPixelColor(right, y, pointEdge);
    }
    return img;
}

platform::BitmapGroup group([] {
    using platform::Bitmaps;
    Bitmaps::addFactory(QStringLiteral("SLIDER_H_LEFT"), horizontalLeft);
    Bitmaps::addFactory(QStringLiteral("SLIDER_H_RIGHT"), horizontalRight);
    Bitmaps::addFactory(QStringLiteral("SLIDER_H_BAR"), horizontalBar);
    Bitmaps::addFactory(QStringLiteral("SLIDER_H"), horizontalThumb);
    // The right end turned becomes the top end, the left end the bottom end.
    Bitmaps::addFactory(QStringLiteral("SLIDER_V_TOP"), [] { return turnedAnticlockwise(horizontalRight()); });
    Bitmaps::addFactory(QStringLiteral("SLIDER_V_BOTTOM"), [] { return turnedAnticlockwise(horizontalLeft()); });
    Bitmaps::addFactory(QStringLiteral("SLIDER_V_BAR"), [] { return turnedAnticlockwise(horizontalBar()); });
    Bitmaps::addFactory(QStringLiteral("SLIDER_V"), [] { return turnedAnticlockwise(horizontalThumb()); });
});

} // namespace

QImage turnedAnticlockwise(const QImage& image)
{
    // A w x h image becomes h x w, with pixel (x, y) moved to (y, w - 1 - x); the 11 x 21 thumb
    // becomes 21 x 11.
    const int w = image.width(), h = image.height();
    QImage turned(h, w, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            turned.setPixel(y, w - 1 - x, image.pixel(x, y));
    return turned;
}

void registerSliderBitmaps() { group.ensure(); }

} // namespace components
