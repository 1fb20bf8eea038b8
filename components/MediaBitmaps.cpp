/*
 * Paints the three media icons with QPainter onto white 64 by 64 images and registers their
 * factories with the bitmap registry under the three icon names. The registration sits inside a
 * BitmapGroup whose ensure() is reached through registerMediaBitmaps, which each media component's
 * constructor calls before it fetches its icon. Each icon function only paints and returns its
 * image.
 */
#include "components/MediaBitmaps.h"

#include "components/BitmapDrawing.h"
#include "platform/Bitmaps.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

namespace components {

namespace {

constexpr int Size = 64;

QImage pictureIcon()
{
    QImage img = filledImage(Size, Size, Qt::white);
    QPainter p(&img);
    // The screen with its frame and foot.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 80));
    // The dark frame is 58 by 42 at (3, 6), with the neck and base beneath it; the light screen at
    // (6, 9), 52 by 36, is painted over it and leaves a 3-pixel border.
    p.drawRect(3, 6, 58, 42);
    p.drawRect(26, 48, 12, 6);
    p.drawRect(18, 54, 28, 4);
    p.setBrush(QColor(235, 238, 242));
    p.drawRect(6, 9, 52, 36);
    // Three by two small photographs: sky, a hill and a sun.
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            // The thumbnails are 14 wide with a 17-pixel step, so three columns reach x = 8 + 2 *
            // 17 + 14 = 56 and two rows reach y = 28 + 15 = 43, both inside the screen.
            const int x = 8 + col * 17, y = 11 + row * 17;
            p.setBrush(QColor(135, 190, 235));
            p.drawRect(x, y, 14, 15);
            p.setBrush(QColor(70, 160, 70));
            // The hill triangle stands on the thumbnail's bottom edge and peaks 7 pixels above it.
            p.drawPolygon(QPolygon({QPoint(x, y + 15), QPoint(x + 6, y + 8), QPoint(x + 14, y + 15)}));
            p.setBrush(QColor(250, 210, 60));
            p.drawEllipse(x + 9, y + 2, 3, 3);
        }
    }
    return img;
}

QImage soundIcon()
{
    QImage img = filledImage(Size, Size, Qt::white);
    QPainter p(&img);
    // Two printed staves of five lines.
    p.setPen(QColor(150, 150, 150));
    for (int staff = 0; staff < 2; ++staff)
        for (int line = 0; line < 5; ++line) {
            // The lines are 5 pixels apart, so the first staff covers y 8 to 28 and the second 38
            // to 58.
            const int y = 8 + staff * 30 + line * 5;
            p.drawLine(2, y, 61, y);
        }
    // A large quaver in front.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The pen is off, so only fills show: the head, a stem rising from its right side, and a flag
    // hanging from the top of the stem.
    p.drawEllipse(14, 42, 16, 12);
    p.drawRect(27, 8, 4, 40);
    p.drawPolygon(QPolygon({QPoint(31, 8), QPoint(46, 20), QPoint(44, 28), QPoint(31, 18)}));
    return img;
}

QImage filmIcon()
{
    QImage img = filledImage(Size, Size, Qt::white);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    // The board.
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(6, 26, 52, 32);
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(10, 36, 44, 3);
    p.drawRect(10, 44, 44, 3);
    // The striped bar, lifted on its right end.
    p.save();
    // Translating and then rotating by -18 degrees pivots the bar on the board's upper-left
    // corner, so its right end lifts.
    p.translate(6, 24);
    p.rotate(-18);
    p.setBrush(QColor(40, 40, 40));
    // The bar lies above its local x axis (y from -7 to 0), so it rises from the pivot.
    p.drawRect(0, -7, 52, 7);
    p.setBrush(Qt::white);
    for (int i = 0; i < 5; ++i)
        p.drawPolygon(QPolygon({QPoint(3 + i * 10, 0), QPoint(7 + i * 10, -7), QPoint(11 + i * 10, -7),
                                QPoint(7 + i * 10, 0)}));
    // restore() drops the rotation before the board's top stripes are drawn upright.
    p.restore();
    // The striped top edge of the board.
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(6, 26, 52, 6);
    p.setBrush(Qt::white);
    // As on the bar, the white bands step 10 pixels and slant by 4 pixels from one edge of the
    // strip to the other.
    for (int i = 0; i < 5; ++i)
        p.drawPolygon(QPolygon({QPoint(9 + i * 10, 32), QPoint(13 + i * 10, 26), QPoint(17 + i * 10, 26),
                                QPoint(13 + i * 10, 32)}));
    return img;
}

platform::BitmapGroup group([] {
    using platform::Bitmaps;
    Bitmaps::addFactory(QStringLiteral("DUMMY_BILD"), pictureIcon);
    Bitmaps::addFactory(QStringLiteral("DUMMY_TON"), soundIcon);
    Bitmaps::addFactory(QStringLiteral("DUMMY_FILM"), filmIcon);
});

} // namespace

void registerMediaBitmaps() { group.ensure(); }

} // namespace components
