/*
 * Draws the designer's dialog pictures into QImages at fixed sizes and coordinates, either pixel
 * by pixel or with an antialiased QPainter. Each picture first covers its whole area, by a pixel
 * loop, a fill or a full-rectangle gradient, before drawing on it. The error header and the
 * loading picture are handed as factories to a file-level BitmapGroup under their registry names,
 * and registerDialogPictures calls ensure on that group. The other pictures are only called
 * directly.
 */
#include "app/dialogs/DialogPictures.h"

#include "components/BitmapDrawing.h"
#include "platform/Bitmaps.h"
#include "platform/Surface.h"

#include <QPainter>
#include <QPainterPath>

namespace app {

namespace {
const QColor BlueGrey(96, 120, 150);
const QColor Dark(40, 40, 40);

// The two factories are passed to the registry as functions, not called here; the names are the
// keys they are registered under.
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
    for (int x = 0; x < image.width(); ++x) {
        // The blend factor runs from 0 at x = 0 to 1 at x = 349, so the left column is BlueGrey
        // and the right one white, and each column is a single colour.
        const QColor c = components::mix(BlueGrey, Qt::white, double(x) / (image.width() - 1));
        for (int y = 0; y < image.height(); ++y)
            image.setPixelColor(x, y, c);
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The triangle's apex is at (32,10) over a base from x 8 to 56 at y 54. The white bar from y
    // 24 to 40 and the dot at y 48 lie inside it.
    const QPolygonF sign({QPointF(32, 10), QPointF(56, 54), QPointF(8, 54)});
    p.setPen(QPen(QColor(120, 0, 0), 2));
    p.setBrush(QColor(220, 40, 40));
    p.drawPolygon(sign);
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
    // Draws six lines, at y 32, 44, 56, 68, 80 and 92, inside the sheet, which spans y 14 to 110.
    for (int y = 32; y <= 92; y += 12)
        p.drawLine(QPointF(40, y), QPointF(88, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 140, 60));
    // The arrow runs from a shaft starting at y 84 to its tip at (64,124), below the sheet's
    // bottom edge. It is drawn last, so it covers the text lines where they cross.
    p.drawPolygon(QPolygonF({QPointF(64, 124), QPointF(48, 104), QPointF(58, 104), QPointF(58, 84),
                             QPointF(70, 84), QPointF(70, 104), QPointF(80, 104)}));
    return image;
}

namespace {

QImage whiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QPainterPath heartPath(const QRectF& r)
{
    QPainterPath path;
    const double w = r.width();
    const double h = r.height();
    // The path starts at the bottom point, curves through the left lobe to the dip at a quarter of
    // the height, then mirrors through the right lobe back to the bottom. Control points 10%
    // outside the rectangle round the lobes.
    path.moveTo(r.left() + w / 2, r.top() + h);
    path.cubicTo(r.left() - w * 0.1, r.top() + h * 0.55, r.left() + w * 0.05, r.top() - h * 0.1,
                 r.left() + w / 2, r.top() + h * 0.25);
    path.cubicTo(r.right() - w * 0.05, r.top() - h * 0.1, r.right() + w * 0.1, r.top() + h * 0.55,
                 r.left() + w / 2, r.top() + h);
    return path;
}

} // namespace

QImage drawGridStylePicture(int style)
{
    QImage image = whiteImage(16, 16);
    const QRgb dark = Dark.rgb();
    // The marks sit at (4,4), (11,4), (4,11) and (11,11). Style 0 sets a 2 x 2 dot at each, and
    // style 1 sets a cross reaching 2 pixels each way, which stays inside 16 x 16.
    const int points[] = {4, 11};
    for (int y : points) {
        for (int x : points) {
            if (style == 0) {
                image.setPixel(x, y, dark);
                image.setPixel(x + 1, y, dark);
                image.setPixel(x, y + 1, dark);
                image.setPixel(x + 1, y + 1, dark);
            } else if (style == 1) {
                for (int d = -2; d <= 2; ++d) {
                    image.setPixel(x + d, y, dark);
                    image.setPixel(x, y + d, dark);
                }
            }
        }
    }
    if (style == 2) {
        // Style 2 draws lines at 1, 6 and 11 in both directions, each running from 1 to 15.
        for (int p = 1; p < 16; p += 5) {
            for (int q = 1; q < 16; ++q) {
                image.setPixel(p, q, dark);
                image.setPixel(q, p, dark);
            }
        }
    }
    return image;
}

QImage drawKeepRatioPicture()
{
    QImage image = whiteImage(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Dark, 1.6));
    p.setBrush(Qt::NoBrush);
    // Two links slanting from lower left to upper right, overlapping.
    p.translate(8, 8);
    p.rotate(-45);
    p.drawRoundedRect(QRectF(-7, -2.5, 8, 5), 2.5, 2.5);
    p.drawRoundedRect(QRectF(-1, -2.5, 8, 5), 2.5, 2.5);
    return image;
}

QImage drawAboutHeader()
{
    QImage image(350, 100, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 350, 100);
    sky.setColorAt(0, QColor(40, 70, 120));
    sky.setColorAt(1, QColor(90, 140, 200));
    p.fillRect(image.rect(), sky);
    // A sketched window with a grid, the designer's subject.
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRect(QRectF(250.5, 18.5, 80, 64));
    p.drawLine(QPointF(250.5, 30.5), QPointF(330.5, 30.5));
    // Dots every 10 pixels fill x 260 to 320 and y 40 to 80, below the sketched title line at y
    // 30.5.
    for (int x = 260; x < 330; x += 10)
        for (int y = 40; y < 82; y += 10)
            p.drawPoint(x, y);
    // Both texts start from the dialog font and override only its size and weight.
    QFont title = platform::dialogFont();
    title.setPointSize(26);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(20, 14, 220, 46), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Korvi"));
    QFont subtitle = platform::dialogFont();
    subtitle.setPointSize(9);
    p.setFont(subtitle);
    p.drawText(QRectF(22, 60, 220, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Fenster für Java entwerfen"));
    return image;
}

QImage drawDonationPicture()
{
    QImage image = whiteImage(128, 128);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // An open hand: a flat palm with a raised thumb.
    p.setPen(QPen(QColor(150, 110, 70), 2));
    p.setBrush(QColor(240, 200, 160));
    QPainterPath hand;
    hand.moveTo(14, 92);
    hand.lineTo(80, 92);
    hand.quadTo(112, 92, 116, 76);
    hand.quadTo(112, 70, 100, 74);
    hand.lineTo(86, 80);
    hand.quadTo(60, 76, 14, 80);
    hand.closeSubpath();
    p.drawPath(hand);
    // A blue band at the hand's left end, from x 4 to 16, is painted over the start of the palm at
    // x 14.
    p.fillRect(QRectF(4, 76, 12, 22), QColor(90, 120, 170));
    // The heart above it.
    p.setPen(QPen(QColor(150, 20, 30), 2));
    p.setBrush(QColor(210, 40, 50));
    p.drawPath(heartPath(QRectF(34, 14, 56, 52)));
    return image;
}

QImage drawDonationButton()
{
    QImage image = whiteImage(80, 31);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, 31);
    face.setColorAt(0, QColor(255, 214, 120));
    face.setColorAt(1, QColor(240, 170, 50));
    p.setPen(QPen(QColor(170, 110, 20), 1));
    p.setBrush(face);
    // The 0.5 offsets and the 79 x 30 size keep the 1-pixel border inside the 80 x 31 image.
    p.drawRoundedRect(QRectF(0.5, 0.5, 79, 30), 12, 12);
    p.setPen(QColor(60, 40, 10));
    QFont f = platform::dialogFont();
    f.setBold(true);
    f.setPointSize(9);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 80, 31), Qt::AlignCenter, QStringLiteral("Spenden"));
    return image;
}

} // namespace app
