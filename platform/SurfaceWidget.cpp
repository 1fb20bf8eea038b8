/*
 * Shows a Surface in a widget: resize and paint events first bring the picture to pictureSize(),
 * then painting copies it and lets a subclass draw over it.
 */
#include "platform/SurfaceWidget.h"

#include <QPainter>
#include <utility>

namespace platform {

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface.resize(width(), height());
}

SurfaceWidget::SurfaceWidget(QWidget* parent, SizedLater) : QWidget(parent), m_surface(0, 0)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceWidget::syncSurfaceSize()
{
    const QSize size = pictureSize();
    m_surface.resize(size.width(), size.height());
}

void SurfaceWidget::resetSurface()
{
    const QSize size = pictureSize();
    m_surface.resizeBlank(size.width(), size.height());
}

void SurfaceWidget::paintEvent(QPaintEvent*)
{
    syncSurfaceSize();
    QPainter p(this);
    // std::as_const picks the const image(), which skips ownPicture(), so painting keeps a shared
    // picture shared.
    p.drawImage(0, 0, std::as_const(m_surface).image());
    paintOver(p);
}

void SurfaceWidget::resizeEvent(QResizeEvent* event)
{
    syncSurfaceSize();
    QWidget::resizeEvent(event);
}

} // namespace platform
