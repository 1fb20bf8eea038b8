/*
 * A child widget of the canvas draws the rubber band outline. Its float geometry is kept as the
 * band's value; the widget's own geometry is a rounded copy of it.
 */
#include "app/canvas/BandShape.h"

#include "platform/Rounding.h"

#include <QPainter>

namespace app {

BandShape::BandShape(QWidget* canvas) : QWidget(canvas)
{
    setObjectName(QStringLiteral("shpBorder"));
    // Presses and moves over the band reach the canvas beneath it, so the drag goes on.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // The default geometry is applied here, so the widget matches m_band from the start.
    setGeometryPx(m_band);
}

void BandShape::setGeometryPx(const BandGeometry& band)
{
    m_band = band;
    setGeometry(platform::toPixel(band.Left), platform::toPixel(band.Top), platform::toPixel(band.Width),
                platform::toPixel(band.Height));
}

void BandShape::showOnTop()
{
    raise();
    show();
}

void BandShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QColor(200, 200, 200));
    // Using width() - 1 and height() - 1 keeps the right and bottom edges inside the widget.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

} // namespace app
