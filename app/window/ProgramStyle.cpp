/*
 * Replaces the two toolbar extension icons of the wrapped style with a double arrow drawn in code,
 * and leaves every other standard icon to QProxyStyle.
 */
#include "app/window/ProgramStyle.h"

#include <QPainter>
#include <QPixmap>

namespace app {

QImage drawOverflowArrow(int side, bool vertical)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), side / 10.0 + 0.5));
    // Drawn pointing right on a 16 x 16 plan, turned for a vertical bar.
    p.scale(side / 16.0, side / 16.0);
    // Rotating 90 degrees about the origin and then shifting by 16 maps (x, y) to (16 - y, x), so
    // the right-pointing chevrons point down.
    if (vertical) {
        p.translate(16, 0);
        p.rotate(90);
    }
    for (int x : {4, 9}) {
        p.drawLine(QPointF(x, 4), QPointF(x + 3.5, 8));
        p.drawLine(QPointF(x + 3.5, 8), QPointF(x, 12));
    }
    return image;
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(QPixmap::fromImage(drawOverflowArrow(16, icon == SP_ToolBarVerticalExtensionButton)));
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace app
