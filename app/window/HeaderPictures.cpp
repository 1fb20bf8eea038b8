/*
 * Draws the three main-window header pictures in code and registers a factory for each under its
 * key in the bitmap registry. Each factory calls drawHeaderPicture, which fills a horizontal
 * gradient, places one of the HeaderIcon symbols at the left edge through drawIcon and writes the
 * bold caption beside it. Registration hands over the lambdas; each draws its picture only when
 * called.
 */
#include "app/window/HeaderPictures.h"

#include "platform/Bitmaps.h"
#include "platform/Surface.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>

namespace app {

// The registry keys the factories below are added under; the header exports them so that other
// code can look the pictures up.
const QString HeaderComponents = QStringLiteral("HEADER_COMPONENTS");
const QString HeaderDesign = QStringLiteral("HEADER_DESIGN");
const QString HeaderProperties = QStringLiteral("HEADER_PROPERTIES");

namespace {

const QColor BlueGrey(150, 165, 190);
const QColor Ink(30, 40, 60);

// A 12 x 12 symbol with its top-left corner at (x, y).
void drawIcon(QPainter& p, int x, int y, HeaderIcon icon)
{
    // Antialiasing is off so that the 1-pixel outlines and the 5 x 5 blocks land on whole pixels
    // instead of blurring at this small size.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Ink);
    switch (icon) {
    case HeaderIcon::Components:
        // Four small building blocks.
        p.setBrush(QColor(235, 240, 250));
        p.drawRect(x, y, 5, 5);
        p.drawRect(x + 6, y, 5, 5);
        p.drawRect(x, y + 6, 5, 5);
        p.setBrush(QColor(90, 120, 180));
        p.drawRect(x + 6, y + 6, 5, 5);
        break;
    case HeaderIcon::Design:
        // A window with its title bar.
        p.setBrush(Qt::white);
        p.drawRect(x, y, 11, 11);
        p.fillRect(x + 1, y + 1, 10, 3, QColor(90, 120, 180));
        break;
    case HeaderIcon::Properties:
        // A list of rows with their values.
        p.setBrush(Qt::white);
        p.drawRect(x, y, 11, 11);
        // Three rows at y + 3, y + 6 and y + 9, crossed by the column line at x + 5.
        for (int row = 0; row < 3; ++row)
            p.drawLine(x + 2, y + 3 + row * 3, x + 9, y + 3 + row * 3);
        p.drawLine(x + 5, y + 1, x + 5, y + 10);
        break;
    case HeaderIcon::Warning:
        p.setBrush(QColor(250, 210, 60));
        p.drawPolygon(QPolygon({QPoint(x + 6, y), QPoint(x + 12, y + 11), QPoint(x, y + 11)}));
        p.drawLine(x + 6, y + 4, x + 6, y + 7);
        p.drawPoint(x + 6, y + 9);
        break;
    case HeaderIcon::Loading:
        // An opened folder.
        p.setBrush(QColor(250, 220, 130));
        p.drawRect(x, y + 2, 11, 9);
        p.drawRect(x, y, 5, 2);
        break;
    }
}

platform::BitmapGroup group([] {
    platform::Bitmaps::addFactory(HeaderComponents, [] {
        return drawHeaderPicture(150, 20, QStringLiteral("Komponenten"), HeaderIcon::Components);
    });
    platform::Bitmaps::addFactory(HeaderDesign, [] {
        return drawHeaderPicture(220, 20, QStringLiteral("Design - Oberfläche"), HeaderIcon::Design);
    });
    platform::Bitmaps::addFactory(HeaderProperties, [] {
        return drawHeaderPicture(220, 20, QStringLiteral("Eigenschaften"), HeaderIcon::Properties);
    });
});

} // namespace

QImage drawHeaderPicture(int width, int height, const QString& caption, HeaderIcon icon)
{
    QImage img(width, height, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient gradient(0, 0, width, 0);
    gradient.setColorAt(0, BlueGrey);
    gradient.setColorAt(1, Qt::white);
    p.fillRect(img.rect(), gradient);
    // Centres the 12-pixel icon vertically: for the height of 20 used here, (20 - 12) / 2 = 4
    // leaves 4 pixels above and below.
    const int iconTop = (height - 12) / 2;
    drawIcon(p, 4, iconTop, icon);
    QFont font = platform::dialogFont();
    font.setBold(true);
    p.setFont(font);
    p.setPen(Ink);
    // The caption starts at x = 22, past the icon at 4 to 16, and stops 2 pixels before the right
    // edge: for the 150-pixel header it is 126 pixels wide.
    p.drawText(QRect(22, 0, width - 24, height), Qt::AlignVCenter | Qt::AlignLeft, caption);
    return img;
}

void registerHeaderPictures() { group.ensure(); }

} // namespace app
