/*
 * Draws two dialog pictures in code and registers their drawing functions in the bitmap registry
 * under their names. The static group's lambda adds both factories, and registerDialogPictures
 * asks the group to ensure them, so each name is bound to a function rather than to a finished
 * image.
 */
#include "app/DialogPictures.h"

#include "components/BitmapDrawing.h"
#include "platform/Bitmaps.h"

#include <QPainter>

namespace app {

namespace {
const QColor BlueGrey(96, 120, 150);

platform::BitmapGroup pictures([] {
    platform::Bitmaps::addFactory(QStringLiteral("ERROR_HEADER"), drawErrorHeader);
    platform::Bitmaps::addFactory(QStringLiteral("LOADING_PICTURE"), drawLoadingPicture);
});
} // namespace

void registerDialogPictures()
{
    pictures.ensure();
}

QImage drawErrorHeader()
{
    // A blue-grey to white band with a red warning sign at the left.
    QImage image(350, 65, QImage::Format_RGB32);
    // Each column gets one colour, mixed at the fraction x / (width - 1): 0 at column 0 and 349 /
    // 349 = 1 at column 349. The divisor is never zero, since the width is fixed at 350.
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = components::mix(BlueGrey, Qt::white, double(x) / (image.width() - 1));
        for (int y = 0; y < image.height(); ++y)
            image.setPixelColor(x, y, c);
    }
    // The painter opens only after the pixel loop, so the sign is drawn over the finished
    // gradient.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The apex (32, 10) lies above the middle of the base, which runs from x 8 to 56, so the mark
    // drawn below at x 32 is centred in the sign.
    const QPolygonF sign({QPointF(32, 10), QPointF(56, 54), QPointF(8, 54)});
    p.setPen(QPen(QColor(120, 0, 0), 2));
    p.setBrush(QColor(220, 40, 40));
    p.drawPolygon(sign);
    // The round cap with a width of 4 rounds the line's ends and turns drawPoint into a round dot.
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 24), QPointF(32, 40));
    p.drawPoint(QPointF(32, 48));
    return image;
}

QImage drawLoadingPicture()
{
    // A sheet of paper with text lines and an arrow pointing into it.
    QImage image(128, 128, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(BlueGrey, 2));
    p.setBrush(QColor(240, 244, 250));
    p.drawRect(QRectF(30, 14, 68, 96));
    p.setPen(QPen(QColor(150, 165, 185), 3));
    // Lines at y 32, 44, 56, 68, 80 and 92, six in all, lie inside the sheet, which spans y 14 to
    // 110 and x 30 to 98.
    for (int y = 32; y <= 92; y += 12)
        p.drawLine(QPointF(40, y), QPointF(88, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 140, 60));
    // The arrow points down: a shaft 12 wide from y 84 to 104, then a head 32 wide narrowing to
    // the tip at (64, 124). It is drawn after the sheet and covers its lower edge.
    p.drawPolygon(QPolygonF({QPointF(64, 124), QPointF(48, 104), QPointF(58, 104), QPointF(58, 84),
                             QPointF(70, 84), QPointF(70, 104), QPointF(80, 104)}));
    return image;
}

} // namespace app
